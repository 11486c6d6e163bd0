// Reads one table of a Jet (.mdb) file through libmdb, telling NULL from the empty text.
// This is the only code that includes mdbtools.h. It runs libmdb in the calling process:
// the tutor calls it only from its reading helper, since libmdb can crash or loop on a
// damaged file.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace dictionary {

// A file that libmdb cannot open or read, a missing table or column; the message is in
// Turkish, for the learner.
class JetReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A field as UTF-8; std::nullopt is NULL.
using JetValue = std::optional<std::string>;

// Reads every row of `table` in file order and calls `onRow` with the values of `columns`,
// in that order. Table and column names are matched as libmdb does (case-insensitively).
// Jet 3 text is read as Windows Turkish (code page 1254).
// `onStart`, when given, first learns the row count that the table definition states.
void readJetTable(const std::string &path, const std::string &table, const std::vector<std::string> &columns,
                  const std::function<void(const std::vector<JetValue> &)> &onRow,
                  const std::function<void(std::size_t)> &onStart = {});

}  // namespace dictionary
