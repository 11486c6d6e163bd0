// Synthetic dictionary rows for benchmarks: word-like English and Turkish texts from
// syllables, every class, Turkish letters, reproducible from a seed.
#pragma once

#include "dictionaryrow.h"

#include <cstdint>
#include <vector>

namespace bench {

std::vector<jetwriter::DictionaryRow> syntheticRows(std::size_t count, std::uint32_t seed = 20261220);

}  // namespace bench
