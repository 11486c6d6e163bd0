// jet-writer: turns a UTF-8 TSV of dictionary rows into a Jet 4 database with table ET.
//
// The output is written to a temporary file beside it and renamed into place only when
// complete, so a failed run leaves an existing file untouched and no partial file behind.
#include "jet4writer.h"
#include "tsvreader.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kUsage[] = "usage: jet-writer [--plain-text] INPUT.tsv OUTPUT.mdb\n"
                      "Writes table ET (Deyim, turkce, tur, genis) of INPUT.tsv into the Jet 4 file OUTPUT.mdb.\n"
                      "  --plain-text  store all text as UTF-16 instead of compressed unicode\n"
                      "The TSV format is described in tools/jet-writer/README.md.\n";

// A temporary file in the output's own folder, so that the final rename stays on one file system.
std::filesystem::path createTemporaryBeside(const std::filesystem::path &output)
{
    std::string pattern = (output.parent_path().empty() ? std::filesystem::path(".") : output.parent_path()).string() +
        "/." + output.filename().string() + ".XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0)
        throw std::runtime_error("cannot create a temporary file beside " + output.string() + ": " +
                                 std::strerror(errno));
    // mkstemp makes the file private; the database gets the permissions of a new file.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    close(fd);
    return pattern;
}

int writeDatabase(const std::string &inputName, const std::filesystem::path &output, jetwriter::WriterOptions options)
{
    std::ifstream input(inputName, std::ios::binary);
    if (!input) {
        std::cerr << "jet-writer: cannot open " << inputName << ": " << std::strerror(errno) << '\n';
        return 1;
    }
    std::filesystem::path temporary;
    try {
        temporary = createTemporaryBeside(output);
    } catch (const std::exception &error) {
        std::cerr << "jet-writer: " << error.what() << '\n';
        return 1;
    }
    std::size_t line = 1;
    try {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            throw std::runtime_error("cannot write " + temporary.string());
        jetwriter::TsvReader reader(input);
        jetwriter::Jet4Writer writer(out, options);
        jetwriter::DictionaryRow row;
        while (reader.next(row)) {
            line = reader.lineNumber();
            writer.addRow(row);
        }
        line = 0;
        writer.finish();
        out.close();
        if (!out)
            throw std::runtime_error("writing " + temporary.string() + " failed");
        std::filesystem::rename(temporary, output);
        return 0;
    } catch (const jetwriter::TsvError &error) {
        std::cerr << "jet-writer: " << inputName << ':' << error.line() << ": " << error.reason() << '\n';
    } catch (const jetwriter::RowError &error) {
        std::cerr << "jet-writer: " << inputName;
        if (line > 0)
            std::cerr << ':' << line;
        std::cerr << ": " << error.what() << '\n';
    } catch (const std::exception &error) {
        std::cerr << "jet-writer: " << output.string() << ": " << error.what() << '\n';
    }
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return 1;
}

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
    return writeDatabase(argv[first], argv[first + 1], options);
}
