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
    CheckContext c{s,        rowsFor, joined, lookup, mend, result.findings, joined ? joined->tense : s.tense,
                   question, person,  number};

    checkMissingVerbOrSubject(c);
    checkApostrophes(c);
    checkAdjectiveAsVerb(c);
    checkMissingBe(c);
    checkRegularisedForms(c);
    checkStrayTo(c);
    checkModalWithS(c);
    checkStativeIng(c);
    checkBeBeforeBaseVerb(c);
    checkAgreement(c);
    checkBareIng(c);
    checkAuxiliaryChain(c);
    checkFormAfterAuxiliary(c);
    checkParticipleAsPast(c);
    checkUsedTo(c);
    checkTenseAgainstTime(c);
    checkSubordinateClauses(c);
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
    checkNegation(c);
    checkFrequencyAdverb(c);
    checkOrder(c);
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

}  // namespace

SentenceCheck checkSentence(const QString &text, const SentenceAnalysis *joined, const RowsFor &rowsFor)
{
    return checkSentence(text, analyseSentence(text, rowsFor), joined, rowsFor);
}

SentenceCheck checkSentence(const QString &text, const SentenceAnalysis &typed, const SentenceAnalysis *joined,
                            const RowsFor &rowsFor, MendGate gate)
{
    return check(text, typed, joined, rowsFor, true, gate);
}

}  // namespace english
