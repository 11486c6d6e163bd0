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

// A test of real Access files is skipped, saying why, when the shared fixtures are absent;
// under CI (the variable CI set) it fails instead, for CI must read them.
#define REQUIRE_SHARED_FIXTURES(dir)                                                                                   \
    do {                                                                                                               \
        if ((dir).isEmpty()) {                                                                                         \
            if (!qEnvironmentVariableIsEmpty("CI"))                                                                    \
                QFAIL("the shared fixtures folder is not there, and CI must test real Access files");                  \
            QSKIP("the shared fixtures are not there");                                                                \
        }                                                                                                              \
    } while (false)

}  // namespace testsupport
