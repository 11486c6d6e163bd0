// Dictionary classes of words and the English forms built on them.
#include "wordlookup.h"

#include "englishwords.h"
#include "irregularverbs.h"
#include "verbforms.h"

namespace english {

namespace {

// A label outside the table gives zero, so it adds no bit to an entry's mask, and a word whose
// rows all carry such labels still counts as not known.
DictionaryClass classOf(const QString &tur)
{
    static const QHash<QString, DictionaryClass> classes = {
        {QStringLiteral("isim"), DictionaryClass::Noun},
        {QStringLiteral("fiil"), DictionaryClass::Verb},
        {QStringLiteral("sıfat"), DictionaryClass::Adjective},
        {QStringLiteral("zarf"), DictionaryClass::Adverb},
        {QStringLiteral("zamir"), DictionaryClass::Pronoun},
        {QStringLiteral("edat"), DictionaryClass::Preposition},
        {QStringLiteral("bağlaç"), DictionaryClass::Conjunction},
        {QStringLiteral("ünlem"), DictionaryClass::Interjection},
    };
    return classes.value(tur, DictionaryClass(0));
}

// Stems of a regular -s, -es, -ies or -ves plural, most likely first.
QStringList pluralStems(const QString &lower)
{
    // The list is only candidates: callers try them in order and keep the first that the
    // dictionary confirms, so a non-word among them does no harm, but their order matters.
    QStringList stems;
    if (lower.size() < 3 || !lower.endsWith(u's') || lower.endsWith(QLatin1String("ss")) ||
        lower.endsWith(QLatin1String("us")) || lower.endsWith(QLatin1String("is")))
        return stems;
    // The length test leaves "ties" to the plain -s rule at the end, which gives "tie" instead of
    // "ty".
    if (lower.endsWith(QLatin1String("ies")) && lower.size() > 4)
        stems << lower.chopped(3) + u'y';  // cities
    if (lower.endsWith(QLatin1String("ves")))
        stems << lower.chopped(3) + u'f' << lower.chopped(3) + QStringLiteral("fe");  // leaves, knives
    // -es after s, x, z, ch, sh or o (boxes, potatoes); otherwise the e is the word's (games, not gam).
    const QString beforeEs = lower.chopped(2);
    const bool esEnding = lower.endsWith(QLatin1String("es")) &&
        (beforeEs.endsWith(u's') || beforeEs.endsWith(u'x') || beforeEs.endsWith(u'z') ||
         beforeEs.endsWith(QLatin1String("ch")) || beforeEs.endsWith(QLatin1String("sh")) || beforeEs.endsWith(u'o'));
    if (esEnding)
        stems << beforeEs;
    // Added even after the -es rule has matched: "boxes" yields "box" and then "boxe".
    stems << lower.chopped(1);  // books, boys, games
    return stems;
}

// Bases a regular ending may have come from: played → play, stopped → stop, loved → love.
QStringList regularStems(const QString &lower, const char *ending)
{
    QStringList stems;
    const QLatin1String suffix(ending);
    // At least two letters must remain before the ending, so "red" and "sing" give no stems while
    // "going" gives "go".
    if (!lower.endsWith(suffix) || lower.size() <= suffix.size() + 1)
        return stems;
    const QString stem = lower.chopped(suffix.size());
    if (suffix == QLatin1String("ed") && stem.endsWith(u'i'))
        stems << stem.chopped(1) + u'y';  // studied
    if (suffix == QLatin1String("ing") && stem.endsWith(u'y'))
        stems << stem.chopped(1) + QStringLiteral("ie");  // lying
    // The undoubled stem goes in ahead of the full one: "stopped" gives "stop", then "stopp" and
    // "stoppe". A verb that really ends in a double letter, such as "fall", is still reached
    // because the full stem follows.
    if (stem.size() >= 3 && stem.back() == stem[stem.size() - 2])
        stems << stem.chopped(1);  // stopped, running
    if (stem.endsWith(QLatin1String("ck")))
        stems << stem.chopped(1);  // panicked
    stems << stem << stem + u'e';
    return stems;
}

}  // namespace

WordLookup::WordLookup(const RowsFor &rowsFor)
    : m_rowsFor(rowsFor)
{
}

// Fills the cache on first request, which is why m_entries is mutable. A word without rows is
// stored too, as an empty entry, so the dictionary is not asked again. The reference points into
// the hash, and a later lookup may insert and move its contents; read what you need from it before
// asking for another word.
const WordLookup::Entry &WordLookup::entry(const QString &lower) const
{
    const auto found = m_entries.constFind(lower);
    if (found != m_entries.cend())
        return *found;
    Entry entry;
    if (m_rowsFor && !lower.isEmpty()) {
        for (const WordRow &row : m_rowsFor(lower)) {
            // Only rows whose deyim is the word itself, in whatever case, may add to its classes.
            if (row.deyim.compare(lower, Qt::CaseInsensitive) != 0)
                continue;
            const DictionaryClass wordClass = classOf(row.tur.toString());
            // Classes accumulate as bits: a word with a noun row and a verb row ends at 1 | 2 = 3,
            // and is() then answers true for both.
            entry.classes |= unsigned(wordClass);
            // The first adverb row with a non-empty genis sets the kind and later rows cannot
            // replace it. The emptiness test must come before front(), which needs at least one
            // character.
            if (wordClass == DictionaryClass::Adverb && entry.adverbKind.isNull() && !row.genis.toString().isEmpty())
                entry.adverbKind = row.genis.toString().front();
        }
    }
    return *m_entries.insert(lower, entry);
}

bool WordLookup::is(const QString &lower, DictionaryClass wordClass) const
{
    return entry(lower).classes & unsigned(wordClass);
}

QString WordLookup::singularOf(const QString &lower) const
{
    const QString irregular = irregularSingular(lower);
    // An irregular singular is returned without asking the dictionary, whereas a regular stem must
    // be a noun there. A word that is its own singular is not reported here and goes on to the
    // regular stems.
    if (!irregular.isEmpty() && irregular != lower)
        return irregular;
    for (const QString &stem : pluralStems(lower))
        if (is(stem, DictionaryClass::Noun))
            return stem;
    return {};
}

QString WordLookup::pluralOf(const QString &lower)
{
    const QString irregular = irregularPlural(lower);
    if (!irregular.isEmpty())
        return irregular;
    // The size test protects the index of the letter before the y. "city" has a consonant there
    // and becomes "cities"; "boy" has a vowel and falls through to the plain -s.
    if (lower.endsWith(u'y') && lower.size() > 1 && !QStringLiteral("aeiou").contains(lower[lower.size() - 2]))
        return lower.chopped(1) + QStringLiteral("ies");
    for (const char *ending : {"s", "x", "z", "ch", "sh"})
        if (lower.endsWith(QLatin1String(ending)))
            return lower + QStringLiteral("es");
    return lower + u's';
}

// The first match wins, so order matters: fixed forms of be, have and do, then the irregular
// tables, then regular endings confirmed by the dictionary, and bare endings only when there is no
// dictionary.
WordLookup::VerbForm WordLookup::verbForm(const QString &lower) const
{
    if (lower == QLatin1String("is") || lower == QLatin1String("am") || lower == QLatin1String("are"))
        return {QStringLiteral("be"), lower == QLatin1String("is") ? Form::ThirdSingular : Form::Base};
    if (lower == QLatin1String("was") || lower == QLatin1String("were"))
        return {QStringLiteral("be"), Form::Past};
    if (lower == QLatin1String("been"))
        return {QStringLiteral("be"), Form::Participle};
    if (lower == QLatin1String("being"))
        return {QStringLiteral("be"), Form::Ing};
    // The first two letters are shared with the base: "ha" + "ve" makes "have", and "do" needs
    // nothing added.
    if (lower == QLatin1String("has") || lower == QLatin1String("does"))
        return {lower.left(2) + (lower == QLatin1String("has") ? QStringLiteral("ve") : QString()),
                Form::ThirdSingular};
    const bool verbRow = is(lower, DictionaryClass::Verb);
    std::optional<QString> pastBase = IrregularVerbTables::BaseOfPast(lower);
    std::optional<QString> participleBase = IrregularVerbTables::BaseOf(lower);
    // The verb table lists "sent" as a base of its own too; read as a verb it is send's.
    if (!verbRow && pastBase == lower)
        for (const IrregularVerb &verb : kIrregularVerbs)
            if (QLatin1String(verb.past) == lower && QLatin1String(verb.base) != lower) {
                // Setting both bases to the same verb makes the comparison further down answer
                // PastOrParticiple for "sent".
                pastBase = participleBase = QString::fromLatin1(verb.base);
                break;
            }
    // Prefixes are tried only when neither the dictionary nor the tables know the word as a verb,
    // so a listed verb is never split.
    if (!verbRow && !pastBase && !participleBase) {
        if (const QString base = prefixedIrregularBase(lower, Form::Past); !base.isEmpty())
            pastBase = base;
        if (const QString base = prefixedIrregularBase(lower, Form::Participle); !base.isEmpty())
            participleBase = base;
    }
    // Returning before the endings are examined keeps a listed verb such as "need" or "bring" from
    // being cut as if it had -ed or -ing.
    if (verbRow && !pastBase && !participleBase)
        return {lower, Form::Base};
    if (pastBase || participleBase) {
        // When both tables agree, the form is ambiguous: "made" gives make as PastOrParticiple.
        // "read" is its own base, so it counts as Base.
        if (pastBase && participleBase && *pastBase == *participleBase)
            return {*pastBase, *pastBase == lower ? Form::Base : Form::PastOrParticiple};  // read, made
        if (participleBase && *participleBase == lower)
            return {lower, Form::Base};  // come, run
        // If the tables name different bases, the past reading is preferred to the participle.
        if (pastBase)
            return {*pastBase, Form::Past};
        return {*participleBase, Form::Participle};
    }
    // "be" is accepted even without a verb row, so "beeing", whose doubled e is reduced first,
    // still reads as be.
    for (const QString &stem : regularStems(lower, "ing"))
        if (is(stem, DictionaryClass::Verb) || stem == QLatin1String("be"))
            return {stem, Form::Ing};
    // Verbs with an irregular past are refused here, so "goed" is not accepted as a form of go and
    // remains for regularisedIrregular.
    for (const QString &stem : regularStems(lower, "ed"))
        if (is(stem, DictionaryClass::Verb) && !IrregularVerbTables::PastOf(stem))
            return {stem, Form::PastOrParticiple};
    // The -s form is built again from the stem and must equal the word, so a stem whose proper
    // form is spelt differently is refused.
    for (const QString &stem : pluralStems(lower))
        if (is(stem, DictionaryClass::Verb) && thirdPersonSingular(stem) == lower)
            return {stem, Form::ThirdSingular};
    if (verbRow)
        return {lower, Form::Base};
    // Without a dictionary the endings alone tell.
    if (!hasDictionary() && lower.size() > 4 && lower.endsWith(QLatin1String("ing")))
        return {regularStems(lower, "ing").value(0), Form::Ing};
    // The length limits here match those in regularStems, so a first stem exists. It is taken
    // unconfirmed: "stopped" gives "stop".
    if (!hasDictionary() && lower.size() > 3 && lower.endsWith(QLatin1String("ed")))
        return {regularStems(lower, "ed").value(0), Form::PastOrParticiple};
    return {};
}

// Removes a prefix, finds the base of the rest and puts the prefix back: "mischose" → "chose" →
// "choose" → "mischoose". Without a dictionary it finds nothing.
QString WordLookup::prefixedIrregularBase(const QString &lower, Form form) const
{
    for (const char *prefix : kIrregularPrefixes) {
        const QLatin1String start(prefix);
        if (!lower.startsWith(start) || lower.size() < start.size() + 2)
            continue;
        const QString rest = lower.mid(start.size());
        const std::optional<QString> base =
            form == Form::Past ? IrregularVerbTables::BaseOfPast(rest) : IrregularVerbTables::BaseOf(rest);
        if (!base)
            continue;
        const QString verb = start + *base;
        const std::optional<QString> back =
            form == Form::Past ? IrregularVerbTables::PastOf(verb) : IrregularVerbTables::ParticipleOf(verb);
        // The rebuilt verb must be in the dictionary and its own form must lead back to the word;
        // otherwise a chance match of opening letters would pass. A failure moves on to the next
        // prefix.
        if (is(verb, DictionaryClass::Verb) && back == lower)
            return verb;
    }
    return {};
}

WordLookup::VerbForm WordLookup::regularisedIrregular(const QString &lower) const
{
    if (lower.endsWith(QLatin1String("ed"))) {
        for (const QString &stem : regularStems(lower, "ed")) {
            // A regular past of an irregular verb: goed, buyed, teached, runned.
            if (const std::optional<QString> past = IrregularVerbTables::PastOf(stem); past && *past != lower &&
                regularEdForm(stem) == lower && !IrregularVerbTables::BaseOf(lower) &&
                !IrregularVerbTables::BaseOfPast(lower))
                return {stem, Form::PastOrParticiple};
            // An irregular form given -ed again: wented, beened, taughted.
            if (const std::optional<QString> base = IrregularVerbTables::BaseOfPast(stem); base && *base != stem)
                return {*base, Form::Past};
            // Reached when the stem is no past of another verb: "beened" leaves "been", a
            // participle of be. "taughted" has already been returned as Past. Stems that are their
            // own base, such as "come", are skipped.
            if (const std::optional<QString> base = IrregularVerbTables::BaseOf(stem); base && *base != stem)
                return {*base, Form::Participle};
        }
    }
    return {};
}

QString WordLookup::regularisedPlural(const QString &lower)
{
    if (!lower.endsWith(u's'))
        return {};
    // Both cuts are tried because the learner may have added -s or -es.
    for (const QString &stem : {lower.chopped(1), lower.chopped(2)}) {
        const QString plural = irregularPlural(stem);
        // Comparing with the word itself keeps a correct plural from being offered as its own
        // correction.
        if (!plural.isEmpty() && plural != stem && plural != lower)
            return plural;  // childs, mans, foots, childrens
        if (!irregularSingular(stem).isEmpty() && irregularSingular(stem) != stem)
            return stem;  // childrens, peoples → people is kept: a people is a nation
    }
    return {};
}

QString WordLookup::adjectiveWithVerbEnding(const QString &lower) const
{
    // A word with any dictionary class of its own is left alone, whatever its ending looks like.
    if (known(lower))
        return {};
    QStringList stems = pluralStems(lower);
    stems << regularStems(lower, "ed");
    // An adjective that is also a verb is passed over, since its -s or -ed form can be a proper
    // verb form: "cleans" from clean.
    for (const QString &stem : stems)
        if (is(stem, DictionaryClass::Adjective) && !is(stem, DictionaryClass::Verb))
            return stem;
    return {};
}

bool WordLookup::isParticiple(const QString &lower) const
{
    // The table is asked first because verbForm reports "come" and "read" as Base, which would
    // hide that they are participles too. The call below adds regular -ed forms and prefixed ones.
    if (IrregularVerbTables::BaseOf(lower))
        return true;
    const VerbForm form = verbForm(lower);
    return form.form == Form::PastOrParticiple || form.form == Form::Participle;
}

}  // namespace english
