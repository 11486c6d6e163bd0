// Test support: Debian's English word lists (wbritish, wamerican) and WordNet 3.0
// (wordnet-base) as independent judges of the bundled dictionary's headwords.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>

namespace englishsources {

// The words of both lists as they are written (Cheers is not cheers); empty, with `why`
// set, when a list is missing.
QSet<QString> wordLists(QString &why);

// Every form WordNet's verb.exc gives a base (went and gone for go); empty, with `why` set,
// when the file is missing.
QHash<QString, QSet<QString>> verbExceptions(QString &why);

class WordNet {
public:
    // Reads the index, the adverbs' data and the SemCor counts; `why` is set when the files
    // are missing.
    explicit WordNet(QString &why);

    // The parts of speech of a lemma, as letters of "nvar"; the lemma in lower case, with
    // spaces (WordNet writes them "_").
    QString partsOfSpeech(const QString &lemma) const { return m_parts.value(lemma.toLower()); }
    const QHash<QString, QString> &lemmas() const { return m_parts; }
    // The adjective an adverb's first sense is made from ("fluently" → "fluent"), or empty.
    QString adjectiveOfAdverb(const QString &adverb) const { return m_pertainyms.value(adverb); }
    const QHash<QString, QString> &adverbsOfAdjectives() const { return m_pertainyms; }
    // How often SemCor tags the lemma as an adjective.
    int adjectiveCount(const QString &lemma) const { return m_adjectiveCounts.value(lemma); }

private:
    QHash<QString, QString> m_parts;
    QHash<QString, QString> m_pertainyms;
    QHash<QString, int> m_adjectiveCounts;
};

}  // namespace englishsources

// A test that needs the word lists or WordNet is skipped, saying why, when they are not
// installed; under CI (the variable CI set) it fails instead, for CI must check.
#define REQUIRE_ENGLISH_SOURCE(ready, why)                                                                             \
    do {                                                                                                               \
        if (!(ready)) {                                                                                                \
            if (!qEnvironmentVariableIsEmpty("CI"))                                                                    \
                QFAIL(qPrintable((why) + QStringLiteral(", and CI must check the dictionary against it")));            \
            QSKIP(qPrintable(why));                                                                                    \
        }                                                                                                              \
    } while (false)
