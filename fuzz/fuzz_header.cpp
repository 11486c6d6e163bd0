// Fuzz target: the Jet header check.
#include "dictionaryfile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    (void)dictionary::hasJetSignature(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
