// Filling a slot from the dictionary grid through the real window: the word in the form
// its slot asks for, the tidying every click does, and the slots that take a word as it is.
#include "jetfile.h"
#include "mainwindow.h"
#include "sentencebar.h"
#include "tensepages.h"
#include "tutorfixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::row;

class TestFillingSlots : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void wordGoesIntoItsSlot_data();
    void wordGoesIntoItsSlot();
    void everyClickTidiesTheWindow();
    void slotOnAPageNotOpen();
    void twoClicksInARow();
    void noTargetNoChange();
    void keyboardChoosesAsAClickDoes_data();
    void keyboardChoosesAsAClickDoes();

private:
    // Clicks the slot's button (which names the slot the target and lists its class),
    // then the grid row of `word` in `column`.
    void choose(const QString &button, const QString &word, int column = 0);
    void clickGridRow(const QString &word, int column);

    QTemporaryDir m_dir;
    std::unique_ptr<ui::MainWindow> m_window;
    testsupport::MessageLog m_log;
};

void TestFillingSlots::initTestCase()
{
    testsupport::useBuiltHelpers();
    std::vector<jetwriter::DictionaryRow> rows;
    for (const char *verb : {"make", "see",  "be",     "sit",   "eat",  "go",    "study",  "give up",   "stop",
                             "need", "love", "travel", "panic", "open", "visit", "lie",    "Go",        "SIT",
                             "e",    "",     "show",   "get",   "wake", "walk",  "prefer", "look after"})
        rows.push_back(row(verb, (std::string("anlam ") + verb).c_str(), "fiil", ""));
    rows.push_back(row("book", "kitap", "isim", ""));
    rows.push_back(row("I", "ben", "zamir", ""));
    m_window = testsupport::startTutor(m_dir, &rows);
    QVERIFY(m_log.errors.isEmpty());
}

void TestFillingSlots::clickGridRow(const QString &word, int column)
{
    auto *grid = m_window->findChild<QTableView *>("grid");
    const QAbstractItemModel *model = grid->model();
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->index(r, 0).data().toString() == word) {
            const QModelIndex index = model->index(r, column);
            grid->scrollTo(index);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
            return;
        }
    QFAIL(qPrintable("no grid row for " + word));
}

void TestFillingSlots::choose(const QString &button, const QString &word, int column)
{
    m_window->findChild<QPushButton *>(button)->click();
    clickGridRow(word, column);
}

void TestFillingSlots::wordGoesIntoItsSlot_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("expected");

    const struct {
        const char *button;
        int slot;
        const char *word, *expected;
    } rows[] = {
        // -ing (e38, Present Continuous)
        {"b38", 38, "make", "making"},
        {"b38", 38, "see", "seeing"},
        {"b38", 38, "be", "being"},
        {"b38", 38, "sit", "sitting"},
        {"b38", 38, "eat", "eating"},
        {"b38", 38, "go", "going"},
        {"b38", 38, "study", "studying"},
        {"b38", 38, "give up", "giving up"},
        {"b38", 38, "e", "eing"},
        {"b38", 38, "SIT", "SITTING"},
        {"b38", 38, "lie", "lying"},
        {"b38", 38, "open", "opening"},
        {"b38", 38, "travel", "travelling"},
        {"b38", 38, "panic", "panicking"},
        {"b38", 38, "", ""},
        // past participle (e142, Present Perfect)
        {"b142", 142, "go", "gone"},
        {"b142", 142, "get", "gotten"},
        {"b142", 142, "show", "shown"},
        {"b142", 142, "walk", "walked"},
        {"b142", 142, "love", "loved"},
        {"b142", 142, "need", "needed"},
        {"b142", 142, "stop", "stopped"},
        {"b142", 142, "study", "studied"},
        {"b142", 142, "Go", "Gone"},
        {"b142", 142, "prefer", "preferred"},
        {"b142", 142, "look after", "looked after"},
        {"b142", 142, "", ""},
        // the one past-form slot (e75, Simple Past)
        {"b75", 75, "go", "went"},
        {"b75", 75, "get", "got"},
        {"b75", 75, "show", "showed"},
        {"b75", 75, "wake", "woke"},
        {"b75", 75, "walk", "walked"},
        {"b75", 75, "visit", "visited"},
        {"b75", 75, "Go", "Went"},
        // base-form and other slots take the word as it is
        {"b2", 2, "give up", "give up"},
        {"b83", 83, "go", "go"},
        {"b3", 3, "book", "book"},
        {"b1", 1, "I", "I"},
        {"b32", 15, "I", "I"},
        {"b2", 2, "", ""},
    };
    for (const auto &r : rows)
        QTest::addRow("%s '%s'", r.button, r.word) << r.button << r.slot << r.word << r.expected;
}

void TestFillingSlots::wordGoesIntoItsSlot()
{
    QFETCH(QString, button);
    QFETCH(int, slot);
    QFETCH(QString, word);
    QFETCH(QString, expected);
    m_window->tensePages().setSlotText(slot, QStringLiteral("önceki"));
    choose(button, word);
    QCOMPARE(m_window->tensePages().slotText(slot), expected);
    QCOMPARE(m_window->state().targetSlot, QStringLiteral("e%1").arg(slot));
    if (slot == 142)
        QCOMPARE(m_window->state().participleResult, expected);
    if (slot == 75)
        QCOMPARE(m_window->state().pastResult, expected);
    QVERIFY(m_log.errors.isEmpty());
}

void TestFillingSlots::everyClickTidiesTheWindow()
{
    m_window->findChild<QPushButton *>("b8")->click();  // don't/doesn't: an auxiliary slot
    m_window->findChild<QPushButton *>("b38")->click();  // shows the verb list, sets e38
    m_window->findChild<QPushButton *>("b34")->click();  // Soru: the question words
    m_window->findChild<QPushButton *>("b8")->click();  // the target is e8 again ("doesn't")
    m_window->sentenceBar().sentenceBox()->setText(QStringLiteral("a sentence"));
    m_window->findChild<QLineEdit *>("tcumle")->setText(QStringLiteral("bir cümle"));
    m_window->findChild<QPushButton *>("o3")->click();  // verbs, but the target becomes empty
    m_window->state().targetSlot = QStringLiteral("e8");
    clickGridRow("walk", 1);  // the Turkish cell gives the row's English word
    QCOMPARE(m_window->tensePages().slotText(8), QStringLiteral("walk"));
    QVERIFY(m_window->sentenceBar().sentenceBox()->text().isEmpty());
    QVERIFY(m_window->findChild<QLineEdit *>("tcumle")->text().isEmpty());
    for (const char *hidden :
         {"soruk", "sikkullan", "Listozne", "Listfiil", "Listnesne", "Listhal", "Listyer", "Listzaman"})
        QVERIFY2(m_window->findChild<QWidget *>(hidden)->isHidden(), hidden);
    clickGridRow("make", 2);  // the class cell too
    QCOMPARE(m_window->tensePages().slotText(8), QStringLiteral("make"));
}

void TestFillingSlots::slotOnAPageNotOpen()
{
    const int openPage = m_window->tensePages().currentTense();
    QVERIFY(openPage != 10);
    choose("b326", "eat");  // Future Perfect's participle slot, on a page that is not open
    QCOMPARE(m_window->tensePages().slotText(326), QStringLiteral("eaten"));
    QCOMPARE(m_window->tensePages().currentTense(), openPage);
}

void TestFillingSlots::twoClicksInARow()
{
    choose("b38", "make");
    clickGridRow("walk", 0);
    QCOMPARE(m_window->tensePages().slotText(38), QStringLiteral("walking"));
    QCOMPARE(m_window->state().targetSlot, QStringLiteral("e38"));
}

void TestFillingSlots::keyboardChoosesAsAClickDoes_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestFillingSlots::keyboardChoosesAsAClickDoes()
{
    // The verb slot of Present Continuous (b38), then the arrow keys to a row and Enter or
    // Space: the word goes into the slot in its -ing form, as a click puts it.
    QFETCH(int, key);
    m_window->findChild<QPushButton *>("b38")->click();
    auto *grid = m_window->findChild<QTableView *>("grid");
    grid->setFocus();
    const QAbstractItemModel *model = grid->model();
    int walk = -1;
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->index(r, 0).data().toString() == QLatin1String("walk"))
            walk = r;
    QVERIFY(walk > 0);
    grid->setCurrentIndex(model->index(walk - 1, 0));
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->currentIndex().row(), walk);
    m_window->tensePages().setSlotText(38, QString());
    QTest::keyClick(grid, Qt::Key(key));
    QCOMPARE(m_window->tensePages().slotText(38), QStringLiteral("walking"));
    QVERIFY(m_window->sentenceBar().sentenceBox()->text().isEmpty());  // tidied as a click tidies
}

void TestFillingSlots::noTargetNoChange()
{
    m_window->findChild<QPushButton *>("o3")->click();  // Fiil under the grid: no target
    QVERIFY(m_window->state().targetSlot.isEmpty());
    std::vector<QString> before;
    for (int id = 1; id <= 392; ++id)
        before.push_back(m_window->tensePages().slotText(id));
    m_window->sentenceBar().sentenceBox()->setText(QStringLiteral("kept?"));
    clickGridRow("go", 0);
    for (int id = 1; id <= 392; ++id)
        QCOMPARE(m_window->tensePages().slotText(id), before[std::size_t(id - 1)]);
    QVERIFY(m_window->sentenceBar().sentenceBox()->text().isEmpty());
}

QTEST_MAIN(TestFillingSlots)
#include "tst_fillingslots.moc"
