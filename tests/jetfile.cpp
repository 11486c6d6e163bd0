// Test support for Jet files: writing them and checking their structure.
#include "jetfile.h"

#include "utf8.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QtTest>
#include <fstream>

namespace testsupport {

bool writeDictionary(const QString &path, const std::vector<jetwriter::DictionaryRow> &rows, bool compressText)
{
    std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
    if (!out) {
        qWarning("cannot create %s", qPrintable(path));
        return false;
    }
    jetwriter::Jet4Writer writer(out, {45000.5, compressText});
    for (const auto &r : rows)
        writer.addRow(r);
    writer.finish();
    return bool(out);
}

jetwriter::DictionaryRow row(const char *deyim, const char *turkce, const char *tur, const char *genis)
{
    jetwriter::DictionaryRow r;
    const char *values[] = {deyim, turkce, tur, genis};
    for (std::size_t i = 0; i < jetwriter::kColumnCount; ++i)
        if (values[i])
            r.fields[i] = jetwriter::decodeUtf8(values[i]).text;
    return r;
}

namespace {

constexpr int kPage = 4096;

quint16 u16(const QByteArray &b, qsizetype at) { return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8); }
quint32 u32(const QByteArray &b, qsizetype at) { return u16(b, at) | quint32(u16(b, at + 2)) << 16; }

// The start and length of row `row` of page `page`.
std::pair<int, int> rowSpan(const QByteArray &file, int page, int row)
{
    const qsizetype base = qsizetype(page) * kPage;
    const int start = u16(file, base + 14 + 2 * row) & 0x1FFF;
    const int end = row == 0 ? kPage : (u16(file, base + 14 + 2 * (row - 1)) & 0x1FFF);
    return {start, end - start};
}

}  // namespace

QStringList jetStructureProblems(const QByteArray &file)
{
    QStringList problems;
    if (file.size() % kPage != 0 || file.size() < 6 * kPage)
        return {QStringLiteral("file size %1 is not a whole number of pages (at least 6)").arg(file.size())};
    if (!file.startsWith(QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20)))
        problems << QStringLiteral("header does not start with 00 01 00 00 'Standard Jet DB'");
    if (u32(file, 0x14) != 1)
        problems << QStringLiteral("header version is not Jet 4");
    const int pages = int(file.size() / kPage);

    // Table definitions: length, closing FF FF, free-space field.
    for (const int tdef : {2, 5}) {
        const qsizetype base = qsizetype(tdef) * kPage;
        const quint32 length = u32(file, base + 8);
        if (quint8(file[base]) != 0x02 || length < 65 || length > kPage)
            problems << QStringLiteral("page %1 is not a sound table definition").arg(tdef);
        else if (u16(file, base + length - 2) != 0xFFFF)
            problems << QStringLiteral("table definition %1 does not end in FF FF at its length").arg(tdef);
        else if (u16(file, base + 2) != kPage - length - 8)
            problems << QStringLiteral("table definition %1 has a wrong free-space field").arg(tdef);
    }

    // Data pages: free-space field, rows inside the page; ET's pages and row total.
    QSet<int> tablePages;
    quint64 tableRows = 0;
    for (int page = 1; page < pages; ++page) {
        const qsizetype base = qsizetype(page) * kPage;
        if (quint8(file[base]) != 0x01)
            continue;
        const int rows = u16(file, base + 12);
        int lowest = kPage;
        for (int r = 0; r < rows; ++r) {
            const auto [start, length] = rowSpan(file, page, r);
            if (length <= 0 || start < 14 + 2 * rows)
                problems << QStringLiteral("page %1 row %2 lies outside its page").arg(page).arg(r);
            lowest = std::min(lowest, start);
        }
        const int expectedFree = lowest - (14 + 2 * rows);
        if (u16(file, base + 2) != expectedFree)
            problems << QStringLiteral("page %1 free-space field %2, expected %3")
                            .arg(page)
                            .arg(u16(file, base + 2))
                            .arg(expectedFree);
        if (u32(file, base + 4) == 5) {
            tablePages.insert(page);
            tableRows += rows;
        }
    }
    if (tableRows != u32(file, 5 * kPage + 16))
        problems << QStringLiteral("ET's pages hold %1 rows, its definition says %2")
                        .arg(tableRows)
                        .arg(u32(file, 5 * kPage + 16));

    // ET's owned-page map: a reference map on page 3 whose bitmap pages list its pages.
    const quint32 owned = u32(file, 5 * kPage + 55);
    const int mapPage = int(owned >> 8);
    if (mapPage != 3) {
        problems << QStringLiteral("ET's owned map is not on page 3");
        return problems;
    }
    const auto [mapStart, mapLength] = rowSpan(file, 3, int(owned & 0xFF));
    const qsizetype map = 3 * kPage + mapStart;
    if (mapLength != 69 || quint8(file[map]) != 1) {
        problems << QStringLiteral("ET's owned map is not a 69-byte reference map");
        return problems;
    }
    QSet<int> mapped;
    for (int slot = 0; slot < 17; ++slot) {
        const quint32 bitmapPage = u32(file, map + 1 + 4 * slot);
        if (bitmapPage == 0)
            continue;
        if (int(bitmapPage) >= pages || quint8(file[qsizetype(bitmapPage) * kPage]) != 0x05) {
            problems << QStringLiteral("ET's map slot %1 points at %2, not a bitmap page").arg(slot).arg(bitmapPage);
            continue;
        }
        for (int bit = 0; bit < 4092 * 8; ++bit)
            if (quint8(file[qsizetype(bitmapPage) * kPage + 4 + bit / 8]) & (1 << (bit % 8)))
                mapped.insert(slot * 4092 * 8 + bit);
    }
    if (mapped != tablePages)
        problems << QStringLiteral("ET's owned map lists %1 pages, ET has %2 data pages")
                        .arg(mapped.size())
                        .arg(tablePages.size());
    return problems;
}

QString sharedFixturesDir()
{
    const QString dir = QDir::cleanPath(QStringLiteral(CUMLEKUR_SHARED_DIR) + QStringLiteral("/fixtures"));
    if (!QFileInfo(dir).isDir()) {
        qWarning("The shared fixtures folder %s is not there; tests of real Access files are skipped.",
                 qPrintable(dir));
        return {};
    }
    return dir;
}

}  // namespace testsupport
