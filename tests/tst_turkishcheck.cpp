// The independent Turkish checkers that the generator's tests rely on: the morphological
// analyser accepts the parses of well-formed words and refuses wrong ones, a batch too big
// for a pipe comes back whole and in order, failures are reported; hunspell's Turkish
// dictionary tells right spellings from wrong ones.
#include "turkishcheck.h"

#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

using turkishcheck::AnalyserVerdict;

namespace {

// Parses as the analyser gives them for well-formed words, and wrong parses it must refuse.
// The letters İ ı ş ü ö ğ ç are among them, for they must reach the analyser unchanged.
const struct {
    const char *word, *parse;
    bool accepted;
} kParseFacts[] = {
    {"okuyorum", "oku+VERB+POS+PROG1+A1SG", true},
    {"okumuyor", "oku+VERB+NEG+PROG1+A3SG", true},
    {"okurum", "oku+VERB+POS+AOR+A1SG", true},
    {"okumaz", "oku+VERB+NEG+AOR+A3SG", true},
    {"okudunuz", "oku+VERB+POS+PAST+A2PL", true},
    {"okuyacaklar", "oku+VERB+POS+FUT+A3PL", true},
    {"gitmedi", "git+VERB+NEG+PAST+A3SG", true},
    {"yiyor", "ye+VERB+POS+PROG1+A3SG", true},
    {"musun", "mi+QUES+PRES+A2SG", true},
    {"kitabı", "kitap+NOUN+A3SG+PNON+ACC", true},
    {"bahçede", "bahçe+NOUN+A3SG+PNON+LOC", true},
    {"İstanbul", "istanbul+NOUN+PROP+A3SG+PNON+NOM", true},
    {"ışık", "ışık+NOUN+A3SG+PNON+NOM", true},
    {"güzel", "güzel+ADJ", true},
    {"öğretmen", "öğretmen+NOUN+A3SG+PNON+NOM", true},
    {"gitiyorum", "git+VERB+POS+PROG1+A1SG", false},
    {"okuyorum", "oku+VERB+NEG+PROG1+A1SG", false},
};

const struct {
    const char *word;
    bool accepted;
} kSpellingFacts[] = {
    {"okuyor", true},    {"okumuyor", true},   {"okuyacak", true}, {"okumuş", true},    {"okudular", true},
    {"gidiyorum", true}, {"kitabı", true},     {"İstanbul", true}, {"çiçek", true},     {"öğretmen", true},
    {"üzüm", true},      {"gitiyorum", false}, {"kitapı", false},  {"ıstanbul", false},
};

std::vector<std::pair<QString, QString>> factPairs()
{
    std::vector<std::pair<QString, QString>> pairs;
    for (const auto &fact : kParseFacts)
        pairs.emplace_back(QString::fromUtf8(fact.word), QString::fromUtf8(fact.parse));
    return pairs;
}

}  // namespace

class TestTurkishCheck : public QObject {
    Q_OBJECT

private slots:
    void analyserJudgesParses_data();
    void analyserJudgesParses();
    void analyserTakesLargeBatch();
    void analyserReportsFailure_data();
    void analyserReportsFailure();
    void hunspellJudgesSpelling_data();
    void hunspellJudgesSpelling();

private:
    // The verdicts on all parse facts and the words hunspell rejects among the spelling
    // facts, each from one run on first use (the analyser takes a second to start).
    const std::vector<AnalyserVerdict> &factVerdicts();
    const QStringList &misspelledFacts();

    QString m_folder;
    QString m_folderWhy;
    bool m_analysed = false;
    QString m_analyseError;
    std::vector<AnalyserVerdict> m_verdicts;
    bool m_spellChecked = false;
    QString m_spellWhy;
    QStringList m_misspelled;
};

const std::vector<AnalyserVerdict> &TestTurkishCheck::factVerdicts()
{
    if (!m_analysed) {
        m_analysed = true;
        m_folder = turkishcheck::analyserFolder(m_folderWhy);
        if (!m_folder.isEmpty())
            m_verdicts = turkishcheck::analyse(m_folder, factPairs(), m_analyseError);
    }
    return m_verdicts;
}

const QStringList &TestTurkishCheck::misspelledFacts()
{
    if (!m_spellChecked) {
        m_spellChecked = true;
        QStringList words;
        for (const auto &fact : kSpellingFacts)
            words << QString::fromUtf8(fact.word);
        m_misspelled = turkishcheck::misspelledWords(words, m_spellWhy);
    }
    return m_misspelled;
}

void TestTurkishCheck::analyserJudgesParses_data()
{
    QTest::addColumn<int>("fact");
    for (int i = 0; i < int(std::size(kParseFacts)); ++i)
        QTest::addRow("%s as %s", kParseFacts[i].word, kParseFacts[i].parse) << i;
}

void TestTurkishCheck::analyserJudgesParses()
{
    QFETCH(int, fact);
    const auto &verdicts = factVerdicts();
    REQUIRE_TURKISH_CHECKER(!m_folder.isEmpty(), m_folderWhy);
    QVERIFY2(m_analyseError.isEmpty(), qPrintable(m_analyseError));
    QCOMPARE(verdicts.size(), std::size(kParseFacts));
    const AnalyserVerdict &verdict = verdicts[std::size_t(fact)];
    QCOMPARE(verdict.word, QString::fromUtf8(kParseFacts[fact].word));
    QCOMPARE(verdict.expected, QString::fromUtf8(kParseFacts[fact].parse));
    QVERIFY2(verdict.accepted == kParseFacts[fact].accepted,
             qPrintable("the analyser's parses: " + verdict.parses.join(", ")));
}

void TestTurkishCheck::analyserTakesLargeBatch()
{
    const auto &verdicts = factVerdicts();
    REQUIRE_TURKISH_CHECKER(!m_folder.isEmpty(), m_folderWhy);
    QVERIFY2(m_analyseError.isEmpty(), qPrintable(m_analyseError));
    // About 100 KB in and several MB out: far more than a pipe holds either way.
    const auto facts = factPairs();
    std::vector<std::pair<QString, QString>> batch;
    while (batch.size() < 12000)
        batch.push_back(facts[batch.size() * 7 % facts.size()]);
    QString error;
    const auto large = turkishcheck::analyse(m_folder, batch, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(large.size(), batch.size());
    for (std::size_t i = 0; i < large.size(); ++i) {
        const AnalyserVerdict &alone = verdicts[i * 7 % facts.size()];
        QCOMPARE(large[i].word, alone.word);
        QCOMPARE(large[i].parses, alone.parses);
    }
}

void TestTurkishCheck::analyserReportsFailure_data()
{
    QTest::addColumn<bool>("scriptThere");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("reported");
    QTest::newRow("node fails") << false << "okuyor"
                                << "exit code";
    QTest::newRow("a word holds a line break") << true << "okuyor\nmusun"
                                               << "line break";
}

void TestTurkishCheck::analyserReportsFailure()
{
    QFETCH(bool, scriptThere);
    QFETCH(QString, word);
    QFETCH(QString, reported);
    QString why;
    const QString folder = turkishcheck::analyserFolder(why);
    REQUIRE_TURKISH_CHECKER(!folder.isEmpty(), why);
    const QTemporaryDir empty;
    QString error;
    const auto verdicts = turkishcheck::analyse(scriptThere ? folder : empty.path(), {{word, "oku+VERB"}}, error);
    QVERIFY(verdicts.empty());
    QVERIFY2(error.contains(reported), qPrintable(error));
}

void TestTurkishCheck::hunspellJudgesSpelling_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("accepted");
    for (const auto &fact : kSpellingFacts)
        QTest::newRow(fact.word) << QString::fromUtf8(fact.word) << fact.accepted;
}

void TestTurkishCheck::hunspellJudgesSpelling()
{
    QFETCH(QString, word);
    QFETCH(bool, accepted);
    const QStringList &misspelled = misspelledFacts();
    REQUIRE_TURKISH_CHECKER(m_spellWhy.isEmpty(), m_spellWhy);
    QCOMPARE(!misspelled.contains(word), accepted);
}

QTEST_GUILESS_MAIN(TestTurkishCheck)
#include "tst_turkishcheck.moc"
