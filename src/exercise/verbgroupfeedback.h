// What an answer's verb group gets wrong against the target's, said as the mistake it is,
// for the exercise judge: an auxiliary missing or of another tense, the main verb in another
// form or misspelt after the right auxiliaries, a passive where none is asked for.
#pragma once

#include "sentenceanalysis.h"
#include "wordlookup.h"

#include <QStringList>

namespace exercise {

// "“have” eksik: “will … have found”", "Bu zamanda “did” değil “was” gelir: “Was … writing”",
// "“has” ardından fiil “waited” olur, “wait” değil"; with `formOnly`, only the last kind.
// Empty when the groups are alike or too unlike to compare.
QStringList verbGroupMismatch(const english::SentenceAnalysis &wanted, const english::SentenceAnalysis &answer,
                              bool formOnly);

// The answer's words are the target's but for its main verb, in another form of it or
// misspelt ("has wait", "was writting"): said of the verb after its auxiliary. Empty
// otherwise, and for another verb ("opened" for "closed"), which is no mistake of form.
QStringList verbWordOff(const english::SentenceAnalysis &wanted, const QStringList &target, const QStringList &answer,
                        const english::WordLookup &lookup);

// The base of `word` when it is a form of a verb spelt as the tutor spells it: "cleaned" →
// clean, "went" → go; empty for "cleanned", which only reads as clean's.
QString speltVerbForm(const english::WordLookup &lookup, const QString &word);

// "have been worked" where no passive is asked for: "been" is too many, or the verb wants -ing.
QStringList passiveMismatch(const english::SentenceAnalysis &wanted, const english::SentenceAnalysis &answer);

bool sameVerbGroup(const english::SentenceAnalysis &a, const english::SentenceAnalysis &b);

// Words as the feedback quotes them: “has”.
QString quoted(const QString &text);

}  // namespace exercise
