// The stream in which the reading helper sends table ET to the tutor.
//
// A stream is a sequence of records, each a type byte and a payload; integers are u32
// little-endian, texts UTF-8:
//   'C' count       the row count the table definition states (for progress)
//   'R' 4 fields    each a u32 byte length (0xFFFFFFFF for NULL) and that many bytes
//   'E' text        the helper failed; the text says why, in Turkish
//   'D' count       the end: this many rows were sent
#pragma once

#include "rowstore.h"

#include <QByteArray>
#include <optional>
#include <string>
#include <vector>

namespace dictionary {

inline constexpr std::uint32_t kNullLength = 0xFFFFFFFF;
inline constexpr std::uint32_t kMaxFieldBytes = RowStore::kMaxFieldBytes;  // Text(255) is at most 765 bytes of UTF-8

// The helper's side: appends one record to `out`.
void appendCountRecord(std::string &out, char type, std::uint32_t count);
void appendRowRecord(std::string &out, const std::vector<std::optional<std::string>> &fields);
void appendErrorRecord(std::string &out, const std::string &message);

// The tutor's side: takes the stream in pieces of any size.
class RowStreamDecoder {
public:
    // Decodes every complete record in `bytes` (after what came before); rows go to
    // rows(). Throws LoadError for a stream that breaks the format.
    void feed(const QByteArray &bytes);

    RowStore &rows() { return m_rows; }
    std::optional<std::uint32_t> announcedCount() const { return m_announced; }
    std::optional<std::uint32_t> finishedCount() const { return m_finished; }
    const std::optional<QString> &error() const { return m_error; }

private:
    bool decodeOne();

    QByteArray m_buffer;
    qsizetype m_offset = 0;
    RowStore m_rows;
    std::optional<std::uint32_t> m_announced;
    std::optional<std::uint32_t> m_finished;
    std::optional<QString> m_error;
};

}  // namespace dictionary
