// Writing a database file from a TSV file through a temporary file and a rename.
#include "databasefile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace jetwriter {

namespace {

std::string describe(FileError::Step step, const std::filesystem::path &path, const std::string &systemReason)
{
    const char *what = step == FileError::Step::OpenInput ? "cannot open "
        : step == FileError::Step::CreateTemporary        ? "cannot create a temporary file beside "
                                                          : "cannot write ";
    return what + path.string() + (systemReason.empty() ? std::string() : ": " + systemReason);
}

// A temporary file in the output's own folder, so that the final rename stays on one file system.
std::filesystem::path createTemporaryBeside(const std::filesystem::path &output)
{
    std::string pattern = (output.parent_path().empty() ? std::filesystem::path(".") : output.parent_path()).string() +
        "/." + output.filename().string() + ".XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0)
        throw FileError(FileError::Step::CreateTemporary, output, std::strerror(errno));
    // mkstemp makes the file private; the database gets the permissions of a new file.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    close(fd);
    return pattern;
}

}  // namespace

FileError::FileError(Step step, const std::filesystem::path &path, const std::string &systemReason)
    : std::runtime_error(describe(step, path, systemReason))
    , m_step(step)
    , m_path(path)
    , m_systemReason(systemReason)
{
}

std::uint32_t writeDatabaseFile(const std::filesystem::path &input, const std::filesystem::path &output,
                                WriterOptions options)
{
    std::ifstream in(input, std::ios::binary);
    if (!in)
        throw FileError(FileError::Step::OpenInput, input, std::strerror(errno));
    const std::filesystem::path temporary = createTemporaryBeside(output);
    try {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            throw FileError(FileError::Step::WriteOutput, temporary, std::strerror(errno));
        TsvReader reader(in);
        Jet4Writer writer(out, options);
        DictionaryRow row;
        while (reader.next(row)) {
            try {
                writer.addRow(row);
            } catch (const RowError &error) {
                // The reader refuses what the writer cannot store, except a table past 2 GB.
                throw TsvError(reader.lineNumber(), TsvProblem::NotStorable, error.what());
            }
        }
        try {
            writer.finish();
        } catch (const std::runtime_error &) {
            throw FileError(FileError::Step::WriteOutput, output, std::strerror(errno));
        }
        out.close();
        if (!out)
            throw FileError(FileError::Step::WriteOutput, output, std::strerror(errno));
        std::error_code renamed;
        std::filesystem::rename(temporary, output, renamed);
        if (renamed)
            throw FileError(FileError::Step::WriteOutput, output, renamed.message());
        return writer.rowCount();
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
}

}  // namespace jetwriter
