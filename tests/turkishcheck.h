// Test support: checking generated Turkish independently of the tutor's own code, with the
// morphological analyser of the npm package nlptoolkit-morphologicalanalysis and with
// hunspell's Turkish dictionary.
#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace turkishcheck {

// The folder with the analyser installed (npm, on first use) and the script that drives it,
// or an empty string with `why` set to a sentence that says what is missing.
QString analyserFolder(QString &why);

// What the analyser made of one word: all of its parses (like "oku+VERB+NEG+PROG1+A2SG"),
// and whether the expected parse is exactly one of them.
struct AnalyserVerdict {
    QString word;
    QString expected;
    bool accepted = false;
    QStringList parses;
};

// Analyses every word in one run of the analyser, in the order given; a verdict a pair.
// Empty, with `error` set, when the analyser cannot be run, fails or answers for other
// words than were sent (a word may not hold a line break). The run keeps state: a capitalised
// word it does not know, seen with an apostrophe (Zorbek'te), is a proper noun to it for the
// rest of the batch, so that a later Zorbek has a parse that an earlier one lacked.
std::vector<AnalyserVerdict>
analyse(const QString &folder, const std::vector<std::pair<QString, QString>> &wordsAndExpectedParses, QString &error);

// The words, in the order given, that hunspell's Turkish dictionary tr_TR does not accept.
// A word holding spaces is accepted only when every word in it is. Empty, with `why` set,
// when hunspell or the dictionary is missing or fails (or a word holds a line break).
QStringList misspelledWords(const QStringList &words, QString &why);

// A test that needs a checker is skipped, saying why, when the checker is not there; under
// CI (the variable CI set) it fails instead, for CI must check.
#define REQUIRE_TURKISH_CHECKER(ready, why)                                                                            \
    do {                                                                                                               \
        if (!(ready)) {                                                                                                \
            if (!qEnvironmentVariableIsEmpty("CI"))                                                                    \
                QFAIL(qPrintable((why) + QStringLiteral(", and CI must check generated Turkish")));                    \
            QSKIP(qPrintable(why));                                                                                    \
        }                                                                                                              \
    } while (false)

}  // namespace turkishcheck
