// Test support: writing dictionaries with the Jet writer, and checking a written file's
// page structure independently of the writer's own code.
#pragma once

#include "dictionaryrow.h"
#include "jet4writer.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace testsupport {

// Writes `rows` as table ET into `path`; false (with a test failure message) on error.
bool writeDictionary(const QString &path, const std::vector<jetwriter::DictionaryRow> &rows, bool compressText = true);

// A row from four UTF-8 texts; a null pointer stands for NULL.
jetwriter::DictionaryRow row(const char *deyim, const char *turkce, const char *tur, const char *genis);

// Problems found in the page structure of a Jet 4 file with table ET; empty when sound.
// Checks the header, every page's type and free-space field, the table definitions'
// lengths and closing FF FF, that ET's owned-page map lists exactly its data pages, and
// that its rows add up to the row count in its table definition.
QStringList jetStructureProblems(const QByteArray &file);

// The shared folder with the real Access-made fixtures, or an empty string (with a
// warning that says so) when it is not there.
QString sharedFixturesDir();

}  // namespace testsupport
