// The independent English oracles that tests of the sentence check rely on: Link Grammar
// links right sentences completely and fails on agreement and verb-form mistakes, from
// several threads alike; harper.js flags such mistakes, naming the words, and leaves right
// sentences and unknown names alone, in a batch as one by one.
#include "englishoracles.h"
#include "linkparser.h"

#include <QtTest>
#include <thread>
#include <vector>

namespace {

// Four right sentences and five with a mistake; most of the wrong ones are close to a right one,
// so a verdict turns on the grammar and not on unknown words. The thread test goes through the
// same list.
const struct {
    const char *sentence;
    bool complete;
} kLinkFacts[] = {
    {"She has already finished her homework.", true},
    {"Yesterday I went to school.", true},
    {"I have a car.", true},
    {"Ayşe lives in Ankara.", true},
    {"She have already finished her homework.", false},
    {"I has a car.", false},
    {"They was happy.", false},
    {"He didn't went home.", false},
    {"This is a apple.", false},
};

// A sentence harper.js flags names the lint's kind and the flagged words; one it leaves
// alone has none.
const struct {
    // `kind` is the text before the colon of a lint and `flagged` the text in its closing
    // brackets. Both are null for a sentence that must stay without lints, and the test looks at
    // `kind` alone to tell the two cases apart.
    const char *sentence, *kind, *flagged;
} kHarperFacts[] = {
    {"I has a car.", "Agreement", "has"},
    {"She have already finished her homework.", "Agreement", "have"},
    {"They was happy.", "Agreement", "was"},
    {"He didn't went home.", "Grammar", "went"},
    {"I have went there.", "Grammar", "went"},
    {"She is more taller than me.", "Redundancy", "more taller"},
    {"She has already finished her homework.", nullptr, nullptr},
    {"Yesterday I went to school.", nullptr, nullptr},
    {"Ayşe lives in Ankara.", nullptr, nullptr},
};

}  // namespace

class TestEnglishOracles : public QObject {
    Q_OBJECT

private slots:
    void linkGrammarJudges_data();
    void linkGrammarJudges();
    void linkGrammarSkipsEmptyAndLong();
    void linkGrammarFromThreads();
    void harperLints_data();
    void harperLints();
    void harperLintsOneSentence();
    void harperReportsLineBreak();

private:
    // The lints on all harper facts, from one run on first use.
    const QList<QStringList> &harperFactLints();

    // Set on the first call whatever its outcome, so a missing or failing harper.js is tried once
    // and not again for each row.
    bool m_linted = false;
    // Empty means harper.js can be used; otherwise it holds the reason. It has a meaning only
    // after harperFactLints() has been called.
    QString m_harperWhy;
    QString m_lintError;
    // One list of lints per fact, in the order of kHarperFacts, so the index of a fact is also the
    // index of its lints.
    QList<QStringList> m_lints;
};

// Returns an empty list when harper.js is unavailable, and the text of a failed run is left in
// m_lintError. Callers therefore look at m_harperWhy and m_lintError before they index the result.
const QList<QStringList> &TestEnglishOracles::harperFactLints()
{
    if (!m_linted) {
        m_linted = true;
        m_harperWhy = englishoracles::harperUnavailable();
        if (m_harperWhy.isEmpty()) {
            QStringList sentences;
            for (const auto &fact : kHarperFacts)
                sentences << QString::fromUtf8(fact.sentence);
            // All sentences go out in one batch, which is why the result is kept in the object:
            // the rows of harperLints share a single run.
            m_lints = englishoracles::harperGrammarLints(sentences, m_lintError);
        }
    }
    return m_lints;
}

void TestEnglishOracles::linkGrammarJudges_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<bool>("complete");
    for (const auto &fact : kLinkFacts)
        QTest::newRow(fact.sentence) << QString::fromUtf8(fact.sentence) << fact.complete;
}

void TestEnglishOracles::linkGrammarJudges()
{
    QFETCH(QString, sentence);
    QFETCH(bool, complete);
    const QString why = englishoracles::linkGrammarUnavailable();
    REQUIRE_ENGLISH_ORACLE(why.isEmpty(), why);
    const english::LinkParse parse = english::linkParse(sentence);
    // Compared in both directions: a mistake that links completely fails the test just as a right
    // sentence that does not.
    QVERIFY2(parse.complete == complete, qPrintable("the tree: " + parse.constituents));
    // A complete parse is a sentence of the words given, each found in the dictionary.
    if (complete) {
        QVERIFY2(parse.constituents.startsWith("(S "), qPrintable(parse.constituents));
        // section counts from 0, so this takes the second word: "has" from "She has already
        // finished her homework." A full stop is stripped in case that word ends the sentence, and
        // case is ignored.
        QVERIFY2(parse.constituents.contains(sentence.section(' ', 1, 1).remove('.'), Qt::CaseInsensitive),
                 qPrintable(parse.constituents));
    } else {
        // Without a complete parse there must be no tree, so a caller cannot mistake a partial one
        // for a result.
        QVERIFY(parse.constituents.isEmpty());
    }
}

void TestEnglishOracles::linkGrammarSkipsEmptyAndLong()
{
    const QString why = englishoracles::linkGrammarUnavailable();
    REQUIRE_ENGLISH_ORACLE(why.isEmpty(), why);
    QVERIFY(!english::linkParse(QString()).complete);
    QVERIFY(!english::linkParse(" \t ").complete);
    // "I saw a cat and a cat … ." links at 58 words and is left unparsed at 61.
    const auto cats = [](int more) {
        // The start has 4 words and each repetition adds 3: 4 + 18 × 3 = 58 and 4 + 19 × 3 = 61.
        // The full stop is attached to the last word and adds none.
        QString sentence = "I saw a cat";
        for (int i = 0; i < more; ++i)
            sentence += " and a cat";
        return sentence + '.';
    };
    // Confirms the length first, so a change to the sentence cannot quietly move the test away
    // from the limit.
    QCOMPARE(cats(18).split(' ').size(), 58);
    QVERIFY(english::linkParse(cats(18)).complete);
    QCOMPARE(cats(19).split(' ').size(), 61);
    // The sentence differs from the one above by a single repetition of the same phrase, so it is
    // the length that stops the parse.
    QVERIFY(!english::linkParse(cats(19)).complete);
}

void TestEnglishOracles::linkGrammarFromThreads()
{
    const QString why = englishoracles::linkGrammarUnavailable();
    REQUIRE_ENGLISH_ORACLE(why.isEmpty(), why);
    // Parsed on one thread first, as the yardstick for the parallel runs.
    std::vector<english::LinkParse> alone;
    for (const auto &fact : kLinkFacts)
        alone.push_back(english::linkParse(QString::fromUtf8(fact.sentence)));
    // All four lists exist before a thread starts, so the references held by the threads stay
    // valid. Each thread writes only to its own list, and no lock is needed.
    std::vector<std::vector<english::LinkParse>> byThread(4);
    std::vector<std::thread> threads;
    for (auto &parses : byThread)
        threads.emplace_back([&parses] {
            for (int round = 0; round < 3; ++round)
                for (const auto &fact : kLinkFacts)
                    parses.push_back(english::linkParse(QString::fromUtf8(fact.sentence)));
        });
    // The lists may be read only after each thread has ended; the comparisons therefore come after
    // the joins, on the test's own thread.
    for (auto &thread : threads)
        thread.join();
    for (const auto &parses : byThread) {
        // Three rounds over nine sentences make 27 parses per thread. Index i belongs to sentence
        // i mod 9, so parse 10 is compared with sentence 1 of the yardstick.
        QCOMPARE(parses.size(), 3 * alone.size());
        for (std::size_t i = 0; i < parses.size(); ++i) {
            QCOMPARE(parses[i].complete, alone[i % alone.size()].complete);
            QCOMPARE(parses[i].constituents, alone[i % alone.size()].constituents);
        }
    }
}

void TestEnglishOracles::harperLints_data()
{
    // The column carries the index instead of the sentence, because the test needs it both for the
    // expected values and for the lints of the batch.
    QTest::addColumn<int>("fact");
    for (int i = 0; i < int(std::size(kHarperFacts)); ++i)
        QTest::newRow(kHarperFacts[i].sentence) << i;
}

void TestEnglishOracles::harperLints()
{
    QFETCH(int, fact);
    // This call must come first: it fills m_harperWhy and m_lintError, which the next lines read.
    const QList<QStringList> &lints = harperFactLints();
    REQUIRE_ENGLISH_ORACLE(m_harperWhy.isEmpty(), m_harperWhy);
    QVERIFY2(m_lintError.isEmpty(), qPrintable(m_lintError));
    // A batch that lost or added an entry would shift the results against the facts, so the size
    // is checked before indexing.
    QCOMPARE(lints.size(), qsizetype(std::size(kHarperFacts)));
    const QStringList &found = lints[fact];
    const auto &expected = kHarperFacts[fact];
    if (!expected.kind) {
        QVERIFY2(found.isEmpty(), qPrintable(found.join("; ")));
        return;
    }
    const QString kind = QString::fromUtf8(expected.kind) + ": ";
    const QString flagged = " [" + QString::fromUtf8(expected.flagged) + ']';
    // Kind and flagged words must come from the same lint, such as one that starts with
    // "Agreement: " and ends with " [has]". Further lints on the sentence are allowed.
    QVERIFY2(std::any_of(found.begin(), found.end(),
                         [&](const QString &lint) { return lint.startsWith(kind) && lint.endsWith(flagged); }),
             qPrintable("the lints: " + found.join("; ")));
}

void TestEnglishOracles::harperLintsOneSentence()
{
    const QList<QStringList> &lints = harperFactLints();
    REQUIRE_ENGLISH_ORACLE(m_harperWhy.isEmpty(), m_harperWhy);
    QVERIFY2(m_lintError.isEmpty(), qPrintable(m_lintError));
    QString error;
    const QStringList alone = englishoracles::harperGrammarLints(QString::fromUtf8(kHarperFacts[0].sentence), error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The sentence on its own must give exactly the lints it got as the first of the batch, so its
    // neighbours have no influence.
    QCOMPARE(alone, lints.value(0));
}

void TestEnglishOracles::harperReportsLineBreak()
{
    QString error;
    // A sentence with a line break must be refused with an error and an empty result. There is no
    // availability check here, so the refusal is expected with or without harper.js.
    const QList<QStringList> lints = englishoracles::harperGrammarLints(QStringList{"I has\na car."}, error);
    QVERIFY(lints.isEmpty());
    QVERIFY2(error.contains("line break"), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestEnglishOracles)
#include "tst_englishoracles.moc"
