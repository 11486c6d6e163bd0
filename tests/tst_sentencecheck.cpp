// Checking a learner's sentence: about a hundred sentences over all twelve tenses, half
// right (no finding, the sentence as written) and half with one typical mistake each (that
// finding and the mended sentence); a sentence joined on a page checked by the page's
// tense; and input that must not break the check.
#include "bundledrows.h"
#include "sentencecheck.h"

#include <QElapsedTimer>
#include <QtTest>

using english::checkSentence;
using testsupport::bundled;

namespace {

const char *const kRightSentences[] = {
    "She reads a book in the garden.",
    "I read books every day.",
    "Do you like apples?",
    "Does she work here?",
    "They don't drink coffee.",
    "Where do you live?",
    "Ahmet and Zeynep play in the street.",
    "The children sleep at night.",
    "She is reading the letter now.",
    "Are you watching television?",
    "I am not sleeping.",
    "What are they eating?",
    "We are walking in the garden.",
    "I saw the film yesterday.",
    "Did you see my friend?",
    "He didn't go to school.",
    "She wrote a letter to her mother.",
    "Why did you open the door?",
    "I was reading a book.",
    "They weren't playing in the garden.",
    "Were you sleeping at night?",
    "What was she doing?",
    "I have finished the work.",
    "She hasn't eaten the apple.",
    "Have you ever seen a lion?",
    "He has never drunk coffee.",
    "I have been working here for two years.",
    "How long have you been waiting?",
    "She hasn't been sleeping well.",
    "I had written the letter.",
    "Had they finished the work?",
    "She hadn't seen the film.",
    "I had been working in the garden.",
    "What had you been doing?",
    "We will go to school tomorrow.",
    "Will you open the window?",
    "I won't drink coffee.",
    "They will be watching television tonight.",
    "Will you be sleeping at night?",
    "I will have finished the work tomorrow.",
    "Will they have arrived?",
    "I will have been working for two hours.",
    "What will they have been doing?",
    "I have an apple.",
    "She is a university student.",
    "He waited for an hour.",
    "It is an honest answer.",
    "I don't know anything.",
    "She's reading a book.",
    "Who is reading the book?",
    "He is free.",
    "The book was written by him.",
};

struct Mistake {
    const char *sentence;
    const char *finding;
    const char *mended;
};

const Mistake kMistakes[] = {
    {"I reads a book.", "Geniş zamanda “I” öznesiyle fiil “read” olur, “reads” değil.", "I read a book."},
    {"He watch television every day.", "Geniş zamanda “He” öznesiyle fiil “watches” olur, “watch” değil.",
     "He watches television every day."},
    {"The baby cry at night.", "Geniş zamanda “The baby” öznesiyle fiil “cries” olur, “cry” değil.",
     "The baby cries at night."},
    {"She go to school by bus.", "Geniş zamanda “She” öznesiyle fiil “goes” olur, “go” değil.",
     "She goes to school by bus."},
    {"The children plays in the street.", "Geniş zamanda “The children” öznesiyle fiil “play” olur, “plays” değil.",
     "The children play in the street."},
    {"She don't like apples.", "“She” öznesiyle “do” değil “does” kullanılır.", "She doesn't like apples."},
    {"Does she reads books?", "“does” yardımcı fiilinden sonra fiil yalın hâliyle gelir: “read”, “reads” değil.",
     "Does she read books?"},
    {"He doesn't works here.", "“does” yardımcı fiilinden sonra fiil yalın hâliyle gelir: “work”, “works” değil.",
     "He doesn't work here."},
    {"I is a student.", "“I” öznesiyle “is” değil “am” kullanılır.", "I am a student."},
    {"You is my friend.", "“You” öznesiyle “is” değil “are” kullanılır.", "You are my friend."},
    {"They was playing football.", "“They” öznesiyle “was” değil “were” kullanılır.", "They were playing football."},
    {"She are reading the letter.", "“She” öznesiyle “are” değil “is” kullanılır.", "She is reading the letter."},
    {"We is walking in the garden.", "“We” öznesiyle “is” değil “are” kullanılır.", "We are walking in the garden."},
    {"She have finished her work.", "“She” öznesiyle “have” değil “has” kullanılır.", "She has finished her work."},
    {"He haven't eaten the apple.", "“He” öznesiyle “have” değil “has” kullanılır.", "He hasn't eaten the apple."},
    {"I has seen the film.", "“I” öznesiyle “has” değil “have” kullanılır.", "I have seen the film."},
    {"She didn't went to school.", "“did” yardımcı fiilinden sonra fiil yalın hâliyle gelir: “go”, “went” değil.",
     "She didn't go to school."},
    {"Did you saw the film?", "“did” yardımcı fiilinden sonra fiil yalın hâliyle gelir: “see”, “saw” değil.",
     "Did you see the film?"},
    {"She can swims.", "“can” yardımcı fiilinden sonra fiil yalın hâliyle gelir: “swim”, “swims” değil.",
     "She can swim."},
    {"She is read a book.", "“is” yardımcı fiilinden sonra fiil -ing alır: “reading”, “read” değil.",
     "She is reading a book."},
    {"They were play in the garden.", "“were” yardımcı fiilinden sonra fiil -ing alır: “playing”, “play” değil.",
     "They were playing in the garden."},
    {"They have went home.", "“have” yardımcı fiilinden sonra fiilin üçüncü biçimi gelir: “gone”, “went” değil.",
     "They have gone home."},
    {"I have write a letter.", "“have” yardımcı fiilinden sonra fiilin üçüncü biçimi gelir: “written”, “write” değil.",
     "I have written a letter."},
    {"We will going to school.", "“will” yardımcı fiilinden sonra fiil yalın hâliyle gelir: “go”, “going” değil.",
     "We will go to school."},
    {"He will be play tennis.", "“be” yardımcı fiilinden sonra fiil -ing alır: “playing”, “play” değil.",
     "He will be playing tennis."},
    {"I will have finish the work.",
     "“have” yardımcı fiilinden sonra fiilin üçüncü biçimi gelir: “finished”, “finish” değil.",
     "I will have finished the work."},
    {"She has been work here for two years.",
     "“been” yardımcı fiilinden sonra fiil -ing alır: “working”, “work” değil.",
     "She has been working here for two years."},
    {"I had saw the film.", "“had” yardımcı fiilinden sonra fiilin üçüncü biçimi gelir: “seen”, “saw” değil.",
     "I had seen the film."},
    {"They had been play in the garden.", "“been” yardımcı fiilinden sonra fiil -ing alır: “playing”, “play” değil.",
     "They had been playing in the garden."},
    {"I have a apple.", "“a apple” değil “an apple”: a ya da an, sonraki kelimenin okunuşuna göre seçilir.",
     "I have an apple."},
    {"She is an university student.",
     "“an university” değil “a university”: a ya da an, sonraki kelimenin okunuşuna göre seçilir.",
     "She is a university student."},
    {"He waited for a hour.", "“a hour” değil “an hour”: a ya da an, sonraki kelimenin okunuşuna göre seçilir.",
     "He waited for an hour."},
    {"It is a honest answer.", "“a honest” değil “an honest”: a ya da an, sonraki kelimenin okunuşuna göre seçilir.",
     "It is an honest answer."},
    {"I eat a orange.", "“a orange” değil “an orange”: a ya da an, sonraki kelimenin okunuşuna göre seçilir.",
     "I eat an orange."},
    {"She is reading?", "Soru cümlesi yardımcı fiille başlar: “is” öznenin önüne gelir.", "Is she reading?"},
    {"What you are reading?", "Soru cümlesi yardımcı fiille başlar: “are” öznenin önüne gelir.",
     "What are you reading?"},
    {"You are watching television?", "Soru cümlesi yardımcı fiille başlar: “are” öznenin önüne gelir.",
     "Are you watching television?"},
    {"Where you will go?", "Soru cümlesi yardımcı fiille başlar: “will” öznenin önüne gelir.", "Where will you go?"},
    {"She reads books?", "Soru cümlesi yardımcı fiille başlar: “does” öznenin önüne gelir.", "Does she read books?"},
    {"You saw the film?", "Soru cümlesi yardımcı fiille başlar: “did” öznenin önüne gelir.", "Did you see the film?"},
    {"I don't know nothing.", "İngilizcede bir cümlede tek olumsuzluk olur: “nothing” yerine “anything”.",
     "I don't know anything."},
    {"She never does nothing.", "İngilizcede bir cümlede tek olumsuzluk olur: “nothing” yerine “anything”.",
     "She never does anything."},
    {"We didn't see nobody.", "İngilizcede bir cümlede tek olumsuzluk olur: “nobody” yerine “anybody”.",
     "We didn't see anybody."},
    {"He won't go nowhere.", "İngilizcede bir cümlede tek olumsuzluk olur: “nowhere” yerine “anywhere”.",
     "He won't go anywhere."},
    {"My friends is here.", "“My friends” öznesiyle “is” değil “are” kullanılır.", "My friends are here."},
    {"Ahmet and Zeynep reads books.", "Geniş zamanda “Ahmet and Zeynep” öznesiyle fiil “read” olur, “reads” değil.",
     "Ahmet and Zeynep read books."},
    {"Where does they live?", "“they” öznesiyle “does” değil “do” kullanılır.", "Where do they live?"},
    {"The dog are sleeping under the table.", "“The dog” öznesiyle “are” değil “is” kullanılır.",
     "The dog is sleeping under the table."},
};

}  // namespace

class TestSentenceCheck : public QObject {
    Q_OBJECT

private slots:
    void rightSentences_data();
    void rightSentences();
    void mistakes_data();
    void mistakes();
    void joinedSentencesFollowTheirPage_data();
    void joinedSentencesFollowTheirPage();
    void articles_data();
    void articles();
    void strangeInput_data();
    void strangeInput();
};

void TestSentenceCheck::rightSentences_data()
{
    QTest::addColumn<QString>("sentence");
    for (const char *sentence : kRightSentences)
        QTest::newRow(sentence) << QString::fromUtf8(sentence);
}

void TestSentenceCheck::rightSentences()
{
    QFETCH(QString, sentence);
    const english::SentenceCheck check = checkSentence(sentence, nullptr, bundled().lookup());
    QVERIFY2(check.findings.isEmpty(), qPrintable(check.findings.join(" / ")));
    QCOMPARE(check.mended, sentence);
}

void TestSentenceCheck::mistakes_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("finding");
    QTest::addColumn<QString>("mended");
    for (const Mistake &mistake : kMistakes)
        QTest::newRow(mistake.sentence) << QString::fromUtf8(mistake.sentence) << QString::fromUtf8(mistake.finding)
                                        << QString::fromUtf8(mistake.mended);
}

void TestSentenceCheck::mistakes()
{
    QFETCH(QString, sentence);
    QFETCH(QString, finding);
    QFETCH(QString, mended);
    const english::SentenceCheck check = checkSentence(sentence, nullptr, bundled().lookup());
    QCOMPARE(check.findings, QStringList{finding});
    QCOMPARE(check.mended, mended);
    // The mended sentence is right.
    const english::SentenceCheck again = checkSentence(check.mended, nullptr, bundled().lookup());
    QVERIFY2(again.findings.isEmpty(), qPrintable(again.findings.join(" / ")));
}

void TestSentenceCheck::joinedSentencesFollowTheirPage_data()
{
    QTest::addColumn<QString>("joined");  // as the join writes it: no capital, no full stop
    QTest::addColumn<int>("tense");
    QTest::addColumn<bool>("question");
    QTest::addColumn<QStringList>("findings");
    QTest::addColumn<QString>("mended");
    using T = english::Tense;
    QTest::newRow("Simple Present wants reads")
        << "she read a book in the garden   " << int(T::SimplePresent) << false
        << QStringList{"Geniş zamanda “she” öznesiyle fiil “reads” olur, “read” değil."}
        << "She reads a book in the garden.";
    QTest::newRow("Simple Past takes read")
        << "she read a book   " << int(T::SimplePast) << false << QStringList{} << "She read a book.";
    QTest::newRow("Past Continuous wants was")
        << "she is reading a book    " << int(T::PastContinuous) << false
        << QStringList{"“she” öznesiyle “is” değil “was” kullanılır."} << "She was reading a book.";
    QTest::newRow("a right join") << "they were playing  in the garden yesterday" << int(T::PastContinuous) << false
                                  << QStringList{} << "They were playing in the garden yesterday.";
    QTest::newRow("a question page") << "did you see the film    " << int(T::SimplePast) << true << QStringList{}
                                     << "Did you see the film?";
}

void TestSentenceCheck::joinedSentencesFollowTheirPage()
{
    QFETCH(QString, joined);
    QFETCH(int, tense);
    QFETCH(bool, question);
    QFETCH(QStringList, findings);
    QFETCH(QString, mended);
    english::SentenceAnalysis page;
    page.tense = english::Tense(tense);
    page.question = question;
    const english::SentenceCheck check = checkSentence(joined, &page, bundled().lookup());
    findings.removeAll(QString());
    QCOMPARE(check.findings, findings);
    QCOMPARE(check.mended, mended);
}

void TestSentenceCheck::articles_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("article");
    for (const char *word : {"apple", "hour", "honest", "orange", "egg", "idea"})
        QTest::newRow(word) << word << "an";
    for (const char *word : {"book", "university", "European", "one-way", "one", "user", "horse"})
        QTest::newRow(word) << word << "a";
}

void TestSentenceCheck::articles()
{
    QFETCH(QString, word);
    QFETCH(QString, article);
    QCOMPARE(english::articleFor(word), article);
}

void TestSentenceCheck::strangeInput_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("punctuation only") << "?!.,";
    QTest::newRow("one auxiliary") << "is";
    QTest::newRow("contractions alone") << "don't isn't I'm he's";
    QTest::newRow("25 words") << QStringLiteral("she reads the book ").repeated(6) + "she";
    QTest::newRow("100,000 characters") << QString(100000, u'a');
    QTest::newRow("many words") << QStringLiteral("a ").repeated(50000);
}

void TestSentenceCheck::strangeInput()
{
    QFETCH(QString, text);
    QElapsedTimer elapsed;
    elapsed.start();
    const english::SentenceCheck check = checkSentence(text, nullptr, bundled().lookup());
    QVERIFY(elapsed.elapsed() < 10000);
    QVERIFY(check.mended.size() <= text.size() + 2);
}

QTEST_GUILESS_MAIN(TestSentenceCheck)
#include "tst_sentencecheck.moc"
