// Judging a learner's English for an exercise. Case, end punctuation, spacing, where an
// adverb stands and whether a contraction is made do not count. An answer is right when the
// sentence check finds no mistake in it and it is the target, or a sentence in the
// exercise's tense and form whose Turkish is the exercise's Turkish: "he", "she" and "it"
// all give "o", and "you" gives "sen".
#pragma once

#include "exercisemaker.h"

#include <QStringList>

namespace exercise {

struct Judgement {
    bool right = false;
    bool empty = false;  // nothing to judge: no try
    // When wrong: the mistakes found in the answer (the sentence check's, then a wrong tense
    // or form), in Turkish; empty when the answer is good English that says something else.
    QStringList findings;
    // When wrong without findings: where the answer differs from the target, in Turkish.
    QString difference;
};

Judgement judgeAnswer(const Exercise &exercise, const QString &answer, const english::RowsFor &rowsFor);

// The words of `text` as they are compared: lower case, contractions expanded, punctuation
// and spacing dropped.
QStringList comparedWords(const QString &text);

}  // namespace exercise
