// Reading table ET of a dictionary file for export, through the tutor's own reading helper
// in a process of its own, so that a damaged file that crashes or stalls libmdb stops the
// export with a message instead of taking the command down.
#pragma once

#include "tsvfile.h"

namespace dictionarytool {

// Every row of ET of the Access file `path`, in the file's order, NULL kept apart from the
// empty text. Throws ToolError, naming the file, when it is not a Jet file or cannot be read.
Rows readDictionaryFile(const QString &path);

}  // namespace dictionarytool
