// The checks of a learner's sentence, run in order over its analysis, and the mended
// sentence they make together; a mend is offered only when it passes again and links.
#include "sentencecheck.h"

#include "checkrules.h"
#include "linkparser.h"

namespace english {

namespace {

// What the finite verb agrees with: the subject, or after "there is" the noun that follows.
std::pair<Person, Number> agreementOf(const SentenceAnalysis &s)
{
    if (s.existential) {
        for (const Phrase &phrase : s.phrases)
            if (!phrase.fronted && phrase.role == Role::Object)
                return {Person::Third, phrase.number};
        return {Person::Third, Number::Unknown};
    }
    return {s.subjectGroup.person, s.subjectGroup.number};
}

// Every check but the doubled word's, in order.
void checkAll(CheckContext &c, const std::vector<Clause> &clauses)
{
    checkMissingVerbOrSubject(c);
    checkApostrophes(c);
    checkAdjectiveAsVerb(c);
    checkMissingBe(c);
    checkNotBeforeSubject(c);
    checkNotWithoutAuxiliary(c);
    checkRegularisedForms(c);
    checkStrayTo(c);
    checkModalWithS(c);
    checkStativeIng(c);
    checkBeBeforeBaseVerb(c);
    checkAgreement(c);
    checkBareIng(c);
    checkAuxiliaryChain(c);
    checkBeenMissing(c);
    checkModalAdverb(c);
    checkFormAfterAuxiliary(c);
    checkParticipleAsPast(c);
    checkUsedTo(c);
    checkBeBeforeUsedTo(c);
    checkAdjectiveForAdverb(c);
    checkTenseAgainstTime(c);
    checkSubordinateClauses(c, clauses);
    checkSinceAndFor(c);
    checkTimePreposition(c);
    checkCountedNouns(c);
    checkMoreBeforeComparative(c);
    checkPronounCase(c);
    checkArticles(c);
    checkUncountables(c);
    checkVerbPreposition(c);
    checkSayTell(c);
    checkPredicateArticle(c);
    checkArticleAfterAs(c);
    checkWrongPreposition(c);
    checkArticleBeforeMealOrGame(c);
    checkNegation(c);
    checkFrequencyAdverb(c);
    checkAdverbBeforeObject(c);
    checkOrder(c);
}

SentenceCheck check(const QString &text, const SentenceAnalysis &s, const SentenceAnalysis *joined,
                    const RowsFor &rowsFor, bool offerMend, MendGate gate)
{
    SentenceCheck result;
    if (!rowsFor) {
        result.findings << QString::fromUtf8(kNoDictionary);
        return result;
    }
    if (s.words().empty())
        return result;
    const WordLookup lookup(rowsFor);
    Mend mend(s);
    // The "?" of a tag question ("…, isn't she?") is the tag's: the first clause is a statement.
    const bool tagged = s.clauseEnd < qsizetype(s.words().size());
    const bool typedQuestion = text.trimmed().endsWith(u'?');
    // Typed text that starts with an auxiliary is a question, whatever ends it.
    const bool question = joined ? joined->question : ((typedQuestion && !tagged) || s.question);
    const auto [person, number] = agreementOf(s);
    CheckContext c{s,        joined, lookup, mend, result.findings, joined ? joined->tense : s.tense,
                   question, person, number};

    // A clause before this one in the past makes "be" past: "When I arrived, Mary was cooking".
    const std::vector<Clause> clauses = subordinateClauses(c);
    for (const Clause &clause : clauses)
        c.pastContext = c.pastContext || (clause.begin < s.clauseEnd && isPastTense(clause.reading.tense));

    // A word typed twice ("Was she she making…") leaves the rest unreadable: it is mended
    // first, and what else the sentence has is found in the mended one.
    checkDoubledWord(c);
    if (result.findings.isEmpty())
        checkAll(c, clauses);
    result.mended = mend.text(question || !s.questionWord.isEmpty() || (tagged && typedQuestion));
    if (offerMend && !result.findings.isEmpty()) {
        // A mend is offered only when it is right by our own check and by an independent
        // parser: else the finding stands alone.
        const SentenceAnalysis again = analyseSentence(result.mended, rowsFor);
        result.mendOffered = check(result.mended, again, joined, rowsFor, false, gate).findings.isEmpty() &&
            (gate == MendGate::OwnCheckOnly || linkParse(result.mended).complete);
    }
    return result;
}

// Where typed text holds more than one sentence ("Look! The baby crying."): the places after
// a ".", "!" or "?" that a capital follows. A point inside a word (6 p.m., 3.5) starts none.
QList<qsizetype> sentenceStarts(const QString &text)
{
    QList<qsizetype> starts{0};
    for (qsizetype i = 0; i + 2 < text.size(); ++i)
        if ((text[i] == u'.' || text[i] == u'!' || text[i] == u'?') && text[i + 1].isSpace()) {
            qsizetype next = i + 1;
            while (next < text.size() && text[next].isSpace())
                ++next;
            // Not after a title: "Dr. Smith", "Mr. Brown".
            static const QStringList titles = {"Dr", "Mr", "Mrs", "Ms", "St", "Prof", "Jr", "Sr", "Mt"};
            const QString before = text.left(i).section(u' ', -1);
            if (next < text.size() && text[next].isUpper() && !titles.contains(before))
                starts << next;
        }
    return starts;
}

}  // namespace

SentenceCheck checkSentence(const QString &text, const SentenceAnalysis *joined, const RowsFor &rowsFor)
{
    return checkSentence(text, analyseSentence(text, rowsFor), joined, rowsFor);
}

SentenceCheck checkSentence(const QString &text, const SentenceAnalysis &typed, const SentenceAnalysis *joined,
                            const RowsFor &rowsFor, MendGate gate)
{
    const QList<qsizetype> starts = joined ? QList<qsizetype>{0} : sentenceStarts(text);
    if (starts.size() == 1)
        return check(text, typed, joined, rowsFor, true, gate);
    // Each sentence checked on its own; the mend offered when each one's is.
    SentenceCheck whole;
    whole.mendOffered = true;
    QStringList mended;
    bool anyFinding = false;
    for (qsizetype k = 0; k < starts.size(); ++k) {
        const QString sentence = text.mid(starts[k], k + 1 < starts.size() ? starts[k + 1] - starts[k] : -1);
        const SentenceCheck part = check(sentence, analyseSentence(sentence, rowsFor), nullptr, rowsFor, true, gate);
        for (const QString &finding : part.findings)
            if (!whole.findings.contains(finding))
                whole.findings << finding;
        mended << part.mended;
        anyFinding = anyFinding || !part.findings.isEmpty();
        whole.mendOffered = whole.mendOffered && (part.findings.isEmpty() || part.mendOffered);
    }
    whole.mended = mended.join(u' ');
    whole.mendOffered = whole.mendOffered && anyFinding;
    if (!rowsFor)
        whole.mended.clear();
    return whole;
}

}  // namespace english
