// Test support: reading table ET of a Jet file back with libmdb and with the independent
// npm reader mdb-reader, comparing rows field for field, and rows that are hard to carry.
#pragma once

#include "dictionaryrow.h"

#include <QString>
#include <vector>

namespace testsupport {

using Rows = std::vector<jetwriter::DictionaryRow>;

// Rows that a careless writer, reader or exporter gets wrong: NULL beside the empty text,
// full-length values, tabs, line breaks, backslashes, apostrophes, a byte-order mark, and
// letters of several scripts.
Rows awkwardRows();

// Table ET of `path` through the libmdb C API, NULL as NULL.
Rows readWithLibmdb(const QString &path);

// The folder where mdb-reader is installed (by npm, on first use, into the build folder);
// empty, with `why` saying why, when it cannot be had.
QString mdbReaderFolder(QString &why);

// Table ET of `path` through mdb-reader installed in `folder`; false (with a warning) when
// node fails.
bool readWithMdbReader(const QString &folder, const QString &path, Rows &rows);

// Whether the rows are the same, field for field; a difference is named in a warning.
bool sameRows(const Rows &actual, const Rows &expected);

}  // namespace testsupport
