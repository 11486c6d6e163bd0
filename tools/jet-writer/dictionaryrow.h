// One row of table ET as the writer takes it: four optional texts in column order.
#pragma once

#include "tablefields.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace jetwriter {

// The columns of ET, in their order in the table and in the TSV header.
inline constexpr auto kColumnNames = dictionary::kFieldNames;
inline constexpr std::size_t kColumnCount = kColumnNames.size();

// Text(255): the limit is counted in UTF-16 code units, as Jet stores them.
inline constexpr std::size_t kMaxTextUnits = 255;

// std::nullopt is SQL NULL; an empty string is the empty text. The two stay distinct.
using Field = std::optional<std::u16string>;

struct DictionaryRow {
    std::array<Field, kColumnCount> fields;
    bool operator==(const DictionaryRow &) const = default;
};

}  // namespace jetwriter
