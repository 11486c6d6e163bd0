// Robustness through the real opening path and the real window: a sweep of damaged
// dictionaries, long and strange input, and a session that must write no files.
#include "jetfile.h"
#include "mainwindow.h"
#include "messages.h"
#include "sentencebar.h"
#include "tensepages.h"
#include "tutorfixture.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::row;

namespace {

std::vector<jetwriter::DictionaryRow> sampleRows(int count)
{
    std::vector<jetwriter::DictionaryRow> rows;
    const char *classes[] = {"isim", "fiil", "sıfat", "zarf", "zamir"};
    for (int i = 0; i < count; ++i) {
        const std::string word = "kelime" + std::to_string(i);
        const char *cls = classes[i % 5];
        rows.push_back(row(word.c_str(), ("anlam ğüşiöç " + word).c_str(), cls, i % 5 == 3 ? "h" : ""));
    }
    return rows;
}

// Every file under `folder` with its size and time of change.
QStringList snapshot(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        entries << QStringLiteral("%1 %2 %3")
                       .arg(info.filePath())
                       .arg(info.size())
                       .arg(info.lastModified().toMSecsSinceEpoch());
    }
    entries.sort();
    return entries;
}

}  // namespace

class TestRobustness : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::useBuiltHelpers(); }
    void sweepOfDamagedDictionaries();
    void longAndStrangeInput();
    void writesNoFiles();
};

void TestRobustness::sweepOfDamagedDictionaries()
{
    // One window; each damaged file in turn goes the real opening path beside the program.
    QTemporaryDir dir;
    const QString programDir = dir.filePath("program");
    QDir().mkpath(programDir);
    const QString valid = dir.filePath("valid.mdb");
    QVERIFY(testsupport::writeDictionary(valid, sampleRows(300)));
    QFile file(valid);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray original = file.readAll();
    file.close();

    testsupport::MessageLog log;
    ui::MainWindow window(ui::StartupEnvironment{programDir, QString(), [](QWidget *, const QString &) {
                                                     return QString();  // never asked: the file is there
                                                 }});
    QSignalSpy opened(&window.table(), &dictionary::DictionaryTable::rowsChanged);

    QStringList damaged;  // damaged files: made here, plus the reader's saved crash inputs
    QRandomGenerator random(20261220);
    const int kSweep = 1200;
    QElapsedTimer total;
    total.start();
    int failedToOpen = 0;
    auto openOne = [&](const QByteArray &bytes, const QString &label) {
        QFile target(programDir + "/itsozluk.MDB");
        QVERIFY(target.open(QIODevice::WriteOnly | QIODevice::Truncate));
        target.write(bytes);
        target.close();
        const qsizetype messagesBefore = log.errors.size() + log.information.size();
        const qsizetype opensBefore = opened.size();
        QElapsedTimer one;
        one.start();
        // As at start-up: the standard error box ends a failing handler.
        ui::runHandler([&] { window.dictionaryOpener().open(QStringLiteral("itsozluk.MDB")); });
        QVERIFY2(one.elapsed() < 15000, qPrintable(label + ": took too long"));
        const bool answered = log.errors.size() + log.information.size() > messagesBefore;
        const bool read = opened.size() > opensBefore;
        QVERIFY2(answered != read, qPrintable(label + ": neither opened nor refused with a message"));
        if (answered) {
            ++failedToOpen;
            const QString message = log.errors.isEmpty() ? QString() : log.errors.back();
            QVERIFY2(log.information.size() > 0 || message.size() > 20, qPrintable(label + ": " + message));
        }
    };
    for (int n = 0; n < kSweep; ++n) {
        QByteArray bytes = original;
        QString label;
        switch (n % 3) {
        case 0: {  // bytes changed
            const int changes = random.bounded(1, 40);
            for (int c = 0; c < changes; ++c)
                bytes[random.bounded(bytes.size())] = char(random.bounded(256));
            label = QStringLiteral("case %1: %2 bytes changed").arg(n).arg(changes);
            break;
        }
        case 1: {  // a page cut out
            const int page = random.bounded(int(bytes.size() / 4096));
            bytes.remove(qsizetype(page) * 4096, 4096);
            label = QStringLiteral("case %1: page %2 cut").arg(n).arg(page);
            break;
        }
        default: {  // truncated
            const int length = random.bounded(int(bytes.size()));
            bytes.truncate(length);
            label = QStringLiteral("case %1: truncated to %2").arg(n).arg(length);
        }
        }
        openOne(bytes, label);
        if (QTest::currentTestFailed())
            return;
    }
    for (const QString &crasher : QDir(QStringLiteral(CUMLEKUR_TEST_SOURCE_DIR "/../fuzz/crashers/reader"))
                                      .entryList(QDir::Files | QDir::NoDotAndDotDot)) {
        QFile input(QStringLiteral(CUMLEKUR_TEST_SOURCE_DIR "/../fuzz/crashers/reader/") + crasher);
        QVERIFY(input.open(QIODevice::ReadOnly));
        openOne(input.readAll(), crasher);
    }
    qInfo("%d damaged files: %d refused with a message, the rest read, in %lld ms", kSweep, failedToOpen,
          total.elapsed());
    QVERIFY(failedToOpen > kSweep / 10);  // the damage is real
}

void TestRobustness::longAndStrangeInput()
{
    QTemporaryDir dir;
    testsupport::MessageLog log;
    const auto rows = sampleRows(50);
    auto window = testsupport::startTutor(dir, &rows);
    auto *search = window->findChild<QLineEdit *>("kelara");
    QElapsedTimer elapsed;
    elapsed.start();

    // A 100,000-character search text: searched, no freeze.
    search->setText(QString(100000, u'k'));
    QCOMPARE(window->table().recordCount(), 0);
    search->setText(QStringLiteral("kelime1"));
    QVERIFY(window->table().recordCount() > 0);

    // A 100,000-character sentence: one word, no verb: the clear message.
    window->sentenceBar().sentenceBox()->setText(QString(100000, u'x'));
    window->findChild<QPushButton *>("itcevir")->click();
    QCOMPARE(log.information.back(), QStringLiteral("Cümlede yardımcı fiil veya fiil eksik"));

    // Control characters and a lone surrogate pasted into slots, joined and translated.
    window->tensePages().setSlotText(1, QStringLiteral("a\x01\x02\tb\x7f"));
    window->tensePages().setSlotText(2, QString(QChar(0xD800)) + QStringLiteral("kelime1") + QChar(0xDC00));
    window->tensePages().setSlotText(3, QStringLiteral("o'clock\"; drop table ET; --"));
    window->findChild<QPushButton *>("cumbirb")->click();
    QVERIFY(window->sentenceBar().sentenceBox()->text().startsWith(QStringLiteral("a\x01\x02\tb\x7f")));
    window->findChild<QPushButton *>("itcevir")->click();
    search->setText(QString(QChar(0xDFFF)) + QStringLiteral("'''") + QChar(0xD800));

    // 25 words: refused in Turkish.
    window->sentenceBar().sentenceBox()->setText(QStringList(25, QStringLiteral("kelime1")).join(u' '));
    window->findChild<QPushButton *>("itcevir")->click();
    QVERIFY2(log.information.back().contains(QStringLiteral("en çok 24 kelime")), qPrintable(log.information.back()));
    QVERIFY2(log.errors.isEmpty(), qPrintable(log.errors.join('\n')));
    QVERIFY2(elapsed.elapsed() < 30000, "long input froze the window");
}

void TestRobustness::writesNoFiles()
{
    QTemporaryDir home, work, dictionaryDir;
    const QByteArray oldHome = qgetenv("HOME");
    const QString oldWork = QDir::currentPath();
    qputenv("HOME", home.path().toLocal8Bit());
    QDir::setCurrent(work.path());
    QVERIFY(testsupport::writeDictionary(dictionaryDir.filePath("itsozluk.MDB"), sampleRows(40)));
    const QStringList before = snapshot(home.path()) + snapshot(work.path()) + snapshot(dictionaryDir.path());
    {
        testsupport::MessageLog log;
        ui::MainWindow window(ui::StartupEnvironment{dictionaryDir.path(), QString(), {}});
        window.show();
        // A session of clicks over every kind of handler.
        for (const char *button : {"b2", "o4", "b38", "b44", "b34", "ingarabut", "turkarabut", "o9", "cumbirb",
                                   "tumsecb", "kopyalab", "itcevir"})
            QTest::mouseClick(window.findChild<QPushButton *>(button), Qt::LeftButton);
        window.findChild<QLineEdit *>("kelara")->setText(QStringLiteral("kel"));
        window.sentenceBar().sentenceBox()->setText(QStringLiteral("kelime1 kelime2 "));
        window.findChild<QPushButton *>("itcevir")->click();
    }
    const QStringList after = snapshot(home.path()) + snapshot(work.path()) + snapshot(dictionaryDir.path());
    qputenv("HOME", oldHome);
    QDir::setCurrent(oldWork);
    QCOMPARE(after, before);
}

QTEST_MAIN(TestRobustness)
#include "tst_robustness.moc"
