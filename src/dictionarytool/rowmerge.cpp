// The merge: one pass over the user's rows to index them, one over the base.
#include "rowmerge.h"

#include <algorithm>
#include <map>
#include <utility>

namespace dictionarytool {

namespace {

using Key = std::pair<jetwriter::Field, jetwriter::Field>;

Key keyOf(const jetwriter::DictionaryRow &row)
{
    return {row.fields[std::size_t(dictionary::Field::Deyim)], row.fields[std::size_t(dictionary::Field::Tur)]};
}

}  // namespace

std::vector<jetwriter::DictionaryRow> mergeRows(const std::vector<jetwriter::DictionaryRow> &base,
                                                const std::vector<jetwriter::DictionaryRow> &additions,
                                                MergeCounts *counts)
{
    // Each key the user gives, with the place of its first row and the row that wins.
    struct Addition {
        std::size_t firstPlace;
        const jetwriter::DictionaryRow *row;
        bool used = false;
    };
    std::map<Key, Addition> byKey;
    for (std::size_t i = 0; i < additions.size(); ++i) {
        auto [at, inserted] = byKey.try_emplace(keyOf(additions[i]), Addition{i, &additions[i]});
        if (!inserted)
            at->second.row = &additions[i];
    }

    MergeCounts tally;
    std::vector<jetwriter::DictionaryRow> merged;
    merged.reserve(base.size() + additions.size());
    for (const jetwriter::DictionaryRow &row : base) {
        const auto at = byKey.find(keyOf(row));
        if (at == byKey.end()) {
            merged.push_back(row);
        } else if (!at->second.used) {
            merged.push_back(*at->second.row);
            at->second.used = true;
            ++tally.replaced;
        }
    }
    // The new keys, in the order in which the user first gave them.
    std::vector<const Addition *> fresh;
    for (const auto &[key, addition] : byKey)
        if (!addition.used)
            fresh.push_back(&addition);
    std::sort(fresh.begin(), fresh.end(),
              [](const Addition *a, const Addition *b) { return a->firstPlace < b->firstPlace; });
    for (const Addition *addition : fresh)
        merged.push_back(*addition->row);
    tally.added = fresh.size();
    if (counts)
        *counts = tally;
    return merged;
}

}  // namespace dictionarytool
