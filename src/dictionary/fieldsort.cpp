// Sorting the rows by a field on several cores.
#include "fieldsort.h"

#include "collation.h"

#include <QElapsedTimer>
#include <algorithm>
#include <barrier>
#include <cstdio>
#include <numeric>
#include <thread>

namespace dictionary {

namespace {

// The order of one field's index: NULL first, then Turkish collation, ties in file order.
// It compares the stored text in place: the table keeps no sort keys, since a million
// rows of them would take more memory than the text.
class FieldLess {
public:
    FieldLess(const RowStore &rows, int field, const TurkishCollation &collation)
        : m_rows(&rows)
        , m_field(field)
        , m_collation(&collation)
    {
    }
    bool operator()(int a, int b) const
    {
        const auto x = m_rows->utf8(a, m_field), y = m_rows->utf8(b, m_field);
        if (!x || !y)
            return x.has_value() != y.has_value() ? !x : a < b;
        const int order = m_collation->compare(*x, *y);
        return order != 0 ? order < 0 : a < b;
    }

private:
    const RowStore *m_rows;
    int m_field;
    const TurkishCollation *m_collation;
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

// Merges the sorted runs items[bounds[r], bounds[r + 1]) into one: pairwise, round by
// round, every thread writing its share of each round's output.
void mergeRuns(std::vector<int> &items, const std::vector<std::size_t> &bounds, const RowStore &rows, int field,
               std::size_t maxThreads)
{
    const std::size_t runs = bounds.size() - 1, count = items.size();
    if (runs < 2)
        return;
    const std::size_t threads = std::clamp<std::size_t>(count / 4096, 1, maxThreads);
    std::vector<int> buffer(count);
    std::barrier roundDone(static_cast<std::ptrdiff_t>(threads));
    std::size_t rounds = 0;
    for (std::size_t width = 1; width < runs; width *= 2)
        ++rounds;
    auto work = [&](std::size_t t) {
        const TurkishCollation collation;
        const FieldLess less(rows, field, collation);
        int *source = items.data(), *target = buffer.data();
        const std::size_t shareFrom = count * t / threads, shareTo = count * (t + 1) / threads;
        for (std::size_t width = 1; width < runs; width *= 2) {
            for (std::size_t r = 0; r < runs; r += 2 * width) {
                const std::size_t low = bounds[r], middle = bounds[std::min(r + width, runs)],
                                  high = bounds[std::min(r + 2 * width, runs)];
                const std::size_t from = std::max(low, shareFrom), to = std::min(high, shareTo);
                if (from < to)  // a run without a partner is copied by the same call
                    mergeSection(source + low, middle - low, source + middle, high - middle, target + low, from - low,
                                 to - low, less);
            }
            std::swap(source, target);
            roundDone.arrive_and_wait();  // this round's runs are complete for the next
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
}

}  // namespace

std::size_t sortingThreads() { return std::max(1u, std::min(8u, std::thread::hardware_concurrency())); }

struct IndexSorter::Piece {
    std::size_t from, to;
    FieldIndexes sorted;
    std::array<std::thread, 2> threads;  // one per field
};

IndexSorter::IndexSorter(const RowStore &rows, std::size_t expectedRows, std::size_t maxThreads)
    // Pieces small enough that the last one, sorted after the rows end, is quick, and
    // large enough that merging them takes few rounds.
    : IndexSorter(rows, PieceRows{std::clamp<std::size_t>(expectedRows / 32, 4096, 32768)}, maxThreads)
{
}

IndexSorter::IndexSorter(const RowStore &rows, PieceRows pieceRows, std::size_t maxThreads)
    : m_rows(rows)
    , m_pieceRows(pieceRows.count)
    , m_maxThreads(std::max<std::size_t>(maxThreads, 1))
{
}

IndexSorter::~IndexSorter()
{
    for (auto &piece : m_pieces)
        for (auto &thread : piece->threads)
            if (thread.joinable())
                thread.join();
}

void IndexSorter::rowsAdded()
{
    while (std::size_t(m_rows.size()) - m_started >= m_pieceRows)
        startPiece(m_started + m_pieceRows);
}

void IndexSorter::startPiece(std::size_t to)
{
    auto piece = std::make_unique<Piece>();
    piece->from = m_started;
    piece->to = to;
    m_started = to;
    for (int field = 0; field < 2; ++field)
        piece->threads[field] = std::thread([this, field, raw = piece.get()] {
            std::vector<int> &sorted = raw->sorted[field];
            sorted.resize(raw->to - raw->from);
            std::iota(sorted.begin(), sorted.end(), int(raw->from));
            const TurkishCollation collation;
            std::sort(sorted.begin(), sorted.end(), FieldLess(m_rows, field, collation));
        });
    m_pieces.push_back(std::move(piece));
}

FieldIndexes IndexSorter::finish()
{
    if (std::size_t(m_rows.size()) > m_started)
        startPiece(std::size_t(m_rows.size()));
    for (auto &piece : m_pieces)
        for (auto &thread : piece->threads)
            thread.join();
    FieldIndexes indexes;
    auto mergeField = [&](int field) {
        std::vector<int> &items = indexes[field];
        items.reserve(m_started);
        std::vector<std::size_t> bounds{0};
        for (auto &piece : m_pieces) {
            items.insert(items.end(), piece->sorted[field].begin(), piece->sorted[field].end());
            std::vector<int>().swap(piece->sorted[field]);  // freed as soon as it is copied
            bounds.push_back(items.size());
        }
        mergeRuns(items, bounds, m_rows, field, std::max<std::size_t>(1, m_maxThreads / 2));
    };
    std::thread second(mergeField, 1);
    mergeField(0);
    second.join();
    m_pieces.clear();
    return indexes;
}

FieldIndexes sortedIndexes(const RowStore &rows, std::size_t maxThreads)
{
    // One piece per core (of 4,096 rows at least), all started at once.
    const std::size_t threads = std::max<std::size_t>(maxThreads, 1);
    const std::size_t perCore = (std::size_t(rows.size()) + threads - 1) / threads;
    IndexSorter sorter(rows, IndexSorter::PieceRows{std::max<std::size_t>(perCore, 4096)}, threads);
    sorter.rowsAdded();
    return sorter.finish();
}

}  // namespace dictionary
