// One step of strict UTF-8 decoding, shared by the Jet writer (which refuses text that is
// not UTF-8) and the tutor's row store (which mends it).
#pragma once

#include <cstddef>

namespace unicode {

struct CodePoint {
    char32_t value = 0;
    std::size_t length = 0;  // bytes taken; 0 when no valid character starts here
};

// The character that starts at `at`, before `end` (at < end). Malformed and overlong
// sequences, encoded surrogates and values past U+10FFFF are not valid.
inline CodePoint readCodePoint(const unsigned char *at, const unsigned char *end)
{
    const unsigned char lead = *at;
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t value = 0, least = 0;
    if ((lead & 0xE0) == 0xC0)
        length = 2, value = lead & 0x1F, least = 0x80;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, value = lead & 0x0F, least = 0x800;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, value = lead & 0x07, least = 0x10000;
    else
        return {};
    if (std::size_t(end - at) < length)
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        if ((at[i] & 0xC0) != 0x80)
            return {};
        value = value << 6 | (at[i] & 0x3F);
    }
    if (value < least || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
        return {};
    return {value, length};
}

}  // namespace unicode
