// Reading a time expression at a word of a sentence: "yesterday", "last week", "two days
// ago", "for two years", "since 2010", "by Friday", "at 6:30", "every day", "all night".
#pragma once

#include "sentenceanalysis.h"

namespace english {

// The end of the time expression that starts at `begin` in `words` (before `end`), with
// its value in `time`; `begin` when none starts there.
qsizetype readTimeExpression(const std::vector<Word> &words, qsizetype begin, qsizetype end, TimeExpression &time);

// The time expression that a whole phrase is ("for two years" → a duration), or none.
TimeExpression timeExpressionOf(const QString &phrase);

// Whether the words [begin, end) name a length of time ("two years", "a long time", "ages")
// rather than a point ("2010", "Monday", "last week").
bool isLengthOfTime(const std::vector<Word> &words, qsizetype begin, qsizetype end);

}  // namespace english
