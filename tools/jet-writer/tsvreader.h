// Reads dictionary rows from the writer's UTF-8 TSV.
//
// The format:
//   - an optional UTF-8 byte-order mark, dropped;
//   - a header line naming the columns: Deyim<TAB>turkce<TAB>tur<TAB>genis;
//   - one row per line, four fields separated by tabs, lines ending in LF
//     (a CR before the LF is dropped, so files edited on Windows read the same);
//   - a field that is exactly \N is NULL; an empty field is the empty text;
//   - inside a value, \t, \n, \r and \\ stand for tab, line feed, carriage return
//     and backslash; any other backslash is an error.
// A value is at most 255 UTF-16 units, must be valid UTF-8, and may hold neither NUL
// nor a character outside the Basic Multilingual Plane (libmdb cannot read those back).
#pragma once

#include "dictionaryrow.h"

#include <istream>
#include <stdexcept>
#include <string>

namespace jetwriter {

// A fault in the input, with the 1-based line it was found on.
class TsvError : public std::runtime_error {
public:
    TsvError(std::size_t line, const std::string &reason);
    std::size_t line() const { return m_line; }
    const std::string &reason() const { return m_reason; }

private:
    std::size_t m_line;
    std::string m_reason;
};

class TsvReader {
public:
    // Reads and checks the header line at once; throws TsvError when it is wrong.
    explicit TsvReader(std::istream &input);

    // Reads the next row into `row`; false at the end of the input. Throws TsvError.
    bool next(DictionaryRow &row);

    // The line of the row last read (the header is line 1).
    std::size_t lineNumber() const { return m_line; }

private:
    bool readLine(std::string &line);

    std::istream &m_input;
    std::size_t m_line = 0;
    std::string m_buffer;
};

// Escapes one field for the TSV (\N for NULL). The inverse of what TsvReader reads.
std::string escapeTsvField(const Field &field);

}  // namespace jetwriter
