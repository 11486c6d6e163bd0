// What a dictionary row needs for the tutor to show it where it belongs: an English word,
// a known word class, an adverb kind on "zarf" rows and on no others, and a meaning. The
// reader already holds every value to the field size (Text(255)) and the text Jet keeps.
#pragma once

#include "dictionaryrow.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace dictionarytool {

// The row's problems in Turkish, one text each; empty when the row is sound.
QStringList rowProblems(const jetwriter::DictionaryRow &row);

struct Finding {
    std::size_t line;  // 1-based; the header is line 1
    QString reason;
};

// Every problem of every row of the TSV file `path`, in line order: the reader's faults
// (a line it cannot read is reported and skipped) and rowProblems. A wrong header stops
// the check at line 1. `rowsRead` learns how many lines held a row. Throws ToolError when
// the file cannot be opened.
std::vector<Finding> checkTsvFile(const QString &path, std::size_t *rowsRead = nullptr);

}  // namespace dictionarytool
