// What an answer's verb group gets wrong against the target's, said as the mistake it is,
// for the exercise judge: an auxiliary missing or of another tense, the main verb in another
// form or misspelt after the right auxiliaries, a passive where none is asked for.
#pragma once

#include "sentenceanalysis.h"

#include <QStringList>

namespace exercise {

// "“have” eksik: “will … have found”", "Bu zamanda “did” değil “was” gelir: “Was … writing”",
// "“has” ardından fiil “waited” olur, “wait” değil"; with `formOnly`, only the last kind.
// Empty when the groups are alike or too unlike to compare.
QStringList verbGroupMismatch(const english::SentenceAnalysis &wanted, const english::SentenceAnalysis &answer,
                              bool formOnly);

// The answer's words are the target's but for its main verb ("has wait", "was writting"):
// said of the verb after its auxiliary. Empty otherwise.
QStringList verbWordOff(const english::SentenceAnalysis &wanted, const QStringList &target, const QStringList &answer);

// "have been worked" where no passive is asked for: "been" is too many, or the verb wants -ing.
QStringList passiveMismatch(const english::SentenceAnalysis &wanted, const english::SentenceAnalysis &answer);

bool sameVerbGroup(const english::SentenceAnalysis &a, const english::SentenceAnalysis &b);

// Words as the feedback quotes them: “has”.
QString quoted(const QString &text);

}  // namespace exercise
