// Correct English the sentence check must leave alone: a seeded sample of the corpus (the
// exercise targets in the orders and forms learners type, and the hand-written sentences).
// Link Grammar linking every sentence completely (but the few it is known to miss) shows the
// corpus itself is right.
#include "bundledrows.h"
#include "catalogue.h"
#include "correctcorpus.h"
#include "englishoracles.h"
#include "exercisemaker.h"
#include "linkparser.h"
#include "sentence.h"
#include "sentencecheck.h"
#include "turkishcheck.h"
#include "turkishwords.h"

#include <QSet>
#include <QtTest>

namespace {

// With a fixed seed a failing sentence comes up again on the next run and can be looked into.
constexpr std::uint32_t kSeed = 20270101;
constexpr int kExercises = 300;
constexpr int kShown = 40;

// Builds the failure message from the full count, but lists only the first kShown entries: 41
// failures give "41 of …", 40 indented lines and then the ellipsis.
QString report(const QStringList &failures, std::size_t total, const char *what)
{
    QString text = QStringLiteral("%1 of %2 sentences %3:").arg(failures.size()).arg(total).arg(what);
    for (qsizetype i = 0; i < failures.size() && i < kShown; ++i)
        text += QStringLiteral("\n  ") + failures[i];
    if (failures.size() > kShown)
        text += QStringLiteral("\n  …");
    return text;
}

}  // namespace

class TestCorrectCorpus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void coversEveryPatternAndVariant();
    void checkFindsNothing();
    void linkGrammarLinksEverySentence();
    void turkishIsTurkish();

private:
    // Filled once by initTestCase, which QtTest runs before the other slots; they only read it.
    std::vector<correctcorpus::CorpusSentence> m_corpus;
};

void TestCorrectCorpus::initTestCase()
{
    // The whole corpus (seeds 1–40 of 255 exercises) when CUMLEKUR_FULL_CORPUS is set, as
    // tools/turkish/corpus-sweep.sh does; a seeded sample otherwise.
    if (!qEnvironmentVariableIsEmpty("CUMLEKUR_FULL_CORPUS")) {
        // The full run asks for 40 × 255 = 10200 exercises, against 300 in the sample.
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            const auto more = correctcorpus::correctCorpus(seed, 255, testsupport::bundled().lookup());
            m_corpus.insert(m_corpus.end(), more.begin(), more.end());
        }
    } else {
        m_corpus = correctcorpus::correctCorpus(kSeed, kExercises, testsupport::bundled().lookup());
    }
    // The hand-written sentences join in both modes, since they don't depend on a seed.
    const auto handWritten = correctcorpus::handWrittenSentences();
    m_corpus.insert(m_corpus.end(), handWritten.begin(), handWritten.end());
}

// Reads each sentence's origin, which for an exercise has the form "exercise … / caption /
// family". A caption that itself held " / " would split into more than three parts, be skipped
// here and then show up as a missing pattern.
void TestCorrectCorpus::coversEveryPatternAndVariant()
{
    // The sample is only worth running when it reaches every pattern and every kind of variant.
    QSet<QString> captions, families;
    for (const auto &sentence : m_corpus) {
        const QStringList parts = sentence.origin.split(QStringLiteral(" / "));
        // Origins of another shape don't count towards coverage, so they can't hide a pattern the
        // sample fails to reach.
        if (parts.size() == 3 && parts[0].startsWith(QStringLiteral("exercise "))) {
            captions.insert(parts[1]);
            // The text after "combined:" is dropped, so that all mixtures count as the single
            // family "combined".
            families.insert(parts[2].startsWith(QStringLiteral("combined:")) ? QStringLiteral("combined") : parts[2]);
        }
    }
    QSet<QString> expected;
    for (const core::PatternSpec &pattern : core::kPatterns)
        expected.insert(exercise::patternCaption(pattern));
    // Set equality works both ways: a pattern that never turned up fails, and so does a caption no
    // pattern has. The same holds for the families below, so a new kind of variant must be added
    // to that list.
    QCOMPARE(captions, expected);
    const QSet<QString> allFamilies = {"target",
                                       "fronted time",
                                       "fronted time + comma",
                                       "negation contracted",
                                       "negation written out",
                                       "subject contracted",
                                       "name as subject",
                                       "plural subject",
                                       "frequency adverb",
                                       "yet at the end",
                                       "ever in the question",
                                       "negation after the subject",
                                       "another time phrase",
                                       "another time phrase, fronted + comma",
                                       "combined"};
    QCOMPARE(families, allFamilies);
}

// Failures are gathered instead of stopping at the first, so that one run shows how far a change
// in the check reaches.
void TestCorrectCorpus::checkFindsNothing()
{
    const english::RowsFor rowsFor = testsupport::bundled().lookup();
    QStringList failures;
    for (const auto &sentence : m_corpus) {
        const english::SentenceCheck check = english::checkSentence(sentence.text, nullptr, rowsFor);
        if (!check.findings.isEmpty())
            failures << QStringLiteral("%1  [%2]  %3").arg(sentence.text, sentence.origin, check.findings.join(" | "));
    }
    QVERIFY2(failures.isEmpty(), qPrintable(report(failures, m_corpus.size(), "have findings")));
}

// The known misses are tested first, so those sentences are never parsed and can't fail here.
void TestCorrectCorpus::linkGrammarLinksEverySentence()
{
    const QString why = englishoracles::linkGrammarUnavailable();
    REQUIRE_ENGLISH_ORACLE(why.isEmpty(), why);
    QStringList failures;
    for (const auto &sentence : m_corpus)
        if (!correctcorpus::linkGrammarKnownMiss(sentence.text) && !english::linkParse(sentence.text).complete)
            failures << QStringLiteral("%1  [%2]").arg(sentence.text, sentence.origin);
    QVERIFY2(failures.isEmpty(), qPrintable(report(failures, m_corpus.size(), "have no complete linkage")));
}

// Renders each sentence through the same two steps, analyseSentence and then renderTurkish, and
// hands all pairs of English and Turkish to the word check in one call.
void TestCorrectCorpus::turkishIsTurkish()
{
    const english::RowsFor rowsFor = testsupport::bundled().lookup();
    std::vector<std::pair<QString, QString>> sentences;
    for (const auto &sentence : m_corpus)
        sentences.push_back(
            {sentence.text, turkish::renderTurkish(english::analyseSentence(sentence.text, rowsFor), rowsFor).text});
    // This local hides the function of the same name, so the calls below must write ::report.
    const turkishwords::Report report = turkishwords::check(sentences);
    REQUIRE_TURKISH_CHECKER(report.why.isEmpty(), report.why);
    qInfo("%zu sentences, %d distinct Turkish words, %d of them not words of the dictionary's meanings "
          "and so asked of hunspell-tr",
          sentences.size(), report.distinctWords, report.askedHunspell);
    QVERIFY2(report.untranslated.isEmpty(),
             qPrintable(::report(report.untranslated, m_corpus.size(), "keep an English word in their Turkish")));
    QVERIFY2(report.notTurkish.isEmpty(),
             qPrintable(::report(report.notTurkish, m_corpus.size(), "give words that are not Turkish, such as")));
}

// The test needs no window, so it runs on a QCoreApplication. The .moc include has to follow
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCorrectCorpus)
#include "tst_correctcorpus.moc"
