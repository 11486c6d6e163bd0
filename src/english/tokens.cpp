// Splitting typed text into tokens and words, contractions expanded.
#include "tokens.h"

#include "englishwords.h"
#include "irregularverbs.h"

#include <QSet>

namespace english {

namespace {

bool isApostrophe(QChar c) { return c == u'\'' || c == u'’'; }

// Letters, digits, apostrophes and hyphens make a word; so do a point, colon or comma
// between two digits (6:30, 3.5, 1,000).
bool continuesWord(const QString &text, qsizetype i)
{
    const QChar c = text[i];
    if (c.isLetterOrNumber() || c == u'-' || isApostrophe(c))
        return true;
    if ((c == u':' || c == u'.' || c == u',') && i > 0 && i + 1 < text.size())
        return text[i - 1].isDigit() && text[i + 1].isDigit();
    return false;
}

// An abbreviation keeps its points, so that none ends a sentence: "a.m.", "p.m.", "e.g.",
// "Dr.", "Mr.". `end` is where the letters of the word at `begin` end.
qsizetype abbreviationEnd(const QString &text, qsizetype begin, qsizetype end)
{
    static const QSet<QString> titles = {"dr", "mr", "mrs", "ms", "st", "prof", "etc", "vs", "jr", "sr", "mt"};
    if (end < text.size() && text[end] == u'.' && titles.contains(text.mid(begin, end - begin).toLower()))
        return end + 1;
    // Single letters with a point each: a.m., e.g., U.S.
    qsizetype i = begin;
    while (i + 1 < text.size() && text[i].isLetter() && text[i + 1] == u'.' && (i == begin || text[i - 1] == u'.'))
        i += 2;
    return i - begin >= 4 ? i : end;
}

std::vector<Token> splitTokens(const QString &text)
{
    std::vector<Token> tokens;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i].isSpace()) {
            ++i;
            continue;
        }
        const qsizetype begin = i;
        if (continuesWord(text, i) && !isApostrophe(text[i]) && text[i] != u'-') {
            while (i < text.size() && continuesWord(text, i))
                ++i;
            // A quote mark or dash at the end belongs to the punctuation: "home'".
            while (i - 1 > begin && (text[i - 1] == u'-'))
                --i;
            i = abbreviationEnd(text, begin, i);
            tokens.push_back({text.mid(begin, i - begin), begin, true});
        } else {
            tokens.push_back({text.mid(begin, 1), begin, false});
            ++i;
        }
    }
    return tokens;
}

// The next word token's lower-case text after `index`, skipping "not" and adverbs that
// stand inside a verb group ("She's already gone", "I'd not worked").
QString followingVerbWord(const std::vector<Token> &tokens, std::size_t index)
{
    for (std::size_t i = index + 1; i < tokens.size(); ++i) {
        if (!tokens[i].isWord)
            return {};
        const QString lower = tokens[i].text.toLower();
        if (lower != QLatin1String("not") && !inList(WordList::MidAdverb, lower) &&
            !lower.endsWith(QLatin1String("ly")))
            return lower;
    }
    return {};
}

// 'd: "had" before a participle or "better", "would" otherwise (I'd like, she'd go).
QString expandD(const QString &next, const WordLookup &lookup)
{
    if (next == QLatin1String("better") || next == QLatin1String("been"))
        return QStringLiteral("had");
    if (lookup.isParticiple(next) && IrregularVerbTables::BaseOf(next) != next)
        return QStringLiteral("had");
    const WordLookup::VerbForm form = lookup.verbForm(next);
    return form.form == WordLookup::Form::PastOrParticiple || form.form == WordLookup::Form::Participle ||
            form.form == WordLookup::Form::Past
        ? QStringLiteral("had")
        : QStringLiteral("would");
}

// 's after a pronoun or a question word: "has" before a participle (she's gone, he's been,
// it's read), "is" otherwise (she's reading, he's tired, it's a book).
QString expandS(const QString &next, const WordLookup &lookup)
{
    if (next == QLatin1String("been") || next == QLatin1String("got"))
        return QStringLiteral("has");
    const WordLookup::VerbForm form = lookup.verbForm(next);
    const bool participle = form.form == WordLookup::Form::Participle ||
        form.form == WordLookup::Form::PastOrParticiple ||
        (form.form == WordLookup::Form::Base && form.base == next && IrregularVerbTables::BaseOfPast(next) == next);
    // An irregular participle reads as the perfect (he's gone, she's seen it) but for the few
    // that are mostly adjectives; a regular one that is also an adjective (tired, married)
    // reads as one after "is".
    static const QSet<QString> adjectives = {"broken", "lost", "born", "frozen", "hidden", "mistaken", "drunk"};
    const bool irregular = IrregularVerbTables::BaseOf(next).value_or(next) != next &&
        IrregularVerbTables::BaseOfPast(next) != IrregularVerbTables::BaseOf(next).value_or(QString());
    if (irregular && !adjectives.contains(next))
        return QStringLiteral("has");
    // A participle like its base (run, come, become, read): he's come home.
    if (IrregularVerbTables::BaseOf(next) && !adjectives.contains(next))
        return QStringLiteral("has");
    if (participle && !lookup.is(next, DictionaryClass::Adjective))
        return QStringLiteral("has");
    return QStringLiteral("is");
}

// "She's broken the vase", "Ahmet's drunk a glass of water": a participle with its object
// after 's is the perfect, though "broken" and "drunk" are adjectives after "is".
bool participleWithObject(const std::vector<Token> &tokens, std::size_t index, const WordLookup &lookup)
{
    return index + 2 < tokens.size() && tokens[index + 1].isWord && tokens[index + 2].isWord &&
        lookup.isParticiple(tokens[index + 1].text.toLower()) &&
        inList(WordList::Determiner, tokens[index + 2].text.toLower());
}

bool takesCliticS(const QString &head)
{
    return pronounInfo(head).has_value() || inList(WordList::QuestionWord, head) || head == QLatin1String("that") ||
        head == QLatin1String("there") || head == QLatin1String("here") || head == QLatin1String("this") ||
        head == QLatin1String("everyone") || head == QLatin1String("everything") || head == QLatin1String("nobody") ||
        head == QLatin1String("nothing") || head == QLatin1String("somebody") || head == QLatin1String("someone");
}

// After a noun or a name, 's is "is" or "has" only where a verb group may follow: before a
// participle, -ing, "not", an adverb of the verb group or a determiner ("Zeynep's already
// read a book", "The car's broken"); before a noun it is the possessive ("Ahmet's car").
bool nounCliticIsVerb(const std::vector<Token> &tokens, std::size_t index, const WordLookup &lookup)
{
    if (index + 1 >= tokens.size() || !tokens[index + 1].isWord)
        return false;
    const QString next = tokens[index + 1].text.toLower();
    if (next == QLatin1String("not") || next == QLatin1String("been") || next == QLatin1String("going") ||
        inList(WordList::MidAdverb, next) || inList(WordList::Preposition, next) ||
        (inList(WordList::Determiner, next) && next != QLatin1String("own")))
        return true;
    // "Zeynep's reading a book", "Ahmet's quietly playing": -ing, though "reading" is a noun
    // too; but "Zeynep's reading is slow" is her reading.
    const auto isIng = [&lookup](const QString &word) { return lookup.verbForm(word).form == WordLookup::Form::Ing; };
    const QString after =
        index + 2 < tokens.size() && tokens[index + 2].isWord ? tokens[index + 2].text.toLower() : QString();
    if ((isIng(next) && !isAuxiliaryWord(after)) || (next.endsWith(QLatin1String("ly")) && isIng(after)))
        return true;
    // "Zeynep's read a book": a participle with its object, though "read" is a noun too.
    if (participleWithObject(tokens, index, lookup))
        return true;
    if (lookup.is(next, DictionaryClass::Noun) && !lookup.is(next, DictionaryClass::Adjective))
        return false;
    const WordLookup::VerbForm form = lookup.verbForm(next);
    return form.form == WordLookup::Form::Ing || lookup.isParticiple(next) ||
        (lookup.is(next, DictionaryClass::Adjective) && !lookup.is(next, DictionaryClass::Noun));
}

void addWords(const std::vector<Token> &tokens, std::size_t index, const WordLookup &lookup, std::vector<Word> &words)
{
    const Token &token = tokens[index];
    QString lower = token.text.toLower();
    lower.replace(u'’', u'\'');
    const qsizetype t = qsizetype(index);
    if (const std::optional<Contraction> fixed = fixedContraction(lower)) {
        // The typed halves: "does" + "n't", "wo" + "n't", "can" + "not", "dont" → "do" + "nt".
        const qsizetype split = lower == QLatin1String("cannot") ? 3
            : fixed->apostropheMissing                           ? lower.size() - 2
                                                                 : lower.indexOf(u'\'');
        const qsizetype cut = lower.endsWith(QLatin1String("n't")) ? lower.size() - 3 : split;
        words.push_back({token.text.left(cut), fixed->first, t, true, fixed->apostropheMissing});
        words.push_back({token.text.mid(cut), fixed->second, t, true, fixed->apostropheMissing});
        return;
    }
    const qsizetype apostrophe = lower.indexOf(u'\'');
    if (apostrophe > 0) {
        const QString head = lower.left(apostrophe);
        const QString clitic = lower.mid(apostrophe + 1);
        QString next = followingVerbWord(tokens, index);
        // "Where's she been?": after a question word the subject comes first, then what tells
        // "has" from "is".
        if (inList(WordList::QuestionWord, head) && index + 1 < tokens.size() &&
            (pronounInfo(next).has_value() || tokens[index + 1].text.front().isUpper()))
            next = followingVerbWord(tokens, index + 1);
        QString second;
        if (clitic == QLatin1String("re"))
            second = QStringLiteral("are");
        else if (clitic == QLatin1String("ve"))
            second = QStringLiteral("have");
        else if (clitic == QLatin1String("ll"))
            second = QStringLiteral("will");
        else if (clitic == QLatin1String("m"))
            second = QStringLiteral("am");
        else if (clitic == QLatin1String("d"))
            second = expandD(next, lookup);
        else if (clitic == QLatin1String("s") && (takesCliticS(head) || nounCliticIsVerb(tokens, index, lookup)))
            second = participleWithObject(tokens, index, lookup) ? QStringLiteral("has") : expandS(next, lookup);
        if (!second.isEmpty()) {
            words.push_back({token.text.left(apostrophe), head, t, true});
            words.push_back({token.text.mid(apostrophe), second, t, true});
            return;
        }
        if (clitic == QLatin1String("s") || clitic.isEmpty()) {
            Word word{token.text, head, t};
            word.possessive = true;  // Ahmet's, the parents'
            words.push_back(word);
            return;
        }
    }
    words.push_back({token.text, lower, t});
}

}  // namespace

Tokens tokenise(const QString &text, const WordLookup &lookup)
{
    Tokens result;
    result.tokens = splitTokens(text);
    for (std::size_t i = 0; i < result.tokens.size(); ++i)
        if (result.tokens[i].isWord)
            addWords(result.tokens, i, lookup, result.words);
    return result;
}

}  // namespace english
