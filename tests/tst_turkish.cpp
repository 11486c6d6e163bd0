// The Turkish the tutor writes: sound rules, conjugation and noun inflection against exact
// forms; every verb and noun form of a seeded sample of the bundled dictionary through an
// independent morphological analyser; learner sentences of every tense and form with their
// exact Turkish, read from typed text and from a pattern's slots; their spelling checked by
// hunspell; and input that must not break the rendering.
#include "bundledrows.h"
#include "catalogue.h"
#include "conjugation.h"
#include "joinedsentence.h"
#include "nouns.h"
#include "phonology.h"
#include "sentence.h"
#include "turkishcheck.h"
#include "verbparses.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMultiHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

using namespace turkish;
using testsupport::bundled;

namespace {

// The single -mak/-mek words that are the first item of a verb row's meaning, or the single
// words first in a noun row's, each once, in the file's order.
QStringList firstMeanings(const char *wordClass, bool verbs)
{
    static const QRegularExpression oneWord(QStringLiteral("^[a-zçğıöşü]+$"));
    QStringList words;
    QSet<QString> seen;
    for (const english::WordRow &row : bundled().rows()) {
        if (row.tur.toString() != QLatin1String(wordClass))
            continue;
        const QString first =
            row.turkce.toString().section(QRegularExpression(QStringLiteral("[,;|]")), 0, 0).trimmed();
        if (!oneWord.match(first).hasMatch() || seen.contains(first))
            continue;
        if (verbs != (first.endsWith(QLatin1String("mak")) || first.endsWith(QLatin1String("mek"))))
            continue;
        // A meaning that is itself negative (saymamak) reads as its positive stem's negation.
        if (verbs && (first.endsWith(QLatin1String("mamak")) || first.endsWith(QLatin1String("memek"))))
            continue;
        seen.insert(first);
        words << first;
    }
    return words;
}

// A seeded sample of `words`; all of them when CUMLEKUR_FULL_TURKISH_SWEEP is set (the
// script tools/turkish/sweep.sh does that and records the result in docs/turkish.md).
QStringList sample(const QStringList &words, int size)
{
    if (!qEnvironmentVariableIsEmpty("CUMLEKUR_FULL_TURKISH_SWEEP") || words.size() <= size)
        return words;
    // Each word's place in the sample depends on the word alone (a seeded FNV-1a hash, the
    // same in every run, unlike qHash), so that rows added to or taken from the dictionary
    // change the sample by those rows only.
    const auto rank = [](const QString &word) {
        std::uint64_t hash = 20261221;
        for (const QChar c : word)
            hash = (hash ^ c.unicode()) * 1099511628211ULL;
        return std::pair(hash, word);
    };
    QStringList chosen = words;
    std::sort(chosen.begin(), chosen.end(), [&](const QString &a, const QString &b) { return rank(a) < rank(b); });
    chosen.resize(size);
    return chosen;
}

// Empty when the analyser accepted every word; else how many it rejected, of which roots,
// and the first of them with the parses it found instead.
QString rejections(const std::vector<turkishcheck::AnalyserVerdict> &verdicts)
{
    QStringList lines;
    QSet<QString> roots;
    for (const auto &verdict : verdicts)
        if (!verdict.accepted) {
            lines << verdict.word + " (" + verdict.expected + "; " + verdict.parses.join(" | ") + ")";
            roots.insert(verdict.expected.section(u'+', 0, 0));
        }
    if (lines.isEmpty())
        return {};
    // The first rejections before the roots: a long message is cut at its end.
    return QStringLiteral("%1 rejected, of %2 roots; the first: %3\nroots: %4")
        .arg(lines.size())
        .arg(roots.size())
        .arg(lines.mid(0, 10).join("\n"), QStringList(roots.values()).join(", "));
}

// Learner sentences of every tense and form, with the Turkish they must give.
struct LearnerSentence {
    const char *english;
    const char *turkish;
};
const LearnerSentence kLearnerSentences[] = {
    {"I read a book every day.", "Ben her gün bir kitap okurum."},
    // Names as typed, time first, an adverb inside the verb group.
    {"Ahmet and Zeynep play in the garden.", "Ahmet ve Zeynep bahçede oynarlar."},
    {"Yesterday I went to school.", "Ben dün okula gittim."},
    {"Last week, my brother bought a car.", "Erkek kardeşim geçen hafta bir araba satın aldı."},
    {"He is carefully throwing the ball now.", "O şimdi topu dikkatle atıyor."},
    {"She has already eaten the apple.", "O zaten elmayı yedi."},
    {"Tomorrow he will have written a book.", "O yarın bir kitap yazmış olacak."},
    {"She doesn't drink coffee.", "O kahve içmez."},
    {"Do you like apples?", "Sen elma sever misin?"},
    {"Doesn't he work here?", "O burada çalışmaz mı?"},
    {"Where do you live?", "Sen nerede yaşıyorsun?"},
    {"What does she write?", "O ne yazar?"},
    {"They go to school by bus.", "Onlar okula otobüsle giderler."},
    {"She is reading the letter now.", "O şimdi mektubu okuyor."},
    {"She isn't reading the letter.", "O mektubu okumuyor."},
    {"Are you watching television?", "Sen televizyon izliyor musun?"},
    {"Isn't he sleeping?", "O uyumuyor mu?"},
    {"What are you eating?", "Sen ne yiyorsun?"},
    {"We are walking in the garden.", "Biz bahçede yürüyoruz."},
    {"I saw the film yesterday.", "Ben dün filmi gördüm."},
    {"He didn't go to school.", "O okula gitmedi."},
    {"Did you see my friend?", "Sen arkadaşımı gördün mü?"},
    {"Didn't they come home?", "Onlar eve gelmediler mi?"},
    {"Why did you open the door?", "Sen kapıyı neden açtın?"},
    {"She wrote a letter to her mother.", "O annesine bir mektup yazdı."},
    {"I was reading a book.", "Ben bir kitap okuyordum."},
    {"They weren't playing in the garden.", "Onlar bahçede oynamıyorlardı."},
    {"Were you sleeping at night?", "Sen geceleyin uyuyor muydun?"},
    {"What was she doing?", "O ne yapıyordu?"},
    {"I have finished the work.", "Ben işi bitirdim."},
    {"She hasn't eaten the apple.", "O elmayı yemedi."},
    {"Have you ever seen a lion?", "Sen hiç aslan gördün mü?"},
    {"He has never drunk coffee.", "O hiç kahve içmedi."},
    {"Where have you put the book?", "Sen kitabı nereye koydun?"},
    {"We have lived in this house since 2010.", "Biz 2010'dan beri bu evde yaşıyoruz."},
    {"I have been working here for two years.", "Ben iki yıldır burada çalışıyorum."},
    {"She hasn't been sleeping well.", "O iyi uyumuyor."},
    {"How long have you been waiting?", "Sen ne kadar zamandır bekliyorsun?"},
    {"What have you been reading?", "Sen ne okuyorsun?"},
    {"I had written the letter.", "Ben mektubu yazmıştım."},
    {"She hadn't seen the film.", "O filmi görmemişti."},
    {"Had they finished the work?", "Onlar işi bitirmişler miydi?"},
    {"Why had he sold the house?", "O evi neden satmıştı?"},
    {"I had been working in the garden.", "Ben bahçede çalışıyordum."},
    {"She hadn't been sleeping.", "O uyumuyordu."},
    {"Had you been waiting long?", "Sen uzun zamandır bekliyor muydun?"},
    {"What had you been doing?", "Sen ne yapıyordun?"},
    {"We will go to school tomorrow.", "Biz yarın okula gideceğiz."},
    {"I won't drink coffee.", "Ben kahve içmeyeceğim."},
    {"Will you open the window?", "Sen pencereyi açacak mısın?"},
    {"Where will they live?", "Onlar nerede yaşayacaklar?"},
    {"She will write a letter.", "O bir mektup yazacak."},
    {"They will be watching television tonight.", "Onlar bu gece televizyon izliyor olacaklar."},
    {"I won't be working tomorrow.", "Ben yarın çalışıyor olmayacağım."},
    {"Will you be sleeping at night?", "Sen geceleyin uyuyor olacak mısın?"},
    {"What will you be doing tomorrow?", "Sen yarın ne yapıyor olacaksın?"},
    {"I will have finished the work tomorrow.", "Ben yarın işi bitirmiş olacağım."},
    {"She won't have read the book.", "O kitabı okumuş olmayacak."},
    {"Will they have arrived?", "Onlar varmış olacaklar mı?"},
    {"What will you have done?", "Sen ne yapmış olacaksın?"},
    {"I will have been working for two hours.", "Ben iki saattir çalışıyor olacağım."},
    {"She won't have been sleeping.", "O uyuyor olmayacak."},
    {"Will you have been waiting?", "Sen bekliyor olacak mısın?"},
    {"What will they have been doing?", "Onlar ne yapıyor olacaklar?"},
    {"Ahmet reads books.", "Ahmet kitap okur."},
    {"Zeynep is drinking water.", "Zeynep su içiyor."},
    {"My brother plays with the children.", "Erkek kardeşim çocuklarla oynar."},
    {"The children are playing in the street.", "Çocuklar sokakta oynuyorlar."},
    {"I am giving the book to her.", "Ben ona kitabı veriyorum."},
    {"He lives in Ankara.", "O Ankara'da yaşıyor."},
    {"We are going to the cinema.", "Biz sinemaya gidiyoruz."},
    {"They are talking about the film.", "Onlar film hakkında konuşuyorlar."},
    {"She is a teacher.", "O öğretmen."},
    {"I am not a doctor.", "Ben doktor değilim."},
    {"Are you happy?", "Sen mutlu musun?"},
    {"They were at home yesterday.", "Onlar dün evdeydiler."},
    {"The dog is sleeping under the table.", "Köpek masanın altında uyuyor."},
    {"I go to school by bus.", "Ben okula otobüsle giderim."},
    {"How many apples did you eat?", "Sen kaç elma yedin?"},
    {"Which book did you buy?", "Sen hangi kitabı satın aldın?"},
    {"Who is reading the book?", "Kim kitabı okuyor?"},
    {"She writes letters quickly.", "O çabuk mektup yazar."},
    {"He doesn't love me.", "O beni sevmiyor."},
    {"We saw them in the garden.", "Biz bahçede onları gördük."},
    {"I have just eaten.", "Ben az önce yemek yedim."},
    {"Blorp reads zzz.", "Blorp [zzz] okur."},
};

// The pattern of the tense page and form page that build `sentence`, or nullptr (no page
// has a negative question after Past Continuous).
const core::PatternSpec *patternFor(const english::SentenceAnalysis &sentence)
{
    const int tense = int(sentence.tense);
    const int forms = core::kTensePages[std::size_t(tense)].forms;
    int form = sentence.negative ? 1 : 0;
    if (!sentence.questionWord.isEmpty())
        form = forms - 1;
    else if (sentence.question)
        form = sentence.negative ? (forms == 5 ? 3 : -1) : 2;
    return form < 0 ? nullptr : core::findPattern(tense, form);
}

// Fills the pattern's slots from a reading, as a learner would: each role's words in the
// slot of that role, the auxiliaries as the page offers them.
std::function<QString(int)> slotsFrom(const core::PatternSpec &pattern, const english::SentenceAnalysis &sentence)
{
    QHash<int, QString> texts;
    QHash<core::SlotRole, QStringList> byRole;
    for (const english::Phrase &phrase : sentence.phrases) {
        const core::SlotRole role = phrase.role == english::Role::Object ? core::SlotRole::Object
            : phrase.role == english::Role::PlaceAdverb                  ? core::SlotRole::PlaceAdverb
            : phrase.role == english::Role::TimeAdverb                   ? core::SlotRole::TimeAdverb
                                                                         : core::SlotRole::MannerAdverb;
        byRole[role] << phrase.text;
    }
    for (int id = pattern.firstSlot; id < pattern.firstSlot + pattern.slotCount; ++id) {
        const core::SlotSpec &slot = core::slotSpec(id);
        switch (slot.role) {
        case core::SlotRole::Subject: texts[id] = sentence.subject; break;
        case core::SlotRole::Verb: texts[id] = sentence.verb; break;
        case core::SlotRole::QuestionWord: texts[id] = sentence.questionWord; break;
        case core::SlotRole::Auxiliary:
        case core::SlotRole::Negation: texts[id] = QString::fromUtf8(slot.defaultText); break;
        default: texts[id] = byRole.value(slot.role).join(u' ');
        }
    }
    return [texts](int id) { return texts.value(id); };
}

const Modality kModalities[] = {Modality::Ability, Modality::PastAbility, Modality::Possibility, Modality::Necessity,
                                Modality::Habit};

// The tenses the rendering uses (the table in docs/turkish.md).
const Tense kRenderedTenses[] = {
    Tense::Aorist, Tense::Progressive,       Tense::Past,         Tense::PastProgressive, Tense::PastPerfect,
    Tense::Future, Tense::FutureProgressive, Tense::FuturePerfect};

}  // namespace

class TestTurkish : public QObject {
    Q_OBJECT

private slots:
    void suffixSpelling_data();
    void suffixSpelling();
    void conjugation_data();
    void conjugation();
    void breakdown();
    void nouns_data();
    void nouns();
    void everyVerbFormThroughTheAnalyser();
    void nounFormsThroughTheAnalyser();
    void learnerSentences_data();
    void learnerSentences();
    void learnerSentencesSpellCorrectly();
    void strangeInput_data();
    void strangeInput();
};

void TestTurkish::suffixSpelling_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("written");
    QTest::newRow("four-way after a") << "kitap"
                                      << "(y)I"
                                      << "ı";
    QTest::newRow("four-way after ö") << "göz"
                                      << "(y)I"
                                      << "ü";
    QTest::newRow("buffer y after a vowel") << "araba"
                                            << "(y)I"
                                            << "yı";
    QTest::newRow("voiceless D") << "kitap"
                                 << "DA"
                                 << "ta";
    QTest::newRow("voiced D") << "ev"
                              << "DAn"
                              << "den";
    QTest::newRow("buffer s") << "araba"
                              << "(s)I"
                              << "sı";
    QTest::newRow("dropped vowel after a vowel") << "araba"
                                                 << "(I)m"
                                                 << "m";
    QTest::newRow("kept vowel after a consonant") << "göz"
                                                  << "(I)mIz"
                                                  << "ümüz";
    QTest::newRow("no vowel counts as front") << ""
                                              << "A"
                                              << "e";
}

void TestTurkish::suffixSpelling()
{
    QFETCH(QString, word);
    QFETCH(QString, pattern);
    QFETCH(QString, written);
    QCOMPARE(suffix(word, pattern), written);
}

void TestTurkish::conjugation_data()
{
    QTest::addColumn<QString>("infinitive");
    QTest::addColumn<int>("tense");
    QTest::addColumn<int>("person");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<bool>("question");
    QTest::addColumn<QString>("form");
    auto row = [](const char *name, const char *infinitive, Tense tense, Person person, bool negative, bool question,
                  const char *form) {
        QTest::newRow(name) << QString::fromUtf8(infinitive) << int(tense) << int(person) << negative << question
                            << QString::fromUtf8(form);
    };
    using P = Person;
    using T = Tense;
    row("aorist -r", "okumak", T::Aorist, P::FirstSingular, false, false, "okurum");
    row("aorist -Ar", "yapmak", T::Aorist, P::ThirdPlural, false, false, "yaparlar");
    row("aorist -Ir of gelmek", "gelmek", T::Aorist, P::SecondSingular, false, false, "gelirsin");
    row("aorist of a long stem", "çalışmak", T::Aorist, P::ThirdSingular, false, false, "çalışır");
    row("aorist with softening", "gitmek", T::Aorist, P::FirstPlural, false, false, "gideriz");
    row("negative aorist 1sg", "okumak", T::Aorist, P::FirstSingular, true, false, "okumam");
    row("negative aorist 1pl", "gelmek", T::Aorist, P::FirstPlural, true, false, "gelmeyiz");
    row("negative aorist 2pl", "okumak", T::Aorist, P::SecondPlural, true, false, "okumazsınız");
    row("aorist question", "okumak", T::Aorist, P::FirstSingular, false, true, "okur muyum");
    row("negative aorist question 1sg", "okumak", T::Aorist, P::FirstSingular, true, true, "okumaz mıyım");
    row("aorist question 3pl", "okumak", T::Aorist, P::ThirdPlural, false, true, "okurlar mı");
    row("progressive narrowing a", "başlamak", T::Progressive, P::ThirdSingular, false, false, "başlıyor");
    row("progressive of yemek", "yemek", T::Progressive, P::FirstSingular, false, false, "yiyorum");
    row("progressive of demek", "demek", T::Progressive, P::ThirdSingular, false, false, "diyor");
    row("progressive softening", "gitmek", T::Progressive, P::FirstSingular, false, false, "gidiyorum");
    row("negative progressive question", "okumak", T::Progressive, P::SecondSingular, true, true, "okumuyor musun");
    row("past with voiceless t", "gitmek", T::Past, P::ThirdSingular, false, false, "gitti");
    row("past question", "okumak", T::Past, P::SecondSingular, false, true, "okudun mu");
    row("negative past", "gelmek", T::Past, P::FirstPlural, true, false, "gelmedik");
    row("future with ğ", "okumak", T::Future, P::FirstSingular, false, false, "okuyacağım");
    row("future of yemek", "yemek", T::Future, P::ThirdSingular, false, false, "yiyecek");
    row("negative future", "gelmek", T::Future, P::FirstPlural, true, false, "gelmeyeceğiz");
    row("future question", "okumak", T::Future, P::SecondSingular, false, true, "okuyacak mısın");
    row("past progressive 3pl", "okumak", T::PastProgressive, P::ThirdPlural, false, false, "okuyorlardı");
    row("past progressive question", "okumak", T::PastProgressive, P::FirstSingular, false, true, "okuyor muydum");
    row("past perfect", "okumak", T::PastPerfect, P::FirstSingular, false, false, "okumuştum");
    row("negative past perfect question", "gitmek", T::PastPerfect, P::ThirdSingular, true, true, "gitmemiş miydi");
    row("future progressive", "okumak", T::FutureProgressive, P::FirstSingular, false, false, "okuyor olacağım");
    row("future perfect question", "okumak", T::FuturePerfect, P::ThirdPlural, false, true, "okumuş olacaklar mı");
    row("a phrase inflects its last word", "yemek yemek", T::Progressive, P::FirstSingular, false, false,
        "yemek yiyorum");
    row("a compound of etmek", "elde etmek", T::Aorist, P::ThirdSingular, false, false, "elde eder");
    row("no infinitive stays as it is", "kitap", T::Past, P::ThirdSingular, false, false, "kitap");
}

void TestTurkish::conjugation()
{
    QFETCH(QString, infinitive);
    QFETCH(int, tense);
    QFETCH(int, person);
    QFETCH(bool, negative);
    QFETCH(bool, question);
    QFETCH(QString, form);
    const ConjugatedVerb verb = conjugate(infinitive, {Tense(tense), Person(person), negative, question});
    QCOMPARE(verb.text, form);
    // The pieces spell the form, word for word.
    QString spelt;
    for (const Morpheme &piece : verb.morphemes) {
        const bool suffix = piece.text.startsWith(u'-');
        if (!suffix && !spelt.isEmpty())
            spelt += u' ';
        spelt += suffix ? piece.text.mid(1) : piece.text;
    }
    QCOMPARE(spelt, form);
}

void TestTurkish::breakdown()
{
    const ConjugatedVerb verb = conjugate("okumak", {Tense::Progressive, Person::SecondSingular, true, true});
    QCOMPARE(verb.breakdown(),
             QStringLiteral("okumuyor musun = oku (okumak) + -mu (olumsuzluk) + -yor (şimdiki zaman) "
                            "+ mu (soru) + -sun (2. tekil kişi)"));
    QCOMPARE(conjugate("okumak", {Tense::Future, Person::FirstSingular, false, false}).breakdown(),
             QStringLiteral("okuyacağım = oku (okumak) + -yacağ (gelecek zaman) + -ım (1. tekil kişi)"));
    QCOMPARE(copula("öğretmen", Person::SecondSingular, true, true, true).text,
             QStringLiteral("öğretmen değil miydin"));
    QCOMPARE(copula("evde", Person::FirstSingular, false, false, false).text, QStringLiteral("evdeyim"));
}

void TestTurkish::nouns_data()
{
    QTest::addColumn<QString>("noun");
    QTest::addColumn<int>("grammaticalCase");
    QTest::addColumn<bool>("plural");
    QTest::addColumn<int>("possessor");  // -1: none
    QTest::addColumn<bool>("proper");
    QTest::addColumn<QString>("form");
    auto row = [](const char *name, const char *noun, Case c, bool plural, int possessor, bool proper,
                  const char *form) {
        QTest::newRow(name) << QString::fromUtf8(noun) << int(c) << plural << possessor << proper
                            << QString::fromUtf8(form);
    };
    row("softened p", "kitap", Case::Accusative, false, -1, false, "kitabı");
    row("softened nk", "renk", Case::Accusative, false, -1, false, "rengi");
    row("softened k", "çocuk", Case::Dative, false, -1, false, "çocuğa");
    row("one syllable keeps it", "top", Case::Accusative, false, -1, false, "topu");
    row("saat keeps its t", "saat", Case::Accusative, false, -1, false, "saati");
    row("after a vowel", "araba", Case::Accusative, false, -1, false, "arabayı");
    row("locative voiceless", "kitap", Case::Locative, false, -1, false, "kitapta");
    row("ablative", "ev", Case::Ablative, false, -1, false, "evden");
    row("plural accusative", "kitap", Case::Accusative, true, -1, false, "kitapları");
    row("my book", "kitap", Case::Nominative, false, int(Person::FirstSingular), false, "kitabım");
    row("my book as object", "kitap", Case::Accusative, false, int(Person::FirstSingular), false, "kitabımı");
    row("her mother, dative", "anne", Case::Dative, false, int(Person::ThirdSingular), false, "annesine");
    row("our house, locative", "ev", Case::Locative, false, int(Person::FirstPlural), false, "evimizde");
    row("a name", "Ahmet", Case::Dative, false, -1, true, "Ahmet'e");
    row("a year", "2010", Case::Ablative, false, -1, true, "2010'dan");
    row("instrumental", "otobüs", Case::Instrumental, false, -1, false, "otobüsle");
    row("two words", "erkek çocuk", Case::Accusative, false, -1, false, "erkek çocuğu");
}

void TestTurkish::nouns()
{
    QFETCH(QString, noun);
    QFETCH(int, grammaticalCase);
    QFETCH(bool, plural);
    QFETCH(int, possessor);
    QFETCH(bool, proper);
    QFETCH(QString, form);
    NounForm nounForm{Case(grammaticalCase), plural, std::nullopt, proper};
    if (possessor >= 0)
        nounForm.possessor = Person(possessor);
    QCOMPARE(inflect(noun, nounForm), form);
    QCOMPARE(pronoun(Person::FirstSingular, Case::Dative), QStringLiteral("bana"));
}

void TestTurkish::everyVerbFormThroughTheAnalyser()
{
    QString why;
    const QString folder = turkishcheck::analyserFolder(why);
    REQUIRE_TURKISH_CHECKER(!folder.isEmpty(), why);
    const QStringList verbs = sample(firstMeanings("fiil", true), 200);
    QVERIFY(verbs.size() >= 100);

    // The stems the analyser does not know as verbs are left out, and said.
    std::vector<std::pair<QString, QString>> infinitives;
    for (const QString &verb : verbs)
        infinitives.push_back({verb, QString()});
    QString error;
    const auto known = turkishcheck::analyse(folder, infinitives, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Stems whose infinitive the analyser parses but none of whose conjugated forms it knows.
    const QSet<QString> analyserGaps = {"sabitlemek",  "güncellemek", "tuşlamak",    "sansürlemek", "dışkılamak",
                                        "şıngırdamak", "yağmalamak",  "verniklemek", "sıfırlamak"};
    QStringList lacking, checkedVerbs;
    for (const auto &verdict : known) {
        if (analyserGaps.contains(verdict.word)) {
            lacking << verdict.word;
            continue;
        }
        const QString root = verbStem(verdict.word) + QStringLiteral("+VERB");
        const bool found = std::any_of(verdict.parses.begin(), verdict.parses.end(),
                                       [&](const QString &parse) { return parse.startsWith(root); });
        (found ? checkedVerbs : lacking) << verdict.word;
    }
    if (!lacking.isEmpty())
        qInfo("%lld of %lld verbs are not in the analyser's dictionary and were not checked: %s", lacking.size(),
              verbs.size(), qPrintable(lacking.join(", ")));

    std::vector<std::pair<QString, QString>> words;
    for (const QString &verb : checkedVerbs)
        for (const Tense tense : kRenderedTenses)
            for (int person = 0; person < 6; ++person)
                for (const bool negative : {false, true})
                    for (const bool question : {false, true}) {
                        const Conjugation c{tense, Person(person), negative, question, Modality::None};
                        const QStringList written = conjugate(verb, c).text.split(u' ');
                        const QStringList expected = turkishcheck::expectedVerbParses(verbStem(verb), c);
                        QCOMPARE(written.size(), expected.size());
                        for (qsizetype i = 0; i < written.size(); ++i)
                            words.push_back({written[i], expected[i]});
                    }
    // The modals and "used to" in every person, polarity and mood.
    for (const QString &verb : checkedVerbs)
        for (const Modality modality : kModalities)
            for (int person = 0; person < 6; ++person)
                for (const bool negative : {false, true})
                    for (const bool question : {false, true}) {
                        const Conjugation c{Tense::Aorist, Person(person), negative, question, modality};
                        const QStringList written = conjugate(verb, c).text.split(u' ');
                        const QStringList expected = turkishcheck::expectedVerbParses(verbStem(verb), c);
                        QCOMPARE(written.size(), expected.size());
                        for (qsizetype i = 0; i < written.size(); ++i)
                            words.push_back({written[i], expected[i]});
                    }
    const auto verdicts = turkishcheck::analyse(folder, words, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    qInfo("%zu forms of %lld verbs checked", verdicts.size(), checkedVerbs.size());
    const QString report = rejections(verdicts);
    QVERIFY2(report.isEmpty(), qPrintable(report));
}

void TestTurkish::nounFormsThroughTheAnalyser()
{
    QString why;
    const QString folder = turkishcheck::analyserFolder(why);
    REQUIRE_TURKISH_CHECKER(!folder.isEmpty(), why);
    const QStringList nouns = sample(firstMeanings("isim", false), 300);
    struct Form {
        NounForm form;
        const char *tags;
    };
    const Form forms[] = {
        {{Case::Accusative, false, std::nullopt, false}, "+NOUN+A3SG+PNON+ACC"},
        {{Case::Dative, false, std::nullopt, false}, "+NOUN+A3SG+PNON+DAT"},
        {{Case::Locative, false, std::nullopt, false}, "+NOUN+A3SG+PNON+LOC"},
        {{Case::Ablative, false, std::nullopt, false}, "+NOUN+A3SG+PNON+ABL"},
        {{Case::Nominative, true, std::nullopt, false}, "+NOUN+A3PL+PNON+NOM"},
        {{Case::Nominative, false, Person::FirstSingular, false}, "+NOUN+A3SG+P1SG+NOM"},
        {{Case::Locative, false, Person::ThirdSingular, false}, "+NOUN+A3SG+P3SG+LOC"},
    };
    // Known gaps, each for a reason: left out of the check.
    const QHash<QString, const char *> gaps = {
        {"hakkak", "the analyser spells it hakkâk"},
        {"kırlangıçbalığı", "a compound that ends in its possessive takes -n- (kırlangıçbalığını)"},
        {"beygirgücü", "a compound that ends in its possessive takes -n- (beygirgücünü)"},
        {"mahal", "the analyser reads mahallim (my place) only as mahalli + -m"},
        {"buzdolabı", "a compound that ends in its possessive takes -n- (buzdolabını)"},
        {"tahtakurusu", "a compound that ends in its possessive takes -n- (tahtakurusunu)"},
        {"başucu", "a compound that ends in its possessive takes -n- (başucunu)"},
        {"kızılötesi", "a compound that ends in its possessive takes -n- (kızılötesini)"},
        {"zan", "the analyser reads zannım only as zan + -(y)Im (I am a suspicion)"},
        {"üs", "the analyser reads üssü only as a derived adjective, not as üs + -(s)I"},
        {"felç", "the analyser reads felci only as fel + -CI, and has no felc- stem"},
        {"borç", "the analyser reads borcu only as bor + -CI, and has no borc- stem"},
        {"işbirliği", "a compound that ends in its possessive takes -n- (işbirliğini)"},
        {"kuzukulağı", "a compound that ends in its possessive takes -n- (kuzukulağını)"},
        {"aslanpençesi", "a compound that ends in its possessive takes -n- (aslanpençesini)"},
        {"insanoğlu", "a compound that ends in its possessive takes -n- (insanoğlunu)"},
        {"şeytantırnağı", "a compound that ends in its possessive takes -n- (şeytantırnağını)"},
        {"çobandeğneği", "a compound that ends in its possessive takes -n- (çobandeğneğini)"},
        {"koyun", "the analyser reads koyunu, koyuna only as forms of koy (bay)"},
        {"koç", "the analyser reads koçu, koçum only as forms of a noun koçu"},
    };
    std::vector<std::pair<QString, QString>> bare;
    for (const QString &noun : nouns)
        if (!gaps.contains(noun))
            bare.push_back({noun, noun + "+NOUN+A3SG+PNON+NOM"});
    QString error;
    QStringList known;
    for (const auto &verdict : turkishcheck::analyse(folder, bare, error))
        if (verdict.accepted)
            known << verdict.word;
    QVERIFY2(error.isEmpty(), qPrintable(error));
    qInfo("%lld of %lld nouns are in the analyser's dictionary as nouns", known.size(), nouns.size());
    std::vector<std::pair<QString, QString>> words;
    for (const QString &noun : known)
        for (const Form &form : forms)
            words.push_back({inflect(noun, form.form), noun + QString::fromLatin1(form.tags)});
    const auto verdicts = turkishcheck::analyse(folder, words, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString report = rejections(verdicts);
    QVERIFY2(report.isEmpty(), qPrintable(report));
}

void TestTurkish::learnerSentences_data()
{
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("turkish");
    for (const LearnerSentence &sentence : kLearnerSentences)
        QTest::newRow(sentence.english) << QString::fromUtf8(sentence.english) << QString::fromUtf8(sentence.turkish);
}

void TestTurkish::learnerSentences()
{
    QFETCH(QString, english);
    QFETCH(QString, turkish);
    const english::RowsFor rows = bundled().lookup();
    // Typed: read from the text.
    const english::SentenceAnalysis typed = english::analyseSentence(english, rows);
    QCOMPARE(renderTurkish(typed, rows).text, turkish);
    // Joined on its tense and form page: read from the slots, the same Turkish.
    // (Skipped where the page has no slot for the sentence's subject: the question-word page
    // of z8 has none.)
    const core::PatternSpec *pattern = patternFor(typed);
    bool subjectSlot = false;
    for (int id = pattern ? pattern->firstSlot : 0; pattern && id < pattern->firstSlot + pattern->slotCount; ++id)
        subjectSlot = subjectSlot || core::slotSpec(id).role == core::SlotRole::Subject;
    if (pattern && (subjectSlot || typed.subject.isEmpty())) {
        const english::SentenceAnalysis joined = core::readJoinedSentence(*pattern, slotsFrom(*pattern, typed));
        QCOMPARE(renderTurkish(joined, rows).text, turkish);
    }
}

void TestTurkish::learnerSentencesSpellCorrectly()
{
    // Every Turkish word of the sentences, as hunspell's Turkish dictionary knows it: the
    // names, numbers and unknown words taken over from the English aside, and the words
    // hunspell-tr lacks though they are right (the analyser accepts them), each with why.
    const QHash<QString, const char *> knownToBeRight = {
        {"oynuyorlar", "hunspell-tr lacks the progressive of oynamak; the analyser reads oyna+VERB+POS+PROG1+A3PL"},
    };
    QStringList words;
    for (const LearnerSentence &sentence : kLearnerSentences) {
        const QString english = QString::fromUtf8(sentence.english);
        for (const QString &word :
             QString::fromUtf8(sentence.turkish).split(QRegularExpression("[ .?]"), Qt::SkipEmptyParts)) {
            const QString taken = word.section(u'\'', 0, 0);
            if (!word.startsWith(u'[') && !english.contains(taken) && !knownToBeRight.contains(word))
                words << word;
        }
    }
    QString why;
    const QStringList misspelt = turkishcheck::misspelledWords(words, why);
    REQUIRE_TURKISH_CHECKER(why.isEmpty(), why);
    QVERIFY2(misspelt.isEmpty(), qPrintable(misspelt.join(", ")));
}

void TestTurkish::strangeInput_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("punctuation only") << "?!.,";
    QTest::newRow("blanks") << "   \t ";
    QTest::newRow("contractions alone") << "don't isn't I'm he's";
    QTest::newRow("auxiliaries alone") << "will have been";
    QTest::newRow("25 words") << QStringLiteral("she reads the book ").repeated(7).trimmed();
    QTest::newRow("100,000 characters") << QString(100000, u'a');
    QTest::newRow("long words") << QStringLiteral("reading ").repeated(12000);
    QTest::newRow("control characters") << QStringLiteral("she\x01 reads\x7f \u200b the book");
}

void TestTurkish::strangeInput()
{
    QFETCH(QString, text);
    QElapsedTimer elapsed;
    elapsed.start();
    const english::RowsFor rows = bundled().lookup();
    const TurkishSentence sentence = renderTurkish(english::analyseSentence(text, rows), rows);
    // Whatever comes out is a sentence of words, never a crash or a hang.
    QVERIFY(elapsed.elapsed() < 10000);
    QVERIFY(sentence.text.size() < 20000);
}

QTEST_GUILESS_MAIN(TestTurkish)
#include "tst_turkish.moc"
