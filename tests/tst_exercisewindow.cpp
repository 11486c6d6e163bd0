// The window "Alıştırma" through the real main window on a small dictionary: opened by its
// button on the open page, an exercise built in the slots of the page it opens and joined is
// right, one word changed shows the difference, the target on request, the count of right
// answers, a set repeated by its seed, and a message when the dictionary offers no words.
#include "exercisewindow.h"
#include "jetfile.h"
#include "mainlayout.h"
#include "mainwindow.h"
#include "multirowtabs.h"
#include "sentencebar.h"
#include "tensepages.h"
#include "tutorfixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::row;

class TestExerciseWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void opensOnTheOpenPage();
    void builtInTheSlotsIsRight();
    void oneWordChangedShowsTheDifference();
    void mistakesAndTheExpectedSentence();
    void aSeedRepeatsItsSet();
    void emptyAnswersShownLinesAndNextSlots();
    void withoutWords_data();
    void withoutWords();

private:
    template <typename T>
    T *control(const char *name) const
    {
        T *found = m_exercises->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QString result() const { return control<QLabel>("alistirmasonucu")->text(); }
    const exercise::Exercise &current() const { return *m_window->exerciseWindow().current(); }
    void useSeed(int seed, bool anyForm);
    // Writes the exercise's words into its page's slots (every other slot of the pattern
    // emptied) and joins them.
    void buildInTheSlots(const QHash<int, QString> &texts);

    QTemporaryDir m_dir;
    std::unique_ptr<ui::MainWindow> m_window;
    QWidget *m_exercises = nullptr;
    testsupport::MessageLog m_log;
};

void TestExerciseWindow::initTestCase()
{
    testsupport::useBuiltHelpers();
    const std::vector<jetwriter::DictionaryRow> rows = {
        row("I", "ben", "zamir", ""),         row("she", "o", "zamir", ""),       row("they", "onlar", "zamir", ""),
        row("read", "okumak", "fiil", ""),    row("write", "yazmak", "fiil", ""), row("book", "kitap", "isim", ""),
        row("letter", "mektup", "isim", ""),  row("today", "bugün", "zarf", "z"), row("tomorrow", "yarın", "zarf", "z"),
        row("yesterday", "dün", "isim", ""),  row("now", "şimdi", "zarf", "z"),   row("here", "burada", "zarf", "y"),
        row("quickly", "çabuk", "zarf", "h"),
    };
    m_window = testsupport::startTutor(m_dir, &rows);
    m_exercises = &m_window->exerciseWindow();
    QVERIFY(m_log.errors.isEmpty());
}

void TestExerciseWindow::useSeed(int seed, bool anyForm)
{
    m_window->findChild<QPushButton *>("alistirmabut")->click();
    control<QCheckBox>("herbicimkutusu")->setChecked(anyForm);
    auto *seedBox = control<QSpinBox>("tohumkutusu");
    seedBox->setValue(seed);
    emit seedBox->editingFinished();
}

void TestExerciseWindow::buildInTheSlots(const QHash<int, QString> &texts)
{
    const core::PatternSpec *pattern = m_window->tensePages().currentPattern();
    QVERIFY(pattern);
    for (int id = pattern->firstSlot; id < pattern->firstSlot + pattern->slotCount; ++id)
        m_window->tensePages().setSlotText(id, texts.value(id));
    m_window->findChild<QPushButton *>("cumbirb")->click();
}

void TestExerciseWindow::opensOnTheOpenPage()
{
    auto *button = m_window->findChild<QPushButton *>("alistirmabut");
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Alıştırma"));
    // In free space: it covers no other control of the window.
    for (const ui::ControlSpec &spec : ui::kMainLayout)
        if (QLatin1String(spec.name) != QLatin1String("alistirmabut"))
            QVERIFY2(!button->geometry().intersects(QRect(spec.x, spec.y, spec.width, spec.height)), spec.name);
    QVERIFY(m_exercises->isHidden());
    const core::PatternSpec *open = m_window->tensePages().currentPattern();
    button->click();
    QVERIFY(m_exercises->isVisible());
    QCOMPARE(m_exercises->objectName(), QStringLiteral("Formalistirma"));
    QCOMPARE(m_exercises->windowTitle(), QStringLiteral("Alıştırma"));
    QVERIFY(m_window->exerciseWindow().current());
    QCOMPARE(current().pattern, open);
    QCOMPARE(control<QLineEdit>("alistirmacumle")->text(), current().turkish.text);
    QVERIFY(control<QLineEdit>("alistirmacumle")->isReadOnly());
    QVERIFY(control<QLabel>("alistirmabicim")->text().contains(exercise::patternCaption(*open)));
    QCOMPARE(control<QPushButton>("kontrolbut")->text(), QStringLiteral("Kontrol Et"));
    QCOMPARE(control<QPushButton>("sonrakibut")->text(), QStringLiteral("Sonraki"));
    QCOMPARE(control<QLabel>("dogrusayisi")->text(), QStringLiteral("Doğru: 0 / 0"));
}

void TestExerciseWindow::builtInTheSlotsIsRight()
{
    // Exercises of any tense and form: each opens its own page, where it is built.
    useSeed(4242, true);
    for (int n = 0; n < 8; ++n) {
        if (n > 0)
            control<QPushButton>("sonrakibut")->click();
        QVERIFY(result().isEmpty());
        const exercise::Exercise exercise = current();
        QCOMPARE(m_window->tensePages().currentPattern(), exercise.pattern);
        QCOMPARE(m_window->tensePages().pageControl()->currentIndex(), exercise.pattern->tense);
        buildInTheSlots(exercise.slotTexts);
        // The join is the answer.
        QCOMPARE(control<QLineEdit>("alistirmacevap")->text(),
                 m_window->sentenceBar().sentenceBox()->text().simplified());
        control<QPushButton>("kontrolbut")->click();
        QVERIFY2(result() == QStringLiteral("Doğru!"), qPrintable(exercise.english + ": " + result()));
        control<QPushButton>("kontrolbut")->click();  // counted once
        QCOMPARE(control<QLabel>("dogrusayisi")->text(), QStringLiteral("Doğru: %1 / %1").arg(n + 1));
    }
}

void TestExerciseWindow::oneWordChangedShowsTheDifference()
{
    useSeed(77, true);
    // The first exercise of the set with an object, book or letter.
    int objectSlot = 0;
    for (int n = 0; n < 30 && !objectSlot; ++n) {
        for (auto it = current().slotTexts.begin(); it != current().slotTexts.end(); ++it)
            if (core::slotSpec(it.key()).role == core::SlotRole::Object)
                objectSlot = it.key();
        if (!objectSlot)
            control<QPushButton>("sonrakibut")->click();
    }
    QVERIFY(objectSlot);
    QHash<int, QString> texts = current().slotTexts;
    const QString object = texts[objectSlot];
    const QString noun = object.section(u' ', -1), other = noun == "book" ? "letter" : "book";
    texts[objectSlot] = object.section(u' ', 0, -2) + u' ' + other;
    buildInTheSlots(texts);
    control<QPushButton>("kontrolbut")->click();
    QCOMPARE(result(), QStringLiteral("Farklı olan: “%1” yerine “%2” olmalı.").arg(other, noun));
    // Put right, it is right.
    buildInTheSlots(current().slotTexts);
    control<QPushButton>("kontrolbut")->click();
    QCOMPARE(result(), QStringLiteral("Doğru!"));
}

void TestExerciseWindow::mistakesAndTheExpectedSentence()
{
    // Simple Present, positive, on the open page: e1 subject, e2 verb.
    auto *pages = m_window->findChild<ui::MultiRowTabWidget *>("zsayfa");
    QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(0).center());
    m_window->tensePages().formControl(0)->setCurrentIndex(0);
    useSeed(5, false);
    const QString before = control<QLabel>("dogrusayisi")->text();
    QString subject = current().slotTexts.value(1);
    // A third person's sentence whose verb is typed without -s: the check's finding.
    for (int n = 0; n < 30 && (subject == "I" || subject == "they"); ++n) {
        control<QPushButton>("sonrakibut")->click();
        subject = current().slotTexts.value(1);
    }
    QCOMPARE(current().pattern, core::findPattern(0, 0));
    QVERIFY(subject == "she");
    const QString verb = current().slotTexts.value(2);  // reads, writes
    auto *answer = control<QLineEdit>("alistirmacevap");
    answer->setText(QString(current().english).replace(verb, verb.chopped(1)));
    control<QPushButton>("kontrolbut")->click();
    QCOMPARE(result(),
             QStringLiteral("Geniş zamanda “She” öznesiyle fiil “%1” olur, “%2” değil.").arg(verb, verb.chopped(1)));
    // On request, the expected sentence; a right answer after it is not counted.
    control<QPushButton>("dogrugosterbut")->click();
    QVERIFY(result().endsWith(QStringLiteral("\nDoğrusu: ") + current().english));
    answer->setText(current().english.toLower());
    QTest::keyClick(answer, Qt::Key_Return);
    QCOMPARE(result(), QStringLiteral("Doğru!"));
    const int right = before.section(u' ', 1, 1).toInt();
    const int tried = before.section(u' ', 3, 3).toInt();
    QCOMPARE(control<QLabel>("dogrusayisi")->text(), QStringLiteral("Doğru: %1 / %2").arg(right).arg(tried + 1));
    QVERIFY(m_log.errors.isEmpty() && m_log.information.isEmpty());
}

void TestExerciseWindow::emptyAnswersShownLinesAndNextSlots()
{
    useSeed(31, true);
    auto *count = control<QLabel>("dogrusayisi");
    const QString before = count->text();
    // An empty answer is no try.
    control<QLineEdit>("alistirmacevap")->setText(QStringLiteral("  . "));
    control<QPushButton>("kontrolbut")->click();
    QCOMPARE(result(), QStringLiteral("Önce cevabınızı yazın."));
    QCOMPARE(count->text(), before);
    // The expected sentence once, however often it is asked for.
    control<QPushButton>("dogrugosterbut")->click();
    control<QPushButton>("dogrugosterbut")->click();
    QCOMPARE(result().count(QStringLiteral("Doğrusu: ")), 1);
    // "Sonraki" leaves no word of this exercise in its page's slots.
    const exercise::Exercise built = current();
    buildInTheSlots(built.slotTexts);
    control<QPushButton>("sonrakibut")->click();
    for (int id = built.pattern->firstSlot; id < built.pattern->firstSlot + built.pattern->slotCount; ++id)
        QCOMPARE(m_window->tensePages().slotText(id), QString::fromUtf8(core::slotSpec(id).defaultText));
    QVERIFY(result().isEmpty());
}

void TestExerciseWindow::aSeedRepeatsItsSet()
{
    // The set of a seed, another seed's, then the first seed typed again.
    QStringList first, other, again;
    for (const auto &[seed, set] : {std::pair{31337, &first}, std::pair{1, &other}, std::pair{31337, &again}}) {
        useSeed(seed, true);
        for (int n = 0; n < 4; ++n) {
            *set << control<QLineEdit>("alistirmacumle")->text();
            control<QPushButton>("sonrakibut")->click();
        }
    }
    QCOMPARE(again, first);
    QVERIFY(other != first);
    // Leaving the seed box unchanged keeps the exercise and the answer.
    auto *answer = control<QLineEdit>("alistirmacevap");
    answer->setText(QStringLiteral("my answer"));
    emit control<QSpinBox>("tohumkutusu")->editingFinished();
    QCOMPARE(answer->text(), QStringLiteral("my answer"));
    QVERIFY(!first.contains(QString()));
    control<QPushButton>("bastanbut")->click();
    QCOMPARE(control<QLineEdit>("alistirmacumle")->text(), first.front());
}

void TestExerciseWindow::withoutWords()
{
    // A dictionary without a verb, and none at all: no exercise, said in the window; nothing
    // breaks.
    QFETCH(bool, dictionary);
    testsupport::MessageLog log;
    QTemporaryDir dir;
    const std::vector<jetwriter::DictionaryRow> rows = {row("book", "kitap", "isim", "")};
    auto window = testsupport::startTutor(dir, dictionary ? &rows : nullptr);
    const QStringList atStart = log.errors;  // without a dictionary, start-up says so
    window->findChild<QPushButton *>("alistirmabut")->click();
    QWidget *exercises = &window->exerciseWindow();
    QVERIFY(!window->exerciseWindow().current());
    QCOMPARE(exercises->findChild<QLineEdit *>("alistirmacumle")->text(), QString());
    QCOMPARE(exercises->findChild<QLabel *>("alistirmasonucu")->text(),
             QStringLiteral("Bu sayfa için alıştırma kurulamadı: sözlükte yeterli kelime yok."));
    exercises->findChild<QPushButton *>("kontrolbut")->click();
    exercises->findChild<QPushButton *>("dogrugosterbut")->click();
    QCOMPARE(log.errors, atStart);
    window->exerciseWindow().close();
}

void TestExerciseWindow::withoutWords_data()
{
    QTest::addColumn<bool>("dictionary");
    QTest::newRow("no verb") << true;
    QTest::newRow("no dictionary") << false;
}

QTEST_MAIN(TestExerciseWindow)
#include "tst_exercisewindow.moc"
