// The window "Cümlenin Türkçesi" through the real main window on a small dictionary: opened by
// its button, refreshed at every join, reading a joined sentence from its slots and an
// edited one from its text, without touching the grid.
#include "jetfile.h"
#include "mainwindow.h"
#include "multirowtabs.h"
#include "sentencebar.h"
#include "tensepages.h"
#include "turkishwindow.h"
#include "tutorfixture.h"

#include <QAudioDevice>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMediaDevices>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::row;

class TestTurkishWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void opensWithItsButton();
    void followsEveryJoin();
    void rendersEditedText();
    void leavesTheGridAsItWas();
    void checksAndMendsTheSentence();
    void showsAFindingWithoutAMend();
    void speechWithoutAnOutput_data();
    void speechWithoutAnOutput();

private:
    void join(int tense, int form, const QHash<int, QString> &texts);
    QString turkish() const { return m_turkish->findChild<QLineEdit *>("turkcecumle")->text(); }

    QTemporaryDir m_dir;
    std::unique_ptr<ui::MainWindow> m_window;
    QWidget *m_turkish = nullptr;
    testsupport::MessageLog m_log;
};

void TestTurkishWindow::initTestCase()
{
    testsupport::useBuiltHelpers();
    const std::vector<jetwriter::DictionaryRow> rows = {
        row("she", "o", "zamir", ""),
        row("read", "okumak", "fiil", ""),
        row("letter", "mektup, harf", "isim", ""),
        row("book", "yer ayırtmak", "fiil", ""),
        row("book", "kitap", "isim", ""),
        row("garden", "bahçe", "isim", ""),
    };
    m_window = testsupport::startTutor(m_dir, &rows);
    m_turkish = &m_window->turkishWindow();
    QVERIFY(m_log.errors.isEmpty());
}

void TestTurkishWindow::join(int tense, int form, const QHash<int, QString> &texts)
{
    auto *pages = m_window->findChild<ui::MultiRowTabWidget *>("zsayfa");
    QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(tense).center());
    m_window->tensePages().formControl(tense)->setCurrentIndex(form);
    for (auto it = texts.begin(); it != texts.end(); ++it)
        m_window->tensePages().setSlotText(it.key(), it.value());
    m_window->findChild<QPushButton *>("cumbirb")->click();
}

void TestTurkishWindow::opensWithItsButton()
{
    auto *button = m_window->findChild<QPushButton *>("turkcebut");
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Türkçesi"));
    QVERIFY(m_turkish->isHidden());
    button->click();
    QVERIFY(m_turkish->isVisible());
    QCOMPARE(m_turkish->objectName(), QStringLiteral("Formturkce"));
    QCOMPARE(m_turkish->windowTitle(), QStringLiteral("Cümlenin Türkçesi"));
    QVERIFY(m_turkish->findChild<QLineEdit *>("turkcecumle")->isReadOnly());
    QCOMPARE(turkish(), QString());  // the sentence box is empty
}

void TestTurkishWindow::followsEveryJoin()
{
    // Present Continuous, negative: e43 subject, e44 am/is/are, e45 not, e46 verb, e47 object.
    join(1, 1, {{43, "she"}, {44, "is"}, {46, "reading"}, {47, "the letter"}});
    QCOMPARE(turkish(), QStringLiteral("O mektubu okumuyor."));
    QCOMPARE(m_turkish->findChild<QLabel *>("cozumleme")->text(),
             QStringLiteral("okumuyor = oku (okumak) + -mu (olumsuzluk) + -yor (şimdiki zaman)"));
    auto *words = m_turkish->findChild<QTableWidget *>("kelimeler");
    QStringList listed;
    for (int r = 0; r < words->rowCount(); ++r)
        listed << words->item(r, 0)->text() + " " + words->item(r, 1)->text() + " " + words->item(r, 2)->text();
    QVERIFY2(listed.contains("read okumak fiil") && listed.contains("letter mektup isim"),
             qPrintable(listed.join("; ")));

    // The next join refreshes the open window.
    // Simple Past, question: e88 did, e89 subject, e90 verb, e91 object, e93 place.
    join(2, 2, {{89, "she"}, {90, "read"}, {91, "a book"}, {93, "in the garden"}});
    QCOMPARE(turkish(), QStringLiteral("O bahçede bir kitap okudu mu?"));
}

void TestTurkishWindow::rendersEditedText()
{
    // Typed over, the sentence is read from its text: a join's slots no longer count.
    m_window->sentenceBar().sentenceBox()->setText("She doesn't read books.");
    m_window->findChild<QPushButton *>("turkcebut")->click();
    QCOMPARE(turkish(), QStringLiteral("O kitap okumaz."));
    m_window->sentenceBar().sentenceBox()->setText("She reads zzz");
    m_window->findChild<QPushButton *>("turkcebut")->click();
    QCOMPARE(turkish(), QStringLiteral("O [zzz] okur."));
    QVERIFY(m_log.errors.isEmpty() && m_log.information.isEmpty());
}

void TestTurkishWindow::leavesTheGridAsItWas()
{
    const QString filter = m_window->table().filter();
    const int current = m_window->table().currentPosition();
    m_window->sentenceBar().sentenceBox()->setText("She reads the letter in the garden.");
    m_window->findChild<QPushButton *>("turkcebut")->click();
    QCOMPARE(turkish(), QStringLiteral("O bahçede mektubu okur."));
    QCOMPARE(m_window->table().filter(), filter);
    QCOMPARE(m_window->table().currentPosition(), current);
}

void TestTurkishWindow::checksAndMendsTheSentence()
{
    // Simple Present, positive: e1 subject, e2 verb, e3 object.
    join(0, 0, {{1, "she"}, {2, "read"}, {3, "a book"}});
    m_window->findChild<QPushButton *>("turkcebut")->click();
    auto *findings = m_turkish->findChild<QGroupBox *>("denetim")->findChild<QLabel *>("denetimsonucu");
    QCOMPARE(findings->text(),
             QStringLiteral("Geniş zamanda “she” öznesiyle fiil “reads” olur, “read” değil.\n"
                            "Doğrusu: She reads a book."));
    QLineEdit *sentence = m_window->sentenceBar().sentenceBox();
    QCOMPARE(sentence->text(), QStringLiteral("she read a book   "));  // nothing changes without Düzelt
    auto *mend = m_turkish->findChild<QPushButton *>("duzeltbut");
    QCOMPARE(mend->text(), QStringLiteral("Düzelt"));
    QVERIFY(mend->isEnabled());
    mend->click();
    QCOMPARE(sentence->text(), QStringLiteral("She reads a book."));
    QCOMPARE(turkish(), QStringLiteral("O bir kitap okur."));
    QCOMPARE(findings->text(), QStringLiteral("Cümle doğru görünüyor.\nShe reads a book."));
    QVERIFY(!mend->isEnabled());

    // A right join, without capital or full stop, is right.
    join(0, 0, {{1, "she"}, {2, "reads"}, {3, "a book"}});
    QCOMPARE(findings->text(), QStringLiteral("Cümle doğru görünüyor.\nShe reads a book."));
}

void TestTurkishWindow::showsAFindingWithoutAMend()
{
    // A finding with nothing sure to mend it: it is shown alone and "Düzelt" is not offered.
    m_window->sentenceBar().sentenceBox()->setText("She reads a book. The garden.");
    m_window->findChild<QPushButton *>("turkcebut")->click();
    auto *findings = m_turkish->findChild<QGroupBox *>("denetim")->findChild<QLabel *>("denetimsonucu");
    QCOMPARE(findings->text(), QStringLiteral("Cümlede fiil yok."));
    QVERIFY(!m_turkish->findChild<QPushButton *>("duzeltbut")->isEnabled());
    // What was typed is shown as typed, never read as markup.
    QCOMPARE(findings->textFormat(), Qt::PlainText);
}

void TestTurkishWindow::speechWithoutAnOutput_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("the sentence") << "dinlebut";
    QTest::newRow("the grid's word") << "kelimedinle";
    QTest::newRow("the Turkish sentence") << "turkcedinle";
}

void TestTurkishWindow::speechWithoutAnOutput()
{
    // Offscreen, with no sound server: each "Dinle" says so in the status line, and the
    // window goes on answering.
    QFETCH(QString, button);
    if (!QMediaDevices::audioOutputs().isEmpty())
        QSKIP("this machine has an audio output; the message for none is not shown here");
    m_window->sentenceBar().sentenceBox()->setText("She reads a book.");
    m_window->findChild<QPushButton *>("turkcebut")->click();
    m_window->findChild<QPushButton *>("o9")->click();  // a current word in the grid
    QVERIFY(m_window->statusText().startsWith("Kayıt Sayısı"));
    auto *listen = m_window->findChild<QPushButton *>(button);
    if (!listen)
        listen = m_turkish->findChild<QPushButton *>(button);
    QVERIFY(listen);
    listen->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_window->statusText(), QStringLiteral("Ses çıkışı bulunamadı"), 10000);
    QVERIFY(listen->isEnabled());
    m_window->findChild<QPushButton *>("o9")->click();
    QVERIFY(m_window->statusText().startsWith("Kayıt Sayısı"));
}

QTEST_MAIN(TestTurkishWindow)
#include "tst_turkishwindow.moc"
