// Reading and writing whole dictionary TSV files (the Jet writer's format, see
// tools/jet-writer/tsvreader.h), with the reader's faults worded in Turkish.
#pragma once

#include "dictionaryrow.h"
#include "tsvreader.h"

#include <QString>
#include <fstream>
#include <vector>

namespace dictionarytool {

using Rows = std::vector<jetwriter::DictionaryRow>;

// "FILE:LINE: reason", the form every message about a place in a TSV file takes.
QString placeMessage(const QString &file, std::size_t line, const QString &reason);

// The reader's fault in Turkish, without the file and line.
QString tsvProblemText(const jetwriter::TsvError &error);

// `path` opened for reading. Throws ToolError when it is a folder or cannot be opened.
std::ifstream openTsvFile(const QString &path);

// Every row of `path`, in order. Throws ToolError at the first fault, naming its line.
Rows readTsvFile(const QString &path);

// Writes `rows` under the header into `path`, through a temporary file that replaces
// `path` only when complete. Throws ToolError when it cannot.
void writeTsvFile(const QString &path, const Rows &rows);

// A field as text, and back: a null QString is NULL.
QString fieldText(const jetwriter::Field &field);
jetwriter::Field fieldOf(const QString &text);

}  // namespace dictionarytool
