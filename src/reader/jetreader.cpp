// Reading a table with libmdb. libmdb's fetch gives NULL and the empty text alike (length
// 0); the null mask is read by cracking the fetched row a second time.
#include "jetreader.h"

#include <mdbtools.h>

#include <cstdlib>
#include <memory>

namespace dictionary {

namespace {

struct HandleCloser {
    void operator()(MdbHandle *mdb) const { mdb_close(mdb); }
};
struct TableFreer {
    void operator()(MdbTableDef *table) const { mdb_free_tabledef(table); }
};

constexpr int kRowOffsetMask = 0x1FFF;  // the top bits of a row offset are flags

// The null flags of the row that mdb_fetch_row just read, cracked as mdb_fetch_row
// cracked it (libmdb reads a moved row's slot in place too, so values and flags agree).
std::vector<bool> nullFlagsOfFetchedRow(MdbHandle *mdb, MdbTableDef *table, std::vector<MdbField> &fields)
{
    int start = 0;
    size_t length = 0;
    if (mdb_find_row(mdb, static_cast<int>(table->cur_row) - 1, &start, &length) != 0 ||
        mdb_crack_row(table, start & kRowOffsetMask, length, fields.data()) < 0)
        throw JetReadError("bir satır çözülemedi");
    std::vector<bool> isNull(table->num_cols);
    for (unsigned int i = 0; i < table->num_cols; ++i)
        isNull[fields[i].colnum] = fields[i].is_null;
    return isNull;
}

}  // namespace

void readJetTable(const std::string &path, const std::string &tableName, const std::vector<std::string> &columns,
                  const std::function<void(const std::vector<JetValue> &)> &onRow,
                  const std::function<void(std::size_t)> &onStart)
{
    // Jet 3 (Access 97) files keep text in one code page, which libmdb takes for Western
    // European unless told otherwise; a Turkish dictionary is in Windows Turkish (1254).
    setenv("MDB_JET3_CHARSET", "CP1254", 1);
    std::unique_ptr<MdbHandle, HandleCloser> mdb(mdb_open(path.c_str(), MDB_NOFLAGS));
    if (!mdb)
        throw JetReadError("dosya bir Access veritabanı olarak açılamadı");
    if (!mdb_read_catalog(mdb.get(), MDB_TABLE))
        throw JetReadError("veritabanının tablo listesi okunamadı");
    std::string name = tableName;
    std::unique_ptr<MdbTableDef, TableFreer> table(mdb_read_table_by_name(mdb.get(), name.data(), MDB_TABLE));
    if (!table)
        throw JetReadError("veritabanında " + tableName + " tablosu yok");
    if (!mdb_read_columns(table.get()))
        throw JetReadError(tableName + " tablosunun alanları okunamadı");

    // Each wanted column: where libmdb puts its value, its length and its column number.
    std::vector<std::vector<char>> buffers(columns.size(), std::vector<char>(MDB_BIND_SIZE));
    std::vector<int> lengths(columns.size(), 0);
    std::vector<int> columnNumbers(columns.size(), -1);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        std::string column = columns[i];
        const int bound = mdb_bind_column_by_name(table.get(), column.data(), buffers[i].data(), &lengths[i]);
        if (bound < 1)
            throw JetReadError(tableName + " tablosunda " + columns[i] + " alanı yok");
        columnNumbers[i] = bound - 1;
    }

    if (onStart)
        onStart(table->num_rows);
    std::vector<MdbField> fields(table->num_cols);
    std::vector<JetValue> values(columns.size());
    mdb_rewind_table(table.get());
    while (mdb_fetch_row(table.get())) {
        const std::vector<bool> isNull = nullFlagsOfFetchedRow(mdb.get(), table.get(), fields);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (isNull[columnNumbers[i]])
                values[i].reset();
            else
                values[i].emplace(buffers[i].data(), static_cast<std::size_t>(lengths[i]));
        }
        onRow(values);
    }
}

}  // namespace dictionary
