// A sentence joined from a pattern's slots, read from the slots themselves: the tense of its
// page, the form of its form page, and each slot's text in the slot's role.
#pragma once

#include "catalogue.h"
#include "sentenceanalysis.h"

#include <functional>

namespace core {

// The pattern's sentence with the texts `slotText` gives its slots. Negative on the
// negative pages, or when an auxiliary or "not" slot says so ("hadn't" typed over "had").
english::SentenceAnalysis readJoinedSentence(const PatternSpec &pattern,
                                             const std::function<QString(int id)> &slotText);

}  // namespace core
