// jet-writer: turns a UTF-8 TSV of dictionary rows into a Jet 4 database with table ET.
//
// The output is written to a temporary file beside it and renamed into place only when
// complete, so a failed run leaves an existing file untouched and no partial file behind.
#include "databasefile.h"

#include <iostream>
#include <string>

namespace {

const char kUsage[] = "usage: jet-writer [--plain-text] INPUT.tsv OUTPUT.mdb\n"
                      "Writes table ET (Deyim, turkce, tur, genis) of INPUT.tsv into the Jet 4 file OUTPUT.mdb.\n"
                      "  --plain-text  store all text as UTF-16 instead of compressed unicode\n"
                      "The TSV format is described in tools/jet-writer/README.md.\n";

}  // namespace

int main(int argc, char **argv)
{
    jetwriter::WriterOptions options;
    options.creationDate = jetwriter::defaultCreationDate();
    int first = 1;
    if (argc > 1 && std::string(argv[1]) == "--plain-text") {
        options.compressText = false;
        first = 2;
    }
    if (argc - first != 2) {
        std::cerr << kUsage;
        return 2;
    }
    const std::string input = argv[first];
    try {
        jetwriter::writeDatabaseFile(input, argv[first + 1], options);
        return 0;
    } catch (const jetwriter::TsvError &error) {
        std::cerr << "jet-writer: " << input << ':' << error.line() << ": " << error.reason() << '\n';
    } catch (const std::exception &error) {
        std::cerr << "jet-writer: " << error.what() << '\n';
    }
    return 1;
}
