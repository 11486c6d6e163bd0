// The Turkish sentence of a read English sentence: each part in Turkish, in Turkish order
// (subject, time, place, object, manner, verb), the verb conjugated for the English tense,
// the subject's person and the sentence's polarity and mood.
#pragma once

#include "conjugation.h"
#include "phrases.h"
#include "sentenceanalysis.h"
#include "timeexpressions.h"

#include <QString>
#include <vector>

namespace turkish {

struct TurkishSentence {
    QString text;  // "O mektubu okumuyor."
    ConjugatedVerb verb;  // empty when the sentence has no verb the dictionary knows
    Conjugation conjugation;  // how `verb` was conjugated (or the copula formed), when there is one
    std::vector<ChosenWord> words;  // the meaning chosen for each word, in the order used
};

// The Turkish form that renders an English tense (docs/turkish.md); `forOrSince`: the
// sentence has a "for"/"since" phrase, which makes a present perfect continuous.
Tense turkishTense(english::Tense tense, bool forOrSince);

TurkishSentence renderTurkish(const english::SentenceAnalysis &sentence, const english::RowsFor &rowsFor);

}  // namespace turkish
