// The clauses before and after the one the analysis reads ("When I arrived, …", "… before he
// get a promotion", "I think it will …"), each read on its own as a sentence and checked for
// the mistakes of its verb group, and the tenses of two clauses against each other: "will"
// in a clause of time or condition, a main clause after a "when" clause in the past.
#include "checkrules.h"

#include "verbforms.h"

#include <QSet>

namespace english {

namespace {

// Whether a punctuation mark stands between word `i` and the word before it.
bool punctuationBefore(const SentenceAnalysis &s, qsizetype i)
{
    const qsizetype token = s.words()[std::size_t(i)].token;
    return token > s.words()[std::size_t(i - 1)].token + 1 || !s.text.tokens[std::size_t(token - 1)].isWord;
}

// The clause of the words [begin, end), read on its own; nullopt when its words do not fall
// on the sentence's.
std::optional<Clause> readClause(const CheckContext &c, const QString &subordinator, qsizetype begin, qsizetype end)
{
    if (begin >= end)
        return std::nullopt;
    Clause clause{subordinator, begin, analyseSentence(c.s.textOf(begin, end), c.lookup)};
    const std::vector<Word> &words = clause.reading.words();
    if (qsizetype(words.size()) != end - begin)
        return std::nullopt;
    for (qsizetype i = 0; i < qsizetype(words.size()); ++i)
        if (words[std::size_t(i)].lower != c.at(begin + i))
            return std::nullopt;
    return clause;
}

bool isFuture(Tense tense)
{
    return tense == Tense::Future || tense == Tense::FutureContinuous || tense == Tense::FuturePerfect ||
        tense == Tense::FuturePerfectContinuous;
}

bool isTimeOrCondition(const QString &subordinator)
{
    static const QSet<QString> words = {"when",       "if",   "before", "after",       "until",
                                        "as soon as", "once", "unless", "by the time", "while"};
    return words.contains(subordinator);
}

// "when I will arrive" → "when I arrive": a clause of time or condition about the future
// takes the present.
void checkWillInClause(CheckContext &c, const Clause &clause)
{
    const VerbGroup &group = clause.reading.verbGroup;
    if (!isTimeOrCondition(clause.subordinator) || clause.subordinator == QLatin1String("while") ||
        group.auxiliaries.size() != 1 || group.verb < 0 || !group.negations.isEmpty() ||
        clause.reading.subjectGroup.empty() ||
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

// "He had worked there before he get a promotion": after a main clause in the past, a
// clause of time is in the past too.
void checkPresentAfterPast(CheckContext &c, const Clause &clause)
{
    const VerbGroup &group = clause.reading.verbGroup;
    const bool mainPast = isPastTense(c.s.tense) && c.s.verbGroup.verb >= 0;
    // "She was tired because she has been working all night": before a past moment, had.
    const Tense tense = clause.reading.tense;
    if (mainPast && (clause.subordinator == QLatin1String("because") || clause.subordinator == QLatin1String("as")) &&
        (tense == Tense::PresentPerfect || tense == Tense::PresentPerfectContinuous) && !group.auxiliaries.isEmpty() &&
        isHaveForm(clause.reading.lower(group.auxiliaries.front())) &&
        !c.mend.touched(clause.begin + group.auxiliaries.front())) {
        c.find(
            QStringLiteral("Ana cümle geçmiş zamanda: ondan önce olan iş Past Perfect ile anlatılır: %1 değil “had”.")
                .arg(quoted(clause.reading.lower(group.auxiliaries.front()))));
        c.mend.replaceWord(clause.begin + group.auxiliaries.front(), QStringLiteral("had"));
        return;
    }
    if (!mainPast || clause.begin <= c.s.clauseEnd - 1 || !isTimeOrCondition(clause.subordinator) ||
        clause.subordinator == QLatin1String("if") || clause.subordinator == QLatin1String("unless") ||
        clause.reading.tense != Tense::SimplePresent || !group.auxiliaries.isEmpty() || group.verb < 0 ||
        clause.reading.subjectGroup.empty() || isBeForm(clause.reading.lower(group.verb)) ||
        c.lookup.verbForm(clause.reading.lower(group.verb)).form == WordLookup::Form::None ||
        c.mend.touched(clause.begin + group.verb))
        return;
    const QString past = verbForm(group.lemma, VerbForm::Past);
    c.find(QStringLiteral("Ana cümle geçmiş zamanda: %1 ile başlayan cümlenin fiili de geçmiş zamanda olur: %2.")
               .arg(quoted(clause.subordinator), quoted(past)));
    c.mend.replaceWord(clause.begin + group.verb, past);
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
    const WordLookup::Form form = c.lookup.verbForm(c.at(group.verb)).form;
    const bool already = std::any_of(group.midAdverbs.begin(), group.midAdverbs.end(), [&](qsizetype i) {
        return c.at(i) == QLatin1String("already") || c.at(i) == QLatin1String("just");
    });
    if (c.tense == Tense::SimplePast && group.auxiliaries.isEmpty() && already &&
        (form == WordLookup::Form::Past || form == WordLookup::Form::PastOrParticiple)) {
        // "When we arrived, the film already started": what was over by then is Past Perfect.
        const QString participle = verbForm(group.lemma, VerbForm::Participle);
        c.find(QStringLiteral("Geçmişteki bir andan önce olan iş Past Perfect ile anlatılır: %1.")
                   .arg(quoted(QStringLiteral("had ") + c.typed(group.midAdverbs.front()) + u' ' + participle)));
        c.mend.insertBefore(group.midAdverbs.front(), QStringLiteral("had"));
        c.mend.replaceWord(group.verb, participle);
        return;
    }
    if ((c.tense == Tense::PresentPerfect || c.tense == Tense::PresentPerfectContinuous) &&
        isHaveForm(c.at(group.auxiliaries.value(0, -1)))) {
        const qsizetype have = group.auxiliaries.front();
        c.find(QStringLiteral("Geçmişteki bir andan önce olan iş Past Perfect ile anlatılır: %1 değil “had”.")
                   .arg(quoted(c.typed(have))));
        c.mend.replaceWord(have, QStringLiteral("had"));
    } else if (c.tense == Tense::SimplePresent && group.auxiliaries.isEmpty() &&
               (form == WordLookup::Form::Base || form == WordLookup::Form::ThirdSingular) &&
               !isBeForm(c.at(group.verb))) {
        const QString past = verbForm(group.lemma, VerbForm::Past);
        c.find(QStringLiteral("“when” cümlesi geçmiş zamanda: ana cümlenin fiili de geçmiş zamanda olur: %1.")
                   .arg(quoted(past)));
        c.mend.replaceWord(group.verb, past);
    }
}

// The mistakes of a clause's own verb group, found as in a sentence of its own.
void checkClauseItself(CheckContext &c, const Clause &clause, bool afterMain)
{
    const NounGroup &subject = clause.reading.subjectGroup;
    if (subject.empty() || (clause.reading.verbGroup.verb < 0 && clause.reading.verbGroup.auxiliaries.isEmpty()))
        return;
    // A tag question ("…, will it?") has no verb group of its own to check.
    if (clause.reading.words().size() <= 3 && isAuxiliaryWord(clause.reading.lower(0)))
        return;
    c.mend.setOffset(clause.begin);
    CheckContext inner{clause.reading,       nullptr, c.lookup,       c.mend,        c.findings,
                       clause.reading.tense, false,   subject.person, subject.number};
    inner.pastContext = isPastTense(c.s.tense);
    checkBareIng(inner);
    checkStrayTo(inner);
    checkModalWithS(inner);
    checkStativeIng(inner);
    checkAgreement(inner);
    checkAuxiliaryChain(inner);
    checkBeenMissing(inner);
    checkFormAfterAuxiliary(inner);
    checkParticipleAsPast(inner);
    checkAdjectiveForAdverb(inner);
    checkFrequencyAdverb(inner);
    checkArticleAfterAs(inner);
    checkPredicateArticle(inner);
    checkPronounCase(inner);
    checkTimePreposition(inner);
    checkWrongPreposition(inner);
    if (afterMain)
        checkRegularisedForms(inner);
    c.mend.setOffset(0);
}

}  // namespace

std::vector<Clause> subordinateClauses(const CheckContext &c)
{
    std::vector<Clause> clauses;
    const qsizetype words = qsizetype(c.s.words().size());
    // Before the main clause: the fronted phrase that a subordinator starts.
    for (const Phrase &phrase : c.s.phrases) {
        if (!phrase.fronted || phrase.begin != 0 || phrase.end - phrase.begin < 3)
            continue;
        QString subordinator = c.at(0);
        qsizetype begin = 1;
        for (const char *longer : {"by the time", "as soon as"}) {
            const QStringList parts = QString::fromLatin1(longer).split(u' ');
            if (c.s.textOf(0, parts.size()).toLower() == QLatin1String(longer))
                subordinator = QLatin1String(longer), begin = parts.size();
        }
        if (!inList(WordList::Subordinator, c.at(0)) && begin == 1)
            continue;
        if (std::optional<Clause> clause = readClause(c, subordinator, begin, phrase.end))
            clauses.push_back(std::move(*clause));
    }
    // After it, each up to the next punctuation mark: "…, when I arrive", "… that it will".
    for (qsizetype start = c.s.clauseEnd; start > 0 && start < words;) {
        qsizetype end = start + 1;
        while (end < words && !punctuationBefore(c.s, end) && !inList(WordList::Subordinator, c.at(end)))
            ++end;
        const bool led = inList(WordList::Subordinator, c.at(start));
        if (std::optional<Clause> clause = readClause(c, led ? c.at(start) : QString(), led ? start + 1 : start, end))
            clauses.push_back(std::move(*clause));
        start = end;
    }
    return clauses;
}

// "Can you tell me where is the station?": a question inside a sentence keeps the order of
// a statement.
void checkIndirectQuestion(CheckContext &c, const Clause &clause)
{
    static const QSet<QString> asking = {"tell", "know",       "ask",    "wonder", "remember", "explain",
                                         "show", "understand", "forget", "say",    "find",     "see"};
    const SentenceAnalysis &inner = clause.reading;
    if (!inList(WordList::QuestionWord, clause.subordinator) || !asking.contains(c.s.verbGroup.lemma) ||
        !inner.inverted || inner.subjectGroup.empty() ||
        (inner.verbGroup.auxiliaries.isEmpty() &&
         (inner.verbGroup.verb < 0 || !isBeForm(inner.lower(inner.verbGroup.verb)))))
        return;
    const qsizetype auxiliary =
        inner.verbGroup.auxiliaries.isEmpty() ? inner.verbGroup.verb : inner.verbGroup.auxiliaries.front();
    if (auxiliary > inner.subjectGroup.begin)
        return;
    c.find(QStringLiteral("Cümle içindeki soruda özne yardımcı fiilden önce gelir: %1.")
               .arg(quoted(clause.subordinator + u' ' + inner.subject + u' ' + inner.lower(auxiliary))));
    c.mend.setOffset(clause.begin);
    c.mend.moveAfter(auxiliary, inner.subjectGroup.end - 1);
    c.mend.setOffset(0);
}

void checkSubordinateClauses(CheckContext &c, const std::vector<Clause> &clauses)
{
    for (const Clause &clause : clauses) {
        const bool afterMain = clause.begin >= c.s.clauseEnd;
        checkWillInClause(c, clause);
        checkIndirectQuestion(c, clause);
        if (!afterMain)
            checkTenseAfterPastClause(c, clause);
        else
            checkPresentAfterPast(c, clause);
        checkClauseItself(c, clause, afterMain);
    }
}

}  // namespace english
