// The Turkish of the held-out learner sentences (tests/data/turkish/heldout-N.tsv, written
// without sight of the code) as it was judged by a bilingual teacher: exact, acceptable or
// wrong (tests/data/turkish/judged-N.tsv). A sentence whose Turkish has changed since it was
// judged fails, for the new Turkish must be judged again, never taken on trust.
#include "bundledrows.h"
#include "sentence.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

struct Judged {
    QString id, english, output, verdict, note;
};

std::vector<Judged> judgedSentences()
{
    std::vector<Judged> judged;
    const QDir folder(QStringLiteral(CUMLEKUR_TEST_SOURCE_DIR "/data/turkish"));
    for (const QString &name : folder.entryList({QStringLiteral("judged-*.tsv")}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QStringList f = lines[i].split(u'\t');
            if (f.size() >= 4)
                judged.push_back({f[0], f[1], f[2], f[3], f.value(4)});
        }
    }
    return judged;
}

}  // namespace

class TestTurkishHeldOut : public QObject {
    Q_OBJECT

private slots:
    void judgementsAreThere();
    void judgedTurkishIsUnchanged_data();
    void judgedTurkishIsUnchanged();
};

void TestTurkishHeldOut::judgementsAreThere()
{
    const std::vector<Judged> judged = judgedSentences();
    QVERIFY(judged.size() >= 300);
    for (const Judged &sentence : judged)
        QVERIFY2(sentence.verdict == "exact" || sentence.verdict == "acceptable" || sentence.verdict == "wrong",
                 qPrintable(sentence.id + ": " + sentence.verdict));
}

void TestTurkishHeldOut::judgedTurkishIsUnchanged_data()
{
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("judgedOutput");
    QTest::addColumn<QString>("verdict");
    for (const Judged &sentence : judgedSentences())
        QTest::newRow(qPrintable(sentence.id)) << sentence.english << sentence.output << sentence.verdict;
}

void TestTurkishHeldOut::judgedTurkishIsUnchanged()
{
    QFETCH(QString, english);
    QFETCH(QString, judgedOutput);
    QFETCH(QString, verdict);
    const english::RowsFor rows = testsupport::bundled().lookup();
    const QString now = turkish::renderTurkish(english::analyseSentence(english, rows), rows).text;
    QVERIFY2(
        now == judgedOutput,
        qPrintable(QStringLiteral("judged %1 as \"%2\", now \"%3\": judge it again").arg(verdict, judgedOutput, now)));
}

QTEST_GUILESS_MAIN(TestTurkishHeldOut)
#include "tst_turkishheldout.moc"
