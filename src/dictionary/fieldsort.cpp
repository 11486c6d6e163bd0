// Sorting the rows by a field on several cores.
#include "fieldsort.h"

#include "collation.h"
#include "orderkey.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <numeric>
#include <optional>
#include <sched.h>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>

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

// The start of a row's order key (OrderKeys): eleven bytes of it and a last byte that is 1
// when it is not complete. Keys that differ order their rows; equal keys whose last byte is
// 0 are equal texts (ties in file order); equal keys whose last byte is 1 need the text.
struct SortKey {
    std::uint32_t words[3];  // big-endian, so that comparing them compares the bytes

    static constexpr int kBytes = OrderKeys::kBytes;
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
SortKey sortKeyOf(const std::optional<std::string_view> &text, const OrderKeys &orderKeys, bool &failed)
{
    SortKey key{};
    if (!text)
        return key;
    unsigned char bytes[SortKey::kBytes + 1];
    const OrderKeys::Result made = orderKeys.keyStart(*text, bytes);
    if (made == OrderKeys::Result::Failed)
        failed = true;
    bytes[SortKey::kBytes] = made == OrderKeys::Result::Complete ? 0 : 1;
    for (int w = 0; w < 3; ++w)
        key.words[w] = std::uint32_t(bytes[4 * w]) << 24 | std::uint32_t(bytes[4 * w + 1]) << 16 |
            std::uint32_t(bytes[4 * w + 2]) << 8 | bytes[4 * w + 3];
    if (key == SortKey{})
        key.words[2] = 1;
    return key;
}

// An array mapped from the system and given back to it when freed: the sort's large
// buffers come and go, and the allocator would keep their memory for later. Small ones
// come from the allocator: every unmapping interrupts the cores the process runs on.
template <typename T>
class MappedArray {
public:
    static constexpr std::size_t kSmallestMapped = std::size_t(512) << 10;

    MappedArray() = default;
    explicit MappedArray(std::size_t size)
        : m_size(size)
    {
        if (size == 0)
            return;
        m_mapped = size * sizeof(T) >= kSmallestMapped;
        void *memory = m_mapped
            ? mmap(nullptr, size * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
            : std::malloc(size * sizeof(T));
        if (memory == (m_mapped ? MAP_FAILED : nullptr))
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
        std::swap(m_mapped, other.m_mapped);
        return *this;
    }
    // Whether its pages may be given back one by one (madvise) while it is used.
    bool mapped() const { return m_mapped; }
    T *data() const { return m_data; }
    std::size_t size() const { return m_size; }
    T *begin() const { return m_data; }
    T *end() const { return m_data + m_size; }
    T &operator[](std::size_t i) const { return m_data[i]; }
    void release()
    {
        if (m_data && m_mapped)
            munmap(m_data, m_size * sizeof(T));
        else
            std::free(m_data);
        m_data = nullptr;
        m_size = 0;
    }

private:
    T *m_data = nullptr;
    std::size_t m_size = 0;
    bool m_mapped = false;
};

// A row with the start of its sort key, as pieces are sorted and merged: the records of
// a run lie together, so that comparing them reads memory in order.
struct KeyedRow {
    SortKey key;
    int row;
};
static_assert(sizeof(KeyedRow) == 16);

// Copies the array into `out` a stretch at a time, each stretch's pages given back once it
// is copied, so that the two are never held whole at once.
void moveInto(std::vector<int> &out, MappedArray<int> &array)
{
    constexpr std::size_t kStretch = 16384;  // 64 KiB, whole pages
    out.clear();
    out.reserve(array.size());
    for (std::size_t from = 0; from < array.size(); from += kStretch) {
        const std::size_t to = std::min(array.size(), from + kStretch);
        out.insert(out.end(), array.begin() + from, array.begin() + to);
        if (to - from == kStretch && array.mapped())
            madvise(array.data() + from, kStretch * sizeof(int), MADV_DONTNEED);
    }
    array.release();
}

// The field's order by the rows' keys, the text compared only for equal, unfinished keys.
class KeyedLess {
public:
    explicit KeyedLess(FieldLess full)
        : m_full(full)
    {
    }
    bool operator()(const KeyedRow &a, const KeyedRow &b) const
    {
        if (!(a.key == b.key))
            return a.key < b.key;
        return a.key.complete() ? a.row < b.row : m_full(a.row, b.row);
    }

private:
    FieldLess m_full;
};

// A sorted run of records still to merge; `released` is where the memory not yet given
// back begins.
struct Run {
    const KeyedRow *begin, *end;
    bool mapped;
    const KeyedRow *released = begin;
};

// Gives the records a merge has passed back to the system, so that a field's records
// shrink as its index grows: the pages wholly between `released` and the next record
// (the pages a run shares with another thread's part of it are kept).
void releaseMerged(Run &run)
{
    static const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(run.released) + page - 1) & ~(page - 1),
                         to = reinterpret_cast<std::uintptr_t>(run.begin) & ~(page - 1);
    if (from < to && madvise(reinterpret_cast<void *>(from), to - from, MADV_DONTNEED) == 0)
        run.released = reinterpret_cast<const KeyedRow *>(to);
}

// Merges sorted runs into `out` (their rows) in one pass: a heap holds the run whose next
// record comes first on top. The runs' memory goes back to the system as they are merged.
constexpr std::ptrdiff_t kReleaseRecords = 2048;  // 32 KiB: the runs lag little behind

void mergeInto(std::vector<Run> runs, int *out, const KeyedLess &less)
{
    std::erase_if(runs, [](const Run &run) { return run.begin == run.end; });
    const auto later = [&](const Run &a, const Run &b) { return less(*b.begin, *a.begin); };
    std::make_heap(runs.begin(), runs.end(), later);
    while (!runs.empty()) {
        Run &top = runs.front();
        *out++ = top.begin->row;
        ++top.begin;
        if (top.mapped && (top.begin - top.released >= kReleaseRecords || top.begin == top.end))
            releaseMerged(top);
        if (top.begin == top.end) {
            std::pop_heap(runs.begin(), runs.end(), later);
            runs.pop_back();
            continue;
        }
        // The top's next record sifts down to its place.
        const std::size_t size = runs.size();
        std::size_t at = 0;
        const Run moving = top;
        for (;;) {
            std::size_t child = 2 * at + 1;
            if (child >= size)
                break;
            if (child + 1 < size && later(runs[child], runs[child + 1]))
                ++child;
            if (!later(moving, runs[child]))
                break;
            runs[at] = runs[child];
            at = child;
        }
        runs[at] = moving;
    }
}

// Merges the sorted runs into `out`, every thread writing its own stretch of the output:
// records sampled from the runs split the order into stretches of about the same size,
// and each run's part of a stretch is found by binary search.
// Every thread makes its comparator with `makeLess(collation)` from a collation of its own.
template <typename MakeLess>
void mergeRuns(const std::vector<Run> &runs, int *out, const MakeLess &makeLess, std::size_t maxThreads)
{
    std::size_t count = 0;
    for (const Run &run : runs)
        count += std::size_t(run.end - run.begin);
    const std::size_t threads = std::clamp<std::size_t>(count / 65536, 1, maxThreads);
    std::vector<std::vector<Run>> parts(threads, runs);  // each thread's part of every run
    if (threads > 1) {
        const TurkishCollation collation;
        const auto less = makeLess(collation);
        std::vector<KeyedRow> sample;
        for (const Run &run : runs) {
            const std::size_t size = std::size_t(run.end - run.begin), step = std::max<std::size_t>(1, size / 256);
            for (std::size_t i = step / 2; i < size; i += step)
                sample.push_back(run.begin[i]);
        }
        std::sort(sample.begin(), sample.end(), less);
        for (std::size_t t = 1; t < threads; ++t) {
            const KeyedRow &splitter = sample[sample.size() * t / threads];
            for (std::size_t r = 0; r < runs.size(); ++r) {
                const KeyedRow *cut = std::lower_bound(runs[r].begin, runs[r].end, splitter, less);
                parts[t - 1][r].end = cut;
                parts[t][r].begin = parts[t][r].released = cut;
            }
        }
    }
    std::vector<std::size_t> outputFrom(threads, 0);
    for (std::size_t t = 1; t < threads; ++t) {
        outputFrom[t] = outputFrom[t - 1];
        for (const Run &part : parts[t - 1])
            outputFrom[t] += std::size_t(part.end - part.begin);
    }
    auto work = [&](std::size_t t) {
        const TurkishCollation collation;
        mergeInto(parts[t], out + outputFrom[t], makeLess(collation));
    };
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < threads; ++t)
        helpers.emplace_back(work, t);
    work(0);
    for (auto &helper : helpers)
        helper.join();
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
    std::array<MappedArray<KeyedRow>, 2> sorted;  // each field's
};

IndexSorter::IndexSorter(const RowStore &rows, std::size_t expectedRows, std::size_t maxThreads)
    // Pieces small enough that the last one, sorted after the rows end, is quick, and
    // large enough that the merge's heap of runs stays small.
    : IndexSorter(rows, PieceRows{std::clamp<std::size_t>(expectedRows / 16, 4096, 65536)}, maxThreads)
{
}

IndexSorter::IndexSorter(const RowStore &rows, PieceRows pieceRows, std::size_t maxThreads)
    : m_rows(rows)
    , m_pieceRows(std::max<std::size_t>(pieceRows.count, 1))
    , m_maxThreads(std::max<std::size_t>(maxThreads, 1))
{
}

IndexSorter::~IndexSorter()
{
    {
        const std::lock_guard lock(m_mutex);
        m_tasks.clear();  // what is not under way is not wanted any more
        m_noMoreTasks = true;
    }
    m_changed.notify_all();
    for (auto &worker : m_workers)
        worker.join();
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
    {
        const std::lock_guard lock(m_mutex);
        for (int field = 0; field < 2; ++field)
            m_tasks.push_back({piece.get(), field});
        m_unfinished += 2;
        for (int more = 0; more < 2 && m_workers.size() < m_maxThreads; ++more)
            m_workers.emplace_back([this] { work(); });
    }
    m_changed.notify_all();
    m_pieces.push_back(std::move(piece));
}

void IndexSorter::work()
{
    const TurkishCollation collation;
    const OrderKeys orderKeys(collation);
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return !m_tasks.empty() || m_noMoreTasks; });
        if (m_tasks.empty())
            return;
        const Task task = m_tasks.front();
        m_tasks.pop_front();
        lock.unlock();
        std::exception_ptr failure;
        try {
            sortPiece(*task.piece, task.field, collation, orderKeys);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        if (failure && !m_failure)
            m_failure = failure;
        --m_unfinished;
        m_changed.notify_all();
    }
}

void IndexSorter::sortPiece(Piece &piece, int field, const TurkishCollation &collation, const OrderKeys &orderKeys)
{
    MappedArray<KeyedRow> sorted(piece.to - piece.from);
    bool failed = false;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const int row = int(piece.from + i);
        sorted[i] = {sortKeyOf(m_rows.utf8(row, field), orderKeys, failed), row};
    }
    if (failed)
        m_keysFailed[field] = true;
    std::sort(sorted.begin(), sorted.end(), KeyedLess(FieldLess(m_rows, field, collation)));
    piece.sorted[field] = std::move(sorted);
}

FieldIndexes IndexSorter::finish()
{
    if (std::size_t(m_rows.size()) > m_started)
        startPiece(std::size_t(m_rows.size()));
    {
        std::unique_lock lock(m_mutex);
        m_noMoreTasks = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_unfinished == 0; });
        if (m_failure)
            std::rethrow_exception(m_failure);
    }
    FieldIndexes indexes;
    auto mergeField = [&](int field, std::size_t threads) {
        if (m_keysFailed[field]) {
            // Without ICU's keys for some rows, every row is ordered by its text alone.
            const TurkishCollation collation;
            SortKey unfinished{};
            unfinished.words[2] = 1;
            for (auto &piece : m_pieces) {
                for (KeyedRow &record : piece->sorted[field])
                    record.key = unfinished;
                std::sort(piece->sorted[field].begin(), piece->sorted[field].end(),
                          KeyedLess(FieldLess(m_rows, field, collation)));
            }
        }
        std::vector<Run> runs;
        for (auto &piece : m_pieces)
            runs.push_back({piece->sorted[field].begin(), piece->sorted[field].end(), piece->sorted[field].mapped()});
        // Mapped, so that its pages are taken only as the merge writes them while the
        // records it has read go back.
        MappedArray<int> merged(m_started);
        const auto makeLess = [&](const TurkishCollation &collation) {
            return KeyedLess(FieldLess(m_rows, field, collation));
        };
        mergeRuns(runs, merged.data(), makeLess, threads);
        for (auto &piece : m_pieces)
            piece->sorted[field].release();
        moveInto(indexes[field], merged);
    };
    // Both fields at once, each on half the threads, so that a small table's last merge
    // is not paid twice; one after the other on a single core.
    if (m_maxThreads < 2) {
        mergeField(0, 1);
        mergeField(1, 1);
    } else {
        std::exception_ptr failure;
        std::thread second([&] {
            try {
                mergeField(1, m_maxThreads / 2);
            } catch (...) {
                failure = std::current_exception();
            }
        });
        try {
            mergeField(0, m_maxThreads - m_maxThreads / 2);
        } catch (...) {
            second.join();
            throw;
        }
        second.join();
        if (failure)
            std::rethrow_exception(failure);
    }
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
