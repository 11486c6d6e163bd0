// Building a conjugated verb piece by piece: stem, negation, tense, copula, question
// particle and personal ending, each spelt by the sound rules of phonology.h.
#include "conjugation.h"

#include "phonology.h"

#include <QSet>
#include <QStringList>

namespace turkish {

namespace {

// Monosyllabic stems whose aorist is -Ir; every other monosyllabic consonant stem takes -Ar.
const QSet<QString> kAoristWithI = {
    QStringLiteral("al"),  QStringLiteral("bil"), QStringLiteral("bul"), QStringLiteral("dur"), QStringLiteral("gel"),
    QStringLiteral("gör"), QStringLiteral("kal"), QStringLiteral("ol"),  QStringLiteral("öl"),  QStringLiteral("san"),
    QStringLiteral("ver"), QStringLiteral("var"), QStringLiteral("vur"),
};

// Stems whose last t turns to d before a vowel (git → gidiyor, et → ediyor, tat → tadıyor).
const QSet<QString> kSofteningStems = {
    QStringLiteral("git"), QStringLiteral("et"), QStringLiteral("tat"), QStringLiteral("güt"), QStringLiteral("dit"),
};

// Verbs written as one word with etmek (a noun, mostly of Arabic origin, and et-): they
// soften as etmek does (seyrediyor, kaybeder). A causative in -t does not (beklet →
// bekletiyor, öğret → öğretiyor), so these are listed, not guessed from the letters.
const QSet<QString> kEtmekCompounds = [] {
    QSet<QString> stems;
    const char *const nouns[] = {
        "add",  "aff",  "ahd",  "akd",  "aks",  "alt",  "arz",  "atf",  "azl",  "bahs", "bahş", "celb", "cezb",
        "def",  "defn", "devr", "emr",  "farz", "fesh", "feth", "gadr", "gasb", "gasp", "hacz", "hakk", "hall",
        "haml", "haps", "hasr", "hazm", "hicv", "hiss", "hükm", "kabz", "kast", "kat",  "katl", "kayb", "kayd",
        "ketm", "keşf", "küfr", "lağv", "lütf", "mahv", "mass", "men",  "mesh", "meth", "meyl", "nakl", "neşr",
        "nüks", "rapt", "redd", "resm", "sabr", "sarf", "sevk", "seyr", "tard", "terk", "vakf", "zann", "zapt",
        "zemm", "zikr", "zulm", "şerh", "şükr", "kaz",  "ısr",  "hamd", "fark", "hak",
    };
    for (const char *noun : nouns)
        stems.insert(QString::fromUtf8(noun) + QStringLiteral("et"));
    return stems;
}();

bool softens(const QString &stem) { return kSofteningStems.contains(stem) || kEtmekCompounds.contains(stem); }

// Compounds of etmek conjugate as etmek does (seyreder, not seyretir).
bool isEtmekCompound(const QString &stem) { return stem == QLatin1String("et") || kEtmekCompounds.contains(stem); }

// The two monosyllabic stems whose vowel narrows before -Iyor and -(y)AcAk: ye → yiyor, de → diyecek.
bool narrows(const QString &stem) { return stem == QLatin1String("ye") || stem == QLatin1String("de"); }

const QString kNegation = QStringLiteral("olumsuzluk");
const QString kNegativeAorist = QStringLiteral("olumsuzluk, geniş zaman");
const QString kQuestion = QStringLiteral("soru");
const QString kCopulaPast = QStringLiteral("hikâye");

QString tenseName(Tense tense)
{
    switch (tense) {
    case Tense::Aorist: return QStringLiteral("geniş zaman");
    case Tense::Progressive:
    case Tense::PastProgressive:
    case Tense::FutureProgressive: return QStringLiteral("şimdiki zaman");
    case Tense::Past: return QStringLiteral("görülen geçmiş zaman");
    case Tense::Reported:
    case Tense::PastPerfect:
    case Tense::FuturePerfect: return QStringLiteral("öğrenilen geçmiş zaman");
    case Tense::Future: return QStringLiteral("gelecek zaman");
    case Tense::Imperative: return QStringLiteral("emir kipi");
    }
    return {};
}

// How a sound rule changed `stem` as `written`: "a → ı" of yaşa → yaşı, "t → d" of git →
// gid; empty when it is written as it is.
QString soundChange(const QString &stem, const QString &written)
{
    if (stem.isEmpty() || written == stem || written.size() != stem.size())
        return {};
    qsizetype same = 0;
    while (same < stem.size() && stem[same] == written[same])
        ++same;
    return stem.mid(same) + QStringLiteral(" → ") + written.mid(same);
}

// The words of a verb as they grow, with their pieces.
class Builder {
public:
    // A word that stands before the verb as it is ("elde" of "elde etmek").
    void leadingWord(const QString &word)
    {
        startWord();
        m_text += word;
        m_morphemes.push_back({word, QString()});
    }
    // The stem as written; where a sound rule changed it, the change is named after the
    // infinitive: "yaşı (yaşamak, a → ı)", "gid (gitmek, t → d)".
    void stem(const QString &written, const QString &infinitive)
    {
        startWord();
        m_text += written;
        m_morphemes.push_back({written, infinitive, soundChange(verbStem(infinitive), written)});
    }
    // A suffix spelt from `pattern` after the word so far; nothing when it spells nothing.
    void suffix(const QString &pattern, const QString &meaning)
    {
        const QString written = turkish::suffix(currentWord(), pattern);
        if (written.isEmpty())
            return;
        m_text += written;
        m_morphemes.push_back({QStringLiteral("-") + written, meaning});
    }
    // A word of its own (the question particle mI, the auxiliary ol-), harmonised with the
    // word before it.
    void word(const QString &pattern, const QString &meaning)
    {
        const QString written = turkish::suffix(currentWord(), pattern);
        startWord();
        m_text += written;
        m_morphemes.push_back({written, meaning});
    }
    // The future's k voiced before a vowel: okuyacak + ım → okuyacağım.
    void softenLast()
    {
        m_text = softened(m_text);
        m_morphemes.back().text = softened(m_morphemes.back().text);
    }
    QString currentWord() const { return m_text.mid(m_text.lastIndexOf(u' ') + 1); }
    ConjugatedVerb result() const { return {m_text, m_morphemes}; }

private:
    void startWord()
    {
        if (!m_text.isEmpty())
            m_text += u' ';
    }
    QString m_text;
    std::vector<Morpheme> m_morphemes;
};

// The stem as written before a suffix that starts with a vowel.
QString beforeVowel(const QString &stem) { return softens(stem) ? softened(stem) : stem; }

// The first set of personal endings (after the aorist, -Iyor, -AcAk, -mIş, and on mI).
void personalEnding(Builder &verb, Person person)
{
    static const char *const patterns[] = {"(y)Im", "sIn", "", "(y)Iz", "sInIz", "lAr"};
    verb.suffix(QString::fromLatin1(patterns[int(person)]), personName(person));
}

// The second set (after -DI): okudum, okudun, okudu, okuduk, okudunuz, okudular.
void pastEnding(Builder &verb, Person person)
{
    static const char *const patterns[] = {"m", "n", "", "k", "nIz", "lAr"};
    verb.suffix(QString::fromLatin1(patterns[int(person)]), personName(person));
}

// stem + (negation) + -Iyor: okuyor, okumuyor, başlıyor, gidiyor, yiyor.
void progressive(Builder &verb, const QString &stem, const QString &infinitive, bool negative)
{
    const QString meaning = tenseName(Tense::Progressive);
    if (negative) {
        verb.stem(stem, infinitive);
        verb.suffix(QStringLiteral("mI"), kNegation);  // -mA narrowed before -yor
        verb.suffix(QStringLiteral("yor"), meaning);
    } else if (narrows(stem) || stem.endsWith(u'a') || stem.endsWith(u'e')) {
        // The last a or e narrows before -yor: başla → başlı-yor, ye → yi-yor.
        const QString shortened = stem.chopped(1);
        verb.stem(shortened + (narrows(stem) ? QChar(u'i') : fourWayVowel(shortened)), infinitive);
        verb.suffix(QStringLiteral("yor"), meaning);
    } else if (endsWithVowel(stem)) {
        verb.stem(stem, infinitive);
        verb.suffix(QStringLiteral("yor"), meaning);
    } else {
        verb.stem(beforeVowel(stem), infinitive);
        verb.suffix(QStringLiteral("Iyor"), meaning);
    }
}

// stem + (negation) + -mIş: okumuş, okumamış. In "okumuş olacak" the -mIş word is a
// participle (sıfat-fiil), not a tense.
void reported(Builder &verb, const QString &stem, const QString &infinitive, bool negative, bool participle = false)
{
    verb.stem(stem, infinitive);
    if (negative)
        verb.suffix(QStringLiteral("mA"), kNegation);
    verb.suffix(QStringLiteral("mIş"), participle ? QStringLiteral("sıfat-fiil") : tenseName(Tense::Reported));
}

// stem + (negation) + -(y)AcAk: okuyacak, gidecek, yiyecek, okumayacak.
void future(Builder &verb, const QString &stem, const QString &infinitive, bool negative)
{
    const QString meaning = tenseName(Tense::Future);
    if (negative) {
        verb.stem(stem, infinitive);
        verb.suffix(QStringLiteral("mA"), kNegation);
        verb.suffix(QStringLiteral("yAcAk"), meaning);
    } else if (narrows(stem)) {
        verb.stem(stem.left(1) + u'i', infinitive);  // ye → yi-yecek
        verb.suffix(QStringLiteral("yecek"), meaning);
    } else {
        verb.stem(beforeVowel(stem), infinitive);
        verb.suffix(QStringLiteral("(y)AcAk"), meaning);
    }
}

// The aorist word up to its personal ending. Without a question the negative first
// persons have no -z: okumam, okumayız.
void aorist(Builder &verb, const QString &stem, const QString &infinitive, const Conjugation &conjugation)
{
    const QString meaning = tenseName(Tense::Aorist);
    if (conjugation.negative) {
        verb.stem(stem, infinitive);
        const bool firstPerson =
            conjugation.person == Person::FirstSingular || conjugation.person == Person::FirstPlural;
        // Without its -z (okumam, okumayız) the negative carries the geniş zaman itself.
        const bool withZ = conjugation.question || !firstPerson;
        verb.suffix(QStringLiteral("mA"), withZ ? kNegation : kNegativeAorist);
        if (withZ)
            verb.suffix(QStringLiteral("z"), meaning);
        return;
    }
    if (endsWithVowel(stem)) {
        verb.stem(stem, infinitive);
        verb.suffix(QStringLiteral("r"), meaning);
    } else if (vowelCount(stem) == 1 && !kAoristWithI.contains(stem)) {
        verb.stem(beforeVowel(stem), infinitive);
        verb.suffix(QStringLiteral("Ar"), meaning);
    } else {
        verb.stem(beforeVowel(stem), infinitive);
        verb.suffix(isEtmekCompound(stem) ? QStringLiteral("Ar") : QStringLiteral("Ir"), meaning);
    }
}

// The question particle and the personal ending of the first set: okur musun, okurlar mı.
void endWithFirstSet(Builder &verb, const Conjugation &conjugation, bool softenBeforeVowel = false)
{
    const bool plural3 = conjugation.person == Person::ThirdPlural;
    if (!conjugation.question) {
        const bool vowelEnding =
            conjugation.person == Person::FirstSingular || conjugation.person == Person::FirstPlural;
        if (softenBeforeVowel && vowelEnding)
            verb.softenLast();
        personalEnding(verb, conjugation.person);
        return;
    }
    if (plural3)
        personalEnding(verb, conjugation.person);
    verb.word(QStringLiteral("mI"), kQuestion);
    if (!plural3)
        personalEnding(verb, conjugation.person);
}

// The copula's past (hikâye) with the second set: okuyordum, okuyorlardı, okuyor muydum.
void endWithCopulaPast(Builder &verb, const Conjugation &conjugation)
{
    const bool plural3 = conjugation.person == Person::ThirdPlural;
    if (plural3)
        personalEnding(verb, conjugation.person);
    if (conjugation.question)
        verb.word(QStringLiteral("mI"), kQuestion);
    verb.suffix(QStringLiteral("(y)DI"), kCopulaPast);
    if (!plural3)
        pastEnding(verb, conjugation.person);
}

// The stem as written before a suffix that may start with a vowel: git → gid(ebil).
QString beforeBuffer(const QString &stem) { return endsWithVowel(stem) ? stem : beforeVowel(stem); }

// A modal's verb: can → -(y)Abil-Ir (negative -(y)AmA-z), could → -(y)Abil-Iyor-DI (negative
// -(y)AmA-DI), may/might → -(y)Abil-Ir (negative -mA-(y)Abil-Ir), must/should → -mAlI, used to →
// the aorist with the copula's past.
void modalVerb(Builder &verb, const QString &stem, const QString &infinitive, const Conjugation &conjugation)
{
    const bool past = conjugation.modality == Modality::Habit;
    // After -DI the negative aorist keeps its -z in every person: okuyamazdım, okumazdık.
    Conjugation withZ = conjugation;
    withZ.question = withZ.question || past;
    switch (conjugation.modality) {
    case Modality::PastAbility:
        // "I could swim": yüzebiliyordum, an ability then; "I couldn't find it": bulamadım.
        verb.stem(beforeBuffer(stem), infinitive);
        if (conjugation.negative) {
            verb.suffix(QStringLiteral("(y)AmA"), QStringLiteral("yeterlilik, olumsuzluk"));
            verb.suffix(QStringLiteral("DI"), tenseName(Tense::Past));
            pastEnding(verb, conjugation.person);
            if (conjugation.question)
                verb.word(QStringLiteral("mI"), kQuestion);
            return;
        }
        verb.suffix(QStringLiteral("(y)Abil"), QStringLiteral("yeterlilik"));
        verb.suffix(QStringLiteral("Iyor"), tenseName(Tense::Progressive));
        endWithCopulaPast(verb, conjugation);
        return;
    case Modality::Ability:
        if (conjugation.negative) {
            // "I can't find my keys", "Can't you hear it?": unable now, bulamıyorum, duyamıyor
            // musun: -(y)A, the negation narrowed before -yor.
            verb.stem(beforeBuffer(stem), infinitive);
            verb.suffix(QStringLiteral("(y)A"), QStringLiteral("yeterlilik"));
            verb.suffix(QStringLiteral("mI"), kNegation);
            verb.suffix(QStringLiteral("yor"), tenseName(Tense::Progressive));
            endWithFirstSet(verb, conjugation);
            return;
        } else {
            verb.stem(beforeBuffer(stem), infinitive);
            verb.suffix(QStringLiteral("(y)Abil"), QStringLiteral("yeterlilik"));
            verb.suffix(QStringLiteral("Ir"), tenseName(Tense::Aorist));
        }
        break;
    case Modality::Possibility:
        verb.stem(conjugation.negative ? stem : beforeBuffer(stem), infinitive);
        if (conjugation.negative)
            verb.suffix(QStringLiteral("mA"), kNegation);
        verb.suffix(QStringLiteral("(y)Abil"), QStringLiteral("olasılık"));
        verb.suffix(QStringLiteral("Ir"), tenseName(Tense::Aorist));
        break;
    case Modality::Necessity:
        verb.stem(stem, infinitive);
        if (conjugation.negative)
            verb.suffix(QStringLiteral("mA"), kNegation);
        verb.suffix(QStringLiteral("mAlI"), QStringLiteral("gereklilik"));
        break;
    case Modality::Habit: aorist(verb, stem, infinitive, withZ); break;
    case Modality::None: break;
    }
    if (past)
        endWithCopulaPast(verb, conjugation);
    else
        endWithFirstSet(verb, conjugation);
}

// The words of a phrasal infinitive before its verb, as they are (elde of elde etmek); the
// verb's own infinitive.
QString leadingWords(Builder &verb, const QString &infinitive)
{
    const QStringList words = infinitive.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + 1 < words.size(); ++i)
        verb.leadingWord(words[i]);
    return words.back();
}

}  // namespace

QString personName(Person person)
{
    static const char *const names[] = {"1. tekil kişi", "2. tekil kişi", "3. tekil kişi",
                                        "1. çoğul kişi", "2. çoğul kişi", "3. çoğul kişi"};
    return QString::fromUtf8(names[int(person)]);
}

QString verbStem(const QString &infinitive)
{
    const QString last = infinitive.mid(infinitive.lastIndexOf(u' ') + 1);
    if (last.size() < 4 || !(last.endsWith(QLatin1String("mak")) || last.endsWith(QLatin1String("mek"))))
        return {};
    return last.chopped(3);
}

ConjugatedVerb conjugate(const QString &infinitive, const Conjugation &conjugation)
{
    const QString stem = verbStem(infinitive);
    if (stem.isEmpty())
        return {infinitive, {{infinitive, QString()}}};
    Builder verb;
    const QString verbInfinitive = leadingWords(verb, infinitive);
    const QString auxiliary = QStringLiteral("olmak");
    if (conjugation.modality != Modality::None) {
        modalVerb(verb, stem, verbInfinitive, conjugation);
        return verb.result();
    }

    switch (conjugation.tense) {
    case Tense::Aorist:
        aorist(verb, stem, verbInfinitive, conjugation);
        if (conjugation.negative && !conjugation.question &&
            (conjugation.person == Person::FirstSingular || conjugation.person == Person::FirstPlural))
            verb.suffix(conjugation.person == Person::FirstSingular ? QStringLiteral("m") : QStringLiteral("yIz"),
                        personName(conjugation.person));
        else
            endWithFirstSet(verb, conjugation);
        break;
    case Tense::Progressive:
        progressive(verb, stem, verbInfinitive, conjugation.negative);
        endWithFirstSet(verb, conjugation);
        break;
    case Tense::Past:
        verb.stem(stem, verbInfinitive);
        if (conjugation.negative)
            verb.suffix(QStringLiteral("mA"), kNegation);
        verb.suffix(QStringLiteral("DI"), tenseName(Tense::Past));
        pastEnding(verb, conjugation.person);
        if (conjugation.question)
            verb.word(QStringLiteral("mI"), kQuestion);
        break;
    case Tense::Reported:
        reported(verb, stem, verbInfinitive, conjugation.negative);
        endWithFirstSet(verb, conjugation);
        break;
    case Tense::Future:
        future(verb, stem, verbInfinitive, conjugation.negative);
        endWithFirstSet(verb, conjugation, true);
        break;
    case Tense::PastProgressive:
        progressive(verb, stem, verbInfinitive, conjugation.negative);
        endWithCopulaPast(verb, conjugation);
        break;
    case Tense::PastPerfect:
        reported(verb, stem, verbInfinitive, conjugation.negative);
        endWithCopulaPast(verb, conjugation);
        break;
    case Tense::Imperative:
        // "Open the door." → kapıyı aç; "Don't open it." → açma. The stem alone is the mood.
        verb.stem(stem, verbInfinitive);
        if (conjugation.negative)
            verb.suffix(QStringLiteral("mA"), kNegation);
        if (conjugation.person == Person::SecondPlural)
            verb.suffix(QStringLiteral("(y)In"), personName(conjugation.person));  // kapatın
        break;
    case Tense::FutureProgressive:
    case Tense::FuturePerfect: {
        // The main verb in -Iyor or -mIş, then olmak in the future: okuyor olacağım. The
        // negative negates olmak (okuyor olmayacağım, okuyor olmayacak mısın), as Turkish
        // says it; "okumuyor olacağım" says one will be not reading.
        const bool negateOlmak = conjugation.negative;
        const bool negateVerb = false;
        if (conjugation.tense == Tense::FutureProgressive)
            progressive(verb, stem, verbInfinitive, negateVerb);
        else
            reported(verb, stem, verbInfinitive, negateVerb, true);
        verb.stem(QStringLiteral("ol"), auxiliary);
        if (negateOlmak) {
            verb.suffix(QStringLiteral("mA"), kNegation);
            verb.suffix(QStringLiteral("yAcAk"), tenseName(Tense::Future));
        } else {
            verb.suffix(QStringLiteral("AcAk"), tenseName(Tense::Future));
        }
        endWithFirstSet(verb, conjugation, true);
        break;
    }
    }
    return verb.result();
}

ConjugatedVerb subordinateVerb(const QString &infinitive, ClauseKind kind, Person person, bool negative)
{
    const QString stem = verbStem(infinitive);
    if (stem.isEmpty())
        return {infinitive, {{infinitive, QString()}}};
    Builder verb;
    const QString verbInfinitive = leadingWords(verb, infinitive);
    const Conjugation aoristOf{Tense::Aorist, person, negative, true, Modality::None};
    switch (kind) {
    case ClauseKind::When:
    case ClauseKind::Since:
    case ClauseKind::That:
    case ClauseKind::ThatFuture: {
        // vardığımızda: -DIk, the possessive of the subject, the locative; kaybettiğini,
        // yağacağını: -DIk or -(y)AcAk, the possessive, the accusative.
        static const char *const possessives[] = {"(I)m", "(I)n", "(s)I", "(I)mIz", "(I)nIz", "lArI"};
        const bool future = kind == ClauseKind::ThatFuture;
        verb.stem(negative || !future ? stem : beforeBuffer(stem), verbInfinitive);
        if (negative)
            verb.suffix(QStringLiteral("mA"), kNegation);
        verb.suffix(future ? QStringLiteral("(y)AcAk") : QStringLiteral("DIk"), QStringLiteral("sıfat-fiil"));
        if (person != Person::ThirdPlural)
            verb.softenLast();
        verb.suffix(QString::fromLatin1(possessives[int(person)]), personName(person));
        const bool third = person == Person::ThirdSingular || person == Person::ThirdPlural;
        if (kind == ClauseKind::When) {
            verb.suffix(third ? QStringLiteral("nDA") : QStringLiteral("DA"), QStringLiteral("zaman"));
        } else if (kind == ClauseKind::Since) {
            verb.suffix(third ? QStringLiteral("nDAn") : QStringLiteral("DAn"), QStringLiteral("ayrılma hâli"));
            verb.leadingWord(QStringLiteral("beri"));
        } else
            verb.suffix(third ? QStringLiteral("nI") : QStringLiteral("I"), QStringLiteral("belirtme hâli"));
        break;
    }
    case ClauseKind::If:
        aorist(verb, stem, verbInfinitive, aoristOf);
        verb.suffix(QStringLiteral("sA"), QStringLiteral("şart"));
        pastEnding(verb, person);
        break;
    case ClauseKind::Before:
        verb.stem(stem, verbInfinitive);
        verb.suffix(QStringLiteral("mAdAn"), QStringLiteral("zarf-fiil"));
        verb.leadingWord(QStringLiteral("önce"));
        break;
    case ClauseKind::After:
        verb.stem(stem, verbInfinitive);
        verb.suffix(QStringLiteral("DIktAn"), QStringLiteral("zarf-fiil"));
        verb.leadingWord(QStringLiteral("sonra"));
        break;
    case ClauseKind::While:
        aorist(verb, stem, verbInfinitive, aoristOf);
        verb.suffix(QStringLiteral("ken"), QStringLiteral("zarf-fiil"));
        break;
    case ClauseKind::Infinitive:
        verb.stem(stem, verbInfinitive);
        verb.suffix(QStringLiteral("mAk"), QStringLiteral("mastar"));
        break;
    case ClauseKind::Until:
        verb.stem(beforeBuffer(stem), verbInfinitive);
        verb.suffix(QStringLiteral("(y)AnA"), QStringLiteral("zarf-fiil"));
        verb.leadingWord(QStringLiteral("kadar"));
        break;
    }
    return verb.result();
}

ConjugatedVerb copula(const QString &predicate, Person person, bool past, bool negative, bool question)
{
    Builder verb;
    verb.stem(predicate, QString());
    if (negative)
        verb.word(QStringLiteral("değil"), kNegation);
    const bool plural3 = person == Person::ThirdPlural;
    if (question) {
        if (plural3)
            personalEnding(verb, person);
        verb.word(QStringLiteral("mI"), kQuestion);
    }
    if (past) {
        verb.suffix(QStringLiteral("(y)DI"), kCopulaPast);
        if (!(question && plural3))
            pastEnding(verb, person);
    } else if (!(question && plural3)) {
        personalEnding(verb, person);
    }
    return verb.result();
}

QString ConjugatedVerb::breakdown() const
{
    QStringList pieces;
    for (const Morpheme &piece : morphemes)
        pieces << (piece.meaning.isEmpty() ? piece.text
                                           : piece.text + QStringLiteral(" (") + piece.meaning +
                           (piece.soundChange.isEmpty() ? QString() : QStringLiteral(", ") + piece.soundChange) + u')');
    return text + QStringLiteral(" = ") + pieces.join(QStringLiteral(" + "));
}

}  // namespace turkish
