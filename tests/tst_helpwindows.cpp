// The menu "Yardım" and its five windows, through the real windows.
#include "helpwindows.h"
#include "jetfile.h"
#include "mainwindow.h"
#include "sentencebar.h"
#include "tensepages.h"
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
    void ownPageWhenTheFolderHasNone();
    void f1OpensHowToUse();

private:
    void trigger(const char *item) { m_window->findChild<QAction *>(item)->trigger(); }
    QTemporaryDir m_dir;
    std::unique_ptr<ui::MainWindow> m_window;
    std::unique_ptr<help::HelpWindows> m_help;
    help::HelpWindow *help(std::size_t created) const { return m_help->all()[created].get(); }
    testsupport::MessageLog m_log;
};

void TestHelpWindows::initTestCase()
{
    testsupport::useBuiltHelpers();
    QDir::setCurrent(m_dir.path());  // "program.htm" is looked for in the working directory
    const std::vector<jetwriter::DictionaryRow> rows = {row("book", "kitap", "isim", "")};
    m_window = testsupport::startTutor(m_dir, &rows);
    m_help = std::make_unique<help::HelpWindows>(m_window->otherProgramsFolder());
    m_window->setHelpWindows(m_help.get());
    for (const auto &window : m_help->all())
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
    auto *memo = help(0)->findChild<QPlainTextEdit *>("Memokullan");
    QVERIFY(memo->isReadOnly());
    QVERIFY(memo->toPlainText().contains("Cümleyi birleştir"));
    QVERIFY(memo->verticalScrollBar()->maximum() > 0);
    memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum() / 2);
    const int place = memo->verticalScrollBar()->value();
    help(0)->close();
    trigger("Programhakknda1");
    QCOMPARE(memo->verticalScrollBar()->value(), place);
    QCOMPARE(help(3)->findChild<QPlainTextEdit *>("Memosurum")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void TestHelpWindows::otherProgramsPageIsReadAtEveryClick()
{
    QFile page(m_dir.filePath("program.htm"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html><body><p>İlk sürüm</p><img src=\"http://example.invalid/x.png\"></body></html>");
    page.close();
    trigger("Dierprogramlarm1");
    auto *view = help(4)->findChild<QTextBrowser *>("Web1");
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
    QVERIFY(help(4)->findChild<QTextBrowser *>("Web1")->toPlainText().contains("Sayfa bulunamadı"));
    QVERIFY(m_log.information.isEmpty() && m_log.errors.isEmpty());
}

void TestHelpWindows::pageOfTheChosenDictionaryFolder()
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("program"));
    QDir().mkpath(dir.filePath("chosen"));
    QVERIFY(testsupport::writeDictionary(dir.filePath("chosen/sozluk.mdb"), {row("book", "kitap", "isim", "")}));
    ui::MainWindow window(ui::StartupEnvironment{dir.filePath("program"), QString(), [&](QWidget *, const QString &) {
                                                     return dir.filePath("chosen/sozluk.mdb");
                                                 }});
    const help::HelpWindows windows(window.otherProgramsFolder());
    auto folderOf = [](const help::HelpWindows &created) {
        return static_cast<help::OtherProgramsWindow *>(created.window(help::HelpTopic::OtherPrograms))->folder();
    };
    QCOMPARE(folderOf(windows), dir.filePath("chosen"));
    QCOMPARE(folderOf(*m_help), m_dir.path());
}

void TestHelpWindows::ownPageWhenTheFolderHasNone()
{
    QTemporaryDir own;
    QFile page(own.filePath("program.htm"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<p>Başka özgür programlar</p>");
    page.close();
    const help::HelpWindows windows(m_dir.filePath("nowhere"), own.path());
    windows.window(help::HelpTopic::OtherPrograms)->present();
    QVERIFY(windows.window(help::HelpTopic::OtherPrograms)
                ->findChild<QTextBrowser *>("Web1")
                ->toPlainText()
                .contains("Başka özgür programlar"));
    windows.window(help::HelpTopic::OtherPrograms)->close();
}

void TestHelpWindows::f1OpensHowToUse()
{
    help(0)->close();  // Formkullan, the window of "Program hakkında"
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTest::keyClick(m_window.get(), Qt::Key_F1);
    QTRY_VERIFY(help(0)->isVisible());
    QCOMPARE(help(0)->objectName(), QStringLiteral("Formkullan"));
    help(0)->close();
}

QTEST_MAIN(TestHelpWindows)
#include "tst_helpwindows.moc"
