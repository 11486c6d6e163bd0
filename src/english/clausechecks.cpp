// The checks that read a second clause: "will" in a clause of time or condition ("when I will
// arrive"), and a main clause whose tense its "when …" clause in the past rules out ("When we
// arrived, the film has already started"). The clause is read on its own, as a sentence.
#include "checkrules.h"

#include "verbforms.h"

#include <QSet>

namespace english {

namespace {

struct Clause {
    QString subordinator;  // lower case: "when", "if"
    qsizetype begin = -1;  // its first word after the subordinator, in the sentence's words
    SentenceAnalysis reading;  // read on its own; its words are the sentence's from `begin`
};

// The clause that stands before the main one ("When I was young, …") or right after it
// ("…, when I arrive"), read on its own; nullopt when there is none, or its words do not
// fall on the sentence's.
std::optional<Clause> clauseAt(const CheckContext &c, qsizetype subordinator, qsizetype end)
{
    static const QSet<QString> subordinators = {"when", "if", "before", "after", "until", "as", "once", "unless"};
    if (subordinator < 0 || !subordinators.contains(c.at(subordinator)))
        return std::nullopt;
    Clause clause{c.at(subordinator), subordinator + 1, analyseSentence(c.s.textOf(subordinator + 1, end), c.rowsFor)};
    const std::vector<Word> &words = clause.reading.words();
    if (qsizetype(words.size()) != end - clause.begin)
        return std::nullopt;
    for (qsizetype i = 0; i < qsizetype(words.size()); ++i)
        if (words[std::size_t(i)].lower != c.at(clause.begin + i))
            return std::nullopt;
    return clause;
}

// Whether a punctuation mark stands between word `i` and the word before it.
bool punctuationBefore(const SentenceAnalysis &s, qsizetype i)
{
    const qsizetype token = s.words()[std::size_t(i)].token;
    return token > s.words()[std::size_t(i - 1)].token + 1 || !s.text.tokens[std::size_t(token - 1)].isWord;
}

bool isFuture(Tense tense)
{
    return tense == Tense::Future || tense == Tense::FutureContinuous || tense == Tense::FuturePerfect ||
        tense == Tense::FuturePerfectContinuous;
}

// "when I will arrive" → "when I arrive": a clause of time or condition about the future
// takes the present.
void checkWillInClause(CheckContext &c, const Clause &clause)
{
    static const QSet<QString> timeOrCondition = {"when", "if", "before", "after", "until", "as", "once", "unless"};
    const VerbGroup &group = clause.reading.verbGroup;
    if (!timeOrCondition.contains(clause.subordinator) || group.auxiliaries.size() != 1 || group.verb < 0 ||
        !group.negations.isEmpty() || clause.reading.subjectGroup.empty() ||
        (clause.reading.lower(group.auxiliaries.front()) != QLatin1String("will") &&
         clause.reading.lower(group.auxiliaries.front()) != QLatin1String("shall")))
        return;
    if (!isFuture(c.s.tense) && !c.s.imperative)
        return;
    const NounGroup &subject = clause.reading.subjectGroup;
    const bool thirdSingular = subject.person == Person::Third && subject.number == Number::Singular;
    const QString lemma = group.lemma;
    const QString present = lemma == QLatin1String("be")
        ? agreeingForm(QStringLiteral("is"), subject.person, subject.number, false)
        : (thirdSingular ? thirdPersonSingular(lemma) : lemma);
    c.find(QStringLiteral("%1 ile başlayan zaman ya da koşul cümlesinde “will” kullanılmaz, geniş zaman gelir: %2.")
               .arg(quoted(clause.subordinator), quoted(present)));
    c.mend.removeWord(clause.begin + group.auxiliaries.front());
    c.mend.replaceWord(clause.begin + group.verb, present);
}

// "When we arrived, the film has already started": what had happened before a past moment
// is in the Past Perfect; "When I was a child, I live in Ankara": the main clause is past too.
void checkTenseAfterPastClause(CheckContext &c, const Clause &clause)
{
    const Tense before = clause.reading.tense;
    if (clause.subordinator != QLatin1String("when") || clause.begin != 1 ||
        (before != Tense::SimplePast && before != Tense::PastContinuous))
        return;
    const VerbGroup &group = c.s.verbGroup;
    if (group.verb < 0 || c.mend.touched(group.verb) || !group.negations.isEmpty())
        return;
    if ((c.tense == Tense::PresentPerfect || c.tense == Tense::PresentPerfectContinuous) &&
        isHaveForm(c.at(group.auxiliaries.value(0, -1)))) {
        const qsizetype have = group.auxiliaries.front();
        c.find(QStringLiteral("Geçmişteki bir andan önce olan iş Past Perfect ile anlatılır: %1 değil “had”.")
                   .arg(quoted(c.typed(have))));
        c.mend.replaceWord(have, QStringLiteral("had"));
    } else if (c.tense == Tense::SimplePresent && group.auxiliaries.isEmpty() &&
               c.lookup.verbForm(c.at(group.verb)).form != WordLookup::Form::None && !isBeForm(c.at(group.verb))) {
        const QString past = verbForm(group.lemma, VerbForm::Past);
        c.find(QStringLiteral("“when” cümlesi geçmiş zamanda: ana cümlenin fiili de geçmiş zamanda olur: %1.")
                   .arg(quoted(past)));
        c.mend.replaceWord(group.verb, past);
    }
}

}  // namespace

void checkSubordinateClauses(CheckContext &c)
{
    const qsizetype words = qsizetype(c.s.words().size());
    // Before the main clause: the fronted phrase that starts with a subordinator.
    for (const Phrase &phrase : c.s.phrases) {
        if (!phrase.fronted || phrase.begin != 0 || phrase.end - phrase.begin < 3)
            continue;
        if (const std::optional<Clause> clause = clauseAt(c, phrase.begin, phrase.end)) {
            checkWillInClause(c, *clause);
            checkTenseAfterPastClause(c, *clause);
        }
    }
    // After it: up to the next clause's end (a comma, a semicolon, the end).
    const qsizetype after = c.s.clauseEnd;
    if (after >= words || after < 1)
        return;
    qsizetype end = after + 1;
    while (end < words && !punctuationBefore(c.s, end))
        ++end;
    if (const std::optional<Clause> clause = clauseAt(c, after, end))
        checkWillInClause(c, *clause);
}

}  // namespace english
