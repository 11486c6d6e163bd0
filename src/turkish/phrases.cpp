// Meanings, noun phrases, prepositional phrases and adverbs of time in Turkish.
#include "phrases.h"

#include "englishwords.h"
#include "phonology.h"
#include "sentenceanalysis.h"
#include "times.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>

namespace turkish {

namespace {

struct Determiner {
    QString turkish;  // before the adjectives: "bu", "her", "iki"; empty for the, my, …
    bool definite;
    bool indefiniteArticle;  // "bir" right before the noun (güzel bir kitap)
    bool numeral;  // a number keeps the noun singular (iki kitap)
    int possessor;  // a Person for my, your, …; -1 for none
};

const QHash<QString, Determiner> &determiners()
{
    static const QHash<QString, Determiner> table = {
        {QStringLiteral("the"), {QString(), true, false, false, -1}},
        {QStringLiteral("a"), {QString(), false, true, false, -1}},
        {QStringLiteral("an"), {QString(), false, true, false, -1}},
        {QStringLiteral("this"), {QStringLiteral("bu"), true, false, false, -1}},
        {QStringLiteral("these"), {QStringLiteral("bu"), true, false, false, -1}},
        {QStringLiteral("that"), {QStringLiteral("o"), true, false, false, -1}},
        {QStringLiteral("those"), {QStringLiteral("o"), true, false, false, -1}},
        {QStringLiteral("every"), {QStringLiteral("her"), false, false, true, -1}},
        {QStringLiteral("each"), {QStringLiteral("her"), false, false, true, -1}},
        {QStringLiteral("some"), {QStringLiteral("biraz"), false, false, true, -1}},
        {QStringLiteral("many"), {QStringLiteral("çok"), false, false, true, -1}},
        {QStringLiteral("much"), {QStringLiteral("çok"), false, false, true, -1}},
        {QStringLiteral("another"), {QStringLiteral("başka bir"), false, false, true, -1}},
        {QStringLiteral("one"), {QStringLiteral("bir"), false, false, true, -1}},
        {QStringLiteral("two"), {QStringLiteral("iki"), false, false, true, -1}},
        {QStringLiteral("three"), {QStringLiteral("üç"), false, false, true, -1}},
        {QStringLiteral("four"), {QStringLiteral("dört"), false, false, true, -1}},
        {QStringLiteral("five"), {QStringLiteral("beş"), false, false, true, -1}},
        {QStringLiteral("six"), {QStringLiteral("altı"), false, false, true, -1}},
        {QStringLiteral("seven"), {QStringLiteral("yedi"), false, false, true, -1}},
        {QStringLiteral("eight"), {QStringLiteral("sekiz"), false, false, true, -1}},
        {QStringLiteral("nine"), {QStringLiteral("dokuz"), false, false, true, -1}},
        {QStringLiteral("ten"), {QStringLiteral("on"), false, false, true, -1}},
        {QStringLiteral("my"), {QString(), true, false, false, int(Person::FirstSingular)}},
        {QStringLiteral("your"), {QString(), true, false, false, int(Person::SecondSingular)}},
        {QStringLiteral("his"), {QString(), true, false, false, int(Person::ThirdSingular)}},
        {QStringLiteral("her"), {QString(), true, false, false, int(Person::ThirdSingular)}},
        {QStringLiteral("its"), {QString(), true, false, false, int(Person::ThirdSingular)}},
        {QStringLiteral("our"), {QString(), true, false, false, int(Person::FirstPlural)}},
        {QStringLiteral("their"), {QString(), true, false, false, int(Person::ThirdPlural)}},
    };
    return table;
}

// The Turkish person of an English personal pronoun (you is sen), from the English reading.
std::optional<Person> pronounPerson(const QString &lower)
{
    const std::optional<english::PronounInfo> info = english::pronounInfo(lower);
    if (!info)
        return std::nullopt;
    switch (info->person) {
    case english::Person::First:
        return info->number == english::Number::Singular ? Person::FirstSingular : Person::FirstPlural;
    case english::Person::Second: return Person::SecondSingular;
    case english::Person::Third:
        return info->number == english::Number::Singular ? Person::ThirdSingular : Person::ThirdPlural;
    }
    return std::nullopt;
}

// The singular of an English plural noun whose singular the dictionary has as a noun (the
// English reading's rule: children → child, keys → key, cities → city); empty for no plural.
// A word with a noun row of its own is a plural only when that row reads as one (-lar,
// -ler), so that news, glasses (gözlük) and physics stay as they are.
QString singularOf(const QString &word, Lexicon &lexicon)
{
    const QString singular = lexicon.singularOf(word);
    if (singular.isEmpty() || english::irregularSingular(word) == singular)
        return singular;
    if (lexicon.hasClass(word, QStringLiteral("isim"))) {
        const QString own = lexicon.meaning(word, {QStringLiteral("isim")});
        if (!own.endsWith(QLatin1String("lar")) && !own.endsWith(QLatin1String("ler")))
            return {};
    }
    return singular;
}

// Pronouns that are no person: everyone → herkes.
const QHash<QString, QString> &indefinitePronouns()
{
    static const QHash<QString, QString> table = {
        {"everyone", "herkes"},   {"everybody", "herkes"}, {"someone", "biri"},       {"somebody", "biri"},
        {"anyone", "kimse"},      {"anybody", "kimse"},    {"nobody", "kimse"},       {"no one", "kimse"},
        {"something", "bir şey"}, {"anything", "bir şey"}, {"everything", "her şey"}, {"nothing", "hiçbir şey"},
    };
    return table;
}

// Adverbs before an adjective: very tired → çok yorgun.
const QHash<QString, QString> &intensifiers()
{
    static const QHash<QString, QString> table = {
        {"very", "çok"},      {"so", "bu kadar"},          {"too", "fazla"},      {"really", "gerçekten"},
        {"quite", "oldukça"}, {"extremely", "son derece"}, {"rather", "oldukça"},
    };
    return table;
}

// Words that count or measure what follows "of": a cup of tea → bir fincan çay.
const QHash<QString, QString> &quantities()
{
    static const QHash<QString, QString> table = {
        {"a lot", "çok"},          {"lots", "çok"},          {"plenty", "bol"},        {"a cup", "bir fincan"},
        {"a glass", "bir bardak"}, {"a bottle", "bir şişe"}, {"a piece", "bir parça"}, {"a slice", "bir dilim"},
        {"a bag", "bir torba"},    {"a box", "bir kutu"},    {"a kilo", "bir kilo"},   {"two kilos", "iki kilo"},
        {"a packet", "bir paket"}, {"a can", "bir kutu"},    {"a couple", "birkaç"},   {"a few", "birkaç"},
    };
    return table;
}

// Adverbs whose Turkish the tutor fixes, for the dictionary's rows of them are long lists.
const QHash<QString, QString> &fixedAdverbs()
{
    static const QHash<QString, QString> table = {
        {QStringLiteral("now"), QStringLiteral("şimdi")},
        {QStringLiteral("today"), QStringLiteral("bugün")},
        {QStringLiteral("tomorrow"), QStringLiteral("yarın")},
        {QStringLiteral("yesterday"), QStringLiteral("dün")},
        {QStringLiteral("tonight"), QStringLiteral("bu gece")},
        {QStringLiteral("always"), QStringLiteral("her zaman")},
        {QStringLiteral("often"), QStringLiteral("sık sık")},
        {QStringLiteral("sometimes"), QStringLiteral("bazen")},
        {QStringLiteral("usually"), QStringLiteral("genellikle")},
        {QStringLiteral("already"), QStringLiteral("zaten")},
        {QStringLiteral("just"), QStringLiteral("az önce")},
        {QStringLiteral("still"), QStringLiteral("hâlâ")},
        {QStringLiteral("yet"), QStringLiteral("henüz")},
        {QStringLiteral("again"), QStringLiteral("yine")},
        {QStringLiteral("soon"), QStringLiteral("yakında")},
        {QStringLiteral("later"), QStringLiteral("sonra")},
        {QStringLiteral("then"), QStringLiteral("o zaman")},
        {QStringLiteral("ever"), QStringLiteral("hiç")},
        {QStringLiteral("never"), QStringLiteral("hiç")},
        {QStringLiteral("here"), QStringLiteral("burada")},
        {QStringLiteral("there"), QStringLiteral("orada")},
        {QStringLiteral("home"), QStringLiteral("eve")},
        {QStringLiteral("last night"), QStringLiteral("dün gece")},
        {QStringLiteral("last week"), QStringLiteral("geçen hafta")},
        {QStringLiteral("last month"), QStringLiteral("geçen ay")},
        {QStringLiteral("last year"), QStringLiteral("geçen yıl")},
        {QStringLiteral("next week"), QStringLiteral("gelecek hafta")},
        {QStringLiteral("next month"), QStringLiteral("gelecek ay")},
        {QStringLiteral("next year"), QStringLiteral("gelecek yıl")},
        {QStringLiteral("in the morning"), QStringLiteral("sabahleyin")},
        {QStringLiteral("in the afternoon"), QStringLiteral("öğleden sonra")},
        {QStringLiteral("in the evening"), QStringLiteral("akşamleyin")},
        {QStringLiteral("at night"), QStringLiteral("geceleyin")},
        {QStringLiteral("at home"), QStringLiteral("evde")},
        {QStringLiteral("please"), QStringLiteral("lütfen")},
        {QStringLiteral("very"), QStringLiteral("çok")},
        {QStringLiteral("so"), QStringLiteral("bu kadar")},
        {QStringLiteral("too"), QStringLiteral("çok")},
        {QStringLiteral("really"), QStringLiteral("gerçekten")},
        {QStringLiteral("well"), QStringLiteral("iyi")},
        {QStringLiteral("very well"), QStringLiteral("çok iyi")},
        {QStringLiteral("a lot"), QStringLiteral("çok")},
        {QStringLiteral("like that"), QStringLiteral("öyle")},
        {QStringLiteral("like this"), QStringLiteral("böyle")},
        {QStringLiteral("anywhere"), QStringLiteral("hiçbir yerde")},
        {QStringLiteral("everywhere"), QStringLiteral("her yerde")},
        {QStringLiteral("near here"), QStringLiteral("buralarda")},
        {QStringLiteral("together"), QStringLiteral("birlikte")},
        {QStringLiteral("alone"), QStringLiteral("yalnız")},
    };
    return table;
}

// Prepositions that become a case of their noun, and those that become a postposition
// after it (with the case the postposition governs).
struct Postposition {
    Case nounCase;
    QString after;  // empty: the case alone
    bool genitivePronoun;  // benim için, onun hakkında
    bool possessed;  // masanın altında: the noun in the genitive, the postposition possessed
};

const QHash<QString, Postposition> &prepositions()
{
    static const QHash<QString, Postposition> table = {
        {QStringLiteral("in"), {Case::Locative, QString(), false, false}},
        {QStringLiteral("at"), {Case::Locative, QString(), false, false}},
        {QStringLiteral("on"), {Case::Locative, QString(), false, false}},
        {QStringLiteral("to"), {Case::Dative, QString(), false, false}},
        {QStringLiteral("into"), {Case::Dative, QString(), false, false}},
        {QStringLiteral("onto"), {Case::Dative, QString(), false, false}},
        {QStringLiteral("from"), {Case::Ablative, QString(), false, false}},
        {QStringLiteral("with"), {Case::Instrumental, QString(), false, false}},
        {QStringLiteral("by"), {Case::Instrumental, QString(), false, false}},
        {QStringLiteral("for"), {Case::Nominative, QStringLiteral("için"), true, false}},
        {QStringLiteral("about"), {Case::Nominative, QStringLiteral("hakkında"), true, false}},
        {QStringLiteral("without"), {Case::Nominative, QStringLiteral("olmadan"), false, false}},
        {QStringLiteral("since"), {Case::Ablative, QStringLiteral("beri"), false, false}},
        {QStringLiteral("until"), {Case::Dative, QStringLiteral("kadar"), false, false}},
        {QStringLiteral("till"), {Case::Dative, QStringLiteral("kadar"), false, false}},
        {QStringLiteral("after"), {Case::Ablative, QStringLiteral("sonra"), false, false}},
        {QStringLiteral("before"), {Case::Ablative, QStringLiteral("önce"), false, false}},
        {QStringLiteral("during"), {Case::Nominative, QStringLiteral("boyunca"), false, false}},
        {QStringLiteral("under"), {Case::Genitive, QStringLiteral("altında"), false, true}},
        {QStringLiteral("over"), {Case::Genitive, QStringLiteral("üstünde"), false, true}},
        {QStringLiteral("near"), {Case::Genitive, QStringLiteral("yakınında"), false, true}},
        {QStringLiteral("behind"), {Case::Genitive, QStringLiteral("arkasında"), false, true}},
        {QStringLiteral("beside"), {Case::Genitive, QStringLiteral("yanında"), false, true}},
        {QStringLiteral("between"), {Case::Genitive, QStringLiteral("arasında"), false, true}},
        {QStringLiteral("among"), {Case::Genitive, QStringLiteral("arasında"), false, true}},
        {QStringLiteral("around"), {Case::Genitive, QStringLiteral("etrafında"), false, true}},
        {QStringLiteral("across"), {Case::Genitive, QStringLiteral("karşısında"), false, true}},
        {QStringLiteral("through"), {Case::Genitive, QStringLiteral("içinden"), false, true}},
    };
    return table;
}

// Prepositions of more than one word: the noun in the genitive and a possessed noun of
// place in a case (in front of the hospital → hastanenin önünde).
struct CompoundPreposition {
    QString english;
    QString place;
    Case placeCase;
    bool ownerInGenitive = true;  // hastanenin önünde; but yağmur yüzünden
};

const std::vector<CompoundPreposition> &compoundPrepositions()
{
    static const std::vector<CompoundPreposition> table = {
        {"in front of", "ön", Case::Locative},        {"next to", "yan", Case::Locative},
        {"on top of", "üst", Case::Locative},         {"instead of", "yer", Case::Dative},
        {"because of", "yüz", Case::Ablative, false}, {"in the middle of", "orta", Case::Locative},
        {"at the end of", "son", Case::Locative},     {"close to", "yakın", Case::Locative},
        {"opposite", "karşı", Case::Locative},
    };
    return table;
}

// What separates the items of a meaning.
const QRegularExpression &meaningSeparator()
{
    static const QRegularExpression separator(QStringLiteral("[,;|]"));
    return separator;
}

// The first item of a meaning ("bahçe, bostan" → "bahçe").
QString firstItem(const QString &meaning) { return meaning.section(meaningSeparator(), 0, 0).trimmed(); }

// The words of an English phrase in lower case, for comparing.
QStringList lowerWords(const QStringList &written)
{
    QStringList lower;
    for (const QString &word : written)
        lower << word.toLower();
    return lower;
}

bool isInfinitive(const QString &text)
{
    return text.endsWith(QLatin1String("mak")) || text.endsWith(QLatin1String("mek"));
}

}  // namespace

Lexicon::Lexicon(english::RowsFor rowsFor)
    : m_rowsFor(std::move(rowsFor))
    , m_lookup(m_rowsFor)
{
}

bool isQuantity(const QString &lower) { return quantities().contains(lower); }

bool isIntensifier(const QString &lower) { return intensifiers().contains(lower); }

bool hasFixedTurkish(const QString &english) { return fixedAdverbs().contains(english.toLower()); }

bool startsWithCompoundPreposition(const QString &english)
{
    const QString lower = english.toLower();
    return std::any_of(compoundPrepositions().begin(), compoundPrepositions().end(),
                       [&](const CompoundPreposition &compound) { return lower.startsWith(compound.english + u' '); });
}

QString Lexicon::singularOf(const QString &word) const { return m_lookup.singularOf(word); }

bool Lexicon::hasCapitalisedRow(const QString &written) const
{
    const std::vector<english::WordRow> rows = rowsOf(written);
    return std::any_of(rows.begin(), rows.end(), [&](const english::WordRow &row) { return row.deyim == written; });
}

QString Lexicon::turkishName(const QString &written)
{
    for (const english::WordRow &row : rowsOf(written)) {
        const QString first = firstItem(row.turkce.toString());
        if (row.deyim == written && !first.isEmpty() && first.front().isUpper() && !first.contains(u' ')) {
            choose(written, first, row.tur.toString());
            return first;
        }
    }
    return {};
}

std::vector<english::WordRow> Lexicon::rowsOf(const QString &word) const
{
    std::vector<english::WordRow> rows;
    if (!m_rowsFor || word.isEmpty())
        return rows;
    for (english::WordRow &row : m_rowsFor(word))
        if (row.deyim.compare(word, Qt::CaseInsensitive) == 0 && !row.turkce.toString().trimmed().isEmpty())
            rows.push_back(std::move(row));
    return rows;
}

bool Lexicon::hasClass(const QString &word, const QString &wordClass) const
{
    for (const english::WordRow &row : rowsOf(word))
        if (row.tur.toString() == wordClass)
            return true;
    return false;
}

QStringList Lexicon::meaningItems(const QString &word, const QString &wordClass) const
{
    for (const english::WordRow &row : rowsOf(word))
        if (row.tur.toString() == wordClass)
            return row.turkce.toString().split(QStringLiteral(", "), Qt::SkipEmptyParts);
    return {};
}

void Lexicon::choose(const QString &english, const QString &turkish, const QString &wordClass)
{
    for (const ChosenWord &word : m_chosen)
        if (word.english == english && word.turkish == turkish)
            return;
    m_chosen.push_back({english, turkish, wordClass});
}

QString Lexicon::missing(const QString &english)
{
    choose(english, QStringLiteral("(sözlükte yok)"), QString());
    // A word longer than any English word is shown by its start.
    constexpr qsizetype kLongestShown = 40;
    return QStringLiteral("[%1]").arg(english.size() > kLongestShown ? english.left(kLongestShown) + u'…' : english);
}

QString Lexicon::meaning(const QString &word, const QStringList &classes)
{
    if (const auto preferred = m_preferred.constFind(word); preferred != m_preferred.cend()) {
        choose(word, *preferred, QStringLiteral("isim"));
        return *preferred;
    }
    const std::vector<english::WordRow> rows = rowsOf(word);
    if (rows.empty())
        return {};
    const english::WordRow *chosen = &rows.front();
    for (const QString &wordClass : classes) {
        const auto fit = std::find_if(rows.begin(), rows.end(),
                                      [&](const english::WordRow &row) { return row.tur.toString() == wordClass; });
        if (fit != rows.end()) {
            chosen = &*fit;
            break;
        }
    }
    const QString text = firstItem(chosen->turkce.toString());
    choose(word, text, chosen->tur.toString());
    return text;
}

QString Lexicon::verbMeaning(const QString &base, bool hasObject)
{
    for (const english::WordRow &row : rowsOf(base)) {
        if (row.tur.toString() != QLatin1String("fiil"))
            continue;
        // The first item that is an infinitive: "oynamak, çalmak" → oynamak.
        QStringList infinitives;
        for (const QString &item : row.turkce.toString().split(meaningSeparator()))
            if (isInfinitive(item.trimmed()))
                infinitives << item.trimmed();
        if (infinitives.isEmpty())
            continue;
        QString chosen = infinitives.front();
        if (hasObject && chosen.contains(u' '))
            for (const QString &single : infinitives)
                if (!single.contains(u' ')) {
                    chosen = single;
                    break;
                }
        choose(base, chosen, row.tur.toString());
        return chosen;
    }
    return {};
}

namespace {

// "Ahmet and Zeynep", "you and I": each part, then "ve"; the verb agrees in the plural.
NounPhrase coordinatedPhrase(const QStringList &original, qsizetype joined, Case grammaticalCase, bool asObject,
                             Lexicon &lexicon, std::optional<Person> possessor)
{
    // Each part as typed: a name keeps its capital.
    const NounPhrase first =
        nounPhrase(original.mid(0, joined).join(u' '), Case::Nominative, false, lexicon, possessor);
    const NounPhrase second =
        nounPhrase(original.mid(joined + 1).join(u' '), grammaticalCase, asObject, lexicon, possessor);
    const bool firstPerson = first.person == Person::FirstSingular || second.person == Person::FirstSingular;
    const bool secondPerson = first.person == Person::SecondSingular || second.person == Person::SecondSingular;
    NounPhrase phrase;
    phrase.text = first.text + QStringLiteral(" ve ") + second.text;
    phrase.person = firstPerson ? Person::FirstPlural : secondPerson ? Person::SecondPlural : Person::ThirdPlural;
    phrase.definite = true;
    return phrase;
}

// The meaning of a noun phrase's head: a plural through its singular, a name or a number
// as written, a word the dictionary lacks in brackets.
struct HeadMeaning {
    QString meaning;
    bool plural = false;
    bool proper = false;  // keeps its capital and takes its endings after an apostrophe
    bool missing = false;  // the dictionary lacks it: no name, so not definite by itself
};

HeadMeaning headMeaning(const QString &head, const QString &written, Lexicon &lexicon)
{
    HeadMeaning result;
    // A capitalised word is a name, kept as typed (Tom, Mary, John), unless the dictionary
    // gives it a Turkish name of one word (London: Londra, Turkey: Türkiye).
    // (A word in capitals only, TV or DVD, is read as a word.)
    if (!written.isEmpty() && written.front().isUpper() && written != written.toUpper() &&
        !english::inList(english::WordList::Weekday, head)) {
        const QString name = lexicon.turkishName(written);
        result.meaning = name.isEmpty() ? written : name;
        result.proper = true;
        if (name.isEmpty())
            lexicon.choose(written, written, QStringLiteral("özel isim"));
        return result;
    }
    // A plural is read through its singular, even where the dictionary has a row for the
    // plural itself (children: çocuklar, years: yıllar), so that it is counted and inflected
    // as one: "iki yıldır", not "iki yıllardır".
    const QString singular = singularOf(head, lexicon);
    if (!singular.isEmpty()) {
        result.meaning = lexicon.meaning(singular, {QStringLiteral("isim")});
        result.plural = !result.meaning.isEmpty();
    }
    if (result.meaning.isEmpty() && lexicon.hasClass(head, QStringLiteral("isim")))
        result.meaning = lexicon.meaning(head, {QStringLiteral("isim")});
    // A name the dictionary gives in Turkish (London: Londra) keeps its capital and its apostrophe.
    result.proper = !result.meaning.isEmpty() && result.meaning.front().isUpper();
    if (result.meaning.isEmpty() && (written.front().isDigit() || written.front().isUpper())) {
        result.meaning = written;  // 2010'dan, 5'te; a name: Ahmet, Zeynep, Karabaş
        result.proper = true;
    }
    if (result.meaning.isEmpty())
        result.meaning =
            lexicon.meaning(head, {QStringLiteral("isim"), QStringLiteral("zamir"), QStringLiteral("sıfat")});
    if (result.meaning.isEmpty()) {
        result.meaning = lexicon.missing(written);
        result.proper = true;  // an unknown word takes its endings after an apostrophe
        result.missing = true;
    }
    return result;
}

}  // namespace

NounPhrase nounPhrase(const QString &english, Case grammaticalCase, bool asObject, Lexicon &lexicon,
                      std::optional<Person> possessor)
{
    NounPhrase phrase;
    const QStringList original = english::sentenceWords(english);
    const QStringList words = lowerWords(original);
    if (words.isEmpty())
        return phrase;
    if (const qsizetype joined = words.indexOf(QStringLiteral("and")); joined > 0 && joined + 1 < words.size())
        return coordinatedPhrase(original, joined, grammaticalCase, asObject, lexicon, possessor);
    if (const std::optional<Person> person = pronounPerson(words[0]); words.size() == 1 && person) {
        phrase.person = *person;
        phrase.text = pronoun(phrase.person, asObject ? Case::Accusative : grammaticalCase);
        phrase.definite = true;
        return phrase;
    }
    if (const auto indefinite = indefinitePronouns().constFind(words.join(u' '));
        indefinite != indefinitePronouns().cend()) {
        // everyone → herkes, something → bir şey, nobody → kimse; an object "bir şey" and
        // "biri" stand bare (bir şey getir), "herkes" and "her şey" take the accusative.
        const bool bareObject = indefinite->startsWith(QStringLiteral("bir")) ||
            indefinite->startsWith(QStringLiteral("hiç")) || *indefinite == QStringLiteral("kimse");
        const Case objectCase = bareObject ? Case::Nominative : Case::Accusative;
        phrase.text = inflect(*indefinite, {asObject ? objectCase : grammaticalCase, false, {}, false});
        phrase.definite = !bareObject;
        lexicon.choose(words.join(u' '), *indefinite, QStringLiteral("zamir"));
        return phrase;
    }
    // "the teacher's question": öğretmenin sorusu; "Mehmet's teeth": Mehmet'in dişleri.
    for (qsizetype k = 0; k + 1 < original.size(); ++k)
        if (original[k].endsWith(QLatin1String("'s")) || original[k].endsWith(QStringLiteral("’s")) ||
            original[k].endsWith(QLatin1String("s'"))) {
            QStringList owner = original.mid(0, k + 1);
            owner.back().chop(original[k].endsWith(QLatin1String("s'")) ? 1 : 2);  // the neighbours' dog
            const NounPhrase ownerPhrase = nounPhrase(owner.join(u' '), Case::Genitive, false, lexicon);
            NounPhrase owned =
                nounPhrase(original.mid(k + 1).join(u' '), grammaticalCase, asObject, lexicon, Person::ThirdSingular);
            owned.text = ownerPhrase.text + u' ' + owned.text;
            owned.definite = true;
            return owned;
        }
    // "a cup of tea": bir fincan çay; "a lot of traffic": çok trafik.
    if (const qsizetype of = words.indexOf(QStringLiteral("of")); of > 0 && of + 1 < words.size()) {
        const QString measure = words.mid(0, of).join(u' ');
        const QString quantity = quantities().value(measure);
        if (!quantity.isEmpty()) {
            // What is counted stands bare and singular: bir kilo domates.
            const QString what = original.mid(of + 1).join(u' ');
            const NounPhrase counted =
                nounPhrase(what, asObject ? Case::Nominative : grammaticalCase, !what.contains(u' '), lexicon);
            lexicon.choose(measure, quantity, QStringLiteral("sıfat"));
            return {quantity + u' ' + counted.text, counted.person, false, true};
        }
    }

    qsizetype next = 0;
    Determiner determiner{QString(), false, false, false, -1};
    if (words.size() > 2 && words[0] == QLatin1String("too") &&
        (words[1] == QLatin1String("much") || words[1] == QLatin1String("many"))) {
        determiner = {QStringLiteral("çok fazla"), false, false, true, -1};  // too much sugar
        next = 2;
    } else if (const auto found = determiners().constFind(words[0]); found != determiners().constEnd()) {
        determiner = *found;
        ++next;
    } else if (const QString number = turkishNumber(words[0]); !number.isEmpty() && words.size() > 1) {
        determiner = {number, false, false, true, -1};  // twenty-five students: yirmi beş öğrenci
        ++next;
    }
    QStringList turkish;
    if (!determiner.turkish.isEmpty())
        turkish << determiner.turkish;
    // A noun before the head that is no adjective makes a compound with it: taxi driver →
    // taksi şoförü, bus ticket → otobüs bileti.
    QString modifierNoun;
    for (; next + 1 < words.size(); ++next) {
        const bool noun = !lexicon.hasClass(words[next], QStringLiteral("sıfat")) &&
            lexicon.hasClass(words[next], QStringLiteral("isim")) && next + 2 == words.size();
        if (noun) {
            modifierNoun = turkishLower(lexicon.meaning(words[next], {QStringLiteral("isim")}));
            continue;
        }
        if (const auto intensifier = intensifiers().constFind(words[next]); intensifier != intensifiers().cend()) {
            turkish << *intensifier;  // very tired → çok yorgun
            continue;
        }
        const QString adjective = lexicon.meaning(words[next], {QStringLiteral("sıfat")});
        turkish << (adjective.isEmpty() ? lexicon.missing(original[next]) : adjective);
    }
    if (next >= words.size())
        return {turkish.join(u' '), Person::ThirdSingular, determiner.definite};

    HeadMeaning head = headMeaning(words[next], next < original.size() ? original[next] : words[next], lexicon);
    phrase.bare = next == 0 && (!head.proper || head.missing);
    phrase.definite =
        determiner.definite || determiner.possessor >= 0 || (head.proper && !head.missing) || possessor.has_value();
    const bool countedByNumber = determiner.numeral || (asObject && phrase.bare && !phrase.definite);
    NounForm form;
    form.plural = head.plural && !countedByNumber;
    form.proper = head.proper;
    if (determiner.possessor >= 0)
        form.possessor = Person(determiner.possessor);
    else if (possessor)
        form.possessor = *possessor;
    // "some books": birkaç kitap; "some water": biraz su.
    if (words[0] == QLatin1String("some") && head.plural && !turkish.isEmpty())
        turkish.front() = QStringLiteral("birkaç");
    form.grammaticalCase = asObject ? (phrase.definite ? Case::Accusative : Case::Nominative) : grammaticalCase;
    if (!modifierNoun.isEmpty() && !head.proper) {
        // The head takes the compound's possessive (with its plural): otobüs biletleri.
        head.meaning = modifierNoun + u' ' +
            inflect(turkishLower(head.meaning), {Case::Nominative, form.plural, Person::ThirdSingular, false});
        form.plural = false;
    }
    if (determiner.indefiniteArticle)
        turkish << QStringLiteral("bir");
    turkish << inflect(head.proper ? head.meaning : turkishLower(head.meaning), form);
    phrase.text = turkish.join(u' ');
    phrase.person = head.plural ? Person::ThirdPlural : Person::ThirdSingular;
    return phrase;
}

QString adverbial(const QString &english, bool durationAsSince, Lexicon &lexicon)
{
    const QStringList written = english::sentenceWords(english);
    const QStringList words = lowerWords(written);
    if (words.isEmpty())
        return {};
    const QString joined = words.join(u' ');
    if (const auto fixed = fixedAdverbs().constFind(joined); fixed != fixedAdverbs().constEnd()) {
        lexicon.choose(joined, *fixed, QStringLiteral("zarf"));
        return *fixed;
    }
    // "waiting long" with a perfect tense: uzun zamandır.
    if (joined == QLatin1String("long") && durationAsSince) {
        lexicon.choose(joined, QStringLiteral("uzun zamandır"), QStringLiteral("zarf"));
        return QStringLiteral("uzun zamandır");
    }
    // "five o'clock", "at 5 o'clock" → saat beşte; "two days ago" → iki gün önce.
    if (words.back() == QLatin1String("ago") && words.size() > 1)
        return nounPhrase(words.mid(0, words.size() - 1).join(u' '), Case::Nominative, false, lexicon).text +
            QStringLiteral(" önce");
    if (words.size() >= 2 && (words[0] == QLatin1String("every") || words[0] == QLatin1String("each")))
        return nounPhrase(joined, Case::Nominative, false, lexicon).text;

    // "in front of the hospital": hastanenin önünde; "next to me": benim yanımda.
    for (const CompoundPreposition &compound : compoundPrepositions()) {
        const QStringList lead = compound.english.split(u' ');
        if (words.size() <= lead.size() || words.mid(0, lead.size()) != lead)
            continue;
        const QStringList restWords = words.mid(lead.size());
        // A pronoun owns the place: benim yanımda; a noun in the genitive: okulun yanında.
        const std::optional<Person> owner =
            restWords.size() == 1 ? pronounPerson(restWords[0]) : std::optional<Person>();
        const QString place =
            inflect(compound.place, {compound.placeCase, false, owner ? *owner : Person::ThirdSingular, false});
        const QString noun = owner
            ? pronoun(*owner, Case::Genitive)
            : nounPhrase(written.mid(lead.size()).join(u' '),
                         compound.ownerInGenitive ? Case::Genitive : Case::Nominative, false, lexicon)
                  .text;
        return noun + u' ' + place;
    }
    const QString preposition = words[0];
    if (const auto found = prepositions().constFind(preposition); found != prepositions().constEnd()) {
        const QString rest = written.mid(1).join(u' ');
        if (rest.isEmpty())
            return {};
        // "for two years" with a perfect tense: iki yıldır.
        if (preposition == QLatin1String("for") && durationAsSince) {
            const QString duration = nounPhrase(rest, Case::Nominative, false, lexicon).text;
            return duration + nounSuffix(duration, QStringLiteral("DIr"));
        }
        const bool pronounObject = words.size() == 2 && pronounPerson(words[1]).has_value();
        Case nounCase = found->nounCase;
        if (pronounObject && found->genitivePronoun)
            nounCase = Case::Genitive;
        const QString noun = nounPhrase(rest, nounCase, false, lexicon).text;
        return found->after.isEmpty() ? noun : noun + u' ' + found->after;
    }
    // A single adverb: its dictionary meaning as an adverb, else as a noun or adjective.
    if (words.size() == 1) {
        const QString meaning =
            lexicon.meaning(words[0], {QStringLiteral("zarf"), QStringLiteral("isim"), QStringLiteral("sıfat")});
        return meaning.isEmpty() ? lexicon.missing(written[0]) : turkishLower(meaning);
    }
    return nounPhrase(english, Case::Nominative, false, lexicon).text;
}

QString questionWord(const QString &english, bool motionVerb, bool asObject)
{
    static const QHash<QString, QString> table = {
        {QStringLiteral("what"), QStringLiteral("ne")},
        {QStringLiteral("when"), QStringLiteral("ne zaman")},
        {QStringLiteral("why"), QStringLiteral("neden")},
        {QStringLiteral("how"), QStringLiteral("nasıl")},
        {QStringLiteral("which"), QStringLiteral("hangi")},
        {QStringLiteral("whose"), QStringLiteral("kimin")},
        {QStringLiteral("whom"), QStringLiteral("kimi")},
        {QStringLiteral("how many"), QStringLiteral("kaç")},
        {QStringLiteral("how much"), QStringLiteral("ne kadar")},
        {QStringLiteral("how often"), QStringLiteral("ne sıklıkla")},
        {QStringLiteral("how long"), QStringLiteral("ne kadar zamandır")},
        {QStringLiteral("how old"), QStringLiteral("kaç yaşında")},
    };
    if (english == QLatin1String("where"))
        return motionVerb ? QStringLiteral("nereye") : QStringLiteral("nerede");
    if (english == QLatin1String("who"))
        return asObject ? QStringLiteral("kimi") : QStringLiteral("kim");
    return table.value(english, QStringLiteral("[%1]").arg(english));
}

QString capitalised(const QString &text)
{
    if (text.isEmpty())
        return text;
    return QLocale(QLocale::Turkish).toUpper(text.left(1)) + text.mid(1);
}

}  // namespace turkish
