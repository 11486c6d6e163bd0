// Writes a Jet 4 (Access 2000 format) database holding one table ET of four Text(255)
// columns: Deyim, turkce, tur, genis.
//
// The file is the smallest that the Jet readers accept: a header page, the global usage
// map, the catalog MSysObjects, the usage-map rows, ET's table definition, its data pages
// in input order and the bitmap pages of its page map. There are no indexes. Data pages
// are streamed as rows arrive; the header pages are written last, by seeking back.
#pragma once

#include "dictionaryrow.h"
#include "jet4layout.h"

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace jetwriter {

// A row the format cannot hold (too long a value, an unrepresentable text).
class RowError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

struct WriterOptions {
    // Creation date as an OLE date (days since 1899-12-30): the header and the catalog's
    // DateCreate/DateUpdate. Fixed dates make builds reproducible.
    double creationDate = 0;
    // Store text in Jet's compressed-unicode form where that is shorter. Both forms read
    // back the same; the compressed one is about a third smaller for Turkish text.
    bool compressText = true;
};

class Jet4Writer {
public:
    // `out` must be seekable; nothing is written until the first page fills or finish().
    Jet4Writer(std::ostream &out, WriterOptions options);

    // Appends one row. Throws RowError for a row the format cannot hold; the writer is
    // then unchanged and may go on.
    void addRow(const DictionaryRow &row);

    // Writes the remaining pages and the header pages. Throws std::runtime_error when
    // the stream fails.
    void finish();

    std::uint32_t rowCount() const { return m_rowCount; }

private:
    void flushDataPage();
    void writePage(const std::vector<std::uint8_t> &page);

    std::ostream &m_out;
    WriterOptions m_options;
    jet4::DataPage m_page{jet4::kTableTdefPage};  // the data page being filled
    std::uint32_t m_rowCount = 0;
    std::uint32_t m_dataPages = 0;
    bool m_finished = false;
};

// Current time as an OLE date, or SOURCE_DATE_EPOCH's when that is set (reproducible builds).
double defaultCreationDate();

}  // namespace jetwriter
