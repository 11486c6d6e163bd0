// Reading typed English from left to right: fronted adverbials, the question word, the
// subject, the verb group, the complements, up to the end of the first clause.
#include "sentenceanalysis.h"

#include "sentencereader.h"

#include "irregularverbs.h"
#include "timeexpressions.h"
#include "translation.h"

namespace english {

// Turns typed English into one SentenceAnalysis and lets callers read it back. The text is
// tokenised, capitalised modals that stand as names are masked, and only then does a
// SentenceReader fill in the structure, so the order of those steps matters. The tense tests,
// textOf, times and describe work on the finished reading. comparableWords, sentenceWords and
// verbBase bypass the reader and need just the tokens or a verb look-up.
bool isPastTense(Tense tense)
{
    return tense == Tense::SimplePast || tense == Tense::PastContinuous || tense == Tense::PastPerfect ||
        tense == Tense::PastPerfectContinuous;
}

bool isPerfectContinuousTense(Tense tense)
{
    return tense == Tense::PresentPerfectContinuous || tense == Tense::PastPerfectContinuous ||
        tense == Tense::FuturePerfectContinuous;
}

// Includes the perfect continuous tenses, so a caller that must separate "has read" from "has been
// reading" also asks isPerfectContinuousTense.
bool isPerfectTense(Tense tense)
{
    return tense == Tense::PresentPerfect || tense == Tense::PresentPerfectContinuous || tense == Tense::PastPerfect ||
        tense == Tense::PastPerfectContinuous || tense == Tense::FuturePerfect ||
        tense == Tense::FuturePerfectContinuous;
}

QString SentenceAnalysis::textOf(qsizetype begin, qsizetype end) const
{
    QString joined;
    // A phrase without word indexes (-1, -1) gives an empty string, because the loop never starts.
    for (qsizetype i = std::max<qsizetype>(begin, 0); i < end && i < qsizetype(text.words.size()); ++i) {
        const Word &word = text.words[std::size_t(i)];
        // The two words of a contraction share a token, so they are joined without a space: "She's
        // gone", not "She 's gone".
        if (i > begin && text.words[std::size_t(i - 1)].token != word.token)
            joined += u' ';
        joined += word.typed;
    }
    return joined;
}

std::vector<TimeExpression> SentenceAnalysis::times() const
{
    std::vector<TimeExpression> found;
    for (const Phrase &phrase : phrases)
        if (phrase.role == Role::TimeAdverb && phrase.time.kind != TimeKind::None)
            found.push_back(phrase.time);
    return found;
}

namespace {

// A capitalised modal that is a name (Can, May, Will): inside the sentence, or first before
// another auxiliary or a verb that has taken an ending ("Can never drinks coffee"). Its
// lower-case form stays capitalised, so that no list takes it for the modal.
void markModalNames(std::vector<Word> &words, const WordLookup &lookup)
{
    for (std::size_t i = 0; i < words.size(); ++i) {
        Word &word = words[i];
        // A modal written wholly in capitals ("CAN") stays a modal, since its capital says nothing
        // about a name.
        if (word.contracted || word.typed.size() < 2 || !word.typed.front().isUpper() ||
            word.typed == word.typed.toUpper() || !inList(WordList::Modal, word.lower))
            continue;
        std::size_t next = i + 1;
        // Adverbs are stepped over so that the deciding word is seen: in "Can never drinks coffee"
        // that is "drinks".
        while (next < words.size() && inList(WordList::MidAdverb, words[next].lower))
            ++next;
        const QString following = next < words.size() ? words[next].lower : QString();
        const std::optional<PronounInfo> pronoun = pronounInfo(following);
        const WordLookup::Form form = lookup.verbForm(following).form;
        // Inside the sentence a capitalised modal counts as a name unless a subject pronoun or a
        // determiner follows, as in "What Can she do". As the first word its capital proves
        // nothing, so it needs a following auxiliary or an inflected verb: "Will is" is a name.
        const bool name = i > 0
            ? !(pronoun && !pronoun->objective) && !inList(WordList::Determiner, following)
            : isAuxiliaryWord(following) || form == WordLookup::Form::ThirdSingular || form == WordLookup::Form::Past;
        // The scan runs left to right and looks only ahead, so this change never affects the test
        // of a later word.
        if (name)
            word.lower = word.typed;
    }
}

}  // namespace

SentenceAnalysis analyseSentence(const QString &text, const WordLookup &lookup)
{
    SentenceAnalysis sentence;
    sentence.text = tokenise(text, lookup);
    // Must come before the reader, which would otherwise meet the name as a modal in the word
    // lists.
    markModalNames(sentence.text.words, lookup);
    sentence.dictionaryMissing = !lookup.hasDictionary();
    SentenceReader reader(sentence, lookup);
    reader.read();
    return sentence;
}

SentenceAnalysis analyseSentence(const QString &text, const RowsFor &rowsFor)
{
    // The temporary look-up lives only until this call returns, so the analysis must not keep a
    // reference to it.
    return analyseSentence(text, WordLookup(rowsFor));
}

QString describe(const SentenceAnalysis &s)
{
    // These tables are indexed by the enumerators' integer values: they must keep the order of
    // Tense, Role, TimeKind and TimeReference, and a new enumerator needs its entry here.
    static const char *const tenses[] = {"SimplePresent",    "PresentContinuous",     "SimplePast",
                                         "PastContinuous",   "PresentPerfect",        "PresentPerfectContinuous",
                                         "PastPerfect",      "PastPerfectContinuous", "Future",
                                         "FutureContinuous", "FuturePerfect",         "FuturePerfectContinuous"};
    static const char *const roles[] = {"O", "M", "P", "T"};
    static const char *const kinds[] = {"", "point", "duration", "since", "deadline", "frequency", "clock", "whole"};
    static const char *const references[] = {"", "/past", "/present", "/future"};
    auto words = [&](const QList<qsizetype> &indexes) {
        QStringList list;
        for (const qsizetype i : indexes)
            list << s.lower(i);
        return list.join(u',');
    };
    QStringList parts;
    if (!s.questionWord.isEmpty())
        parts << QStringLiteral("q=") + s.questionWord +
                (s.questionWordIsSubject ? QStringLiteral("(subject)") : QString());
    const NounGroup &g = s.subjectGroup;
    const char person = g.person == Person::First ? '1' : g.person == Person::Second ? '2' : '3';
    const QString number = g.number == Number::Singular ? QStringLiteral("sg")
        : g.number == Number::Plural                    ? QStringLiteral("pl")
                                                        : QStringLiteral("?");
    if (!g.empty())
        parts << QStringLiteral("subject=%1(%2%3)").arg(s.subject).arg(person).arg(number);
    if (s.existential)
        parts << QStringLiteral("there");
    if (!s.verbGroup.auxiliaries.isEmpty())
        parts << QStringLiteral("aux=") + words(s.verbGroup.auxiliaries);
    if (s.verbGroup.verb >= 0)
        parts << QStringLiteral("verb=%1(%2)").arg(s.lower(s.verbGroup.verb), s.verbGroup.lemma);
    if (!s.verbGroup.midAdverbs.isEmpty())
        parts << QStringLiteral("mid=") + words(s.verbGroup.midAdverbs);
    // Printed unconditionally, so a reading that never set a tense shows the default,
    // SimplePresent.
    parts << QStringLiteral("tense=") + QLatin1String(tenses[int(s.tense)]);
    if (s.negative)
        parts << QStringLiteral("negative");
    if (s.question)
        parts << (s.inverted ? QStringLiteral("question") : QStringLiteral("question(not inverted)"));
    // A fronted "Yesterday" of kind Point and reference Past comes out as
    // "T:Yesterday[point/past]^".
    for (const Phrase &phrase : s.phrases) {
        QString text = QLatin1String(roles[int(phrase.role)]) + u':' + phrase.text;
        if (phrase.time.kind != TimeKind::None)
            text += u'[' + QLatin1String(kinds[int(phrase.time.kind)]) +
                QLatin1String(references[int(phrase.time.reference)]) + (phrase.time.lengthOfTime ? "/length" : "") +
                u']';
        if (phrase.fronted)
            text += u'^';
        parts << text;
    }
    // Shows just the first word beyond the clause; when the clause takes in the whole text,
    // clauseEnd equals the word count and nothing is added.
    if (s.clauseEnd < qsizetype(s.words().size()))
        parts << QStringLiteral("rest=") + s.words()[std::size_t(s.clauseEnd)].typed + QStringLiteral("…");
    return parts.join(u' ');
}

QStringList comparableWords(const QString &text)
{
    // The empty RowsFor keeps the result independent of whether a dictionary is open. The braces
    // matter too: with parentheses this line would declare a function.
    const WordLookup lookup{RowsFor()};
    QStringList words;
    for (const Word &word : tokenise(text, lookup).words)
        words << word.lower;
    return words;
}

QStringList sentenceWords(const QString &text)
{
    const WordLookup lookup{RowsFor()};
    QStringList words;
    for (const Word &word : tokenise(text, lookup).words)
        words << (word.contracted ? word.lower : word.typed);
    return words;
}

QString verbBase(const QString &written, const RowsFor &rowsFor)
{
    const WordLookup lookup(rowsFor);
    const QString word = written.toLower();
    // Without a dictionary the word comes back merely in lower case: "Went" gives "went", not
    // "go".
    if (!rowsFor)
        return word;
    const QString base = lookup.verbForm(word).base;
    // A form the look-up cannot resolve falls back to the word itself, so callers can compare
    // results without testing for an empty base.
    return base.isEmpty() ? word : base;
}

}  // namespace english
