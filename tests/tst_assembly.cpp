// The tense pages in the real window, joining a pattern's slots into the sentence, the
// translate button's state, and the clipboard.
#include "catalogue.h"
#include "mainwindow.h"
#include "multirowtabs.h"
#include "sentencebar.h"
#include "tensepages.h"
#include "tutorfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using SlotTexts = QMap<int, QString>;

class TestAssembly : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pagesBuiltFromTheCatalogue();
    void focusOrderOfAFormPage();
    void joinsThePatternOnScreen_data();
    void joinsThePatternOnScreen();
    void translateButtonFollowsTheLastJoin();
    void disabledButtonsLookDisabled();
    void selectAllThenCopy();

private:
    void open(int tense, int form);
    void click(const char *button);
    QTemporaryDir m_dir;
    std::unique_ptr<ui::MainWindow> m_window;
    testsupport::MessageLog m_log;
};

void TestAssembly::initTestCase()
{
    testsupport::useBuiltHelpers();
    const std::vector<jetwriter::DictionaryRow> rows;
    m_window = testsupport::startTutor(m_dir, &rows);
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestAssembly::open(int tense, int form)
{
    auto *pages = m_window->findChild<ui::MultiRowTabWidget *>("zsayfa");
    QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(tense).center());
    QTabWidget *forms = m_window->tensePages().formControl(tense);
    forms->setCurrentIndex(form);
    QCOMPARE(m_window->tensePages().currentTense(), tense);
}

void TestAssembly::click(const char *button)
{
    QTest::mouseClick(m_window->findChild<QPushButton *>(button), Qt::LeftButton);
}

void TestAssembly::pagesBuiltFromTheCatalogue()
{
    // Each tense shows the form page of the catalogue first; start-up opened z1's first.
    for (int tense = 0; tense < 12; ++tense)
        QCOMPARE(m_window->tensePages().formControl(tense)->currentIndex(),
                 tense == 0 ? 0 : core::kTensePages[tense].firstForm);
    for (const core::SlotSpec &slot : core::kSlots) {
        auto *box = m_window->findChild<QLineEdit *>(QStringLiteral("e%1").arg(slot.id));
        auto *button = m_window->findChild<QPushButton *>(QStringLiteral("b%1").arg(slot.button));
        QVERIFY(box && button);
        QCOMPARE(box->text(), QString::fromUtf8(slot.defaultText));
        QCOMPARE(button->text(), QString::fromUtf8(slot.caption));
        QCOMPARE(button->parentWidget(), box->parentWidget());
        // Tool tips on the last tense page only.
        QCOMPARE(button->toolTip(), slot.id >= 356 ? box->objectName() : QString());
    }
    for (int k = 1; k <= 51; ++k) {
        auto *tenseLabel = m_window->findChild<QLabel *>(QStringLiteral("zl%1").arg(k));
        auto *structure = m_window->findChild<QLabel *>(QStringLiteral("y%1").arg(k));
        QVERIFY(tenseLabel && structure);
        QCOMPARE(structure->text(), QString::fromUtf8(core::kPatterns[k - 1].structureLabel));
        QVERIFY2(structure->geometry().right() < core::kFormControlWidth, qPrintable(structure->objectName()));
        QVERIFY2(tenseLabel->geometry().right() < core::kFormControlWidth, qPrintable(tenseLabel->objectName()));
    }
    QCOMPARE(m_window->findChild<QWidget *>("z12")->toolTip(), QStringLiteral("Süregelen Gelecek Öncesi zaman"));
    QVERIFY(m_window->findChild<QWidget *>("z11")->toolTip().isEmpty());
}

void TestAssembly::focusOrderOfAFormPage()
{
    // z2/2: Özne e43, am/is/are e44, not e45, then the verb, object and adverbs e46-e50.
    const QStringList expected = {"b43", "b46", "b47", "b48", "b49", "b50", "e43", "e46",
                                  "e47", "e48", "e49", "e50", "b44", "e44", "b45", "e45"};
    QWidget *focus = m_window->findChild<QWidget *>("b43");
    QStringList order{focus->objectName()};
    while (order.size() < expected.size()) {
        focus = focus->nextInFocusChain();
        order << focus->objectName();
    }
    QCOMPARE(order, expected);
}

void TestAssembly::joinsThePatternOnScreen_data()
{
    QTest::addColumn<int>("tense");
    QTest::addColumn<int>("form");
    QTest::addColumn<SlotTexts>("texts");
    QTest::addColumn<QString>("sentence");

    QTest::newRow("z2/1: I am reading book")
        << 1 << 0 << SlotTexts{{36, "I"}, {38, "reading"}, {39, "book"}} << "I am reading book   ";
    QTest::newRow("z3/2: default texts only") << 2 << 1 << SlotTexts{} << " did not     ";
    QTest::newRow("z1/1: all empty, five spaces") << 0 << 0 << SlotTexts{} << "     ";
    QTest::newRow("z1/1: inner and outer spaces")
        << 0 << 0 << SlotTexts{{1, " I "}, {2, "read  a"}, {6, "today "}} << " I  read  a    today ";
    QTest::newRow("z12/4: ten slots, all emptied")
        << 11 << 3 << SlotTexts{{384, ""}, {386, ""}, {387, ""}} << "         ";
    QTest::newRow("z12/4: ten slots") << 11 << 3
                                      << SlotTexts{{383, "why"}, {385, "you"}, {388, "waiting"}, {392, "today"}}
                                      << "why will you have been waiting    today";
    QTest::newRow("z9/4: a question-word page of z4 to z12")
        << 8 << 3 << SlotTexts{{284, "what"}, {286, "you"}, {287, "do"}} << "what will you do    ";
    QTest::newRow("z8/4: no subject") << 7 << 3 << SlotTexts{{255, "where"}, {258, "sleeping"}}
                                      << "where had been sleeping    ";
}

void TestAssembly::joinsThePatternOnScreen()
{
    QFETCH(int, tense);
    QFETCH(int, form);
    QFETCH(SlotTexts, texts);
    QFETCH(QString, sentence);
    const core::PatternSpec *pattern = core::findPattern(tense, form);
    for (int id = pattern->firstSlot; id < pattern->firstSlot + pattern->slotCount; ++id)
        m_window->tensePages().setSlotText(id, texts.value(id, QString::fromUtf8(core::slotSpec(id).defaultText)));
    open(tense, form);
    click("cumbirb");
    QCOMPARE(m_window->sentenceBar().sentenceBox()->text(), sentence);
}

void TestAssembly::translateButtonFollowsTheLastJoin()
{
    QWidget *translate = m_window->findChild<QWidget *>("itcevir");
    open(1, 0);
    click("cumbirb");
    QVERIFY(!translate->isEnabled());
    open(0, 0);  // a page change alone keeps the state
    QVERIFY(!translate->isEnabled());
    click("cumbirb");
    QVERIFY(translate->isEnabled());
    open(11, 2);
    QVERIFY(translate->isEnabled());
    click("cumbirb");
    QVERIFY(!translate->isEnabled());
    open(0, 4);
    click("cumbirb");
    QVERIFY(translate->isEnabled());
}

void TestAssembly::selectAllThenCopy()
{
    QClipboard *clipboard = QApplication::clipboard();
    open(0, 0);
    const QStringList texts = {"I", "read", "", "", "", ""};
    for (int id = 1; id <= 6; ++id)
        m_window->tensePages().setSlotText(id, texts[id - 1]);
    click("cumbirb");
    const QString sentence = m_window->sentenceBar().sentenceBox()->text();
    QCOMPARE(sentence, QStringLiteral("I read    "));

    // Without a selection, "Kopyala" leaves the clipboard as it was.
    clipboard->setText(QStringLiteral("önceki"));
    m_window->sentenceBar().sentenceBox()->deselect();
    click("kopyalab");
    QCOMPARE(clipboard->text(), QStringLiteral("önceki"));

    // "Tümünü Seç" then "Kopyala": the whole sentence, trailing spaces included, though the
    // focus moved to the buttons in between.
    click("tumsecb");
    QVERIFY(m_window->findChild<QWidget *>("tumsecb")->hasFocus());
    click("kopyalab");
    QCOMPARE(clipboard->text(), sentence);
    QCOMPARE(m_window->sentenceBar().sentenceBox()->selectedText(), sentence);
}

void TestAssembly::disabledButtonsLookDisabled()
{
    // The fixed colours are the enabled ones; a disabled button is drawn greyed.
    for (const char *name : {"itcevir", "cumbirb", "o1", "ingarabut", "tumsecb"}) {
        const QPalette palette = m_window->findChild<QPushButton *>(name)->palette();
        QVERIFY2(palette.color(QPalette::Disabled, QPalette::ButtonText) !=
                     palette.color(QPalette::Active, QPalette::ButtonText),
                 name);
    }
    open(1, 0);
    click("cumbirb");
    auto *translate = m_window->findChild<QPushButton *>("itcevir");
    QVERIFY(!translate->isEnabled());
    QCOMPARE(translate->palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(0x9A, 0x9A, 0x9A));
    // The light button face stays whatever the desktop's theme.
    QCOMPARE(m_window->palette().color(QPalette::Button), QColor(0xF0, 0xF0, 0xF0));
    QVERIFY(!m_window->windowIcon().isNull());
}

QTEST_MAIN(TestAssembly)
#include "tst_assembly.moc"
