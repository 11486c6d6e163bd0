// How Jet 4 stores a text value.
//
// Plain form: UTF-16LE, two bytes a unit; the empty text is zero bytes.
// Compressed form: FF FE, then one byte a unit in one-byte mode, with a 00 byte switching
// to two-byte mode (UTF-16LE) and back. A unit whose low byte is 00 cannot be written in
// two-byte mode (the reader would take that byte as a switch), so such a text stays plain.
// A plain text that begins with U+FEFF would look compressed to a reader, so it must be
// compressed; when it cannot be, the value is refused.
#include "jet4layout.h"

namespace jetwriter::jet4 {

namespace {

bool compressible(std::u16string_view text)
{
    for (const char16_t unit : text)
        if ((unit & 0xFF) == 0)
            return false;
    return true;
}

Bytes compressed(std::u16string_view text)
{
    Bytes out = {0xFF, 0xFE};
    bool oneByteMode = true;
    for (const char16_t unit : text) {
        const bool fitsOneByte = unit < 0x100;
        if (fitsOneByte != oneByteMode) {
            out.push_back(0x00);
            oneByteMode = fitsOneByte;
        }
        out.push_back(unit & 0xFF);
        if (!fitsOneByte)
            out.push_back(unit >> 8);
    }
    return out;
}

Bytes plain(std::u16string_view text)
{
    Bytes out;
    out.reserve(2 * text.size());
    for (const char16_t unit : text)
        append16(out, unit);
    return out;
}

}  // namespace

std::optional<Bytes> encodeText(std::u16string_view text, bool allowCompression)
{
    const bool startsWithMark = !text.empty() && text.front() == 0xFEFF;
    const bool canCompress = !text.empty() && compressible(text);
    if (startsWithMark)
        return canCompress ? std::optional(compressed(text)) : std::nullopt;
    if (allowCompression && canCompress) {
        Bytes shorter = compressed(text);
        if (shorter.size() < 2 * text.size())
            return shorter;
    }
    return plain(text);
}

}  // namespace jetwriter::jet4
