// Fuzz target: the writer's TSV reader, and the writer on every row it accepts.
#include "jet4writer.h"
#include "tsvreader.h"

#include <cstddef>
#include <cstdint>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::istringstream input(std::string(reinterpret_cast<const char *>(data), size));
    std::ostringstream output;
    try {
        jetwriter::TsvReader reader(input);
        jetwriter::Jet4Writer writer(output, {45000.0, true});
        jetwriter::DictionaryRow row;
        while (reader.next(row)) {
            // The inner catch drops just the refused row and reading goes on; a TsvError from the
            // reader leaves the loop and skips finish().
            try {
                writer.addRow(row);
            } catch (const jetwriter::RowError &) {
            }
        }
        // Reached with no rows too, when the input holds none.
        writer.finish();
    } catch (const jetwriter::TsvError &) {
    }
    return 0;
}
