// Fuzz target: the tutor's side of the reading helper's row stream, fed in pieces.
#include "dataerror.h"
#include "rowstream.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte chooses the piece size, so that records split anywhere.
    const std::size_t piece = std::size_t(data[0] % 16) + 1;
    dictionary::RowStreamDecoder decoder;
    try {
        for (std::size_t at = 1; at < size; at += piece)
            decoder.feed(QByteArray(reinterpret_cast<const char *>(data + at), qsizetype(std::min(piece, size - at))));
    } catch (const dictionary::LoadError &) {
    }
    return 0;
}
