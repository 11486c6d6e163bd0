// Reads table ET of a dictionary file through the reading helper (cumlekur-reader), in a
// process of its own, so that a file that crashes libmdb or makes it loop cannot take the
// tutor down or freeze it.
#pragma once

#include "dictionarytable.h"

#include <atomic>
#include <functional>
#include <memory>

namespace dictionary {

struct LoadProgress {
    std::size_t rowsRead;
    std::size_t rowsExpected;  // 0 while unknown
};

class DictionaryLoader {
public:
    // The helper program: beside the running program, or in the installed libexec folder.
    static QString defaultHelperPath();
    // For tests and unusual layouts.
    static void setHelperPath(const QString &path);

    // How long the helper may send nothing before it counts as stuck.
    static constexpr int kStallMilliseconds = 3000;

    // All rows of ET in the file's order, with their indexes, sorted while the rows come
    // in. `onProgress` is called as rows arrive. Throws LoadError when the helper cannot
    // run, reports an error, crashes, stalls, or sends something that breaks the stream.
    // While an EarlyLoad of the same path lives, waits for it and takes its rows or its
    // error; `whileWaiting`, when given, is called once first if its rows are not there yet.
    static IndexedRows load(const QString &path, const std::function<void(LoadProgress)> &onProgress = {},
                            const std::function<void()> &whileWaiting = {});

private:
    static IndexedRows loadNow(const QString &path, const std::function<void(LoadProgress)> &onProgress,
                               const std::atomic<bool> &cancelled);
    friend class EarlyLoad;
};

// A load begun ahead of time on a thread of its own, so that start-up reads the dictionary
// while it builds the window. While it lives, DictionaryLoader::load() of the same path takes
// its rows (or its error) instead of reading again; destroying it stops a reading nobody took.
class EarlyLoad {
public:
    explicit EarlyLoad(const QString &path);
    ~EarlyLoad();
    EarlyLoad(const EarlyLoad &) = delete;
    EarlyLoad &operator=(const EarlyLoad &) = delete;

    struct State;

private:
    std::shared_ptr<State> m_state;
};

}  // namespace dictionary
