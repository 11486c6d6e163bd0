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

// What is wrong with the input, for callers that word the message in their own language.
enum class TsvProblem {
    EmptyInput,
    WrongHeader,
    ReadFailed,
    WrongFieldCount,  // detail: the number of fields found
    BackslashAtEnd,
    NullInsideValue,  // \N as part of a longer value
    UnknownEscape,  // detail: the byte after the backslash
    InvalidUtf8,  // detail: the 1-based byte of the value
    OutsideBmp,  // detail: the 1-based character of the value
    NulCharacter,
    TooLong,  // detail: the value's length in UTF-16 units
    NotStorable,  // a row the file format cannot hold; the reason says why
};

// A fault in the input, with the 1-based line it was found on and, for a fault in one
// value, its 0-based column.
class TsvError : public std::runtime_error {
public:
    static constexpr std::size_t kNoColumn = std::size_t(-1);

    TsvError(std::size_t line, TsvProblem problem, const std::string &reason, std::size_t column = kNoColumn,
             std::size_t detail = 0);
    std::size_t line() const { return m_line; }
    const std::string &reason() const { return m_reason; }
    TsvProblem problem() const { return m_problem; }
    std::size_t column() const { return m_column; }
    std::size_t detail() const { return m_detail; }

private:
    std::size_t m_line;
    std::string m_reason;
    TsvProblem m_problem;
    std::size_t m_column;
    std::size_t m_detail;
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
