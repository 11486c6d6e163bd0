// Building blocks of a Jet 4 file: pages, rows, usage maps, table definitions.
// Integers are little-endian; pages are 4096 bytes; a row pointer is (page << 8) | row.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace jetwriter::jet4 {

inline constexpr std::size_t kPageSize = 4096;
inline constexpr std::size_t kDataPageHeader = 14;  // up to the row offset table
inline constexpr std::size_t kMaxRowsPerPage = 255;
inline constexpr std::size_t kUsageMapRowSize = 69;
inline constexpr std::uint32_t kPagesPerBitmapPage = 4092 * 8;
inline constexpr std::size_t kReferenceMapSlots = 17;
inline constexpr std::uint16_t kSortGeneral = 0x0409;

// The fixed page numbers of the file.
inline constexpr std::uint32_t kHeaderPage = 0;
inline constexpr std::uint32_t kGlobalMapPage = 1;
inline constexpr std::uint32_t kCatalogTdefPage = 2;
inline constexpr std::uint32_t kUsageMapPage = 3;
inline constexpr std::uint32_t kCatalogDataPage = 4;
inline constexpr std::uint32_t kTableTdefPage = 5;
inline constexpr std::uint32_t kFirstDataPage = 6;

using Bytes = std::vector<std::uint8_t>;

void put16(Bytes &b, std::size_t at, std::uint16_t v);
void put32(Bytes &b, std::size_t at, std::uint32_t v);
void append16(Bytes &b, std::uint16_t v);
void append32(Bytes &b, std::uint32_t v);
void appendDouble(Bytes &b, double v);

constexpr std::uint32_t rowPointer(std::uint32_t page, std::uint32_t row) { return (page << 8) | row; }

// A data page (type 0x01) filled with rows packed downwards from its end.
class DataPage {
public:
    explicit DataPage(std::uint32_t ownerTdefPage);
    // False when the row does not fit (or the page holds 255 rows); the page is unchanged.
    bool tryAdd(const Bytes &row);
    std::size_t rowCount() const { return m_rows; }
    const Bytes &bytes() const { return m_page; }

private:
    Bytes m_page;
    std::size_t m_rows = 0;
    std::size_t m_lowest = kPageSize;
};

// One row in Jet 4 row layout: column count, fixed part, variable values, their offsets
// (last column first) and the null mask (bit set = not NULL).
Bytes encodeRow(std::uint16_t columnCount, const Bytes &fixedPart,
                const std::vector<std::optional<Bytes>> &variableValues, const std::vector<bool> &notNull);

// Usage maps, each a 69-byte row.
Bytes inlineMap(std::uint32_t firstPage, const std::vector<std::uint32_t> &pages);
Bytes referenceMap(const std::vector<std::uint32_t> &bitmapPages);

enum class ColumnType : std::uint8_t {
    Boolean = 0x01,
    Integer = 0x03,
    Long = 0x04,
    DateTime = 0x08,
    Binary = 0x09,
    Text = 0x0A,
    Ole = 0x0B,
    Memo = 0x0C,
};

struct ColumnSpec {
    std::u16string_view name;
    ColumnType type;
    bool fixed;
    std::uint16_t fixedOffset;  // fixed columns: offset in the fixed part
    std::uint16_t variableIndex;  // variable columns: index among them
    std::uint16_t length;  // bytes; Text(255) = 510, Memo/OLE = 0
    std::uint8_t flags;
    bool compressible;  // Unicode compression allowed (text columns)
};

struct LongValueMaps {  // per Memo/OLE column: its owned and free page maps
    std::uint16_t column;
    std::uint32_t ownedMap;
    std::uint32_t freeMap;
};

struct TableDefinition {
    std::uint8_t tableType;  // 0x4E user, 0x53 system
    std::uint32_t rowCount;
    std::vector<ColumnSpec> columns;
    std::uint32_t ownedMap;
    std::uint32_t freeMap;
    std::vector<LongValueMaps> longValueMaps;
};

Bytes tableDefinitionPage(const TableDefinition &table);

// The header page, with its 128 masked bytes already masked.
Bytes headerPage(double creationDate);

// The text of a value as Jet 4 stores it: UTF-16LE, or compressed unicode when allowed
// and shorter. Returns std::nullopt when the text cannot be stored (see jet4text.cpp).
std::optional<Bytes> encodeText(std::u16string_view text, bool allowCompression);

}  // namespace jetwriter::jet4
