// The spelling rules of -ing and -ed, the irregular tables, phrasal verbs and letter case.
#include "verbforms.h"

#include "irregularverbs.h"

#include <QSet>

namespace english {

namespace {

// Verbs of more than one syllable whose stress falls on the last: they double a final
// consonant like one-syllable verbs do (begin → beginning, but open → opening). Those
// ending in l double anyway in British spelling and are not listed.
const QSet<QString> &stressedOnTheLastSyllable()
{
    static const QSet<QString> verbs = {
        "abet",      "abhor",       "abut",     "acquit",    "admit",    "allot",     "aver",         "babysit",
        "bayonet",   "bedim",       "befit",    "befog",     "beget",    "begin",     "benefit",      "beset",
        "bestir",    "bootleg",     "carburet", "combat",    "confab",   "commit",    "concur",       "confer",
        "coquet",    "counterplot", "crosscut", "curvet",    "debar",    "debug",     "defer",        "degas",
        "demur",     "deter",       "diagram",  "disbar",    "disinter", "eavesdrop", "embed",        "emit",
        "entrap",    "equip",       "forbid",   "forerun",   "forget",   "format",    "handicap",     "hobnob",
        "hocus",     "horsewhip",   "humbug",   "incur",     "imbed",    "infer",     "inset",        "inspan",
        "inter",     "intermit",    "japan",    "jitterbug", "kidnap",   "manumit",   "nonplus",      "occur",
        "offset",    "omit",        "outbid",   "outfit",    "outrun",   "outstrip",  "outwit",       "overbid",
        "overlap",   "overrun",     "overstep", "overtop",   "permit",   "pettifog",  "prefer",       "pretermit",
        "program",   "readmit",     "rebut",    "recap",     "recommit", "recur",     "refer",        "refit",
        "regret",    "remit",       "rerun",    "retrofit",  "reset",    "revet",     "ricochet",     "sandbag",
        "shikar",    "sideslip",    "sidestep", "sublet",    "submit",   "tittup",    "transfer",     "transmit",
        "transship", "trepan",      "unbar",    "uncap",     "unclip",   "unclog",    "underbid",     "undercut",
        "underpin",  "unfit",       "unman",    "unpin",     "unplug",   "unrig",     "unrip",        "unship",
        "unsnap",    "unstep",      "unstop",   "unwrap",    "unzip",    "upset",     "weatherstrip", "wigwag",
        "worship",   "zigzag",
    };
    return verbs;
}

bool isVowel(const QString &word, qsizetype i)
{
    const QChar c = word[i];
    if (c == u'u' && i > 0 && word[i - 1] == u'q')
        return false;  // the u of qu belongs to the consonant: quit, equip
    if (c == u'y')
        return i > 0 && !isVowel(word, i - 1);  // cry, but not yes
    return QStringView(u"aeiou").contains(c);
}

int vowelGroups(const QString &word)
{
    int groups = 0;
    for (qsizetype i = 0; i < word.size(); ++i)
        if (isVowel(word, i) && (i == 0 || !isVowel(word, i - 1)))
            ++groups;
    return groups;
}

// A single final consonant (not w, x or y) after a single vowel letter: stop, travel, quit.
bool endsInConsonantVowelConsonant(const QString &word)
{
    const qsizetype n = word.size();
    if (n < 2 || !word[n - 1].isLetter() || isVowel(word, n - 1) || QStringView(u"wxy").contains(word[n - 1]))
        return false;
    return isVowel(word, n - 2) && (n < 3 || !isVowel(word, n - 3));
}

// British spelling doubles a final l after one vowel letter, and after the u or i of two
// sounded vowels (fuel → fuelling, dial → dialling), but not after ea, ee, oi (reveal).
bool doublesFinalL(const QString &word)
{
    if (!word.endsWith(u'l') || word.size() < 3)
        return false;
    if (endsInConsonantVowelConsonant(word))
        return true;
    const QStringView pair = QStringView(word).sliced(word.size() - 3, 2);
    return pair == u"ue" || pair == u"ua" || pair == u"ia";
}

bool doublesFinalConsonant(const QString &word)
{
    if (doublesFinalL(word))
        return true;
    // One syllable, or a stressed last syllable.
    return endsInConsonantVowelConsonant(word) &&
        (vowelGroups(word) == 1 || stressedOnTheLastSyllable().contains(word));
}

bool endsInVowelAndC(const QString &word)
{
    return word.size() >= 2 && word.endsWith(u'c') && isVowel(word, word.size() - 2);
}

enum class LetterCase { Lower, Capitalised, Upper };

LetterCase letterCaseOf(const QString &word)
{
    if (word.size() > 1 && word == word.toUpper() && word != word.toLower())
        return LetterCase::Upper;
    return !word.isEmpty() && word[0].isUpper() ? LetterCase::Capitalised : LetterCase::Lower;
}

QString withLetterCase(const QString &word, LetterCase letterCase)
{
    switch (letterCase) {
    case LetterCase::Upper: return word.toUpper();
    case LetterCase::Capitalised: return word.isEmpty() ? word : word[0].toUpper() + word.mid(1);
    case LetterCase::Lower: return word;
    }
    return word;
}

}  // namespace

QString regularIngForm(const QString &word)
{
    if (word.isEmpty())
        return word;
    if (word.endsWith(QLatin1String("ie")))
        return word.chopped(2) + QStringLiteral("ying");  // lie → lying
    if (word.endsWith(u'e') && word.size() > 1) {
        // A silent e goes (make → making), but not after e, o or y, nor in be.
        if (word == QLatin1String("be") || word.endsWith(QLatin1String("ee")) || word.endsWith(QLatin1String("oe")) ||
            word.endsWith(QLatin1String("ye")))
            return word + QStringLiteral("ing");
        return word.chopped(1) + QStringLiteral("ing");
    }
    if (endsInVowelAndC(word))
        return word + QStringLiteral("king");  // panic → panicking
    if (doublesFinalConsonant(word))
        return word + word.back() + QStringLiteral("ing");
    return word + QStringLiteral("ing");
}

QString regularEdForm(const QString &word)
{
    if (word.isEmpty())
        return word;
    if (word.endsWith(u'e'))
        return word + u'd';  // love → loved, agree → agreed, die → died
    const qsizetype n = word.size();
    if (word.endsWith(u'y') && n >= 2 && !isVowel(word, n - 2) && word[n - 2] != u'y')
        return word.chopped(1) + QStringLiteral("ied");  // study → studied; play → played
    if (endsInVowelAndC(word))
        return word + QStringLiteral("ked");  // panic → panicked
    if (doublesFinalConsonant(word))
        return word + word.back() + QStringLiteral("ed");
    return word + QStringLiteral("ed");
}

QString verbForm(const QString &entry, VerbForm form)
{
    if (form == VerbForm::Base || entry.isEmpty())
        return entry;
    const qsizetype space = entry.indexOf(u' ');
    const QString first = space < 0 ? entry : entry.left(space);
    const QString rest = space < 0 ? QString() : entry.mid(space);
    // A hyphenated verb inflects its last part: quick-freeze → quick-froze, window-shop →
    // window-shopped.
    if (const qsizetype hyphen = first.lastIndexOf(u'-'); hyphen > 0 && hyphen + 1 < first.size())
        return first.left(hyphen + 1) + verbForm(first.mid(hyphen + 1), form) + rest;
    const QString word = first.toLower();

    QString result;
    switch (form) {
    case VerbForm::Ing: result = regularIngForm(word); break;
    case VerbForm::Past: result = IrregularVerbTables::PastOf(word).value_or(regularEdForm(word)); break;
    case VerbForm::Participle: result = IrregularVerbTables::ParticipleOf(word).value_or(regularEdForm(word)); break;
    case VerbForm::Base: break;
    }
    return withLetterCase(result, letterCaseOf(first)) + rest;
}

}  // namespace english

namespace english {

QString thirdPersonSingular(const QString &base)
{
    // be, have, do and go are their own; then -es after a hissing sound or o, -ies after a
    // consonant and y, -s otherwise (reads, watches, goes, flies, plays).
    if (base == QLatin1String("be"))
        return QStringLiteral("is");
    if (base == QLatin1String("have"))
        return QStringLiteral("has");
    if (base.isEmpty())
        return base;
    for (const char *ending : {"s", "x", "z", "ch", "sh", "o"})
        if (base.endsWith(QLatin1String(ending)))
            return base + QStringLiteral("es");
    if (base.size() > 1 && base.endsWith(u'y') && !QStringLiteral("aeiou").contains(base[base.size() - 2]))
        return base.chopped(1) + QStringLiteral("ies");
    return base + u's';
}

}  // namespace english
