// Word browsing, slot targeting, the auxiliary toggles and the question words, through the
// real window on a small dictionary.
#include "jetfile.h"
#include "mainwindow.h"
#include "multirowtabs.h"
#include "sentencebar.h"
#include "tensepages.h"
#include "tutorfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::row;

namespace {

const char *const kLists[] = {"Listozne", "Listfiil", "Listnesne", "Listhal", "Listyer", "Listzaman"};

}  // namespace

class TestBrowsing : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void classButtons_data();
    void classButtons();
    void slotButtons_data();
    void slotButtons();
    void sameClassTwiceKeepsTheRow();
    void listsShownStayShown();
    void searching();
    void commonWordLists_data();
    void commonWordLists();
    void toggles_data();
    void toggles();
    void questionWords();
    void promptShowsWhole();
    void everyQuestionWordSlot_data();
    void everyQuestionWordSlot();

private:
    QString status() const { return m_window->statusText(); }
    QString text(const char *label) const { return m_window->findChild<QLabel *>(label)->text(); }
    QString current(const char *field = "Deyim") const { return m_window->table().fieldText(field); }
    QPushButton *button(const QString &name) const { return m_window->findChild<QPushButton *>(name); }
    QStringList shownLists() const;
    void openTense(int tense);

    QTemporaryDir m_dir;
    std::unique_ptr<ui::MainWindow> m_window;
    testsupport::MessageLog m_log;
};

void TestBrowsing::initTestCase()
{
    testsupport::useBuiltHelpers();
    const std::vector<jetwriter::DictionaryRow> rows = {
        row("read", "okumak", "fiil", ""),
        row("go", "gitmek", "fiil", ""),
        row("çay", "çay", "isim", ""),
        row("book", "kitap", "isim", ""),
        row("apple", "elma", "isim", ""),
        row("quickly", "çabuk", "zarf", "h"),
        row("normally", "normal olarak", "zarf", "h"),
        row("here", "burada", "zarf", "y"),
        row("today", "bugün", "zarf", "z"),
        row("o'clock", "saat", "zarf", "z"),
        row("afterward", "sonra", "zarf", "z"),
        row("I", "ben", "zamir", ""),
        row("you", "sen", "zamir", ""),
        row("and", "ve", "bağlaç", ""),
        row("with", "ile", "edat", ""),
        row("good", "iyi", "sıfat", ""),
        row("oh", "ah", "ünlem", ""),
        row("why", "niçin", "zarf", "h"),
        row("what", "ne", "zamir", ""),
        row("when", "ne zaman", "zarf", "y"),
        row("nomeaning", "", "isim", ""),
        row("zebra", "zebra", "isim", ""),
    };
    m_window = testsupport::startTutor(m_dir, &rows);
    QVERIFY(m_log.errors.isEmpty());
}

void TestBrowsing::init() { m_window->state().targetSlot = QStringLiteral("e5"); }

QStringList TestBrowsing::shownLists() const
{
    QStringList shown;
    for (const char *list : kLists)
        if (m_window->findChild<QWidget *>(list)->isVisible())
            shown << list;
    return shown;
}

void TestBrowsing::openTense(int tense)
{
    auto *pages = m_window->findChild<ui::MultiRowTabWidget *>("zsayfa");
    QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(tense).center());
}

void TestBrowsing::classButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("target");  // after the click; it was "e5"

    QTest::newRow("Bağlaç") << "o1"
                            << "tur = 'bağlaç' and turkce > ''" << 1 << "<--- Seçiniz"
                            << ""
                            << "e5";
    QTest::newRow("Edat") << "o2"
                          << "tur = 'edat' and turkce > ''" << 1 << "<--- Seçiniz"
                          << ""
                          << "e5";
    QTest::newRow("Fiil") << "o3"
                          << "tur = 'fiil' and turkce > ''" << 2 << "<--- Yüklem öğesi için fiil seçiniz"
                          << "Listfiil"
                          << "";
    QTest::newRow("İsim") << "o4"
                          << "tur = 'isim' and turkce > ''" << 4 << "<--- Nesne öğesi için isim seçiniz"
                          << "Listnesne"
                          << "";
    QTest::newRow("Sıfat") << "o5"
                           << "tur = 'sıfat' and turkce > ''" << 1 << "<--- Seçiniz"
                           << ""
                           << "";
    QTest::newRow("Ünlem") << "o6"
                           << "tur = 'ünlem' and turkce > ''" << 1 << "<--- Seçiniz"
                           << ""
                           << "e5";
    QTest::newRow("Zarf") << "o7"
                          << "tur = 'zarf' and genis = 'h' and turkce > ''" << 3 << "<--- Hal öğesi için zarf seçiniz"
                          << "Listhal"
                          << "";
    QTest::newRow("Zamir") << "o8"
                           << "tur = 'zamir' and turkce > ''" << 3 << "<--- Özne öğesi için zamir seçiniz"
                           << "Listozne"
                           << "";
    QTest::newRow("Hepsini Göster") << "o9"
                                    << "tur > '' and turkce > ''" << 21 << "<--- Seçiniz"
                                    << ""
                                    << "e5";
}

void TestBrowsing::classButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, filter);
    QFETCH(int, count);
    QFETCH(QString, prompt);
    QFETCH(QString, list);
    QFETCH(QString, target);
    for (const char *name : kLists)
        m_window->findChild<QWidget *>(name)->hide();
    QTest::mouseClick(this->button(button), Qt::LeftButton);
    QCOMPARE(m_window->table().filter(), filter);
    QCOMPARE(m_window->table().indexFieldNames(), QStringLiteral("turkce"));
    QCOMPARE(m_window->state().searchOrder, QStringLiteral("turkce"));
    QCOMPARE(text("arasira"), QStringLiteral("Türkçe Kelime Arama Sırası Aktif"));
    QCOMPARE(status(), QStringLiteral("Kayıt Sayısı: %1").arg(count));
    QCOMPARE(text("secl"), prompt);
    QCOMPARE(shownLists(), list.isEmpty() ? QStringList() : QStringList{list});
    QCOMPARE(m_window->state().targetSlot, target);
    QCOMPARE(m_window->table().currentPosition(), 0);
}

void TestBrowsing::slotButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("filter");  // empty: the filter stays as it was
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("target");

    QTest::newRow("Özne e1") << "b1"
                             << "tur = 'zamir' and turkce > ''"
                             << "Sık kullanılan özneler"
                             << "e1";
    QTest::newRow("Fiil e2") << "b2"
                             << "tur = 'fiil' and turkce > ''" << QString(26, ' ') + "Sık kullanılan fiiller"
                             << "e2";
    QTest::newRow("Nesne e3") << "b3"
                              << "tur = 'isim' and turkce > ''" << QString(49, ' ') + "Sık kullanılan nesneler"
                              << "e3";
    QTest::newRow("Hal Zarfı e4") << "b4"
                                  << "tur = 'zarf' and genis = 'h' and turkce > ''"
                                  << QString(72, ' ') + "Sık kullanılan hal zarfları"
                                  << "e4";
    QTest::newRow("Yer Zarfı e5") << "b5"
                                  << "tur = 'zarf' and genis = 'y' and turkce > ''"
                                  << QString(99, ' ') + "Sık kullanılan yer zarfları"
                                  << "e5";
    QTest::newRow("Zaman Zarfı e6") << "b6"
                                    << "tur = 'zarf' and genis = 'z' and turkce > ''"
                                    << QString(124, ' ') + "Sık kullanılan zaman zarfları"
                                    << "e6";
    QTest::newRow("renumbered Özne e15 (b32)") << "b32"
                                               << "tur = 'zamir' and turkce > ''"
                                               << "Sık kullanılan özneler"
                                               << "e15";
    QTest::newRow("not e45 runs the subject handler") << "b45"
                                                      << "tur = 'zamir' and turkce > ''"
                                                      << "Sık kullanılan özneler"
                                                      << "e45";
    QTest::newRow("been e387") << "b387"
                               << "tur = 'zamir' and turkce > ''"
                               << "Sık kullanılan özneler"
                               << "e387";
    QTest::newRow("inert did e81") << "b81"
                                   << ""
                                   << ""
                                   << "e5";
}

void TestBrowsing::slotButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, filter);
    QFETCH(QString, caption);
    QFETCH(QString, target);
    m_window->table().setFilter(QStringLiteral("Deyim >= 'a'"));
    const QString before = m_window->table().filter();
    const QString captionBefore = text("sikkullan");
    this->button(button)->click();
    QCOMPARE(m_window->state().targetSlot, target);
    QCOMPARE(m_window->table().filter(), filter.isEmpty() ? before : filter);
    QCOMPARE(text("sikkullan"), caption.isEmpty() ? captionBefore : caption);
}

void TestBrowsing::sameClassTwiceKeepsTheRow()
{
    button("o4")->click();
    m_window->table().setCurrentPosition(2);
    const QString chosen = current();
    button("o4")->click();
    QCOMPARE(current(), chosen);
    QCOMPARE(status(), QStringLiteral("Kayıt Sayısı: 4"));
}

void TestBrowsing::listsShownStayShown()
{
    for (const char *name : kLists)
        m_window->findChild<QWidget *>(name)->hide();
    button("b2")->click();  // Fiil
    button("b3")->click();  // Nesne
    QCOMPARE(shownLists(), (QStringList{"Listfiil", "Listnesne"}));
    QCOMPARE(text("sikkullan"), QString(49, ' ') + "Sık kullanılan nesneler");
    QVERIFY(m_window->findChild<QWidget *>("sikkullan")->isVisible());
}

void TestBrowsing::searching()
{
    auto *search = m_window->findChild<QLineEdit *>("kelara");
    // After a class, typing searches every class in Turkish order.
    button("o3")->click();
    search->setText(QStringLiteral("ç"));
    QCOMPARE(m_window->table().filter(), QStringLiteral("turkce >= 'ç'"));
    QCOMPARE(current("turkce"), QStringLiteral("çabuk"));
    QCOMPARE(m_window->table().visibleField(1, dictionary::Field::Turkce), QStringLiteral("çay"));
    // English order, and a text with an apostrophe is searched as typed.
    QTest::mouseClick(button("ingarabut"), Qt::LeftButton);
    QCOMPARE(m_window->state().searchOrder, QStringLiteral("Deyim"));
    QCOMPARE(text("arasira"), QStringLiteral("İngilizce Kelime Arama Sırası Aktif"));
    search->setText(QStringLiteral("o'clock"));
    QCOMPARE(m_window->table().filter(), QStringLiteral("Deyim >= 'o''clock'"));
    QCOMPARE(current(), QStringLiteral("o'clock"));
    // A cleared box shows everything, entries without a meaning too, from the first.
    search->clear();
    QCOMPARE(m_window->table().visibleCount(), 22);
    QCOMPARE(current(), QStringLiteral("afterward"));
    QTest::mouseClick(button("turkarabut"), Qt::LeftButton);
    QCOMPARE(m_window->table().indexFieldNames(), QStringLiteral("turkce"));
    QCOMPARE(text("arasira"), QStringLiteral("Türkçe Kelime Arama Sırası Aktif"));
    QCOMPARE(current(), QStringLiteral("nomeaning"));  // the empty meaning sorts first
}

void TestBrowsing::commonWordLists_data()
{
    QTest::addColumn<QString>("slotButton");  // shows the list
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("current");  // empty: nothing visible
    QTest::newRow("o'clock") << "b6"
                             << "Listzaman"
                             << "o'clock"
                             << "o'clock";
    QTest::newRow("the empty item: all time adverbs") << "b6"
                                                      << "Listzaman"
                                                      << ""
                                                      << "afterward";
    QTest::newRow("a word the class lacks: the next one") << "b3"
                                                          << "Listnesne"
                                                          << "bed"
                                                          << "book";
    QTest::newRow("nothing after it") << "b3"
                                      << "Listnesne"
                                      << "zoo"
                                      << "";
    QTest::newRow("normally, spelt so") << "b4"
                                        << "Listhal"
                                        << "normally"
                                        << "normally";
    QTest::newRow("a subject") << "b1"
                               << "Listozne"
                               << "you"
                               << "you";
}

void TestBrowsing::commonWordLists()
{
    QFETCH(QString, slotButton);
    QFETCH(QString, list);
    QFETCH(QString, item);
    QFETCH(QString, current);
    button(slotButton)->click();
    auto *words = m_window->findChild<QListWidget *>(list);
    const QList<QListWidgetItem *> found = words->findItems(item, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    words->scrollToItem(found.front());
    QTest::mouseClick(words->viewport(), Qt::LeftButton, {}, words->visualItemRect(found.front()).center());
    QCOMPARE(m_window->state().searchOrder, QStringLiteral("Deyim"));
    QCOMPARE(m_window->table().indexFieldNames(), QStringLiteral("Deyim"));
    if (current.isEmpty())
        QCOMPARE(m_window->table().recordCount(), 0);
    else
        QCOMPARE(this->current(), current);
}

void TestBrowsing::toggles_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("start");  // typed over the default, or the default when null
    QTest::addColumn<QStringList>("cycle");
    // Every toggle of the catalogue, from its default through the forms its caption names.
    for (const core::SlotSpec &slot : core::kSlots) {
        if (!core::isToggle(slot.action))
            continue;
        QStringList forms = QString::fromUtf8(slot.caption).split('/');
        forms.append(forms.takeFirst());
        QTest::addRow("%s e%d", slot.caption, slot.id) << slot.id << QString() << forms;
    }
    QTest::newRow("Am typed") << 37 << "Am" << QStringList{"am", "is"};
    QTest::newRow("donkey") << 21 << "donkey" << QStringList{"doesn't", "don't"};
    QTest::newRow("empty don't") << 8 << "" << QStringList{"don't"};
    QTest::newRow("empty do") << 29 << "" << QStringList{"does"};
}

void TestBrowsing::toggles()
{
    QFETCH(int, slot);
    QFETCH(QString, start);
    QFETCH(QStringList, cycle);
    const core::SlotSpec &spec = core::slotSpec(slot);
    m_window->tensePages().setSlotText(slot, start.isNull() ? QString::fromUtf8(spec.defaultText) : start);
    const QString otherBefore = m_window->tensePages().slotText(51);
    const QString filterBefore = m_window->table().filter();
    for (const QString &expected : cycle) {
        button(QStringLiteral("b%1").arg(spec.button))->click();
        QCOMPARE(m_window->tensePages().slotText(slot), expected);
    }
    QCOMPARE(m_window->state().targetSlot, QStringLiteral("e%1").arg(slot));
    if (slot != 51)
        QCOMPARE(m_window->tensePages().slotText(51), otherBefore);
    QCOMPARE(m_window->table().filter(), filterBefore);
}

void TestBrowsing::questionWords()
{
    auto *list = m_window->findChild<QListWidget *>("soruk");
    auto choose = [&](const QString &word) {
        QListWidgetItem *item = list->findItems(word, Qt::MatchExactly).front();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    };
    list->hide();
    openTense(0);
    m_window->tensePages().formControl(0)->setCurrentIndex(4);
    // Soru, then the subject button, then a word: the grid moves, no slot changes.
    button("b34")->click();  // Soru of e28
    QVERIFY(list->isVisible());
    QCOMPARE(m_window->state().targetSlot, QStringLiteral("e28"));
    button("b26")->click();  // Özne of e30
    m_window->tensePages().setSlotText(28, QString());
    choose("why");
    QCOMPARE(current(), QStringLiteral("why"));
    QCOMPARE(m_window->table().filter(), QStringLiteral("Deyim >= 'why'"));
    QVERIFY(m_window->tensePages().slotText(28).isEmpty());
    QVERIFY(m_window->tensePages().slotText(30).isEmpty());

    // Soru on z3/5, then another tense page, then a word: it goes to e103 all the same.
    openTense(2);
    m_window->tensePages().formControl(2)->setCurrentIndex(4);
    button("b103")->click();
    openTense(8);
    const QString status = this->status();
    choose("when");
    QCOMPARE(m_window->tensePages().slotText(103), QStringLiteral("when"));
    QVERIFY(list->isVisible());
    QCOMPARE(this->status(), status);

    // A form tab of z8: the list shows, and the word chosen next goes into no slot.
    list->hide();
    openTense(7);
    QTabWidget *z8 = m_window->tensePages().formControl(7);
    QTest::mouseClick(z8->tabBar(), Qt::LeftButton, {}, z8->tabBar()->tabRect(1).center());
    QVERIFY(list->isVisible());
    QCOMPARE(m_window->state().targetSlot, QStringLiteral("Süregelen Geçmiş Öncesi Zaman"));
    m_window->tensePages().setSlotText(255, QString());
    choose("what");
    QVERIFY(m_window->tensePages().slotText(255).isEmpty());
    QCOMPARE(current(), QStringLiteral("what"));
}

void TestBrowsing::everyQuestionWordSlot_data()
{
    QTest::addColumn<int>("slot");
    for (const int id : core::kQuestionWordSlots)
        QTest::addRow("e%d", id) << id;
}

void TestBrowsing::everyQuestionWordSlot()
{
    // On every tense's question-word page: Soru, then a word of the list, fills the slot.
    QFETCH(int, slot);
    const auto page = std::find_if(core::kPatterns.begin(), core::kPatterns.end(),
                                   [&](const core::PatternSpec &pattern) { return pattern.firstSlot == slot; });
    QVERIFY(page != core::kPatterns.end());
    openTense(page->tense);
    m_window->tensePages().formControl(page->tense)->setCurrentIndex(page->form);
    m_window->tensePages().setSlotText(slot, QString());
    button(QStringLiteral("b%1").arg(core::slotSpec(slot).button))->click();
    QCOMPARE(m_window->state().targetSlot, QStringLiteral("e%1").arg(slot));
    auto *list = m_window->findChild<QListWidget *>("soruk");
    QVERIFY(list->isVisible());
    QListWidgetItem *item = list->findItems("whose", Qt::MatchExactly).front();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    QCOMPARE(m_window->tensePages().slotText(slot), QStringLiteral("whose"));
}

void TestBrowsing::promptShowsWhole()
{
    // Every prompt of the class buttons whole, left of the button that speaks the grid's word.
    auto *prompt = m_window->findChild<QLabel *>("secl");
    const int listenLeft = m_window->findChild<QPushButton *>("kelimedinle")->x();
    for (const char *button : {"o1", "o3", "o4", "o7", "o8", "b5", "b6"}) {
        m_window->findChild<QPushButton *>(button)->click();
        QVERIFY2(prompt->width() >= prompt->fontMetrics().horizontalAdvance(prompt->text()),
                 qPrintable(prompt->text()));
        QCOMPARE(prompt->x(), 360);
        QVERIFY2(prompt->geometry().right() < listenLeft, qPrintable(prompt->text()));
    }
}

QTEST_MAIN(TestBrowsing)
#include "tst_browsing.moc"
