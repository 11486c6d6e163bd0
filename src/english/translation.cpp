// The translation's steps as plain functions.
#include "translation.h"

#include "irregularverbs.h"
#include "verbforms.h"

#include <QHash>
#include <QSet>

namespace english {

namespace {

// Carries an English sentence to Turkish word order in separate steps that hand results on through
// a TranslationWordTable. findVerb picks the entry that acts as the verb, lookUpEntries uses that
// number while it writes each found word's class and meaning, and turkishOrder then reads just
// those two fields, so it has to come last. Both lookups go through rowsOfWord, which tries the
// candidate spellings of lookupForms in order until the dictionary knows one. Entry numbers count
// from 1 and are shifted by one to index the table; 0 stands for no verb.
const QString kVerb = QStringLiteral("fiil");

// Classes in the order in which a word that is not the verb takes its row.
const QStringList kClassOrder = {QStringLiteral("zamir"), QStringLiteral("isim"), QStringLiteral("sıfat"),
                                 QStringLiteral("zarf"),  QStringLiteral("edat"), QStringLiteral("bağlaç"),
                                 QStringLiteral("ünlem")};

// The text has a space at each end, so " is " cannot match inside "this".
struct AuxiliaryPattern {
    const char *text;
    const char *code;
};
// In this order; the last that occurs decides (the codes rise along the list).
constexpr std::array<AuxiliaryPattern, 20> kAuxiliaryPatterns = {{
    {" am ", "z2"},      {" is ", "z2"},     {" isn't ", "z2"},  {" are ", "z2"},     {" aren't ", "z2"},
    {" was ", "z4"},     {" wasn't ", "z4"}, {" were ", "z4"},   {" weren't ", "z4"}, {" have ", "z5"},
    {" haven't ", "z5"}, {" has ", "z5"},    {" hasn't ", "z5"}, {" had ", "z7"},     {" hadn't ", "z7"},
    {" will ", "z9"},    {" won't ", "z9"},  {" shall ", "z9"},  {" shan't ", "z9"},  {" be going to ", "z9"},
}};

// Base forms of an inflected word, by the regular endings run backwards.
QStringList regularBases(const QString &word)
{
    // These are guesses, not checked words: "studies" gives study, studi and studie. A wrong guess
    // does no harm as long as the dictionary has no row for it, and the order matters because
    // rowsOfWord stops at the first form with rows.
    QStringList bases;
    auto stem = [&](qsizetype suffix) { return word.chopped(suffix); };
    // Gives an empty string when the last two letters differ, which the removeAll at the end
    // drops. "running" gives runn, runne and run, while "falling" still keeps fall ahead of fal.
    auto undouble = [](const QString &s) {
        return s.size() >= 3 && s.back() == s[s.size() - 2] ? s.chopped(1) : QString();
    };
    // The length test leaves short words such as "king" whole; the ones below do the same for
    // "red".
    if (word.endsWith(QLatin1String("ing")) && word.size() > 4) {
        const QString s = stem(3);
        if (s.endsWith(u'y'))
            bases << s.chopped(1) + QStringLiteral("ie");  // lying → lie
        if (s.endsWith(QLatin1String("ck")))
            bases << s.chopped(1);  // panicking → panic
        bases << s << s + u'e' << undouble(s);
    }
    if (word.endsWith(QLatin1String("ied")) && word.size() > 4)
        bases << stem(3) + u'y';
    if (word.endsWith(QLatin1String("ed")) && word.size() > 3) {
        const QString s = stem(2);
        if (s.endsWith(QLatin1String("ck")))
            bases << s.chopped(1);
        bases << s << stem(1) << undouble(s);
    }
    if (word.endsWith(QLatin1String("ies")) && word.size() > 4)
        bases << stem(3) + u'y';
    if (word.endsWith(QLatin1String("es")) && word.size() > 3)
        bases << stem(2);
    if (word.endsWith(u's') && !word.endsWith(QLatin1String("ss")) && word.size() > 2)
        bases << stem(1);
    bases.removeAll(QString());
    return bases;
}

// The base of an irregular past or participle (went, gone, written).
std::optional<QString> irregularBase(const QString &word)
{
    if (const std::optional<QString> base = IrregularVerbTables::BaseOf(word))
        return base;
    return IrregularVerbTables::BaseOfPast(word);
}

bool isVerbRow(const WordRow &row) { return row.tur.toString() == kVerb; }

QString text(const QVariant &value, const char *field)
{
    // toString would turn a Null into an empty string and the word would vanish from the
    // translation unnoticed, so it is reported by field name instead.
    if (value.isNull())
        throw MissingValueError(
            QStringLiteral("\"%1\" alanının değeri boş (Null); metne çevrilemez.").arg(QLatin1String(field)));
    return value.toString();
}

}  // namespace

// lookUpEntries leaves skipped and unknown words untouched, so without this reset they would keep
// the class and meaning of an earlier sentence.
void TranslationWordTable::clear()
{
    for (TranslationEntry &entry : entries)
        entry = {};
}

QString normaliseSpacing(QString text)
{
    // Each pass removes one space of a pair, so three in a row take two passes. At most one
    // leading space is then left to remove; a single trailing one stays.
    qsizetype pair;
    while ((pair = text.indexOf(QLatin1String("  "))) >= 0)
        text.remove(pair, 1);
    if (text.startsWith(u' '))
        text.remove(0, 1);
    return text;
}

// Case counts, and a word at the very start or end of the sentence matches only if a space stands
// there too. "she will have gone" first gets z5 from " have " and then z9 from " will ". Empty
// when nothing matches.
QString auxiliaryTenseCode(const QString &sentence)
{
    QString code;
    for (const AuxiliaryPattern &pattern : kAuxiliaryPatterns)
        if (sentence.contains(QLatin1String(pattern.text)))
            code = QLatin1String(pattern.code);
    return code;
}

// The result has one word more than the sentence has spaces, so a double or trailing space yields
// an empty word and an empty sentence yields one. splitText is appended to, not cleared, and gets
// all words but the last, each with a space after it.
QStringList splitSentence(const QString &sentence, QString *splitText)
{
    QStringList words{QString()};
    for (const QChar c : sentence) {
        if (c != u' ') {
            words.back() += c;
            continue;
        }
        if (splitText)
            *splitText += words.back() + u' ';
        words << QString();
    }
    return words;
}

bool isSkipped(const QString &word, bool auxiliarySentence)
{
    static const QSet<QString> auxiliaries = {
        "am",   "is",    "are",    "was",    "were",    "have",    "has",    "had",    "will",  "shall",  "be",
        "been", "isn't", "aren't", "wasn't", "weren't", "haven't", "hasn't", "hadn't", "won't", "shan't", "not"};
    return word == QLatin1String("don't") || (auxiliarySentence && auxiliaries.contains(word));
}

// The word as written comes first, so its own rows win over those of a base: "saw" is tried before
// "see". removeDuplicates keeps the first occurrence and with it this order.
QStringList lookupForms(const QString &word, bool firstWord)
{
    QStringList forms{word};
    if (firstWord && word.toLower() != word)
        forms << word.toLower();  // a capital at the start of a sentence
    // Loops over a copy because the body appends to forms; the added bases are not themselves
    // inflected back again.
    for (const QString &form : QStringList(forms)) {
        if (form.endsWith(QLatin1String("ed")))
            forms << form.chopped(2) << form.chopped(1);  // regular pasts: walked, loved
        if (const std::optional<QString> base = irregularBase(form))
            forms << *base;
        forms << regularBases(form);
    }
    forms.removeDuplicates();
    forms.removeAll(QString());
    return forms;
}

// Rows come from one form only, never mixed: if "walked" has no row of its own, "walk" is asked
// next. Empty when no form is known. rowsFor is called unchecked, so it must be set.
std::vector<WordRow> rowsOfWord(const QString &word, bool firstWord, const RowsFor &rowsFor)
{
    if (word.isEmpty())
        return {};
    for (const QString &form : lookupForms(word, firstWord)) {
        std::vector<WordRow> exact;
        // The filter ignores case; only rows spelt as the form count.
        for (WordRow &row : rowsFor(form))
            if (row.deyim == form)
                exact.push_back(std::move(row));
        if (!exact.empty())
            return exact;
    }
    return {};
}

// The first word with a verb row wins, even if it also has rows of other classes. count must not
// exceed the table's size.
int findVerb(const TranslationWordTable &table, int count, bool auxiliarySentence, const RowsFor &rowsFor)
{
    for (int n = 1; n <= count; ++n) {
        const QString &word = table.entries[std::size_t(n - 1)].word;
        if (word.isEmpty() || isSkipped(word, auxiliarySentence))
            continue;
        const std::vector<WordRow> rows = rowsOfWord(word, n == 1, rowsFor);
        if (std::any_of(rows.begin(), rows.end(), isVerbRow))
            return n;
    }
    return 0;
}

void lookUpEntries(TranslationWordTable &table, int count, int verbEntry, bool auxiliarySentence,
                   const RowsFor &rowsFor)
{
    for (int n = 1; n <= count; ++n) {
        TranslationEntry &entry = table.entries[std::size_t(n - 1)];
        if (entry.word.isEmpty() || isSkipped(entry.word, auxiliarySentence))
            continue;
        const std::vector<WordRow> rows = rowsOfWord(entry.word, n == 1, rowsFor);
        if (rows.empty())
            continue;
        // Both pointers point into rows, so they hold only within this pass of the loop.
        const WordRow *chosen = nullptr;
        const WordRow *verbRow = nullptr;
        for (const WordRow &row : rows)
            if (isVerbRow(row) && !verbRow)
                verbRow = &row;
        if (n == verbEntry && verbRow) {
            chosen = verbRow;
        } else {
            // The class order decides before the row order: a word with noun and verb rows that is
            // not the verb entry becomes a noun. The verb row is the fallback, then the first row
            // of whatever class.
            for (const QString &wordClass : kClassOrder) {
                for (const WordRow &row : rows)
                    if (row.tur.toString() == wordClass) {
                        chosen = &row;
                        // Leaves only the loop over the rows; the test on chosen below ends the
                        // one over the classes.
                        break;
                    }
                if (chosen)
                    break;
            }
            if (!chosen)
                chosen = verbRow ? verbRow : &rows.front();
        }
        entry.wordClass = text(chosen->tur, "tur");
        entry.meaning = text(chosen->turkce, "turkce");
    }
}

// With the verb at entry 2 of 5 the output runs 1, 5, 4, 3, 2. With the verb at entry 1 of 3 it
// runs 2, 3, 1, and without a verb the entries keep their order. An entry with no meaning still
// adds its space.
QString turkishOrder(const TranslationWordTable &table, int count)
{
    auto isVerb = [&](int n) { return table.entries[std::size_t(n - 1)].wordClass == kVerb; };
    auto meaning = [&](int n) { return table.entries[std::size_t(n - 1)].meaning + u' '; };
    QString out;
    // The words before the verb: entry 1, then on to the first verb from entry 2 on.
    int p = 1;
    // The body runs before the test so that a verb in entry 1 is stepped over instead of ending
    // the group. Entry 1 is therefore read even when count is 0.
    do {
        if (!isVerb(p))
            out += meaning(p);
        ++p;
    } while (p <= count && !isVerb(p));
    const int firstStop = p;
    // The words after it, from the last back to a verb (a verb in the last entry is passed
    // over), never back past where group 1 ended.
    int q = count;
    if (q > firstStop && isVerb(q))
        --q;
    for (; q > firstStop && !isVerb(q); --q)
        out += meaning(q);
    // The verb.
    for (int n = 1; n <= count; ++n)
        if (isVerb(n)) {
            out += meaning(n);
            // Only the first verb is written here, so the output ends with it.
            break;
        }
    return out;
}

}  // namespace english
