// RowStore: the rows of table ET packed for tables of a million rows. All text lies in
// large blocks as UTF-8, each row's four fields one after another behind a short length
// (or a NULL mark), and a row is found by one 32-bit offset: a row costs its text and
// about eight bytes, where four QStrings would cost four heap blocks.
//
// Rows once appended never move: other threads may read the rows appended before they
// were started while more are appended (the index is sorted as the rows come in).
#pragma once

#include "filterexpression.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace dictionary {

// One row of ET as QStrings: Deyim, turkce, tur, genis. A null QString is NULL.
struct TableRow {
    std::array<QString, kFieldCount> fields;
};

// A field as UTF-8 bytes; std::nullopt is NULL.
using Utf8Fields = std::array<std::optional<std::string_view>, kFieldCount>;

class RowStore {
public:
    static constexpr std::size_t kMaxFieldBytes = 4096;

    RowStore();
    RowStore(RowStore &&) noexcept = default;
    RowStore &operator=(RowStore &&) noexcept = default;

    // Appends a row. Text that is not valid UTF-8 is kept with U+FFFD in place of the
    // broken bytes; a field longer than kMaxFieldBytes or a store past 4 GB throws DataError.
    void append(const Utf8Fields &fields);
    void append(const TableRow &row);

    int size() const { return m_size; }
    bool isNull(int row, int field) const { return !utf8(row, field).has_value(); }
    bool isEmpty(int row, int field) const;  // NULL or the empty text
    // Inline: sorting a million rows calls this some forty million times.
    std::optional<std::string_view> utf8(int row, int field) const
    {
        const std::uint32_t start = m_rowStarts[std::size_t(row) >> kIndexBits][std::size_t(row) & (kIndexRows - 1)];
        const unsigned char *at = m_blocks[start >> kBlockBits].get() + (start & (kBlockBytes - 1));
        for (int f = 0; f < field; ++f)
            at = skipField(at);
        return fieldAt(at);
    }
    // The field as a QString; a null QString for NULL, a non-null empty one for "".
    QString text(int row, int field) const;
    // The bytes of text held (UTF-8), without lengths and offsets.
    std::size_t textBytes() const { return m_textBytes; }

private:
    static constexpr std::uint32_t kBlockBits = 20;  // 1 MiB blocks
    static constexpr std::size_t kBlockBytes = std::size_t(1) << kBlockBits;
    static constexpr std::size_t kMaxBlocks = std::size_t(1) << (32 - kBlockBits);
    // Row offsets are kept in chunks of kIndexRows; a row takes at least four bytes.
    static constexpr std::uint32_t kIndexBits = 16;
    static constexpr std::size_t kIndexRows = std::size_t(1) << kIndexBits;
    static constexpr std::size_t kMaxIndexChunks = (kMaxBlocks * kBlockBytes / 4) >> kIndexBits;
    // Each field starts with one byte: its length up to kLongLength - 1, kLongLength
    // followed by a 16-bit length, or kNullMark.
    static constexpr unsigned char kLongLength = 0xFD;
    static constexpr unsigned char kNullMark = 0xFF;

    static std::size_t lengthAt(const unsigned char *at)
    {
        return at[0] == kLongLength ? (std::size_t(at[1]) | std::size_t(at[2]) << 8) : at[0];
    }
    static const unsigned char *skipField(const unsigned char *at)
    {
        if (*at == kNullMark)
            return at + 1;
        return at + (*at == kLongLength ? 3 : 1) + lengthAt(at);
    }
    static std::optional<std::string_view> fieldAt(const unsigned char *at)
    {
        if (*at == kNullMark)
            return std::nullopt;
        return std::string_view(reinterpret_cast<const char *>(at) + (*at == kLongLength ? 3 : 1), lengthAt(at));
    }

    // Both lists have room reserved for their largest size, so that they never reallocate
    // under a reading thread.
    std::vector<std::unique_ptr<unsigned char[]>> m_blocks;
    std::size_t m_blockUsed = kBlockBytes;  // of the last block
    std::vector<std::unique_ptr<std::uint32_t[]>> m_rowStarts;  // block << kBlockBits | offset in block
    int m_size = 0;
    std::size_t m_textBytes = 0;
};

}  // namespace dictionary
