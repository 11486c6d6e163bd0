// Reading typed English: the subject with its person and number, the verb group, the
// fronted and later phrases with their time values, and where the first clause ends, for
// the orders and forms learners type. Each row is a sentence and its reading in one line
// (english::describe).
#include "bundledrows.h"
#include "sentenceanalysis.h"

#include <QtTest>

namespace {

// One row of the table below: two string literals holding UTF-8 text. readings_data() makes a test
// row of it, and readings() analyses the sentence with the bundled dictionary, flattens the result
// with english::describe and compares it with the second string as a whole. A change in the order
// or spelling of describe's output therefore touches the whole table, not one field of one row.
struct Reading {
    const char *sentence;
    const char *reading;
};

const Reading kReadings[] = {
    // A prefix and an irregular verb: the past and participle of mischoose, unbuild.
    {"He mischose the team.", "subject=He(3sg) verb=mischose(mischoose) tense=SimplePast O:the team"},
    {"They have unbuilt the wall.", "subject=They(3pl) aux=have verb=unbuilt(unbuild) tense=PresentPerfect O:the wall"},
    {"Yesterday I went to school.",
     "subject=I(1sg) verb=went(go) tense=SimplePast T:Yesterday[point/past]^ P:to school"},
    {"Last week, my brother bought a new car.",
     "subject=my brother(3sg) verb=bought(buy) tense=SimplePast T:Last week[point/past]^ O:a new car"},
    {"In the garden the children play.",
     "subject=the children(3pl) verb=play(play) tense=SimplePresent P:In the garden^"},
    {"This time next week we will be flying to Rome.",
     "subject=we(1pl) aux=will,be verb=flying(fly) tense=FutureContinuous T:This time next week[point/future]^ P:to "
     "Rome"},
    {"By Friday, she will have finished the report.",
     "subject=she(3sg) aux=will,have verb=finished(finish) tense=FuturePerfect T:By Friday[deadline]^ O:the report"},
    {"He is carefully throwing the ball now.",
     "subject=He(3sg) aux=is verb=throwing(throw) mid=carefully tense=PresentContinuous M:carefully O:the ball "
     "T:now[point/present]"},
    {"She has already eaten.",
     "subject=She(3sg) aux=has verb=eaten(eat) mid=already tense=PresentPerfect T:already[point]"},
    {"Zeynep's already read a book.",
     "subject=Zeynep(3sg) aux=has verb=read(read) mid=already tense=PresentPerfect T:already[point] O:a book"},
    {"She's reading a book.", "subject=She(3sg) aux=is verb=reading(read) tense=PresentContinuous O:a book"},
    {"I'd not worked there.", "subject=I(1sg) aux=had verb=worked(work) tense=PastPerfect negative P:there"},
    {"I'd like some tea.", "subject=I(1sg) aux=would verb=like(like) tense=SimplePresent O:some tea"},
    {"She doesnt like it.", "subject=She(3sg) aux=does verb=like(like) tense=SimplePresent negative O:it"},
    {"Has he ever been to London?",
     "subject=he(3sg) aux=has verb=been(be) mid=ever tense=PresentPerfect question T:ever[frequency] P:to London"},
    {"I had had breakfast.", "subject=I(1sg) aux=had verb=had(have) tense=PastPerfect O:breakfast"},
    {"Who will help you?", "q=who(subject) aux=will verb=help(help) tense=Future question(not inverted) O:you"},
    {"What happened?", "q=what(subject) verb=happened(happen) tense=SimplePast question(not inverted)"},
    {"Which red book are you reading?",
     "q=which subject=you(2pl) aux=are verb=reading(read) tense=PresentContinuous question O:red book"},
    {"What kind of music do you like?",
     "q=what subject=you(2pl) aux=do verb=like(like) tense=SimplePresent question O:kind of music"},
    {"How many apples did you buy?",
     "q=how many subject=you(2pl) aux=did verb=buy(buy) tense=SimplePast question O:apples"},
    {"The big black dog sleeps.", "subject=The big black dog(3sg) verb=sleeps(sleep) tense=SimplePresent"},
    {"The boys play football.", "subject=The boys(3pl) verb=play(play) tense=SimplePresent O:football"},
    {"The children are happy.", "subject=The children(3pl) verb=are(be) tense=SimplePresent O:happy"},
    {"The knives were sharp.", "subject=The knives(3pl) verb=were(be) tense=SimplePast O:sharp"},
    {"My friend's car is red.", "subject=My friend's car(3sg) verb=is(be) tense=SimplePresent O:red"},
    {"Ahmet and Zeynep live in Izmir.", "subject=Ahmet and Zeynep(3pl) verb=live(live) tense=SimplePresent P:in Izmir"},
    {"I met Ali at 6:30.", "subject=I(1sg) verb=met(meet) tense=SimplePast O:Ali T:at 6:30[clock]"},
    {"It costs 3.50 pounds.", "subject=It(3sg) verb=costs(cost) tense=SimplePresent O:3.50 pounds"},
    {"He's gone home, hasn't he?", "subject=He(3sg) aux=has verb=gone(go) tense=PresentPerfect P:home rest=has…"},
    {"She was reading when I came in.", "subject=She(3sg) aux=was verb=reading(read) tense=PastContinuous rest=when…"},
    {"I will call you before I leave.", "subject=I(1sg) aux=will verb=call(call) tense=Future O:you rest=before…"},
    {"Blorp zibbed the ball.", "subject=Blorp(3sg) verb=zibbed(zibbed) tense=SimplePast O:the ball"},
    {"There are two cats in the kitchen.",
     "subject=There(3?) there verb=are(be) tense=SimplePresent O:two cats P:in the kitchen"},
    {"It is raining.", "subject=It(3sg) aux=is verb=raining(rain) tense=PresentContinuous"},
    {"She used to play tennis.", "subject=She(3sg) verb=play(play) tense=SimplePast O:tennis"},
    {"You can swim.", "subject=You(2pl) aux=can verb=swim(swim) tense=SimplePresent"},
    {"I have been living here since 2010.",
     "subject=I(1sg) aux=have,been verb=living(live) tense=PresentPerfectContinuous P:here T:since 2010[since]"},
    {"We waited for two hours.", "subject=We(1pl) verb=waited(wait) tense=SimplePast T:for two hours[duration/length]"},
    {"It rained all day.", "subject=It(3sg) verb=rained(rain) tense=SimplePast T:all day[whole]"},
    {"We go swimming every Sunday.",
     "subject=We(1pl) verb=go(go) tense=SimplePresent O:swimming T:every Sunday[frequency]"},
    {"The people in this city are friendly.",
     "subject=The people in this city(3pl) verb=are(be) tense=SimplePresent O:friendly"},
    {"Me and my brother went home.", "subject=Me and my brother(1pl) verb=went(go) tense=SimplePast P:home"},
    {"Two days ago, I met Mary.", "subject=I(1sg) verb=met(meet) tense=SimplePast T:Two days ago[point/past]^ O:Mary"},
    {"She is more beautiful than her sister.",
     "subject=She(3sg) verb=is(be) tense=SimplePresent O:more beautiful P:than her sister"},
    {"Why he is angry?", "q=why subject=he(3sg) verb=is(be) tense=SimplePresent question(not inverted) O:angry"},
    {"She has been to Paris twice.",
     "subject=She(3sg) aux=has verb=been(be) tense=PresentPerfect P:to Paris T:twice[frequency]"},
    {"What time does the film start?",
     "q=what subject=the film(3sg) aux=does verb=start(start) tense=SimplePresent question O:time"},
};

}  // namespace

// QtTest runs the private slots in the order declared and feeds a slot from the one with the same
// name and _data at its end, so the two names of a pair must change together. withoutADictionary()
// has no table and runs once. Q_OBJECT stands in a .cpp file here, which is why the .moc file is
// included at the end.
class TestSentenceAnalysis : public QObject {
    Q_OBJECT

private slots:
    void readings_data();
    void readings();
    void wordsAndTheirPlaces_data();
    void wordsAndTheirPlaces();
    void withoutADictionary();
};

// The sentence doubles as the row's name, so a failure names the sentence and one row can be run
// alone from the command line. The values are streamed in the order the columns were added, and
// QFETCH finds them by column name.
void TestSentenceAnalysis::readings_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("reading");
    for (const Reading &row : kReadings)
        QTest::newRow(row.sentence) << QString::fromUtf8(row.sentence) << QString::fromUtf8(row.reading);
}

void TestSentenceAnalysis::readings()
{
    QFETCH(QString, sentence);
    QFETCH(QString, reading);
    QCOMPARE(english::describe(english::analyseSentence(sentence, testsupport::bundled().lookup())), reading);
}

void TestSentenceAnalysis::wordsAndTheirPlaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");  // each as typed=lower
    // What follows decides the second half of a contraction: 's before gone is has and 'd before
    // left is had, while the curly row below reads ’s before late as is. The semicolon and the
    // full stop give no word.
    QTest::newRow("contractions") << "She's gone; I'd left."
                                  << QStringList{"She=she", "'s=has", "gone=gone", "I=i", "'d=had", "left=left"};
    QTest::newRow("without the apostrophe") << "He doesnt." << QStringList{"He=he", "does=does", "nt=not"};
    // The typed halves keep the letters and case of the text, so wo and n't put together give
    // won't again. The lower half holds the full word instead: wo becomes will, CA becomes can.
    QTest::newRow("won't and can't") << "won't CAN'T" << QStringList{"wo=will", "n't=not", "CA=can", "N'T=not"};
    // A possessive stays one word: 's is not split off as a verb, and just the lower form drops
    // it.
    QTest::newRow("a possessive") << "Ali's car" << QStringList{"Ali's=ali", "car=car"};
    // Marks inside a number belong to it, as the colon in 6:30 and the comma in 1,000; the comma
    // after 3.5's neighbour 6:30 and the last full stop do not.
    QTest::newRow("numbers") << "at 6:30, 3.5 or 1,000."
                             << QStringList{"at=at", "6:30=6:30", "3.5=3.5", "or=or", "1,000=1,000"};
    QTest::newRow("a curly apostrophe") << "It’s late" << QStringList{"It=it", "’s=is", "late=late"};
}

void TestSentenceAnalysis::wordsAndTheirPlaces()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    const english::SentenceAnalysis analysis = english::analyseSentence(text, testsupport::bundled().lookup());
    QStringList read;
    for (const english::Word &word : analysis.words()) {
        read << word.typed + u'=' + word.lower;
        // Every word's token is where the text has it.
        const english::Token &token = analysis.text.tokens[std::size_t(word.token)];
        // begin counts QString's UTF-16 units, as mid() does, so a caller can find the token again
        // in the text as typed.
        QCOMPARE(text.mid(token.begin, token.text.size()), token.text);
        // Containment, not equality, lets a word be a part of its token, as n't is of won't. A
        // failed check leaves the slot at once, so the list below is compared only when the places
        // were right.
        QVERIFY(token.text.contains(word.typed));
    }
    QCOMPARE(read, words);
}

void TestSentenceAnalysis::withoutADictionary()
{
    // The built-in lists alone still find the subject, the auxiliaries and the tense.
    const english::SentenceAnalysis analysis = english::analyseSentence("Has she been reading?");
    // With the lookup left out, this flag tells the caller that the reading rests on the built-in
    // lists. has and been with an -ing form still give PresentPerfectContinuous, and has before
    // she makes it a question.
    QVERIFY(analysis.dictionaryMissing);
    QCOMPARE(analysis.tense, english::Tense::PresentPerfectContinuous);
    QCOMPARE(analysis.subject, QStringLiteral("she"));
    QVERIFY(analysis.question);
}

// Makes a main() with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestSentenceAnalysis)
#include "tst_sentenceanalysis.moc"
