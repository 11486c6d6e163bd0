// Strict UTF-8 decoding: every malformed byte is an error, never a replacement character.
#include "utf8.h"

namespace jetwriter {

Utf8Result decodeUtf8(std::string_view bytes)
{
    Utf8Result result;
    result.text.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            result.text.push_back(lead);
            ++i;
            continue;
        }
        std::size_t length = 0;
        char32_t code = 0;
        char32_t minimum = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2, code = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07, minimum = 0x10000;
        } else {
            result.problem = Utf8Problem::Invalid;
            result.problemOffset = i;
            return result;
        }
        if (i + length > bytes.size()) {
            result.problem = Utf8Problem::Invalid;
            result.problemOffset = i;
            return result;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) {
                result.problem = Utf8Problem::Invalid;
                result.problemOffset = i;
                return result;
            }
            code = (code << 6) | (next & 0x3F);
        }
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            result.problem = Utf8Problem::Invalid;
            result.problemOffset = i;
            return result;
        }
        if (code > 0xFFFF) {
            result.problem = Utf8Problem::OutsideBmp;
            result.problemOffset = i;
            return result;
        }
        result.text.push_back(static_cast<char16_t>(code));
        i += length;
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
