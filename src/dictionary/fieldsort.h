// The indexes of the two searchable fields (Deyim, turkce): row numbers in the order of the
// field, NULL first, then Turkish collation, ties in file order.
#pragma once

#include "collation.h"
#include "orderkey.h"
#include "rowstore.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace dictionary {

using FieldIndexes = std::array<std::vector<int>, 2>;

// How many cores sorting uses at most: those the process may run on, up to eight.
std::size_t sortingThreads();

// Whether row `a` comes before row `b` in the index of `field`.
bool comesBefore(const RowStore &rows, int field, const TurkishCollation &collation, int a, int b);

// Sorts the indexes of rows that are still arriving: each piece of rows is sorted by a few
// worker threads as soon as it is complete, so that sorting overlaps reading, and finish()
// sorts the last piece and merges the pieces on several cores. Every thread
// compares with a collator of its own. The start of each row's sort key (twelve bytes) is
// made once, when its piece is sorted, and kept beside the row number until its field is
// merged: most comparisons compare keys, and only equal, unfinished keys compare the
// text. `rows` may grow meanwhile (rows never move) but must stay where it is until
// finish() returns.
class IndexSorter {
public:
    // `expectedRows` (0 when unknown) chooses the size of a piece.
    IndexSorter(const RowStore &rows, std::size_t expectedRows, std::size_t maxThreads = sortingThreads());
    ~IndexSorter();  // waits for the pieces still being sorted
    IndexSorter(const IndexSorter &) = delete;
    IndexSorter &operator=(const IndexSorter &) = delete;

    // Call after appending rows: starts sorting every piece that is now complete.
    void rowsAdded();
    FieldIndexes finish();

private:
    friend FieldIndexes sortedIndexes(const RowStore &rows, std::size_t maxThreads);
    struct PieceRows {
        std::size_t count;
    };
    IndexSorter(const RowStore &rows, PieceRows pieceRows, std::size_t maxThreads);
    struct Piece;
    struct Task {
        Piece *piece;
        int field;
    };
    void startPiece(std::size_t to);
    // A worker: sorts one field of a piece after the other until none is left and no more
    // will come. Workers live as long as the sorting (a thread's end costs every core a
    // pause), and each keeps its collation.
    void work();
    void sortPiece(Piece &piece, int field, const TurkishCollation &collation, const OrderKeys &orderKeys);

    const RowStore &m_rows;
    std::size_t m_pieceRows;
    std::size_t m_maxThreads;
    std::size_t m_started = 0;  // rows handed to pieces
    std::vector<std::unique_ptr<Piece>> m_pieces;
    std::array<std::atomic<bool>, 2> m_keysFailed{};

    std::mutex m_mutex;  // guards the five below
    std::condition_variable m_changed;
    std::deque<Task> m_tasks;
    std::size_t m_unfinished = 0;  // tasks queued or under way
    bool m_noMoreTasks = false;
    std::exception_ptr m_failure;
    std::vector<std::thread> m_workers;
};

// Rows with their indexes, as the loader hands them to the table.
struct IndexedRows {
    RowStore rows;
    FieldIndexes indexes;
};

// The indexes of rows that are all there.
FieldIndexes sortedIndexes(const RowStore &rows, std::size_t maxThreads = sortingThreads());

}  // namespace dictionary
