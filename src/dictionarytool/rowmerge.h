// Merging a user's rows into a dictionary's rows, one row per word and class.
#pragma once

#include "dictionaryrow.h"

#include <vector>

namespace dictionarytool {

struct MergeCounts {
    std::size_t replaced = 0;  // base rows whose word and class the user gave again
    std::size_t added = 0;  // the user's rows of a word and class the base lacks
};

// The base's rows in their order, each replaced by the user's row of the same word and
// class (Deyim and tur, compared exactly), then the user's rows of new words and classes in
// the user's order. Within `additions` a later row of a word and class wins over an earlier
// one. A word and class that the base holds more than once and the user does not give
// stays as it is; one the user gives keeps a single row, at the base's first place.
std::vector<jetwriter::DictionaryRow> mergeRows(const std::vector<jetwriter::DictionaryRow> &base,
                                                const std::vector<jetwriter::DictionaryRow> &additions,
                                                MergeCounts *counts = nullptr);

}  // namespace dictionarytool
