// The main window after start-up, through the real widgets: its controls and layout, the
// status line, the tense tabs, the first state, and the state without a dictionary.
#include "controlregistry.h"
#include "jetfile.h"
#include "mainlayout.h"
#include "mainwindow.h"
#include "multirowtabs.h"
#include "sentencebar.h"
#include "tensepages.h"
#include "tutorfixture.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::row;

namespace {

const char *const kLists[] = {"Listozne", "Listfiil", "Listnesne", "Listhal", "Listyer", "Listzaman"};

bool isLayoutControl(const QString &name)
{
    return std::any_of(ui::kMainLayout.begin(), ui::kMainLayout.end(),
                       [&](const ui::ControlSpec &spec) { return name == QLatin1String(spec.name); });
}

}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void layoutFromTheTable();
    void firstState();
    void statusLineFollowsTheTenseTabs();
    void tabsWrapOntoSeveralRows();
    void emptyDictionary();
    void withoutDictionary();
    void aControlATableNamesWrongly();

private:
    // A window started on a dictionary of `rows` beside the program, or on none.
    std::unique_ptr<ui::MainWindow> start(const std::vector<jetwriter::DictionaryRow> *rows);

    QTemporaryDir m_dir;
    std::vector<jetwriter::DictionaryRow> m_rows;
};

void TestMainWindow::initTestCase()
{
    testsupport::useBuiltHelpers();
    m_rows = {row("read", "okumak", "fiil", ""),  row("book", "kitap", "isim", ""), row("empty", "", "isim", ""),
              row("noclass", "sınıfsız", "", ""), row("apple", "elma", "isim", ""), row("here", "burada", "zarf", "y")};
}

std::unique_ptr<ui::MainWindow> TestMainWindow::start(const std::vector<jetwriter::DictionaryRow> *rows)
{
    return testsupport::startTutor(m_dir, rows);
}

void TestMainWindow::layoutFromTheTable()
{
    testsupport::MessageLog log;
    auto window = start(&m_rows);
    for (const ui::ControlSpec &spec : ui::kMainLayout) {
        QWidget *control = window->findChild<QWidget *>(QString::fromLatin1(spec.name));
        QVERIFY2(control, spec.name);
        // The prompt grows with its text from its left edge; every other control keeps its size.
        if (QLatin1String(spec.name) == QLatin1String("secl"))
            QCOMPARE(control->pos(), QPoint(spec.x, spec.y));
        else
            QCOMPARE(control->geometry(), QRect(spec.x, spec.y, spec.width, spec.height));
        if (auto *label = qobject_cast<QLabel *>(control); label && *spec.text)
            QCOMPARE(label->text(), QString::fromUtf8(spec.text));
    }
    for (int page = 1; page <= 12; ++page)
        QVERIFY(window->findChild<QWidget *>(QStringLiteral("z%1").arg(page)));
    QCOMPARE(window->frameGeometry().size(), QSize(800, 570));
    QCOMPARE(window->findChild<QLineEdit *>("kelara")->text(), QStringLiteral("a"));
    QCOMPARE(window->findChild<QStatusBar *>("sb")->geometry().bottom(), ui::kClientHeight - 1);

    // The keyboard focus order.
    QWidget *focus = window->findChild<QWidget *>("zsayfa");
    for (std::size_t i = 1; i < ui::kFocusOrder.size(); ++i) {
        QWidget *next = focus->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus || !isLayoutControl(next->objectName()))
            next = next->nextInFocusChain();
        QCOMPARE(next->objectName(), QString::fromLatin1(ui::kFocusOrder[i]));
        focus = next;
    }
}

void TestMainWindow::firstState()
{
    testsupport::MessageLog log;
    auto window = start(&m_rows);
    QVERIFY(log.errors.isEmpty() && log.information.isEmpty());
    // Rows with a class and a meaning: read, book, apple, here.
    QCOMPARE(window->statusText(), QStringLiteral("Kayıt Sayısı: 4"));
    auto *pages = window->findChild<ui::MultiRowTabWidget *>("zsayfa");
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(window->state().searchOrder, QStringLiteral("Deyim"));
    QCOMPARE(window->table().indexFieldNames(), QStringLiteral("Deyim"));
    QCOMPARE(window->table().filter(), QStringLiteral("tur > '' and turkce > ''"));
    QVERIFY(window->state().targetSlot.isEmpty());
    // Sorted by English word, the first row in the file's order current.
    auto *grid = window->findChild<QTableView *>("grid");
    QCOMPARE(grid->model()->rowCount(), 4);
    QCOMPARE(grid->model()->index(0, 0).data().toString(), QStringLiteral("apple"));
    QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Türkçe"));
    QCOMPARE(grid->currentIndex().row(), 3);  // apple, book, here, read
    QCOMPARE(window->table().fieldText("Deyim"), QStringLiteral("read"));
    QCOMPARE(grid->columnWidth(0), 130);
    QCOMPARE(grid->columnWidth(1), 130);
    QCOMPARE(grid->columnWidth(2), 40);
    QCOMPARE(window->findChild<QLabel *>("arasira")->text(), QStringLiteral("İngilizce Kelime Arama Sırası Aktif"));
    QCOMPARE(window->findChild<QLabel *>("secl")->text(), QStringLiteral("<--- Seçiniz"));
    auto *caption = window->findChild<QLabel *>("sikkullan");
    QVERIFY(caption->isHidden());
    QCOMPARE(caption->text(), QStringLiteral("Sık kullanılan özneler"));
    QVERIFY(window->findChild<QWidget *>("soruk")->isHidden());
    for (const char *list : kLists)
        QVERIFY2(window->findChild<QWidget *>(list)->isHidden(), list);

    // A press on a row makes it current.
    const QRect cell = grid->visualRect(grid->model()->index(1, 1));
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(window->table().fieldText("Deyim"), QStringLiteral("book"));
    // Typing searches in English order from the text typed.
    QTest::keyClicks(window->findChild<QLineEdit *>("kelara"), "r");
    QCOMPARE(window->table().filter(), QStringLiteral("Deyim >= 'ar'"));
}

void TestMainWindow::statusLineFollowsTheTenseTabs()
{
    testsupport::MessageLog log;
    auto window = start(&m_rows);
    auto *pages = window->findChild<ui::MultiRowTabWidget *>("zsayfa");
    // The window's activation puts the focus into the page control: the count stays.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(window->statusText(), QStringLiteral("Kayıt Sayısı: %1").arg(window->table().recordCount()));
    // The learner entering it (Shift+Tab from the first class button) shows the tense.
    window->findChild<QWidget *>("o1")->setFocus();
    QTest::keyClick(window->findChild<QWidget *>("o1"), Qt::Key_Backtab);
    QVERIFY(pages->hasFocus());
    QCOMPARE(window->statusText(), QStringLiteral("Geniş Zaman"));
    // Moving over the tabs shows the open page's tense.
    window->findChild<QPushButton *>("o9")->click();
    QVERIFY(window->statusText().startsWith("Kayıt Sayısı"));
    // (Sent to the control itself: the offscreen platform moves no pointer.)
    const QPointF over = pages->tabRect(5).center();
    QMouseEvent move(QEvent::MouseMove, over, pages->mapToGlobal(over), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pages, &move);
    QCOMPARE(window->statusText(), QStringLiteral("Geniş Zaman"));
    // A click on another tab opens it and names its tense.
    QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(2).center());
    QCOMPARE(pages->currentIndex(), 2);
    QCOMPARE(window->statusText(), QStringLiteral("Geçmiş Zaman"));
    QTest::keyClick(pages, Qt::Key_Right);
    QCOMPARE(window->statusText(), QStringLiteral("Süregelen Geçmiş Zaman"));
    QTest::keyClick(pages, Qt::Key_Left);
    QCOMPARE(window->statusText(), QStringLiteral("Geçmiş Zaman"));
}

void TestMainWindow::tabsWrapOntoSeveralRows()
{
    testsupport::MessageLog log;
    auto window = start(&m_rows);
    auto *pages = window->findChild<ui::MultiRowTabWidget *>("zsayfa");
    QSet<int> rowTops;
    for (int i = 0; i < pages->count(); ++i) {
        const QRect tab = pages->tabRect(i);
        QVERIFY(tab.right() < pages->width());
        rowTops.insert(tab.top());
    }
    QVERIFY(rowTops.size() > 1);
    // The row of the open page lies next to the pages.
    QCOMPARE(pages->tabRect(pages->currentIndex()).bottom() + 1, pages->tabAreaHeight());
    QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(11).center());
    QCOMPARE(pages->tabRect(11).bottom() + 1, pages->tabAreaHeight());
}

void TestMainWindow::emptyDictionary()
{
    testsupport::MessageLog log;
    const std::vector<jetwriter::DictionaryRow> none;
    auto window = start(&none);
    QCOMPARE(window->statusText(), QStringLiteral("Kayıt Sayısı: 0"));
    QVERIFY(log.errors.isEmpty());
}

void TestMainWindow::withoutDictionary()
{
    testsupport::MessageLog log;
    auto window = start(nullptr);  // nothing beside the program, and the dialog is cancelled
    QCOMPARE(log.information, QStringList{"No Database Selected"});
    // The record count fails on the closed table, and start-up stops there.
    QCOMPARE(log.errors.size(), 1);
    QCOMPARE(window->statusText(), QStringLiteral("Süregelen Geçmiş Öncesi Zaman"));
    QCOMPARE(window->findChild<ui::MultiRowTabWidget *>("zsayfa")->currentIndex(), 7);
    QVERIFY(window->findChild<QLabel *>("sikkullan")->isVisible());
    for (const char *list : kLists)
        QVERIFY2(window->findChild<QWidget *>(list)->isVisible(), list);
    QVERIFY(window->state().searchOrder.isEmpty());
    // Typing into the search box does nothing.
    QTest::keyClicks(window->findChild<QLineEdit *>("kelara"), "xyz");
    QVERIFY(window->table().filter() == QStringLiteral("tur > '' and turkce > ''"));
    QCOMPARE(log.errors.size(), 1);
}

void TestMainWindow::aControlATableNamesWrongly()
{
    // A name that a table gives wrongly stops the window being built, saying which.
    QWidget parent;
    ui::ControlRegistry controls;
    auto *label = new QLabel(&parent);
    label->setObjectName("secl");
    controls.add(label);
    QCOMPARE(controls.get<QLabel>("secl"), label);
    auto message = [&](auto lookUp) {
        try {
            lookUp();
        } catch (const ui::MissingControlError &error) {
            return QString::fromStdString(error.what());
        }
        return QString();
    };
    QCOMPARE(message([&] { controls.get<QLabel>("sec1"); }), "no control named \"sec1\" (a QLabel is wanted)");
    QCOMPARE(message([&] { controls.get<QLineEdit>("secl"); }), "control \"secl\" is a QLabel, not a QLineEdit");
    QVERIFY(message([&] { controls.add(label); }).contains("given twice"));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
