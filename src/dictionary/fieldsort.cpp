// Sorting the rows by a field on several cores.
#include "fieldsort.h"

#include "dictionarytable.h"

#include <QCollator>
#include <algorithm>
#include <barrier>
#include <numeric>
#include <thread>

namespace dictionary {

namespace {

// Compares two fields of the store with a collator, decoding them on the stack: the table
// keeps no sort keys, since a million rows of them would take more memory than the text.
int compareUtf8(const QCollator &collator, std::string_view a, std::string_view b)
{
    if (a == b)
        return 0;
    char16_t x[RowStore::kMaxFieldBytes], y[RowStore::kMaxFieldBytes];
    return collator.compare(QStringView(x, qsizetype(decodeUtf8(a, x))), QStringView(y, qsizetype(decodeUtf8(b, y))));
}

// The order of one field's index: NULL first, then Turkish collation, ties in file order.
class FieldLess {
public:
    FieldLess(const RowStore &rows, int field, const QCollator &collator)
        : m_rows(&rows)
        , m_field(field)
        , m_collator(&collator)
    {
    }
    bool operator()(int a, int b) const
    {
        const auto x = m_rows->utf8(a, m_field), y = m_rows->utf8(b, m_field);
        if (!x || !y)
            return x.has_value() != y.has_value() ? !x : a < b;
        const int order = compareUtf8(*m_collator, *x, *y);
        return order != 0 ? order < 0 : a < b;
    }

private:
    const RowStore *m_rows;
    int m_field;
    const QCollator *m_collator;
};

// Writes the outputs [from, to) of merging the sorted runs a and b: where the section
// starts in each run is found by binary search, so that threads can share one merge.
template <typename Less>
void mergeSection(const int *a, std::size_t aSize, const int *b, std::size_t bSize, int *out, std::size_t from,
                  std::size_t to, const Less &less)
{
    // How many of the first k outputs come from a.
    auto fromA = [&](std::size_t k) {
        std::size_t low = k > bSize ? k - bSize : 0, high = std::min(k, aSize);
        while (low < high) {
            const std::size_t i = (low + high) / 2;
            if (less(a[i], b[k - i - 1]))
                low = i + 1;
            else
                high = i;
        }
        return low;
    };
    const std::size_t aFrom = fromA(from), aTo = fromA(to);
    std::merge(a + aFrom, a + aTo, b + (from - aFrom), b + (to - aTo), out + from, less);
}

// Each thread sorts a piece, then the pieces
// are merged pairwise, round by round, every thread writing its share of each round's
// output. Each thread compares with a collator of its own.
}  // namespace

std::vector<int> sortedByField(const RowStore &rows, int field, std::size_t maxThreads)
{
    const std::size_t count = std::size_t(rows.size());
    std::vector<int> items(count);
    std::iota(items.begin(), items.end(), 0);
    const std::size_t threads = std::clamp<std::size_t>(count / 4096, 1, std::max<std::size_t>(maxThreads, 1));
    std::vector<std::size_t> bounds;
    for (std::size_t t = 0; t <= threads; ++t)
        bounds.push_back(count * t / threads);
    std::vector<int> buffer(threads > 1 ? count : 0);
    std::barrier roundDone(static_cast<std::ptrdiff_t>(threads));
    std::size_t rounds = 0;
    for (std::size_t width = 1; width < threads; width *= 2)
        ++rounds;

    auto work = [&](std::size_t t) {
        const QCollator collator = turkishCollator();
        const FieldLess less(rows, field, collator);
        std::sort(items.begin() + long(bounds[t]), items.begin() + long(bounds[t + 1]), less);
        int *source = items.data(), *target = buffer.data();
        const std::size_t shareFrom = bounds[t], shareTo = bounds[t + 1];
        for (std::size_t width = 1; width < threads; width *= 2) {
            roundDone.arrive_and_wait();  // the runs of the last round are complete
            for (std::size_t p = 0; p < threads; p += 2 * width) {
                const std::size_t low = bounds[p], middle = bounds[std::min(p + width, threads)],
                                  high = bounds[std::min(p + 2 * width, threads)];
                const std::size_t from = std::max(low, shareFrom), to = std::min(high, shareTo);
                if (from < to)
                    mergeSection(source + low, middle - low, source + middle, high - middle, target + low, from - low,
                                 to - low, less);
            }
            std::swap(source, target);
        }
    };
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < threads; ++t)
        helpers.emplace_back(work, t);
    work(0);
    for (auto &helper : helpers)
        helper.join();
    if (rounds % 2 == 1)
        items.swap(buffer);
    return items;
}

}  // namespace dictionary
