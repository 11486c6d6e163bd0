// Sorting the rows by a field on several cores.
#include "fieldsort.h"

#include "collation.h"

#include <QElapsedTimer>
#include <algorithm>
#include <barrier>
#include <cstdio>
#include <numeric>
#include <optional>
#include <sched.h>
#include <sys/mman.h>
#include <thread>

namespace dictionary {

namespace {

// The order of one field's index: NULL first, then Turkish collation, ties in file order.
class FieldLess {
public:
    FieldLess(const RowStore &rows, int field, const TurkishCollation &collation)
        : m_rows(&rows)
        , m_field(field)
        , m_collation(&collation)
    {
    }
    bool operator()(int a, int b) const { return comesBefore(*m_rows, m_field, *m_collation, a, b); }

private:
    const RowStore *m_rows;
    int m_field;
    const TurkishCollation *m_collation;
};

// The start of a row's sort key: eleven bytes of it and a last byte that is 1 when the
// key goes on past them. Keys that differ order their rows; equal keys whose last byte is 0
// are equal texts (ties in file order); equal keys whose last byte is 1 need the text.
struct SortKey {
    std::uint32_t words[3];  // big-endian, so that comparing them compares the bytes

    static constexpr int kBytes = 11;
    friend bool operator==(const SortKey &, const SortKey &) = default;
    bool operator<(const SortKey &other) const
    {
        for (int i = 0; i < 3; ++i)
            if (words[i] != other.words[i])
                return words[i] < other.words[i];
        return false;
    }
    bool complete() const { return (words[2] & 1) == 0; }
};

// NULL: all zero, before every text; the empty text: 1, "needs the text". A key ICU failed
// to make sets `failed`, and finish() orders that field by its text alone.
SortKey sortKeyOf(const std::optional<std::string_view> &text, const TurkishCollation &collation, bool &failed)
{
    SortKey key{};
    if (!text)
        return key;
    unsigned char bytes[SortKey::kBytes + 1];
    const int length = collation.keyStart(*text, bytes, SortKey::kBytes + 1);
    if (length < 0)
        failed = true;
    bytes[SortKey::kBytes] = length < 0 || length > SortKey::kBytes ? 1 : 0;
    for (int w = 0; w < 3; ++w)
        key.words[w] = std::uint32_t(bytes[4 * w]) << 24 | std::uint32_t(bytes[4 * w + 1]) << 16 |
            std::uint32_t(bytes[4 * w + 2]) << 8 | bytes[4 * w + 3];
    if (key == SortKey{})
        key.words[2] = 1;
    return key;
}

// An array mapped from the system and given back to it when freed: the sort's large
// buffers come and go, and the allocator would keep their memory for later.
template <typename T>
class MappedArray {
public:
    MappedArray() = default;
    explicit MappedArray(std::size_t size)
        : m_size(size)
    {
        if (size == 0)
            return;
        void *memory = mmap(nullptr, size * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            throw std::bad_alloc();
        m_data = static_cast<T *>(memory);
    }
    ~MappedArray() { release(); }
    MappedArray(MappedArray &&other) noexcept { *this = std::move(other); }
    MappedArray &operator=(MappedArray &&other) noexcept
    {
        release();
        std::swap(m_data, other.m_data);
        std::swap(m_size, other.m_size);
        return *this;
    }
    T *data() const { return m_data; }
    std::size_t size() const { return m_size; }
    T *begin() const { return m_data; }
    T *end() const { return m_data + m_size; }
    T &operator[](std::size_t i) const { return m_data[i]; }
    void release()
    {
        if (m_data)
            munmap(m_data, m_size * sizeof(T));
        m_data = nullptr;
        m_size = 0;
    }

private:
    T *m_data = nullptr;
    std::size_t m_size = 0;
};

// The field's order by the rows' keys, the text compared only for equal, unfinished keys.
class KeyedLess {
public:
    KeyedLess(const std::vector<const SortKey *> &pieceKeys, unsigned pieceShift, FieldLess full)
        : m_pieceKeys(&pieceKeys)
        , m_shift(pieceShift)
        , m_full(full)
    {
    }
    bool operator()(int a, int b) const
    {
        const SortKey &x = key(a), &y = key(b);
        if (!(x == y))
            return x < y;
        return x.complete() ? a < b : m_full(a, b);
    }

private:
    const SortKey &key(int row) const
    {
        return (*m_pieceKeys)[unsigned(row) >> m_shift][unsigned(row) & ((1u << m_shift) - 1)];
    }
    const std::vector<const SortKey *> *m_pieceKeys;
    unsigned m_shift;
    FieldLess m_full;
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
// Every thread makes its comparator with `makeLess(collation)` from a collation of its own.
template <typename MakeLess>
void mergeRuns(std::vector<int> &items, const std::vector<std::size_t> &bounds, const MakeLess &makeLess,
               std::size_t maxThreads)
{
    const std::size_t runs = bounds.size() - 1, count = items.size();
    if (runs < 2)
        return;
    const std::size_t threads = std::clamp<std::size_t>(count / 4096, 1, maxThreads);
    MappedArray<int> buffer(count);
    std::barrier roundDone(static_cast<std::ptrdiff_t>(threads));
    std::size_t rounds = 0;
    for (std::size_t width = 1; width < runs; width *= 2)
        ++rounds;
    auto work = [&](std::size_t t) {
        const TurkishCollation collation;
        const auto less = makeLess(collation);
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
        std::copy(buffer.begin(), buffer.end(), items.begin());
}

}  // namespace

bool comesBefore(const RowStore &rows, int field, const TurkishCollation &collation, int a, int b)
{
    const auto x = rows.utf8(a, field), y = rows.utf8(b, field);
    if (!x || !y)
        return x.has_value() != y.has_value() ? !x : a < b;
    const int order = collation.compare(*x, *y);
    return order != 0 ? order < 0 : a < b;
}

std::size_t sortingThreads()
{
    // The cores this process may run on (taskset, cgroups), not all the machine has.
    unsigned cores = std::thread::hardware_concurrency();
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        cores = unsigned(CPU_COUNT(&allowed));
    return std::max(1u, std::min(8u, cores));
}

struct IndexSorter::Piece {
    std::size_t from, to;
    std::array<MappedArray<int>, 2> sorted;
    std::array<MappedArray<SortKey>, 2> keys;  // each row's, by row - from
    std::array<std::thread, 2> threads;  // one per field
};

namespace {

// The smallest power of two of at least `rows` rows, so that a row's piece is a shift.
unsigned pieceShiftFor(std::size_t rows)
{
    unsigned shift = 0;
    while ((std::size_t(1) << shift) < rows)
        ++shift;
    return shift;
}

}  // namespace

IndexSorter::IndexSorter(const RowStore &rows, std::size_t expectedRows, std::size_t maxThreads)
    // Pieces small enough that the last one, sorted after the rows end, is quick, and
    // large enough that merging them takes few rounds (each round reads the keys at random).
    : IndexSorter(rows, PieceRows{std::clamp<std::size_t>(expectedRows / 16, 4096, 65536)}, maxThreads)
{
}

IndexSorter::IndexSorter(const RowStore &rows, PieceRows pieceRows, std::size_t maxThreads)
    : m_rows(rows)
    , m_pieceShift(pieceShiftFor(pieceRows.count))
    , m_pieceRows(std::size_t(1) << m_pieceShift)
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
            const TurkishCollation collation;
            const std::size_t count = raw->to - raw->from;
            MappedArray<SortKey> keys(count);
            bool failed = false;
            for (std::size_t i = 0; i < count; ++i)
                keys[i] = sortKeyOf(m_rows.utf8(int(raw->from + i), field), collation, failed);
            if (failed)
                m_keysFailed[field] = true;
            // The piece's keys lie together, so that its sort reads them from the cache.
            MappedArray<int> sorted(count);
            std::iota(sorted.begin(), sorted.end(), int(raw->from));
            const std::vector<const SortKey *> pieceKeys{keys.data()};
            const int from = int(raw->from);
            const FieldLess full(m_rows, field, collation);
            std::sort(sorted.begin(), sorted.end(), [&](int a, int b) {
                const SortKey &x = keys[std::size_t(a - from)], &y = keys[std::size_t(b - from)];
                if (!(x == y))
                    return x < y;
                return x.complete() ? a < b : full(a, b);
            });
            raw->keys[field] = std::move(keys);
            raw->sorted[field] = std::move(sorted);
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
        if (m_keysFailed[field]) {
            // Without ICU's keys for some rows, every row is ordered by its text alone.
            const TurkishCollation collation;
            for (auto &piece : m_pieces) {
                SortKey unfinished{};
                unfinished.words[2] = 1;
                std::fill(piece->keys[field].begin(), piece->keys[field].end(), unfinished);
                std::sort(piece->sorted[field].begin(), piece->sorted[field].end(),
                          FieldLess(m_rows, field, collation));
            }
        }
        std::vector<const SortKey *> pieceKeys;
        std::vector<int> &items = indexes[field];
        items.reserve(m_started);
        std::vector<std::size_t> bounds{0};
        for (auto &piece : m_pieces) {
            pieceKeys.push_back(piece->keys[field].data());
            items.insert(items.end(), piece->sorted[field].begin(), piece->sorted[field].end());
            piece->sorted[field].release();  // given back as soon as it is copied
            bounds.push_back(items.size());
        }
        const auto makeLess = [&](const TurkishCollation &collation) {
            return KeyedLess(pieceKeys, m_pieceShift, FieldLess(m_rows, field, collation));
        };
        mergeRuns(items, bounds, makeLess, m_maxThreads);
        for (auto &piece : m_pieces)
            piece->keys[field].release();
    };
    // One field after the other, each on all threads: only one merge buffer is held at a
    // time, and the first field's keys go before the second is merged.
    mergeField(0);
    mergeField(1);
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
