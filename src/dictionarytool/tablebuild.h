// Building a dictionary file from a TSV file with the Jet writer, atomically (see
// tools/jet-writer/databasefile.h), with its failures in Turkish.
#pragma once

#include <QString>
#include <cstdint>

namespace dictionarytool {

// Where `build` writes when it is given no output: the user's data folder's itsozluk.MDB,
// which the tutor opens before the installed dictionary.
QString userDictionaryPath();

// Writes the rows of `tsvPath` into `databasePath` and returns their count; the folder of
// `databasePath` is made when missing. Throws ToolError ("FILE:LINE: reason" for bad
// input); `databasePath` is then as it was.
std::uint32_t buildDictionaryFile(const QString &tsvPath, const QString &databasePath);

}  // namespace dictionarytool
