// Reads table ET of a dictionary file through the reading helper (cumlekur-reader), in a
// process of its own, so that a file that crashes libmdb or makes it loop cannot take the
// tutor down or freeze it.
#pragma once

#include "dictionarytable.h"

#include <functional>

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
    static IndexedRows load(const QString &path, const std::function<void(LoadProgress)> &onProgress = {});
};

}  // namespace dictionary
