// The TSV reader: header check, field splitting, escapes and value checks.
#include "tsvreader.h"

#include "utf8.h"

#include <string_view>

namespace jetwriter {

namespace {

std::string expectedHeader()
{
    std::string header;
    for (std::size_t i = 0; i < kColumnCount; ++i) {
        if (i > 0)
            header += '\t';
        header += kColumnNames[i];
    }
    return header;
}

std::string columnLabel(std::size_t column)
{
    return "column " + std::to_string(column + 1) + " (" + std::string(kColumnNames[column]) + ")";
}

// Turns one raw field into its value: \N, escapes, UTF-8 and the length limit.
Field parseField(std::string_view raw, std::size_t column, std::size_t line)
{
    if (raw == "\\N")
        return std::nullopt;

    std::string bytes;
    bytes.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            bytes.push_back(raw[i]);
            continue;
        }
        if (i + 1 == raw.size())
            throw TsvError(line, TsvProblem::BackslashAtEnd,
                           columnLabel(column) + ": a backslash ends the value; write \\\\ for a backslash", column);
        switch (raw[++i]) {
        case 't': bytes.push_back('\t'); break;
        case 'n': bytes.push_back('\n'); break;
        case 'r': bytes.push_back('\r'); break;
        case '\\': bytes.push_back('\\'); break;
        case 'N':
            throw TsvError(line, TsvProblem::NullInsideValue,
                           columnLabel(column) + ": \\N means NULL only as the whole field", column);
        default:
            throw TsvError(line, TsvProblem::UnknownEscape,
                           columnLabel(column) + ": unknown escape \\" + std::string(1, raw[i]) +
                               " (known: \\t \\n \\r \\\\ and \\N for NULL)",
                           column, static_cast<unsigned char>(raw[i]));
        }
    }

    Utf8Result decoded = decodeUtf8(bytes);
    switch (decoded.problem) {
    case Utf8Problem::None: break;
    case Utf8Problem::Invalid:
        throw TsvError(line, TsvProblem::InvalidUtf8,
                       columnLabel(column) + ": invalid UTF-8 at byte " + std::to_string(decoded.problemOffset + 1) +
                           " of the value",
                       column, decoded.problemOffset + 1);
    case Utf8Problem::OutsideBmp:
        throw TsvError(line, TsvProblem::OutsideBmp,
                       columnLabel(column) + ": character " + std::to_string(decoded.text.size() + 1) +
                           " lies outside the Basic Multilingual Plane, which the Jet reader cannot read back",
                       column, decoded.text.size() + 1);
    }
    if (decoded.text.find(u'\0') != std::u16string::npos)
        throw TsvError(line, TsvProblem::NulCharacter,
                       columnLabel(column) + ": the value holds a NUL character, which Jet text cannot hold", column);
    if (decoded.text.size() > kMaxTextUnits)
        throw TsvError(line, TsvProblem::TooLong,
                       columnLabel(column) + ": the value is " + std::to_string(decoded.text.size()) +
                           " characters long; at most " + std::to_string(kMaxTextUnits) + " fit in a Text(255) column",
                       column, decoded.text.size());
    return std::move(decoded.text);
}

}  // namespace

TsvError::TsvError(std::size_t line, TsvProblem problem, const std::string &reason, std::size_t column,
                   std::size_t detail)
    : std::runtime_error("line " + std::to_string(line) + ": " + reason)
    , m_line(line)
    , m_reason(reason)
    , m_problem(problem)
    , m_column(column)
    , m_detail(detail)
{
}

TsvReader::TsvReader(std::istream &input)
    : m_input(input)
{
    std::string header;
    if (!readLine(header))
        throw TsvError(1, TsvProblem::EmptyInput,
                       "the input is empty; the first line must be the header " + expectedHeader());
    if (header.starts_with("\xEF\xBB\xBF"))
        header.erase(0, 3);
    if (header != expectedHeader())
        throw TsvError(1, TsvProblem::WrongHeader,
                       "wrong header; expected the four column names separated by tabs: " + expectedHeader());
}

bool TsvReader::readLine(std::string &line)
{
    if (!std::getline(m_input, line)) {
        if (m_input.bad())
            throw TsvError(m_line + 1, TsvProblem::ReadFailed, "the input could not be read");
        return false;
    }
    ++m_line;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

bool TsvReader::next(DictionaryRow &row)
{
    if (!readLine(m_buffer))
        return false;

    const std::string_view line(m_buffer);
    std::size_t start = 0;
    std::size_t column = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        const std::string_view raw =
            line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
        if (column < kColumnCount)
            row.fields[column] = parseField(raw, column, m_line);
        ++column;
        if (tab == std::string_view::npos)
            break;
        start = tab + 1;
    }
    if (column != kColumnCount)
        throw TsvError(m_line, TsvProblem::WrongFieldCount,
                       "wrong number of fields: " + std::to_string(column) + " instead of " +
                           std::to_string(kColumnCount) +
                           " (fields are separated by tabs; write \\t for a tab in a value)",
                       TsvError::kNoColumn, column);
    return true;
}

std::string escapeTsvField(const Field &field)
{
    if (!field)
        return "\\N";
    std::string out;
    for (const char c : encodeUtf8(*field)) {
        switch (c) {
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\\': out += "\\\\"; break;
        default: out.push_back(c);
        }
    }
    return out;
}

}  // namespace jetwriter
