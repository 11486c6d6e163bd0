// Packing rows into blocks and reading fields back.
#include "rowstore.h"

#include "dataerror.h"
#include "utf8codepoint.h"

#include <cstring>

namespace dictionary {

namespace {

// Packs rows into large byte blocks and reads single fields back as QStrings. append() first mends
// and measures all fields, then finds room, notes where the row starts and copies the fields
// behind their length marks. encodedSize() must agree with that copying loop to the byte, because
// m_blockUsed advances by its sum and the next row starts there.
std::size_t encodedSize(const std::optional<std::string_view> &field, unsigned char longLength)
{
    if (!field)
        return 1;
    // A text of 252 bytes takes 253 in all; one of 253 takes 256, with the mark and a 16-bit
    // length in front.
    return (field->size() < longLength ? 1 : 3) + field->size();
}

bool isValidUtf8(std::string_view bytes)
{
    const auto *at = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = at + bytes.size();
    while (at < end) {
        // Most text is ASCII: eight bytes at a time while no byte has its top bit set.
        std::uint64_t eight;
        // memcpy allows the read at any alignment. The last few bytes, and any group with a
        // non-ASCII byte, go through readCodePoint() instead.
        if (end - at >= 8 && (std::memcpy(&eight, at, 8), (eight & 0x8080808080808080u) == 0)) {
            at += 8;
            continue;
        }
        const std::size_t length = unicode::readCodePoint(at, end).length;
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

// Decodes UTF-8 that is known to be valid (as the store holds it) into `out`, which has
// room for `utf8.size()` units; returns the number of UTF-16 units written.
std::size_t decodeUtf8(std::string_view utf8, char16_t *out)
{
    // The output never needs more units than there are bytes: sequences of up to three bytes give
    // one unit, and those of four give two.
    const auto *at = reinterpret_cast<const unsigned char *>(utf8.data());
    const auto *end = at + utf8.size();
    char16_t *start = out;
    while (at < end) {
        unicode::CodePoint character = unicode::readCodePoint(at, end);
        if (character.length == 0)
            character = {0xFFFD, 1};  // cannot happen for what append() kept; never loop on it
        // Values past U+FFFF become a surrogate pair: U+1F600 leaves 0xF600 after the subtraction,
        // giving D83D and DE00.
        if (character.value > 0xFFFF) {
            *out++ = char16_t(0xD800 + ((character.value - 0x10000) >> 10));
            *out++ = char16_t(0xDC00 + ((character.value - 0x10000) & 0x3FF));
        } else {
            *out++ = char16_t(character.value);
        }
        at += character.length;
    }
    return std::size_t(out - start);
}

}  // namespace

RowStore::RowStore()
{
    m_blocks.reserve(kMaxBlocks);
    m_rowStarts.reserve(kMaxIndexChunks);
}

void RowStore::append(const Utf8Fields &fields)
{
    // Broken UTF-8 is mended once here, so that every reader can trust the bytes.
    std::array<QByteArray, kFieldCount> mended;
    // The views may be redirected into `mended`, which therefore has to live until the bytes are
    // copied at the end.
    Utf8Fields valid = fields;
    std::size_t size = 0;
    for (int f = 0; f < kFieldCount; ++f) {
        if (valid[f] && !isValidUtf8(*valid[f])) {
            mended[f] = QString::fromUtf8(valid[f]->data(), qsizetype(valid[f]->size())).toUtf8();
            valid[f] = std::string_view(mended[f].constData(), std::size_t(mended[f].size()));
        }
        // Checked after mending, since U+FFFD takes three bytes and can make a field longer. The
        // limit also keeps every length within 16 bits and a whole row far below one block.
        if (valid[f] && valid[f]->size() > kMaxFieldBytes)
            throw DataError(QStringLiteral("Sözlükte %1 baytlık bir alan var; bir alan en çok %2 bayt olabilir.")
                                .arg(valid[f]->size())
                                .arg(kMaxFieldBytes));
        size += encodedSize(valid[f], kLongLength);
    }
    // A row never spans two blocks; the unused tail is left behind. m_blockUsed starts out as
    // kBlockBytes, so the first row opens the first block.
    if (m_blockUsed + size > kBlockBytes) {
        if (m_blocks.size() >= kMaxBlocks)
            throw DataError(QStringLiteral("Sözlük belleğe alınamayacak kadar büyük (4 GB'tan çok metin)."));
        m_blocks.push_back(std::make_unique_for_overwrite<unsigned char[]>(kBlockBytes));
        m_blockUsed = 0;
    }
    const std::size_t block = m_blocks.size() - 1;
    unsigned char *at = m_blocks.back().get() + m_blockUsed;
    if ((std::size_t(m_size) & (kIndexRows - 1)) == 0)
        m_rowStarts.push_back(std::make_unique_for_overwrite<std::uint32_t[]>(kIndexRows));
    // The block number sits above the low 20 bits: block 3, offset 256 is stored as 3145984, which
    // utf8() splits again.
    m_rowStarts.back()[std::size_t(m_size) & (kIndexRows - 1)] = std::uint32_t(block << kBlockBits | m_blockUsed);
    ++m_size;
    m_blockUsed += size;
    for (const auto &field : valid) {
        if (!field) {
            *at++ = kNullMark;
            continue;
        }
        // A 300-byte field starts with FD 2C 01, low byte first, as lengthAt() expects.
        if (field->size() < kLongLength) {
            *at++ = static_cast<unsigned char>(field->size());
        } else {
            *at++ = kLongLength;
            *at++ = static_cast<unsigned char>(field->size() & 0xFF);
            *at++ = static_cast<unsigned char>(field->size() >> 8);
        }
        std::memcpy(at, field->data(), field->size());
        at += field->size();
        m_textBytes += field->size();
    }
}

void RowStore::append(const TableRow &row)
{
    std::array<QByteArray, kFieldCount> utf8;
    Utf8Fields fields;
    for (int f = 0; f < kFieldCount; ++f) {
        // A null QString stays NULL, while an empty one that is not null is stored with length 0.
        if (row.fields[f].isNull())
            continue;
        utf8[f] = row.fields[f].toUtf8();
        fields[f] = std::string_view(utf8[f].constData(), std::size_t(utf8[f].size()));
    }
    append(fields);
}

bool RowStore::isEmpty(int row, int field) const
{
    const auto value = utf8(row, field);
    return !value || value->empty();
}

QString RowStore::text(int row, int field) const
{
    const auto value = utf8(row, field);
    if (!value)
        return {};
    if (value->empty())
        return QStringLiteral("");  // empty, but not NULL
    // The byte count is the upper bound; the resize cuts it to the units written, so "çay" goes
    // from 4 to 3.
    QString text(qsizetype(value->size()), Qt::Uninitialized);
    text.resize(qsizetype(decodeUtf8(*value, reinterpret_cast<char16_t *>(text.data()))));
    return text;
}

}  // namespace dictionary
