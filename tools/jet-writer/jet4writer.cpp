// Streams ET's rows into data pages and finishes the file with its catalog and maps.
#include "jet4writer.h"

#include "jet4layout.h"

#include <chrono>
#include <cstdlib>
#include <string>

namespace jetwriter {

using namespace jet4;

namespace {

constexpr std::uint32_t kSystemFlags = 0x80000000;
constexpr std::uint32_t kTablesContainer = 0x0F000001;

// The catalog's columns in Access 2000's order (flags as Access writes them).
TableDefinition catalogDefinition()
{
    using T = ColumnType;
    return TableDefinition{0x53,
                           6,
                           {
                               {u"Id", T::Long, true, 0, 0, 4, 0x13, false},
                               {u"ParentId", T::Long, true, 4, 0, 4, 0x13, false},
                               {u"Name", T::Text, false, 0, 0, 510, 0x12, false},
                               {u"Type", T::Integer, true, 8, 0, 2, 0x13, false},
                               {u"DateCreate", T::DateTime, true, 10, 0, 8, 0x13, false},
                               {u"DateUpdate", T::DateTime, true, 18, 0, 8, 0x13, false},
                               {u"Owner", T::Binary, false, 0, 1, 510, 0x32, false},
                               {u"Flags", T::Long, true, 26, 0, 4, 0x13, false},
                               {u"Database", T::Memo, false, 0, 2, 0, 0x12, false},
                               {u"Connect", T::Memo, false, 0, 3, 0, 0x12, false},
                               {u"ForeignName", T::Text, false, 0, 4, 510, 0x12, false},
                               {u"RmtInfoShort", T::Binary, false, 0, 5, 510, 0x32, false},
                               {u"RmtInfoLong", T::Ole, false, 0, 6, 0, 0x12, false},
                               {u"Lv", T::Ole, false, 0, 7, 0, 0x12, false},
                               {u"LvProp", T::Ole, false, 0, 8, 0, 0x12, false},
                               {u"LvModule", T::Ole, false, 0, 9, 0, 0x12, false},
                               {u"LvExtra", T::Ole, false, 0, 10, 0, 0x12, false},
                           },
                           rowPointer(kUsageMapPage, 0),
                           rowPointer(kUsageMapPage, 1),
                           {
                               // Each Memo/OLE column has an owned and a free map of its own, both empty.
                               {8, rowPointer(kUsageMapPage, 2), rowPointer(kUsageMapPage, 3)},
                               {9, rowPointer(kUsageMapPage, 4), rowPointer(kUsageMapPage, 5)},
                               {12, rowPointer(kUsageMapPage, 6), rowPointer(kUsageMapPage, 7)},
                               {13, rowPointer(kUsageMapPage, 8), rowPointer(kUsageMapPage, 9)},
                               {14, rowPointer(kUsageMapPage, 10), rowPointer(kUsageMapPage, 11)},
                               {15, rowPointer(kUsageMapPage, 12), rowPointer(kUsageMapPage, 13)},
                               {16, rowPointer(kUsageMapPage, 14), rowPointer(kUsageMapPage, 15)},
                           }};
}
constexpr std::size_t kCatalogLongValueColumns = 7;
constexpr std::uint32_t kTableOwnedMapRow = 2 + 2 * kCatalogLongValueColumns;

TableDefinition tableDefinition(std::uint32_t rowCount)
{
    TableDefinition table{0x4E,
                          rowCount,
                          {},
                          rowPointer(kUsageMapPage, kTableOwnedMapRow),
                          rowPointer(kUsageMapPage, kTableOwnedMapRow + 1),
                          {}};
    // The column names are ASCII: each byte is one UTF-16 unit.
    static const std::array<std::u16string, kColumnCount> names = [] {
        std::array<std::u16string, kColumnCount> wide;
        for (std::size_t i = 0; i < kColumnCount; ++i)
            wide[i].assign(kColumnNames[i].begin(), kColumnNames[i].end());
        return wide;
    }();
    for (std::uint16_t i = 0; i < kColumnCount; ++i)
        table.columns.push_back({names[i], ColumnType::Text, false, 0, i, 2 * kMaxTextUnits, 0x02, true});
    return table;
}

struct CatalogEntry {
    std::u16string_view name;
    std::uint32_t id;
    std::uint32_t parentId;
    std::uint16_t type;
    std::uint32_t flags;
};

const CatalogEntry kCatalog[] = {
    {u"Tables", 0x0F000001, 0x0F000000, 3, kSystemFlags},
    {u"Databases", 0x0F000002, 0x0F000000, 3, kSystemFlags},
    {u"Relationships", 0x0F000003, 0x0F000000, 3, kSystemFlags},
    {u"MSysDb", 0x10000000, 0x0F000002, 2, kSystemFlags},
    {u"MSysObjects", kCatalogTdefPage, kTablesContainer, 1, kSystemFlags},  // a table's Id is its TDEF page
    {u"ET", kTableTdefPage, kTablesContainer, 1, 0},
};

Bytes catalogPage(double creationDate)
{
    constexpr std::uint16_t kColumns = 17;
    constexpr std::size_t kVariableColumns = 11;
    DataPage page(kCatalogTdefPage);
    for (const CatalogEntry &entry : kCatalog) {
        Bytes fixed;
        append32(fixed, entry.id);
        append32(fixed, entry.parentId);
        append16(fixed, entry.type);
        appendDouble(fixed, creationDate);
        appendDouble(fixed, creationDate);
        append32(fixed, entry.flags);
        std::vector<std::optional<Bytes>> variable(kVariableColumns);
        variable[0] = encodeText(entry.name, false);
        std::vector<bool> notNull(kColumns, false);
        for (const int column : {0, 1, 2, 3, 4, 5, 7})
            notNull[column] = true;
        page.tryAdd(encodeRow(kColumns, fixed, variable, notNull));
    }
    return page.bytes();
}

Bytes usageMapPage(const std::vector<std::uint32_t> &bitmapPages)
{
    DataPage page(0);
    page.tryAdd(inlineMap(0, {kCatalogDataPage}));
    page.tryAdd(inlineMap(0, {}));
    for (std::size_t i = 0; i < 2 * kCatalogLongValueColumns; ++i)
        page.tryAdd(inlineMap(0, {}));
    page.tryAdd(referenceMap(bitmapPages));
    page.tryAdd(inlineMap(0, {}));  // no page of ET has room: Access appends new pages
    return page.bytes();
}

// The global map: free pages over the 512-page window that holds the end of the file.
Bytes globalMapPage(std::uint32_t totalPages)
{
    const std::uint32_t first = totalPages <= 256 ? 0 : (totalPages - 256) / 8 * 8;
    std::vector<std::uint32_t> freePages;
    for (std::uint32_t p = std::max(first, totalPages); p < first + 512; ++p)
        freePages.push_back(p);
    DataPage page(1);
    page.tryAdd(inlineMap(first, freePages));
    page.tryAdd(Bytes(kUsageMapRowSize, 0));
    return page.bytes();
}

}  // namespace

Jet4Writer::Jet4Writer(std::ostream &out, WriterOptions options)
    : m_out(out)
    , m_options(options)
{
    // Pages 0-5 depend on what follows; they are written by finish().
    const Bytes placeholder(kPageSize, 0);
    for (std::uint32_t p = 0; p < kFirstDataPage; ++p)
        writePage(placeholder);
}

void Jet4Writer::addRow(const DictionaryRow &row)
{
    if (m_finished)
        throw std::logic_error("Jet4Writer: row added after finish()");
    std::vector<std::optional<Bytes>> values(kColumnCount);
    std::vector<bool> notNull(kColumnCount, false);
    for (std::size_t i = 0; i < kColumnCount; ++i) {
        const Field &field = row.fields[i];
        if (!field)
            continue;
        const std::string column(kColumnNames[i]);
        if (field->size() > kMaxTextUnits)
            throw RowError(column + ": the value is " + std::to_string(field->size()) + " characters long; at most " +
                           std::to_string(kMaxTextUnits) + " fit in a Text(255) column");
        for (const char16_t unit : *field) {
            if (unit == 0)
                throw RowError(column + ": the value holds a NUL character, which Jet text cannot hold");
            if (unit >= 0xD800 && unit <= 0xDFFF)
                throw RowError(column + ": the value holds a character outside the Basic Multilingual Plane");
        }
        values[i] = encodeText(*field, m_options.compressText);
        if (!values[i])
            throw RowError(column +
                           ": a value that begins with U+FEFF (byte-order mark) must be stored compressed, "
                           "which a character such as U+0100 in it rules out");
        notNull[i] = true;
    }
    const Bytes encoded = encodeRow(kColumnCount, {}, values, notNull);
    if (!m_page.tryAdd(encoded)) {
        flushDataPage();
        m_page.tryAdd(encoded);  // an ET row (at most 2055 bytes) always fits an empty page
    }
    ++m_rowCount;
}

void Jet4Writer::flushDataPage()
{
    if (m_page.rowCount() == 0)
        return;
    const std::uint32_t pageNumber = kFirstDataPage + m_dataPages;
    if (pageNumber / kPagesPerBitmapPage >= kReferenceMapSlots)
        throw RowError("the table is too large for a Jet 4 file (over 2 GB)");
    writePage(m_page.bytes());
    ++m_dataPages;
    m_page = DataPage(kTableTdefPage);
}

void Jet4Writer::finish()
{
    if (m_finished)
        return;
    flushDataPage();
    m_finished = true;

    // ET's owned pages: a reference map whose bitmap pages follow the data pages.
    std::vector<std::uint32_t> bitmapPages;
    if (m_dataPages > 0) {
        const std::uint32_t lastDataPage = kFirstDataPage + m_dataPages - 1;
        const std::uint32_t count = lastDataPage / kPagesPerBitmapPage + 1;
        for (std::uint32_t k = 0; k < count; ++k) {
            Bytes bitmap(kPageSize, 0);
            bitmap[0] = 0x05;
            bitmap[1] = 0x01;
            const std::uint32_t from = std::max(k * kPagesPerBitmapPage, kFirstDataPage);
            const std::uint32_t to = std::min((k + 1) * kPagesPerBitmapPage - 1, lastDataPage);
            for (std::uint32_t p = from; p <= to; ++p) {
                const std::uint32_t bit = p - k * kPagesPerBitmapPage;
                bitmap[4 + bit / 8] |= 1u << (bit % 8);
            }
            bitmapPages.push_back(kFirstDataPage + m_dataPages + k);
            writePage(bitmap);
        }
    }
    const std::uint32_t totalPages = kFirstDataPage + m_dataPages + static_cast<std::uint32_t>(bitmapPages.size());

    m_out.seekp(0);
    writePage(headerPage(m_options.creationDate));
    writePage(globalMapPage(totalPages));
    writePage(tableDefinitionPage(catalogDefinition()));
    writePage(usageMapPage(bitmapPages));
    writePage(catalogPage(m_options.creationDate));
    writePage(tableDefinitionPage(tableDefinition(m_rowCount)));
    m_out.flush();
    if (!m_out)
        throw std::runtime_error("writing the database failed");
}

void Jet4Writer::writePage(const std::vector<std::uint8_t> &page)
{
    m_out.write(reinterpret_cast<const char *>(page.data()), static_cast<std::streamsize>(page.size()));
    if (!m_out)
        throw std::runtime_error("writing the database failed");
}

double defaultCreationDate()
{
    // OLE dates count days from 1899-12-30; the Unix epoch is day 25569.
    constexpr double kUnixEpochDay = 25569.0;
    if (const char *epoch = std::getenv("SOURCE_DATE_EPOCH")) {
        char *end = nullptr;
        const long long seconds = std::strtoll(epoch, &end, 10);
        if (end != epoch && *end == '\0' && seconds >= 0)
            return kUnixEpochDay + static_cast<double>(seconds) / 86400.0;
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return kUnixEpochDay + std::chrono::duration<double>(now).count() / 86400.0;
}

}  // namespace jetwriter
