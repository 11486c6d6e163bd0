// The menu "Yardım" and its five windows, through the real windows.
#include "anaekr.h"
#include "helpwindows.h"
#include "jetfile.h"
#include "tutorfixture.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

using testsupport::row;

class TestHelpWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void eachItemOpensItsWindow_data();
    void eachItemOpensItsWindow();
    void closingHidesAndKeepsThePlace();
    void otherProgramsPageIsReadAtEveryClick();
    void missingPageGivesANotice();
    void pageOfTheChosenDictionaryFolder();

private:
    void trigger(const char *item) { m_window->findChild<QAction *>(item)->trigger(); }
    QTemporaryDir m_dir;
    std::unique_ptr<zaman::Tanaekr> m_window;
    std::vector<std::unique_ptr<QWidget>> m_help;
    testsupport::MessageLog m_log;
};

void TestHelpWindows::initTestCase()
{
    testsupport::useBuiltReaderHelper();
    QDir::setCurrent(m_dir.path());  // "program.htm" is looked for in the working directory
    const std::vector<jetwriter::DictionaryRow> rows = {row("book", "kitap", "isim", "")};
    m_window = testsupport::startTutor(m_dir, &rows);
    m_help = help::createHelpWindows(*m_window);
    for (const auto &window : m_help)
        QVERIFY(window->isHidden());
}

void TestHelpWindows::eachItemOpensItsWindow_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::newRow("Sık sorulan sorular") << "Programnkullanm1"
                                         << "Formsss"
                                         << "Yayınladığım çalışmalar vesilesiyle sık sık muhatap olduğum sorulara "
                                            "cevaplarım"
                                         << QSize(410, 238);
    QTest::newRow("Program hakkında") << "Programhakknda1"
                                      << "Formkullan"
                                      << "Kullanma Bilgileri" << QSize(410, 235);
    QTest::newRow("Programcı hakkında") << "Programchakknda1"
                                        << "Formozgec"
                                        << "Programcı Hakkında" << QSize(410, 235);
    QTest::newRow("Sürüm Bilgileri") << "SrmBilgileri1"
                                     << "Formsurum"
                                     << "Sürüm Bilgileri" << QSize(410, 235);
    QTest::newRow("Diğer programlarım") << "Dierprogramlarm1"
                                        << "Formdiger"
                                        << "Diğer Programlarım" << QSize(800, 570);
}

void TestHelpWindows::eachItemOpensItsWindow()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    trigger(item.toLatin1().constData());
    trigger(item.toLatin1().constData());  // twice: still one window
    QWidgetList shown;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == window && top->isVisible())
            shown << top;
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.front()->windowTitle(), title);
    QCOMPARE(shown.front()->size(), size);
    QVERIFY(m_log.information.isEmpty() && m_log.errors.isEmpty());
    shown.front()->close();
    QVERIFY(shown.front()->isHidden());
}

void TestHelpWindows::closingHidesAndKeepsThePlace()
{
    trigger("Programhakknda1");
    auto *memo = m_help[0]->findChild<QPlainTextEdit *>("Memokullan");
    QVERIFY(memo->isReadOnly());
    QVERIFY(memo->toPlainText().contains("Cümleyi birleştir"));
    QVERIFY(memo->verticalScrollBar()->maximum() > 0);
    memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum() / 2);
    const int place = memo->verticalScrollBar()->value();
    m_help[0]->close();
    trigger("Programhakknda1");
    QCOMPARE(memo->verticalScrollBar()->value(), place);
    QCOMPARE(m_help[3]->findChild<QPlainTextEdit *>("Memosurum")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void TestHelpWindows::otherProgramsPageIsReadAtEveryClick()
{
    QFile page(m_dir.filePath("program.htm"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html><body><p>İlk sürüm</p><img src=\"http://example.invalid/x.png\"></body></html>");
    page.close();
    trigger("Dierprogramlarm1");
    auto *view = m_help[4]->findChild<QTextBrowser *>("Web1");
    QVERIFY(view->toPlainText().contains("İlk sürüm"));
    QVERIFY(page.open(QIODevice::WriteOnly | QIODevice::Truncate));
    page.write("<html><body><p>Yeni sürüm</p></body></html>");
    page.close();
    trigger("Dierprogramlarm1");
    QVERIFY(view->toPlainText().contains("Yeni sürüm"));
    QVERIFY(!view->toPlainText().contains("İlk"));
}

void TestHelpWindows::missingPageGivesANotice()
{
    QFile::remove(m_dir.filePath("program.htm"));
    trigger("Dierprogramlarm1");
    QVERIFY(m_help[4]->findChild<QTextBrowser *>("Web1")->toPlainText().contains("Sayfa bulunamadı"));
    QVERIFY(m_log.information.isEmpty() && m_log.errors.isEmpty());
}

void TestHelpWindows::pageOfTheChosenDictionaryFolder()
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("program"));
    QDir().mkpath(dir.filePath("chosen"));
    QVERIFY(testsupport::writeDictionary(dir.filePath("chosen/sozluk.mdb"), {row("book", "kitap", "isim", "")}));
    zaman::Tanaekr window(
        zaman::StartupEnvironment{dir.filePath("program"), QString(),
                                  [&](QWidget *, const QString &) { return dir.filePath("chosen/sozluk.mdb"); }});
    const auto windows = help::createHelpWindows(window);
    QCOMPARE(static_cast<help::TFormdiger *>(windows[4].get())->folder(), dir.filePath("chosen"));
    QCOMPARE(static_cast<help::TFormdiger *>(m_help[4].get())->folder(), m_dir.path());
}

QTEST_MAIN(TestHelpWindows)
#include "tst_helpwindows.moc"
