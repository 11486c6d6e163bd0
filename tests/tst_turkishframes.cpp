// The Turkish of what learners type beyond the tense table: the verb frames (the case and the
// verb an object asks), time expressions, modals and "used to", "there is" and "have" as
// var/yok, the copula and the passive, a clause on another, each family a table of sentences with their exact
// Turkish; the frame table itself (every row well formed, every Turkish word spelt right);
// and the breakdown's sound changes, geniş zaman and participle.
#include "bundledrows.h"
#include "conjugation.h"
#include "sentence.h"
#include "turkishcheck.h"
#include "verbframes.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace turkish;
using testsupport::bundled;

namespace {

// Takes a sentence the whole way from English to Turkish: it is analysed first, and the analysis
// is then rendered. Only the finished text comes back, so a failing row in one of the sentence
// tables may have gone wrong in either step.
QString turkishOf(const QString &english)
{
    // One lookup serves both steps, so the analysis and the rendering work from the same rows. The
    // parameter named english does not get in the way of english::, because a name before :: is
    // looked up only among namespaces and types.
    const english::RowsFor rows = bundled().lookup();
    return renderTurkish(english::analyseSentence(english, rows), rows).text;
}

// Fills the table for the five sentence tests, which fetch the columns by the names given here.
// The English sentence is also the row's name, so a failure shows at once which sentence broke,
// and a single row can be run by that name.
void addRows(const std::initializer_list<std::pair<const char *, const char *>> &rows)
{
    // Both columns must exist before the first row is added, and their order is the order in which
    // << fills a row.
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("turkish");
    for (const auto &[english, turkish] : rows)
        QTest::newRow(english) << QString::fromUtf8(english) << QString::fromUtf8(turkish);
}

}  // namespace

// Qt Test runs the private slots in turn and pairs them by name: a slot ending in _data fills a
// table, and the slot without that ending then runs once for each row. Renaming one of a pair
// without the other breaks the link. The class has no fields, so no test depends on what another
// has left behind.
class TestTurkishFrames : public QObject {
    Q_OBJECT

private slots:
    void frameTableIsWellFormed();
    void frameTableSpellsRight();
    void verbFrames_data();
    void verbFrames();
    void timeExpressions_data();
    void timeExpressions();
    void modals_data();
    void modals();
    void existenceAndCopula_data();
    void existenceAndCopula();
    void clauses_data();
    void clauses();
    void breakdown_data();
    void breakdown();
};

// Checks the frame table in two rounds: first the errors its loading reports, then rules across
// and within the rows. Problems in the rows are gathered rather than failing at the first one, so
// one run shows many of them.
void TestTurkishFrames::frameTableIsWellFormed()
{
    QStringList errors;
    // The turkish:: is needed here, since inside this class plain verbFrames means the test slot
    // of that name.
    const std::vector<VerbFrame> &frames = turkish::verbFrames(&errors);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.mid(0, 10).join('\n')));
    // Guards against a table that loads empty or cut short: with no frames the loop below would
    // find no problem and the test would pass.
    QVERIFY(frames.size() > 2000);
    static const QSet<QString> kinds = {"person",  "animal", "game",    "music",    "meal",
                                        "vehicle", "place",  "illness", "language", "time"};
    QSet<QString> keys;
    QStringList problems;
    for (const VerbFrame &frame : frames) {
        // A frame is identified by verb, preposition and object together, so one verb may have
        // many rows as long as one of the other two differs. The bars keep the parts apart:
        // without them "a" + "bc" and "ab" + "c" would give the same key.
        const QString key = frame.verb + '|' + frame.preposition + '|' + frame.object;
        // The key is looked up before it is inserted; the other way round, every row would count
        // as a repeat.
        if (keys.contains(key))
            problems << "twice: " + key;
        keys.insert(key);
        // An object is a kind, "-", or one English noun in lower case.
        if (!frame.object.isEmpty() && frame.object != "-" && !kinds.contains(frame.object) &&
            !QRegularExpression("^[a-z][a-z'-]*$").match(frame.object).hasMatch())
            problems << "object: " + key;
        // Possession and an absorbed object make sense only with a direct object.
        if ((frame.marking == ObjectMarking::Possession || frame.marking == ObjectMarking::Absorbed) &&
            frame.object == "-")
            problems << "no object to own or absorb: " + key;
    }
    // The message holds at most the first twenty problems, but even one fails the test.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 20).join('\n')));
    // The kinds the frames name are the kinds nouns have.
    QCOMPARE(nounKind("football"), QStringLiteral("game"));
    QCOMPARE(nounKind("guitar"), QStringLiteral("music"));
    QCOMPARE(nounKind("breakfast"), QStringLiteral("meal"));
    QCOMPARE(nounKind("teacher"), QStringLiteral("person"));
    QCOMPARE(nounKind("bus"), QStringLiteral("vehicle"));
    // A noun without a kind gives an empty string, not an error.
    QCOMPARE(nounKind("book"), QString());
}

// Works in two stages. Hunspell sees every distinct word, and only those it rejects go on to the
// analyser. A word ends up wrong only if hunspell rejects it, the analyser finds no parse for it
// and it is not among the listed loanwords.
void TestTurkishFrames::frameTableSpellsRight()
{
    // Every word of every frame's Turkish, as hunspell's Turkish dictionary knows it (the
    // infinitive in -mAk is a form hunspell-tr has for every verb).
    QSet<QString> words;
    // A frame's Turkish may be several words: "yardım etmek" is checked as "yardım" and "etmek".
    // Skipping empty parts keeps a doubled space from adding an empty word, and the set asks for a
    // repeated word only once.
    for (const VerbFrame &frame : turkish::verbFrames())
        for (const QString &word : frame.turkish.split(u' ', Qt::SkipEmptyParts))
            words.insert(word);
    QString why;
    const QStringList misspelt = turkishcheck::misspelledWords(QStringList(words.begin(), words.end()), why);
    // The reason must be looked at before the list is used, because an empty list means "all spelt
    // right" only if the check really ran.
    REQUIRE_TURKISH_CHECKER(why.isEmpty(), why);
    // A word hunspell-tr lacks is right when the independent analyser parses it (mahkûm,
    // simüle, çıkarsamak).
    QStringList wrong;
    // With nothing rejected the analyser is neither started nor required.
    if (!misspelt.isEmpty()) {
        const QString folder = turkishcheck::analyserFolder(why);
        REQUIRE_TURKISH_CHECKER(!folder.isEmpty(), why);
        std::vector<std::pair<QString, QString>> asked;
        // The expected parse is left empty because no particular parse is asked for; the question
        // is only whether the word has one at all.
        for (const QString &word : misspelt)
            asked.push_back({word, QString()});
        QString error;
        const auto verdicts = turkishcheck::analyse(folder, asked, error);
        // This has to come before the loop: a failed run returns no verdicts, so the list of wrong
        // words would stay empty and the test would pass.
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Loanwords of the current dictionary that neither checker has yet.
        static const QSet<QString> loanwords = {"enfekte", "simüle", "manipüle", "çıkarsamak"};
        // The list of parses decides here, not the accepted flag, which judges an expected parse
        // and none was given.
        for (const auto &verdict : verdicts)
            if (verdict.parses.isEmpty() && !loanwords.contains(verdict.word))
                wrong << verdict.word;
    }
    // The message starts with the number of wrong words and then names them all.
    QVERIFY2(wrong.isEmpty(), qPrintable(QString::number(wrong.size()) + ": " + wrong.join(", ")));
}

// The rows turn on the case the Turkish verb asks for, which English does not show. "Help them"
// needs the dative "onlara", while "waiting for us" has a preposition in English but takes the
// plain accusative "bizi". The same goes for verbs as objects: "likes to swim" gives "yüzmeyi",
// "hates washing" gives "yıkamaktan".
void TestTurkishFrames::verbFrames_data()
{
    addRows({
        {"She doesn't help them.", "O onlara yardım etmez."},
        {"He will help me.", "O bana yardım edecek."},
        {"They weren't listening to the teacher.", "Onlar öğretmeni dinlemiyorlardı."},
        {"He isn't waiting for us.", "O bizi beklemiyor."},
        {"They had left the house at eight.", "Onlar saat sekizde evden ayrılmışlardı."},
        {"I left my bag on the bus.", "Ben otobüste çantamı bıraktım."},
        {"He plays the guitar.", "O gitar çalar."},
        {"He used to play football.", "O eskiden futbol oynardı."},
        {"I won't tell them.", "Ben onlara söylemeyeceğim."},
        {"She told me a story.", "O bana bir öykü anlattı."},
        {"We had breakfast at seven.", "Biz saat yedide kahvaltı yaptık."},
        {"She got on the bus.", "O otobüse bindi."},
        {"She got off the bus.", "O otobüsten indi."},
        {"I got up early.", "Ben erken kalktım."},
        {"What are you looking at?", "Sen neye bakıyorsun?"},
        {"Who did you help?", "Sen kime yardım ettin?"},
        {"What time do you get up?", "Sen saat kaçta kalkarsın?"},
        {"How long have you lived here?", "Sen burada ne kadar zamandır yaşıyorsun?"},
        {"She likes to swim.", "O yüzmeyi sever."},
        {"It started to rain.", "Yağmur yağmaya başladı."},
        {"I want to sleep.", "Ben uyumak istiyorum."},
        {"My sister hates washing the dishes.", "Kız kardeşim tabakları yıkamaktan nefret ediyor."},
        {"I had never seen the sea before that summer.", "Ben o yazdan önce denizi hiç görmemiştim."},
        {"Would you like to come to our house on Sunday?", "Sen pazar günü evimize gelmek ister misin?"},
        {"John will call you when he gets home.", "Eve vardığında John seni arayacak."},
        {"I have already sent the email to John.", "Ben zaten e-postayı John'a gönderdim."},
        {"Children shouldn't eat too much sugar.", "Çocuklar çok fazla şeker yememeliler."},
        {"He called his mother.", "O annesini aradı."},
        {"I asked the teacher.", "Ben öğretmene sordum."},
    });
}

void TestTurkishFrames::verbFrames()
{
    // QFETCH declares a local variable named after the column, so the name and type must match
    // those in addRows.
    QFETCH(QString, english);
    QFETCH(QString, turkish);
    QCOMPARE(turkishOf(english), turkish);
}

// Similar English phrases part ways here. "For three years" with a present perfect still goes on
// and gives "üç yıldır" with a present verb, while "for two hours" in the past is over and gives a
// bare "iki saat". "By" and "until" both become "kadar" after a dative: "cumaya kadar", "gece
// yarısına kadar". A suffix on digits follows the number as spoken: 7:30 ends in "otuz", hence
// "'da".
void TestTurkishFrames::timeExpressions_data()
{
    addRows({
        {"By Friday I will have finished the report.", "Ben cumaya kadar raporu bitirmiş olacağım."},
        {"We will have left by six.", "Biz saat altıya kadar ayrılmış olacağız."},
        {"The film starts at ten o'clock.", "Film saat onda başlar."},
        {"We met at half past six.", "Biz saat altı buçukta buluştuk."},
        {"I get up at 7:30.", "Ben saat 7:30'da kalkarım."},
        {"It rained all day.", "Bütün gün yağmur yağdı."},
        {"I am going to meet her this evening.", "Ben bu akşam onunla buluşacağım."},
        {"Is there an exam on Monday?", "Pazartesi günü sınav var mı?"},
        {"I will call you on Monday morning.", "Ben pazartesi sabahı seni arayacağım."},
        {"She goes swimming twice a week.", "O haftada iki kez yüzmeye gider."},
        {"He has been living here for three years.", "O üç yıldır burada yaşıyor."},
        {"I waited for two hours.", "Ben iki saat bekledim."},
        {"I saw him two days ago.", "Ben iki gün önce onu gördüm."},
        {"I had seen the film before.", "Ben daha önce filmi görmüştüm."},
        {"He studied until midnight.", "O gece yarısına kadar çalıştı."},
        {"I will see you in two days.", "Ben iki gün sonra seni göreceğim."},
        {"In summer we swim.", "Biz yazın yüzeriz."},
        {"What did you do yesterday evening?", "Sen dün akşam ne yaptın?"},
        {"At nine tonight we will be watching the film.", "Biz bu gece saat dokuzda filmi izliyor olacağız."},
    });
}

void TestTurkishFrames::timeExpressions()
{
    QFETCH(QString, english);
    QFETCH(QString, turkish);
    QCOMPARE(turkishOf(english), turkish);
}

void TestTurkishFrames::modals_data()
{
    addRows({
        {"She can swim.", "O yüzebilir."},
        {"I can't swim.", "Ben yüzemiyorum."},
        {"Can you swim?", "Sen yüzebilir misin?"},
        {"I couldn't sleep.", "Ben uyuyamadım."},
        {"I could swim when I was five.", "Beş yaşındayken ben yüzebiliyordum."},
        {"You must study.", "Sen çalışmalısın."},
        {"Should I go?", "Ben gitmeli miyim?"},
        {"It might rain.", "Yağmur yağabilir."},
        {"She may not come.", "O gelmeyebilir."},
        {"We used to live in Ankara.", "Biz eskiden Ankara'da yaşardık."},
        {"I didn't use to smoke.", "Ben eskiden sigara içmezdim."},
        {"I would like a coffee.", "Ben bir kahve istiyorum."},
        {"I would like to go home.", "Ben eve gitmek istiyorum."},
        {"Turn off the light.", "Işığı kapat."},
        {"Don't open the door.", "Kapıyı açma."},
    });
}

void TestTurkishFrames::modals()
{
    QFETCH(QString, english);
    QFETCH(QString, turkish);
    QCOMPARE(turkishOf(english), turkish);
}

void TestTurkishFrames::existenceAndCopula_data()
{
    addRows({
        {"There are two cats in the kitchen.", "Mutfakta iki kedi var."},
        {"There isn't any milk.", "Hiç süt yok."},
        {"There were many people at the party.", "Partide çok kişi vardı."},
        {"There will be a test tomorrow.", "Yarın bir sınav olacak."},
        {"How many students are there in your class?", "Sınıfında kaç öğrenci var?"},
        {"I have two children.", "Benim iki çocuğum var."},
        {"I don't have a car.", "Benim arabam yok."},
        {"Do you have a pen?", "Senin kalemin var mı?"},
        {"They were tired yesterday.", "Onlar dün yorgundular."},
        {"They are my friends.", "Onlar arkadaşlarım."},
        {"I am not a doctor.", "Ben doktor değilim."},
        {"It is cold today.", "Bugün hava soğuk."},
        {"You will be happy.", "Sen mutlu olacaksın."},
        {"She must be tired.", "O yorgun olmalı."},
        {"The window was broken.", "Pencere kırıktı."},
        {"The house was painted last year.", "Ev geçen yıl boyandı."},
        {"The house was painted.", "Ev boyalıydı."},
        {"I was born in 2010.", "Ben 2010'da doğdum."},
        {"I lost my keys.", "Ben anahtarlarımı kaybettim."},
        {"I have a brother and a sister.", "Benim bir erkek kardeşim ve bir kız kardeşim var."},
        {"How many brothers do you have?", "Senin kaç erkek kardeşin var?"},
        {"She is afraid of dogs.", "O köpeklerden korkar."},
        {"He was interested in music.", "O müzikle ilgileniyordu."},
        {"I am good at maths.", "Ben matematikte iyiyim."},
        {"Are you ready for the exam?", "Sen sınava hazır mısın?"},
    });
}

void TestTurkishFrames::existenceAndCopula()
{
    QFETCH(QString, english);
    QFETCH(QString, turkish);
    QCOMPARE(turkishOf(english), turkish);
}

// Most clauses move in front of the main sentence, but "because" stays behind it with "çünkü". The
// subject is dropped where the ending shows it, as in "vardığımızda", and kept where it does not,
// as in "sen gelene kadar". In the last row "Can" is a name at the start of the sentence and must
// not be taken for the modal.
void TestTurkishFrames::clauses_data()
{
    addRows({
        {"When we arrived, the film had already started.", "Vardığımızda film çoktan başlamıştı."},
        {"I was reading when she called.", "Aradığında ben okuyordum."},
        {"If it rains, we will stay at home.", "Yağmur yağarsa biz evde kalacağız."},
        {"I stayed at home because I was ill.", "Ben evde kaldım çünkü hastaydım."},
        {"After I finished my homework, I watched TV.", "Ödevimi bitirdikten sonra ben televizyon izledim."},
        {"I will wait until you come.", "Sen gelene kadar ben bekleyeceğim."},
        {"I have lived here since I was born.", "Doğduğumdan beri ben burada yaşıyorum."},
        {"When I was a child, I lived in Izmir.", "Çocukken ben İzmir'de yaşadım."},
        {"Mehmet told me that he had lost his wallet.", "Mehmet bana cüzdanını kaybettiğini söyledi."},
        {"She said that she would come.", "O geleceğini söyledi."},
        {"I was tired, but I went to work.", "Ben yorgundum, ama işe gittim."},
        {"I like tea and I drink it every day.", "Ben çay severim ve her gün onu içerim."},
        {"I think it will rain tomorrow afternoon.", "Sanırım yarın öğleden sonra yağmur yağacak."},
        {"We stayed at home because of the rain.", "Biz evde yağmur yüzünden kaldık."},
        {"We got off the bus in front of the hospital.", "Biz hastanenin önünde otobüsten indik."},
        {"She sat next to me.", "O benim yanımda oturdu."},
        {"Will you help me with my homework?", "Sen bana ödevimde yardım edecek misin?"},
        {"She talked to me about the film.", "O benimle film hakkında konuştu."},
        {"Haven't you met my cousin before?", "Sen daha önce kuzenimle tanışmadın mı?"},
        {"There were twenty-five students in our class last year.", "Geçen yıl sınıfımızda yirmi beş öğrenci vardı."},
        {"Can got on the wrong bus this morning.", "Can bu sabah yanlış otobüse bindi."},
    });
}

void TestTurkishFrames::clauses()
{
    QFETCH(QString, english);
    QFETCH(QString, turkish);
    QCOMPARE(turkishOf(english), turkish);
}

// The enums travel as int because Qt Test can hold an int column without a type being registered
// for it; breakdown() casts them back.
void TestTurkishFrames::breakdown_data()
{
    QTest::addColumn<QString>("infinitive");
    QTest::addColumn<int>("tense");
    QTest::addColumn<int>("person");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<bool>("question");
    QTest::addColumn<int>("modality");
    QTest::addColumn<QString>("breakdown");
    // Taking the real enum types lets the compiler catch swapped arguments, which the int columns
    // alone would not. The values must be streamed in the order in which the columns were added.
    const auto row = [](const char *name, const char *infinitive, Tense tense, Person person, bool negative,
                        bool question, Modality modality, const char *breakdown) {
        QTest::newRow(name) << QString::fromUtf8(infinitive) << int(tense) << int(person) << negative << question
                            << int(modality) << QString::fromUtf8(breakdown);
    };
    row("the stem's a narrows", "yaşamak", Tense::Progressive, Person::ThirdSingular, false, false, Modality::None,
        "yaşıyor = yaşı (yaşamak, a → ı) + -yor (şimdiki zaman)");
    // Two sounds change here: the stem's t before a vowel, and the k of -ecek, which becomes ğ
    // before -im.
    row("git softens", "gitmek", Tense::Future, Person::FirstSingular, false, false, Modality::None,
        "gideceğim = gid (gitmek, t → d) + -eceğ (gelecek zaman) + -im (1. tekil kişi)");
    // In this form no separate aorist suffix is left, so the label of -me names both the negation
    // and the tense. Compare the last row, where -z still stands for the tense.
    row("negative aorist names it", "sevmek", Tense::Aorist, Person::FirstSingular, true, false, Modality::None,
        "sevmem = sev (sevmek) + -me (olumsuzluk, geniş zaman) + -m (1. tekil kişi)");
    // The participle in -miş stays fixed, and olmak carries the tense and the person.
    row("participle", "bitirmek", Tense::FuturePerfect, Person::FirstSingular, false, false, Modality::None,
        "bitirmiş olacağım = bitir (bitirmek) + -miş (sıfat-fiil) + ol (olmak) + -acağ (gelecek zaman) + -ım (1. "
        "tekil kişi)");
    // The person ending goes on the question word, not on the verb: "olmayacak mısın". The y of
    // -yacak separates two vowels.
    row("negative question negates olmak", "çalışmak", Tense::FutureProgressive, Person::SecondSingular, true, true,
        Modality::None,
        "çalışıyor olmayacak mısın = çalış (çalışmak) + -ıyor (şimdiki zaman) + ol (olmak) + -ma (olumsuzluk) + "
        "-yacak (gelecek zaman) + mı (soru) + -sın (2. tekil kişi)");
    // The third person singular has no ending, so the breakdown has no part for the person.
    row("can", "yüzmek", Tense::Aorist, Person::ThirdSingular, false, false, Modality::Ability,
        "yüzebilir = yüz (yüzmek) + -ebil (yeterlilik) + -ir (geniş zaman)");
    // The row asks for the aorist but expects -yor, as in "yüzemiyorum" among the modals. Before
    // -yor the negative -me narrows to -mi.
    row("cannot", "gitmek", Tense::Aorist, Person::FirstSingular, true, false, Modality::Ability,
        "gidemiyorum = gid (gitmek, t → d) + -e (yeterlilik) + -mi (olumsuzluk) + -yor (şimdiki zaman) + -um (1. "
        "tekil kişi)");
    // The aorist passed in leaves no trace in the breakdown: -malı takes the place of a tense
    // suffix.
    row("must", "okumak", Tense::Aorist, Person::FirstPlural, false, false, Modality::Necessity,
        "okumalıyız = oku (okumak) + -malı (gereklilik) + -yız (1. çoğul kişi)");
    // The plural -lar comes before the past -dı, so the person is not the last part here.
    row("used to", "oynamak", Tense::Aorist, Person::ThirdPlural, true, false, Modality::Habit,
        "oynamazlardı = oyna (oynamak) + -ma (olumsuzluk) + -z (geniş zaman) + -lar (3. çoğul kişi) + -dı (hikâye)");
}

void TestTurkishFrames::breakdown()
{
    QFETCH(QString, infinitive);
    QFETCH(int, tense);
    QFETCH(int, person);
    QFETCH(bool, negative);
    QFETCH(bool, question);
    QFETCH(int, modality);
    QFETCH(QString, breakdown);
    // The fields are set by position, so this order must follow that of Conjugation; negative and
    // question are both bool, and swapping them would still compile.
    const Conjugation conjugation{Tense(tense), Person(person), negative, question, Modality(modality)};
    // The whole string is compared, so the word, the cuts, the labels and the spacing must all
    // match.
    QCOMPARE(conjugate(infinitive, conjugation).breakdown(), breakdown);
}

// This main creates no GUI application, so the tests run without a display. The moc file has to be
// included below it because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TestTurkishFrames)
#include "tst_turkishframes.moc"
