// The English-to-Turkish rendering: spacing, tense, split and word order as plain
// functions, and whole sentences through the real window on a small dictionary.
#include "browsingrules.h"
#include "catalogue.h"
#include "jetfile.h"
#include "mainwindow.h"
#include "sentencebar.h"
#include "tensepages.h"
#include "translation.h"
#include "tutorfixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::row;

namespace {

// The tense code ("z1" …) of the first tense page whose slots offer `word`, as a slot's
// default or a form its toggle turns to; empty when none does.
QString tenseOffering(const QString &word)
{
    for (const core::PatternSpec &pattern : core::kPatterns) {
        for (int id = pattern.firstSlot; id < pattern.firstSlot + pattern.slotCount; ++id) {
            const core::SlotSpec &slot = core::slotSpec(id);
            QStringList offered{QString::fromUtf8(slot.defaultText)};
            if (core::isToggle(slot.action))
                offered = QString::fromUtf8(slot.caption).split('/');
            if (offered.contains(word, Qt::CaseInsensitive))
                return QStringLiteral("z%1").arg(pattern.tense + 1);
        }
    }
    return {};
}

}  // namespace

class TestTranslation : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void tenseFromAuxiliaries_data();
    void tenseFromAuxiliaries();
    void eachAuxiliaryGivesItsTense_data();
    void eachAuxiliaryGivesItsTense();
    void spacingAndSplit();
    void sentences_data();
    void sentences();
    void longSentences();
    void leavesTheGridOnTheLastWord();

private:
    QString translate(const QString &sentence);
    QTemporaryDir m_dir;
    std::unique_ptr<ui::MainWindow> m_window;
    testsupport::MessageLog m_log;
};

void TestTranslation::initTestCase()
{
    testsupport::useBuiltHelpers();
    const std::vector<jetwriter::DictionaryRow> rows = {
        row("I", "ben", "zamir", ""),
        row("he", "o", "zamir", ""),
        row("read", "okumak", "fiil", ""),
        row("book", "kitap", "isim", ""),
        row("book", "yer ayırtmak", "fiil", ""),
        row("here", "burada", "zarf", "y"),
        row("go", "gitmek", "fiil", ""),
        row("home", "ev", "isim", ""),
        row("water", "su", "isim", ""),
        row("water", "sulamak", "fiil", ""),
        row("want", "istemek", "fiil", ""),
        row("to", "-e", "edat", ""),
        row("like", "sevmek", "fiil", ""),
        row("apple", "elma", "isim", ""),
        row("walk", "yürümek", "fiil", ""),
        row("need", "ihtiyacı olmak", "fiil", ""),
        row("buy", "satın almak", "fiil", ""),
        row("Ankara", "Ankara", "isim", ""),
        row("study", "çalışmak", "fiil", ""),
        row("stop", "durmak", "fiil", ""),
    };
    m_window = testsupport::startTutor(m_dir, &rows);
    QVERIFY(m_log.errors.isEmpty());
}

QString TestTranslation::translate(const QString &sentence)
{
    m_log.information.clear();
    m_window->sentenceBar().sentenceBox()->setText(sentence);
    m_window->findChild<QPushButton *>("itcevir")->click();
    return m_window->findChild<QLineEdit *>("tcumle")->text();
}

void TestTranslation::tenseFromAuxiliaries_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("code");
    QTest::newRow("am") << "I am reading "
                        << "z2";
    QTest::newRow("isn't") << "he isn't reading"
                           << "z2";
    QTest::newRow("will and have") << "I will have read it"
                                   << "z9";
    QTest::newRow("had and was") << "I had been here and he was "
                                 << "z7";
    QTest::newRow("is and be going to") << "it is to be going to rain"
                                        << "z9";
    QTest::newRow("is going to without be") << "he is going to read"
                                            << "z2";
    QTest::newRow("won't") << "I won't go"
                           << "z9";
    QTest::newRow("a question begins with its auxiliary") << "Is he reading"
                                                          << "";
    QTest::newRow("a capitalised auxiliary") << "I AM here "
                                             << "";
    QTest::newRow("an auxiliary at the end") << "here I am"
                                             << "";
}

void TestTranslation::tenseFromAuxiliaries()
{
    QFETCH(QString, sentence);
    QFETCH(QString, code);
    QCOMPARE(english::auxiliaryTenseCode(sentence), code);
}

void TestTranslation::eachAuxiliaryGivesItsTense_data()
{
    // Each auxiliary gives the tense on whose pages the tutor offers it (a negative one
    // that no slot offers, that of its positive; "be going to", that of "will").
    QTest::addColumn<QString>("auxiliary");
    QTest::addColumn<QString>("code");
    const char *const auxiliaries[] = {"am",     "is",      "isn't", "are",     "aren't", "was",    "wasn't",
                                       "were",   "weren't", "have",  "haven't", "has",    "hasn't", "had",
                                       "hadn't", "will",    "won't", "shall",   "shan't"};
    for (const char *auxiliary : auxiliaries) {
        const QString word = QString::fromLatin1(auxiliary);
        QString code = tenseOffering(word);
        if (code.isEmpty() && word.endsWith("n't"))
            code = tenseOffering(word.chopped(3));
        QVERIFY2(!code.isEmpty(), auxiliary);
        QTest::newRow(auxiliary) << word << code;
    }
    QTest::newRow("be going to") << "be going to" << tenseOffering("will");
}

void TestTranslation::eachAuxiliaryGivesItsTense()
{
    QFETCH(QString, auxiliary);
    QFETCH(QString, code);
    QCOMPARE(english::auxiliaryTenseCode("they " + auxiliary + " go "), code);
}

void TestTranslation::spacingAndSplit()
{
    const QString normalised = english::normaliseSpacing(QStringLiteral("  I  read   book  "));
    QCOMPARE(normalised, QStringLiteral("I read book "));
    QString splitText;
    const QStringList words = english::splitSentence(normalised, &splitText);
    QCOMPARE(words, (QStringList{"I", "read", "book", ""}));
    QCOMPARE(splitText, QStringLiteral("I read book "));
    QCOMPARE(english::splitSentence(QString(), nullptr), QStringList{QString()});
    QCOMPARE(english::normaliseSpacing(QStringLiteral("a\t b")), QStringLiteral("a\t b"));
}

void TestTranslation::sentences_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("turkish");
    QTest::addColumn<QString>("message");  // empty: none

    const QString noVerb = QStringLiteral("Cümlede yardımcı fiil veya fiil eksik");
    QTest::newRow("spacing; ends with a space") << "  I  read   book  "
                                                << "ben  kitap okumak "
                                                << "";
    QTest::newRow("no space at the end") << "I read book here"
                                         << "ben burada kitap okumak "
                                         << "";
    QTest::newRow("book is a noun here") << "I read book"
                                         << "ben kitap okumak "
                                         << "";
    QTest::newRow("two verbs") << "I want to read book"
                               << "ben kitap istemek "
                               << "";
    QTest::newRow("don't in entry 2") << "I don't read book "
                                      << "ben   kitap okumak "
                                      << "";
    QTest::newRow("doesn't is looked up") << "he doesn't read"
                                          << "o  okumak "
                                          << "";
    QTest::newRow("the verb is the first word") << "Read book"
                                                << "kitap okumak "
                                                << "";
    QTest::newRow("the sentence ends with its verb") << "I apple read"
                                                     << "ben elma okumak "
                                                     << "";
    QTest::newRow("no verb, no past form") << "I apple here"
                                           << "I apple " << noVerb;
    QTest::newRow("a past form without a verb found") << "I apple closed"
                                                      << "ben elma  "
                                                      << "";
    QTest::newRow("the empty box") << ""
                                   << "" << noVerb;
    QTest::newRow("went") << "I went home"
                          << "ben ev gitmek "
                          << "";
    QTest::newRow("bought") << "I bought apple"
                            << "ben elma satın almak "
                            << "";
    QTest::newRow("reads books") << "he reads books"
                                 << "o kitap okumak "
                                 << "";
    QTest::newRow("walked: without ed") << "I walked home"
                                        << "ben ev yürümek "
                                        << "";
    QTest::newRow("studies, stopped") << "he studies and stopped"
                                      << "o  çalışmak "
                                      << "";  // one verb is written
    QTest::newRow("need ends in ed and is found as it is") << "I need water"
                                                           << "ben su ihtiyacı olmak "
                                                           << "";
    QTest::newRow("a capitalised row") << "I like Ankara"
                                       << "ben Ankara sevmek "
                                       << "";
    QTest::newRow("a row in other letters gives nothing") << "I like ANKARA"
                                                          << "ben  sevmek "
                                                          << "";
    QTest::newRow("water as the verb") << "I water apple"
                                       << "ben elma sulamak "
                                       << "";
    QTest::newRow("water as a noun") << "I like water"
                                     << "ben su sevmek "
                                     << "";
    QTest::newRow("Present Continuous") << "I am reading book"
                                        << "ben  kitap okumak "
                                        << "";
    QTest::newRow("Past Continuous") << "I was reading book "
                                     << "ben   kitap okumak "
                                     << "";
    QTest::newRow("Present Perfect") << "I have read book"
                                     << "ben  kitap okumak "
                                     << "";
    QTest::newRow("Past Perfect, negative") << "he hadn't read book"
                                            << "o  kitap okumak "
                                            << "";
    QTest::newRow("Future") << "I will go home"
                            << "ben  ev gitmek "
                            << "";
    QTest::newRow("be going to") << "I am not going to go home"
                                 << "ben   ev gitmek "
                                 << "";
}

void TestTranslation::sentences()
{
    QFETCH(QString, sentence);
    QFETCH(QString, turkish);
    QFETCH(QString, message);
    QCOMPARE(translate(sentence), turkish);
    QCOMPARE(m_log.information, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(m_window->sentenceBar().sentenceBox()->text(), english::normaliseSpacing(sentence));
    QVERIFY(m_log.errors.isEmpty());
}

void TestTranslation::longSentences()
{
    QStringList words(23, QStringLiteral("apple"));
    words.prepend(QStringLiteral("read"));
    QCOMPARE(words.size(), 24);
    QVERIFY(translate(words.join(' ') + ' ').endsWith(QLatin1String("okumak ")));
    QVERIFY(m_log.information.isEmpty());
    QCOMPARE(m_window->state().translationWordCount, 25);

    words << QStringLiteral("apple");
    QCOMPARE(translate(words.join(' ')), QString());
    QCOMPARE(m_log.information.size(), 1);
    QVERIFY2(m_log.information.front().contains("en çok 24 kelime"), qPrintable(m_log.information.front()));
    QCOMPARE(m_window->state().translationWordCount, 25);  // the refused sentence changed nothing
}

void TestTranslation::leavesTheGridOnTheLastWord()
{
    translate(QStringLiteral("I read book "));
    QCOMPARE(m_window->table().filter(), QStringLiteral("Deyim = 'book'"));
}

QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
