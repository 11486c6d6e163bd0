// Fuzz target: the reading helper's work, libmdb on a damaged file. libmdb 1.0 itself
// crashes or loops on some files; the tutor survives those because the helper runs in a
// process of its own, so a crash found here inside libmdb is expected (docs/robustness.md).
#include "jetreader.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const std::string path = "/tmp/cumlekur-fuzz-reader-" + std::to_string(getpid()) + ".mdb";
    FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    try {
        std::size_t rows = 0;
        dictionary::readJetTable(path, "ET", {"Deyim", "turkce", "tur", "genis"},
                                 [&](const std::vector<dictionary::JetValue> &) { ++rows; });
    } catch (const dictionary::JetReadError &) {
    }
    return 0;
}
