// Writes a whole TSV into a database file, atomically: the rows go to a temporary file
// beside the output, which is renamed into place only when complete, so that a failed run
// leaves an existing file as it was and no partial file behind.
#pragma once

#include "jet4writer.h"
#include "tsvreader.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace jetwriter {

// A file that could not be opened, created or written; `systemReason` is the system's own
// message (strerror), empty when there is none.
class FileError : public std::runtime_error {
public:
    enum class Step { OpenInput, CreateTemporary, WriteOutput };

    FileError(Step step, const std::filesystem::path &path, const std::string &systemReason);
    Step step() const { return m_step; }
    const std::filesystem::path &path() const { return m_path; }
    const std::string &systemReason() const { return m_systemReason; }

private:
    Step m_step;
    std::filesystem::path m_path;
    std::string m_systemReason;
};

// Writes the rows of the TSV file `input` as table ET into `output` and returns how many
// there were. Throws TsvError for bad input (a row the format cannot hold included, with
// its line) and FileError when a file fails; `output` is then untouched.
std::uint32_t writeDatabaseFile(const std::filesystem::path &input, const std::filesystem::path &output,
                                WriterOptions options);

}  // namespace jetwriter
