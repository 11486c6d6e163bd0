// Strict UTF-8 to UTF-16 decoding for the writer's input.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace jetwriter {

enum class Utf8Problem {
    None,
    Invalid,  // malformed, overlong, an encoded surrogate or beyond U+10FFFF
    OutsideBmp,  // a valid character that libmdb cannot read back
};

struct Utf8Result {
    std::u16string text;
    Utf8Problem problem = Utf8Problem::None;
    std::size_t problemOffset = 0;  // byte offset of the offending sequence
};

// Decodes `bytes`; on a problem, `text` holds what was decoded before it.
Utf8Result decodeUtf8(std::string_view bytes);

// Encodes UTF-16 (BMP only, as the writer accepts it) back to UTF-8.
std::string encodeUtf8(std::u16string_view text);

}  // namespace jetwriter
