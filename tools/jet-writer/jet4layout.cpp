// Pages, rows, usage maps and table definitions of a Jet 4 file.
#include "jet4layout.h"

#include <cstring>

namespace jetwriter::jet4 {

void put16(Bytes &b, std::size_t at, std::uint16_t v)
{
    b[at] = v & 0xFF;
    b[at + 1] = v >> 8;
}

void put32(Bytes &b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = (v >> (8 * i)) & 0xFF;
}

void append16(Bytes &b, std::uint16_t v)
{
    b.push_back(v & 0xFF);
    b.push_back(v >> 8);
}

void append32(Bytes &b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back((v >> (8 * i)) & 0xFF);
}

void appendDouble(Bytes &b, double v)
{
    std::uint64_t bits;
    static_assert(sizeof bits == sizeof v);
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 8; ++i)
        b.push_back((bits >> (8 * i)) & 0xFF);
}

DataPage::DataPage(std::uint32_t ownerTdefPage)
    : m_page(kPageSize, 0)
{
    m_page[0] = 0x01;
    m_page[1] = 0x01;
    put32(m_page, 4, ownerTdefPage);
    put16(m_page, 2, kPageSize - kDataPageHeader);
}

bool DataPage::tryAdd(const Bytes &row)
{
    const std::size_t freeBytes = m_lowest - (kDataPageHeader + 2 * m_rows);
    if (m_rows == kMaxRowsPerPage || row.size() + 2 > freeBytes)
        return false;
    m_lowest -= row.size();
    std::memcpy(m_page.data() + m_lowest, row.data(), row.size());
    put16(m_page, kDataPageHeader + 2 * m_rows, static_cast<std::uint16_t>(m_lowest));
    ++m_rows;
    put16(m_page, 12, static_cast<std::uint16_t>(m_rows));
    put16(m_page, 2, static_cast<std::uint16_t>(m_lowest - (kDataPageHeader + 2 * m_rows)));
    return true;
}

Bytes encodeRow(std::uint16_t columnCount, const Bytes &fixedPart,
                const std::vector<std::optional<Bytes>> &variableValues, const std::vector<bool> &notNull)
{
    Bytes row;
    append16(row, columnCount);
    row.insert(row.end(), fixedPart.begin(), fixedPart.end());
    std::vector<std::uint16_t> starts;
    starts.reserve(variableValues.size());
    for (const auto &value : variableValues) {
        starts.push_back(static_cast<std::uint16_t>(row.size()));
        if (value)
            row.insert(row.end(), value->begin(), value->end());
    }
    append16(row, static_cast<std::uint16_t>(row.size()));  // end of the variable data
    for (auto it = starts.rbegin(); it != starts.rend(); ++it)
        append16(row, *it);
    append16(row, static_cast<std::uint16_t>(variableValues.size()));
    const std::size_t maskStart = row.size();
    row.resize(maskStart + (columnCount + 7) / 8, 0);
    for (std::size_t column = 0; column < notNull.size(); ++column)
        if (notNull[column])
            row[maskStart + column / 8] |= 1u << (column % 8);
    return row;
}

Bytes inlineMap(std::uint32_t firstPage, const std::vector<std::uint32_t> &pages)
{
    Bytes map(kUsageMapRowSize, 0);
    map[0] = 0x00;
    put32(map, 1, firstPage);
    for (const std::uint32_t page : pages) {
        const std::uint32_t bit = page - firstPage;
        map[5 + bit / 8] |= 1u << (bit % 8);
    }
    return map;
}

Bytes referenceMap(const std::vector<std::uint32_t> &bitmapPages)
{
    Bytes map(kUsageMapRowSize, 0);
    map[0] = 0x01;
    for (std::size_t slot = 0; slot < bitmapPages.size(); ++slot)
        put32(map, 1 + 4 * slot, bitmapPages[slot]);
    return map;
}

Bytes tableDefinitionPage(const TableDefinition &table)
{
    Bytes page;
    page.reserve(kPageSize);
    page.resize(63, 0);
    page[0] = 0x02;
    page[1] = 0x01;
    put32(page, 12, 1625);  // a constant of every table definition Access writes
    put32(page, 16, table.rowCount);
    page[24] = 0x01;
    page[40] = table.tableType;
    std::uint16_t variableColumns = 0;
    for (const ColumnSpec &column : table.columns)
        variableColumns += column.fixed ? 0 : 1;
    put16(page, 41, static_cast<std::uint16_t>(table.columns.size()));
    put16(page, 43, variableColumns);
    put16(page, 45, static_cast<std::uint16_t>(table.columns.size()));
    put32(page, 55, table.ownedMap);
    put32(page, 59, table.freeMap);

    for (std::size_t number = 0; number < table.columns.size(); ++number) {
        const ColumnSpec &column = table.columns[number];
        const bool textLike = column.type == ColumnType::Text || column.type == ColumnType::Memo;
        page.push_back(static_cast<std::uint8_t>(column.type));
        append32(page, 1625);
        append16(page, static_cast<std::uint16_t>(number));
        append16(page, column.fixed ? 0 : column.variableIndex);
        append16(page, static_cast<std::uint16_t>(number));
        append16(page, textLike ? kSortGeneral : 0);
        page.push_back(0);  // sort order's second half
        page.push_back(0);  // sort version
        page.push_back(column.flags);
        page.push_back(column.compressible ? 0x01 : 0x00);
        append32(page, 0);
        append16(page, column.fixed ? column.fixedOffset : 0);
        append16(page, column.length);
    }
    for (const ColumnSpec &column : table.columns) {
        append16(page, static_cast<std::uint16_t>(2 * column.name.size()));
        for (const char16_t unit : column.name)
            append16(page, unit);
    }
    for (const LongValueMaps &maps : table.longValueMaps) {
        append16(page, maps.column);
        append32(page, maps.ownedMap);
        append32(page, maps.freeMap);
    }
    page.push_back(0xFF);
    page.push_back(0xFF);
    const auto definitionLength = static_cast<std::uint32_t>(page.size());
    put32(page, 8, definitionLength);
    put16(page, 2, static_cast<std::uint16_t>(kPageSize - definitionLength - 8));
    page.resize(kPageSize, 0);
    return page;
}

}  // namespace jetwriter::jet4
