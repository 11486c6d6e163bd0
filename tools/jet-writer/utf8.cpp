// Strict UTF-8 decoding: every malformed byte is an error, never a replacement character.
#include "utf8.h"

#include "utf8codepoint.h"

namespace jetwriter {

Utf8Result decodeUtf8(std::string_view bytes)
{
    Utf8Result result;
    result.text.reserve(bytes.size());
    const auto *start = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = start + bytes.size();
    for (const unsigned char *at = start; at < end;) {
        const unicode::CodePoint character = unicode::readCodePoint(at, end);
        if (character.length == 0 || character.value > 0xFFFF) {
            result.problem = character.length == 0 ? Utf8Problem::Invalid : Utf8Problem::OutsideBmp;
            result.problemOffset = std::size_t(at - start);
            return result;
        }
        result.text.push_back(static_cast<char16_t>(character.value));
        at += character.length;
    }
    return result;
}

std::string encodeUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char16_t unit : text) {
        if (unit < 0x80) {
            out.push_back(static_cast<char>(unit));
        } else if (unit < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (unit >> 6)));
            out.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (unit >> 12)));
            out.push_back(static_cast<char>(0x80 | ((unit >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
        }
    }
    return out;
}

}  // namespace jetwriter
