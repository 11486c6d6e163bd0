// Fuzz target: the Jet header check.
#include "jetheader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    (void)zaman::hasJetSignature(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
