// The order of a searchable field's index: NULL first, then Turkish collation, ties in
// file order.
#pragma once

#include "rowstore.h"

#include <vector>

namespace dictionary {

// The row numbers of `rows` in the order of `field`, sorted on up to `maxThreads` cores
// (one core for every 4,096 rows at most).
std::vector<int> sortedByField(const RowStore &rows, int field, std::size_t maxThreads);

}  // namespace dictionary
