// The checks of a sentence, each a function that adds its finding and its change to the
// mend. They run in the order of checkSentence and read the one analysis of the sentence.
#pragma once

#include "mend.h"
#include "sentenceanalysis.h"
#include "wordlookup.h"

#include <QStringList>

namespace english {

struct CheckContext {
    const SentenceAnalysis &s;
    const SentenceAnalysis *joined;  // the page's reading of a joined sentence
    const WordLookup &lookup;
    Mend &mend;
    QStringList &findings;
    Tense tense;  // the page's tense, or the typed one
    bool question;
    Person person;  // what the finite verb agrees with
    Number number;
    bool pastContext = false;  // a clause around this one is in the past: "When I arrived, Mary cooking"

    QString at(qsizetype i) const { return s.lower(i); }
    QString typed(qsizetype i) const
    {
        return i >= 0 && i < qsizetype(s.words().size()) ? s.words()[std::size_t(i)].typed : QString();
    }
    // An auxiliary as typed, with its n't: "won't" (not "wo"), "hasn't"; else as typed(i).
    QString auxiliaryTyped(qsizetype i) const
    {
        const std::vector<Word> &words = s.words();
        if (i >= 0 && i + 1 < qsizetype(words.size()) && words[std::size_t(i)].contracted &&
            words[std::size_t(i + 1)].token == words[std::size_t(i)].token && words[std::size_t(i + 1)].lower == "not")
            return s.text.tokens[std::size_t(words[std::size_t(i)].token)].text;
        return typed(i);
    }
    void find(const QString &finding)
    {
        if (!findings.contains(finding))
            findings << finding;
    }
    bool thirdSingular() const { return person == Person::Third && number == Number::Singular; }
    // The verb group's auxiliary before the main verb, or -1.
    qsizetype lastAuxiliary() const { return s.verbGroup.auxiliaries.isEmpty() ? -1 : s.verbGroup.auxiliaries.back(); }
};

QString quoted(const QString &text);

// Verb checks (verbchecks.cpp).
void checkMissingVerbOrSubject(CheckContext &c);
void checkAdjectiveAsVerb(CheckContext &c);
void checkMissingBe(CheckContext &c);
void checkRegularisedForms(CheckContext &c);
void checkStrayTo(CheckContext &c);
void checkAgreement(CheckContext &c);
void checkBeBeforeBaseVerb(CheckContext &c);
void checkStativeIng(CheckContext &c);
void checkBareIng(CheckContext &c);
void checkAuxiliaryChain(CheckContext &c);
void checkBeenMissing(CheckContext &c);
void checkModalAdverb(CheckContext &c);
void checkFormAfterAuxiliary(CheckContext &c);
void checkTenseAgainstTime(CheckContext &c);
void checkParticipleAsPast(CheckContext &c);
void checkModalWithS(CheckContext &c);
void checkAdjectiveForAdverb(CheckContext &c);
void checkBeBeforeUsedTo(CheckContext &c);
void checkUsedTo(CheckContext &c);

// Checks of the other words (phrasechecks.cpp).
void checkApostrophes(CheckContext &c);
void checkSinceAndFor(CheckContext &c);
void checkCountedNouns(CheckContext &c);
void checkMoreBeforeComparative(CheckContext &c);
void checkPronounCase(CheckContext &c);
void checkArticles(CheckContext &c);
void checkNegation(CheckContext &c);
void checkFrequencyAdverb(CheckContext &c);
void checkTimePreposition(CheckContext &c);
void checkOrder(CheckContext &c);

// Word order and stray words (learnerorderchecks.cpp).
void checkNotBeforeSubject(CheckContext &c);
void checkNotWithoutAuxiliary(CheckContext &c);
void checkDoubledWord(CheckContext &c);
void checkAdverbBeforeObject(CheckContext &c);

// Word choice (lexicalchecks.cpp).
void checkUncountables(CheckContext &c);
void checkVerbPreposition(CheckContext &c);
void checkSayTell(CheckContext &c);
void checkPredicateArticle(CheckContext &c);
void checkArticleAfterAs(CheckContext &c);
void checkWrongPreposition(CheckContext &c);
void checkArticleBeforeMealOrGame(CheckContext &c);

// The clause before or after the one read (clausechecks.cpp), read on its own.
struct Clause {
    QString subordinator;  // lower case: "when", "if", "by the time"; empty for "I think it …"
    qsizetype begin = -1;  // its first word after the subordinator, among the sentence's words
    SentenceAnalysis reading;  // its words are the sentence's from `begin`
};
std::vector<Clause> subordinateClauses(const CheckContext &c);
void checkSubordinateClauses(CheckContext &c, const std::vector<Clause> &clauses);

}  // namespace english
