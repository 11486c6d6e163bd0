// Plural, possessive and case endings, with buffer letters and softening.
#include "nouns.h"

#include "phonology.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace turkish {

namespace {

// Words of one syllable keep their consonant (top → topu) except these.
const QSet<QString> kSofteningMonosyllables = {
    QStringLiteral("renk"), QStringLiteral("dip"),  QStringLiteral("uç"),   QStringLiteral("yurt"),
    QStringLiteral("kurt"), QStringLiteral("dört"), QStringLiteral("tat"),  QStringLiteral("grup"),
    QStringLiteral("stok"), QStringLiteral("harç"), QStringLiteral("felç"), QStringLiteral("borç"),
    QStringLiteral("cilt"), QStringLiteral("ant"),  QStringLiteral("taç"),
};
// Longer words ending in t mostly keep it (saat → saati, bulut → bulutu); these soften.
const QSet<QString> kSofteningInT = {
    QStringLiteral("kağıt"),    QStringLiteral("armut"), QStringLiteral("yoğurt"), QStringLiteral("kanat"),
    QStringLiteral("umut"),     QStringLiteral("kilit"), QStringLiteral("damat"),  QStringLiteral("öğüt"),
    QStringLiteral("aselbent"), QStringLiteral("geçit"), QStringLiteral("tehdit"), QStringLiteral("kükürt"),
    QStringLiteral("tirit"),    QStringLiteral("çiğit"), QStringLiteral("söğüt"),  QStringLiteral("hasat"),
    QStringLiteral("palamut"),  QStringLiteral("şerit"), QStringLiteral("icat"),   QStringLiteral("standart"),
    QStringLiteral("tiroit"),   QStringLiteral("ceset"),
};
// Longer words ending in p, ç or k that keep it all the same.
const QSet<QString> kKeepingTheirConsonant = {
    QStringLiteral("hukuk"),    QStringLiteral("ahlak"),    QStringLiteral("tebrik"),  QStringLiteral("kalp"),
    QStringLiteral("solungaç"), QStringLiteral("katafalk"), QStringLiteral("hepyek"),  QStringLiteral("nifak"),
    QStringLiteral("ilhak"),    QStringLiteral("tazyik"),   QStringLiteral("obelisk"), QStringLiteral("stereoskop"),
    QStringLiteral("polip"),    QStringLiteral("römork"),   QStringLiteral("ketçap"),
};

// Loanwords whose endings take front vowels against their last vowel (saat → saati, gol →
// golü): the vowels their endings harmonise with.
const QHash<QString, QString> &frontHarmonyWords()
{
    static const QHash<QString, QString> table = {
        {QStringLiteral("saat"), QStringLiteral("e")},     {QStringLiteral("hal"), QStringLiteral("e")},
        {QStringLiteral("kalp"), QStringLiteral("e")},     {QStringLiteral("harf"), QStringLiteral("e")},
        {QStringLiteral("dikkat"), QStringLiteral("e")},   {QStringLiteral("hayal"), QStringLiteral("e")},
        {QStringLiteral("seyahat"), QStringLiteral("e")},  {QStringLiteral("hakikat"), QStringLiteral("e")},
        {QStringLiteral("rol"), QStringLiteral("ö")},      {QStringLiteral("gol"), QStringLiteral("ö")},
        {QStringLiteral("kontrol"), QStringLiteral("ö")},  {QStringLiteral("alkol"), QStringLiteral("ö")},
        {QStringLiteral("petrol"), QStringLiteral("ö")},   {QStringLiteral("futbol"), QStringLiteral("ö")},
        {QStringLiteral("meşgul"), QStringLiteral("ü")},   {QStringLiteral("usul"), QStringLiteral("ü")},
        {QStringLiteral("mahsul"), QStringLiteral("ü")},   {QStringLiteral("kabul"), QStringLiteral("ü")},
        {QStringLiteral("tuval"), QStringLiteral("e")},    {QStringLiteral("kabahat"), QStringLiteral("e")},
        {QStringLiteral("sanat"), QStringLiteral("e")},    {QStringLiteral("hayvanat"), QStringLiteral("e")},
        {QStringLiteral("ihtimal"), QStringLiteral("e")},  {QStringLiteral("misal"), QStringLiteral("e")},
        {QStringLiteral("mahal"), QStringLiteral("e")},    {QStringLiteral("ishal"), QStringLiteral("e")},
        {QStringLiteral("hiperbol"), QStringLiteral("ö")}, {QStringLiteral("sinyal"), QStringLiteral("e")},
        {QStringLiteral("cerahat"), QStringLiteral("e")},  {QStringLiteral("spiral"), QStringLiteral("e")},
        {QStringLiteral("metal"), QStringLiteral("e")},    {QStringLiteral("ilmihal"), QStringLiteral("e")},
        {QStringLiteral("ful"), QStringLiteral("ü")},      {QStringLiteral("sadakat"), QStringLiteral("e")},
        {QStringLiteral("cemaat"), QStringLiteral("e")},   {QStringLiteral("şakul"), QStringLiteral("ü")},
        {QStringLiteral("ametal"), QStringLiteral("e")},
    };
    return table;
}

// Words whose last vowel drops before a vowel (karın → karnı, ağız → ağzı, isim → ismi).
const QHash<QString, QString> &vowelDroppingWords()
{
    static const QHash<QString, QString> table = {
        {QStringLiteral("karın"), QStringLiteral("karn")}, {QStringLiteral("ağız"), QStringLiteral("ağz")},
        {QStringLiteral("burun"), QStringLiteral("burn")}, {QStringLiteral("oğul"), QStringLiteral("oğl")},
        {QStringLiteral("alın"), QStringLiteral("aln")},   {QStringLiteral("boyun"), QStringLiteral("boyn")},
        {QStringLiteral("gönül"), QStringLiteral("gönl")}, {QStringLiteral("beyin"), QStringLiteral("beyn")},
        {QStringLiteral("isim"), QStringLiteral("ism")},   {QStringLiteral("resim"), QStringLiteral("resm")},
        {QStringLiteral("şehir"), QStringLiteral("şehr")}, {QStringLiteral("akıl"), QStringLiteral("akl")},
        {QStringLiteral("fikir"), QStringLiteral("fikr")}, {QStringLiteral("sabır"), QStringLiteral("sabr")},
        {QStringLiteral("nehir"), QStringLiteral("nehr")}, {QStringLiteral("ömür"), QStringLiteral("ömr")},
        {QStringLiteral("vakit"), QStringLiteral("vakt")}, {QStringLiteral("hüküm"), QStringLiteral("hükm")},
        {QStringLiteral("göğüs"), QStringLiteral("göğs")}, {QStringLiteral("bağır"), QStringLiteral("bağr")},
        {QStringLiteral("kayın"), QStringLiteral("kayn")}, {QStringLiteral("metin"), QStringLiteral("metn")},
        {QStringLiteral("devir"), QStringLiteral("devr")}, {QStringLiteral("emir"), QStringLiteral("emr")},
        {QStringLiteral("kısım"), QStringLiteral("kısm")}, {QStringLiteral("zehir"), QStringLiteral("zehr")},
        {QStringLiteral("asır"), QStringLiteral("asr")},   {QStringLiteral("seyir"), QStringLiteral("seyr")},
        {QStringLiteral("keyif"), QStringLiteral("keyf")}, {QStringLiteral("cisim"), QStringLiteral("cism")},
        {QStringLiteral("hapis"), QStringLiteral("haps")}, {QStringLiteral("nabız"), QStringLiteral("nabz")},
        {QStringLiteral("asıl"), QStringLiteral("asl")},   {QStringLiteral("sarıağız"), QStringLiteral("sarıağz")},
        {QStringLiteral("bahis"), QStringLiteral("bahs")}, {QStringLiteral("hiciv"), QStringLiteral("hicv")},
        {QStringLiteral("nazım"), QStringLiteral("nazm")}, {QStringLiteral("keşif"), QStringLiteral("keşf")},
        {QStringLiteral("cebir"), QStringLiteral("cebr")}, {QStringLiteral("defin"), QStringLiteral("defn")},
        {QStringLiteral("izin"), QStringLiteral("izn")},   {QStringLiteral("omuz"), QStringLiteral("omz")},
    };
    return table;
}

// Words whose last consonant doubles before a vowel (hak → hakkı, his → hissi, ret → reddi).
const QHash<QString, QString> &doublingWords()
{
    static const QHash<QString, QString> table = {
        {QStringLiteral("hak"), QStringLiteral("hakk")},     {QStringLiteral("his"), QStringLiteral("hiss")},
        {QStringLiteral("ret"), QStringLiteral("redd")},     {QStringLiteral("af"), QStringLiteral("aff")},
        {QStringLiteral("sır"), QStringLiteral("sırr")},     {QStringLiteral("hat"), QStringLiteral("hatt")},
        {QStringLiteral("zan"), QStringLiteral("zann")},     {QStringLiteral("tıp"), QStringLiteral("tıbb")},
        {QStringLiteral("mahal"), QStringLiteral("mahall")}, {QStringLiteral("şer"), QStringLiteral("şerr")},
        {QStringLiteral("zıt"), QStringLiteral("zıdd")},     {QStringLiteral("hac"), QStringLiteral("hacc")},
        {QStringLiteral("had"), QStringLiteral("hadd")},     {QStringLiteral("üs"), QStringLiteral("üss")},
    };
    return table;
}

// The pattern of a case ending after a noun; after a third person possessive the buffer is n.
// How a number written in digits is read at its end, for the harmony of its endings:
// 2010 → "on" (2010'dan), 5 → "beş" (5'te), 100 → "yüz" (100'e), 7:30 → "otuz" (7:30'da).
QString numberReading(const QString &digits)
{
    static const char *const units[] = {"", "bir", "iki", "üç", "dört", "beş", "altı", "yedi", "sekiz", "dokuz"};
    static const char *const tens[] = {"",     "on",     "yirmi",  "otuz",   "kırk",
                                       "elli", "altmış", "yetmiş", "seksen", "doksan"};
    static const QRegularExpression notADigit(QStringLiteral("[^0-9]"));
    // A clock time is read by its minutes: 7:30 → "yedi otuz" (7:30'da).
    const QString n = digits.section(u':', -1).section(notADigit, 0, 0);
    if (n.isEmpty())
        return digits;
    const int last = n.back().digitValue();
    if (last != 0)
        return QString::fromUtf8(units[last]);
    if (n == QLatin1String("0"))
        return QStringLiteral("sıfır");
    if (n.size() >= 2 && n[n.size() - 2] != u'0')
        return QString::fromUtf8(tens[n[n.size() - 2].digitValue()]);
    if (n.size() >= 3 && n[n.size() - 3] != u'0')
        return QStringLiteral("yüz");
    return n.size() >= 4 ? QStringLiteral("bin") : QStringLiteral("sıfır");
}

QString casePattern(Case grammaticalCase, bool afterThirdPossessive)
{
    switch (grammaticalCase) {
    case Case::Nominative: return {};
    case Case::Accusative: return afterThirdPossessive ? QStringLiteral("nI") : QStringLiteral("(y)I");
    case Case::Dative: return afterThirdPossessive ? QStringLiteral("nA") : QStringLiteral("(y)A");
    case Case::Locative: return afterThirdPossessive ? QStringLiteral("nDA") : QStringLiteral("DA");
    case Case::Ablative: return afterThirdPossessive ? QStringLiteral("nDAn") : QStringLiteral("DAn");
    case Case::Genitive: return QStringLiteral("(n)In");
    case Case::Instrumental: return QStringLiteral("(y)lA");
    }
    return {};
}

QString possessivePattern(Person person, bool plural)
{
    switch (person) {
    case Person::FirstSingular: return QStringLiteral("(I)m");
    case Person::SecondSingular: return QStringLiteral("(I)n");
    case Person::ThirdSingular: return plural ? QStringLiteral("I") : QStringLiteral("(s)I");
    case Person::FirstPlural: return QStringLiteral("(I)mIz");
    case Person::SecondPlural: return QStringLiteral("(I)nIz");
    case Person::ThirdPlural: return plural ? QStringLiteral("I") : QStringLiteral("lArI");
    }
    return {};
}

// What a noun's endings harmonise with: a number as it is read, a loanword with front
// endings as if its last vowel were front.
QString harmonyBaseOf(const QString &word)
{
    const QString lower = turkishLower(word);
    QString harmonyBase = !word.isEmpty() && word.front().isDigit() ? numberReading(word) : lower;
    if (const QString vowel = frontHarmonyWords().value(lower); !vowel.isEmpty()) {
        for (qsizetype i = harmonyBase.size() - 1; i >= 0; --i)
            if (isVowel(harmonyBase[i])) {
                harmonyBase[i] = vowel.front();  // saat harmonises as "saet"
                break;
            }
    }

    return harmonyBase;
}

}  // namespace

QString nounSuffix(const QString &noun, const QString &pattern)
{
    return suffix(harmonyBaseOf(noun.mid(noun.lastIndexOf(u' ') + 1)), pattern);
}

bool softensBeforeVowel(const QString &noun)
{
    if (noun.isEmpty() || kKeepingTheirConsonant.contains(noun))
        return false;
    if (vowelCount(noun) <= 1)
        return kSofteningMonosyllables.contains(noun);
    const QChar last = noun.back();
    if (last == u't')
        return kSofteningInT.contains(noun);
    // -log words soften their g like Turkish k (arkeolog → arkeoloğu).
    return last == u'p' || last == u'ç' || last == u'k' || noun.endsWith(QLatin1String("log"));
}

// A compound whose last word carries the possessive already (akşam yemeği, baş ağrısı,
// otobüs istasyonu; havalimanı): its case takes the buffer n (akşam yemeğinde,
// havalimanında), and another owner takes the possessive's place (akşam yemeğim).
bool isPossessedCompound(const QString &noun)
{
    static const QSet<QString> oneWord = {QStringLiteral("havalimanı"), QStringLiteral("buzdolabı"),
                                          QStringLiteral("gökyüzü"), QStringLiteral("otoparkı")};
    if (oneWord.contains(noun))
        return true;
    const qsizetype space = noun.lastIndexOf(u' ');
    const QString last = noun.mid(space + 1);
    // -sI after a vowel (baş ağrısı), -I after a consonant (akşam yemeği).
    return space > 0 && last.size() > 2 && QStringLiteral("ıiuü").contains(last.back());
}

// The compound's last word without its possessive: yemeği → yemek, ağrısı → ağrı.
QString withoutPossessive(const QString &word)
{
    static const QRegularExpression sI(QStringLiteral("s[ıiuü]$"));
    if (sI.match(word).hasMatch() && word.size() > 3 && isVowel(word[word.size() - 3]))
        return word.chopped(2);
    const QString stem = word.chopped(1);
    if (stem.endsWith(u'ğ'))
        return stem.chopped(1) + u'k';
    if (stem.endsWith(u'b'))
        return stem.chopped(1) + u'p';
    return stem;
}

QString inflect(const QString &noun, const NounForm &form)
{
    const qsizetype space = noun.lastIndexOf(u' ');
    const QString leading = noun.left(space + 1);
    QString word = noun.mid(space + 1);
    const bool compound = !form.proper && !form.plural && isPossessedCompound(turkishLower(noun));
    const bool otherOwner =
        form.possessor && *form.possessor != Person::ThirdSingular && *form.possessor != Person::ThirdPlural;
    if (compound && otherOwner)
        word = withoutPossessive(word);
    const QString lower = turkishLower(word);
    const QString harmonyBase = harmonyBaseOf(word);
    QString endings;
    auto add = [&](const QString &pattern) { endings += suffix(harmonyBase + endings, pattern); };
    if (form.plural)
        add(QStringLiteral("lAr"));
    if (form.possessor && (!compound || otherOwner))
        add(possessivePattern(*form.possessor, form.plural));
    const bool afterThirdPossessive = (compound && !otherOwner) ||
        (form.possessor && (*form.possessor == Person::ThirdSingular || *form.possessor == Person::ThirdPlural));
    add(casePattern(form.grammaticalCase, afterThirdPossessive));

    if (endings.isEmpty())
        return noun;
    if (form.proper)
        return leading + word + u'\'' + endings;
    if (!isVowel(endings.front()))
        return leading + word + endings;
    if (const QString dropped = vowelDroppingWords().value(lower); !dropped.isEmpty())
        return leading + dropped + endings;
    if (const QString doubled = doublingWords().value(lower); !doubled.isEmpty())
        return leading + doubled + endings;
    return leading + (softensBeforeVowel(word) ? softened(word) : word) + endings;
}

QString pronoun(Person person, Case grammaticalCase)
{
    // Nominative, accusative, dative, locative, ablative, genitive, instrumental.
    static const char *const forms[6][7] = {
        {"ben", "beni", "bana", "bende", "benden", "benim", "benimle"},
        {"sen", "seni", "sana", "sende", "senden", "senin", "seninle"},
        {"o", "onu", "ona", "onda", "ondan", "onun", "onunla"},
        {"biz", "bizi", "bize", "bizde", "bizden", "bizim", "bizimle"},
        {"siz", "sizi", "size", "sizde", "sizden", "sizin", "sizinle"},
        {"onlar", "onları", "onlara", "onlarda", "onlardan", "onların", "onlarla"},
    };
    return QString::fromUtf8(forms[int(person)][int(grammaticalCase)]);
}

}  // namespace turkish
