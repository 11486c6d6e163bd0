// Encoding and decoding the helper's row stream.
#include "rowstream.h"

#include "dataerror.h"

namespace dictionary {

namespace {

// Writes and reads a stream of records, each a type letter followed by 32-bit numbers and raw
// bytes. The append functions build records in a string. On the other side feed() accepts pieces
// cut at any point and calls decodeOne() until no whole record is left, with rows going straight
// into m_rows. After a D or E record no further data is accepted.
void appendU32(std::string &out, std::uint32_t value)
{
    // Shifting fixes the order as low byte first on every machine: 258 is written as 02 01 00 00.
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint32_t readU32(const QByteArray &bytes, qsizetype at)
{
    std::uint32_t value = 0;
    // Without the cast to unsigned char, a byte from 0x80 up could be sign-extended and spoil the
    // higher bits.
    for (int i = 0; i < 4; ++i)
        value |= std::uint32_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

[[noreturn]] void broken(const QString &why)
{
    throw LoadError(QStringLiteral("Sözlük okuyucusundan bozuk veri geldi (%1).").arg(why));
}

}  // namespace

void appendCountRecord(std::string &out, char type, std::uint32_t count)
{
    out.push_back(type);
    appendU32(out, count);
}

// The number of fields is not written, so `fields` must hold exactly the kFieldCount entries the
// decoder reads.
void appendRowRecord(std::string &out, const std::vector<std::optional<std::string>> &fields)
{
    out.push_back('R');
    for (const auto &field : fields) {
        if (!field) {
            appendU32(out, kNullLength);
            continue;
        }
        appendU32(out, static_cast<std::uint32_t>(field->size()));
        out += *field;
    }
}

void appendErrorRecord(std::string &out, const std::string &message)
{
    out.push_back('E');
    appendU32(out, static_cast<std::uint32_t>(message.size()));
    out += message;
}

void RowStreamDecoder::feed(const QByteArray &bytes)
{
    m_buffer.append(bytes);
    while (decodeOne()) { }
    // Drop what has been decoded, now and then, so the buffer stays small.
    if (m_offset > (1 << 16)) {
        // Removal shifts the undecoded rest to the front, so it waits for more than 65536 decoded
        // bytes. m_offset counts from the buffer's start and must be reset with it.
        m_buffer.remove(0, m_offset);
        m_offset = 0;
    }
}

bool RowStreamDecoder::decodeOne()
{
    const qsizetype available = m_buffer.size() - m_offset;
    if (available < 1)
        return false;
    if (m_finished || m_error)
        broken(QStringLiteral("akışın sonundan sonra veri var"));
    const char type = m_buffer[m_offset];
    qsizetype at = m_offset + 1;
    switch (type) {
    case 'C':
    case 'D': {
        if (available < 5)
            return false;
        const std::uint32_t count = readU32(m_buffer, at);
        if (type == 'C') {
            if (m_announced || m_rows.size() > 0)
                broken(QStringLiteral("satır sayısı iki kez ya da geç bildirildi"));
            m_announced = count;
        } else {
            if (count != std::uint32_t(m_rows.size()))
                broken(QStringLiteral("%1 satır bildirildi, %2 satır geldi").arg(count).arg(m_rows.size()));
            m_finished = count;
        }
        // m_offset moves only after a whole record; returning false earlier leaves the record to
        // be read again from its type letter.
        m_offset = at + 4;
        return true;
    }
    case 'E': {
        if (available < 5)
            return false;
        const std::uint32_t length = readU32(m_buffer, at);
        // Tested before waiting for the bytes, so a corrupt length is reported at once.
        if (length > kMaxFieldBytes)
            broken(QStringLiteral("hata iletisi çok uzun"));
        if (available < 5 + qsizetype(length))
            return false;
        m_error = QString::fromUtf8(m_buffer.mid(at + 4, length));
        m_offset = at + 4 + length;
        return true;
    }
    case 'R': {
        // These views point into m_buffer, which must not change before append() has copied them.
        // If the row is incomplete they are dropped.
        Utf8Fields fields;
        for (int f = 0; f < kFieldCount; ++f) {
            if (m_buffer.size() - at < 4)
                return false;
            const std::uint32_t length = readU32(m_buffer, at);
            at += 4;
            // Tested before the size limit, so that the NULL mark is not taken for a length.
            if (length == kNullLength)
                continue;  // the field stays NULL
            if (length > kMaxFieldBytes)
                broken(QStringLiteral("bir alan %1 bayt uzunluğunda").arg(length));
            if (m_buffer.size() - at < qsizetype(length))
                return false;
            fields[f] = std::string_view(m_buffer.constData() + at, length);
            at += length;
        }
        // Callers of feed() get the store's message as a LoadError, the same type broken() throws.
        try {
            m_rows.append(fields);
        } catch (const DataError &tooLarge) {
            throw LoadError(tooLarge.message());
        }
        m_offset = at;
        return true;
    }
    default: broken(QStringLiteral("bilinmeyen kayıt türü %1").arg(int(static_cast<unsigned char>(type))));
    }
}

}  // namespace dictionary
