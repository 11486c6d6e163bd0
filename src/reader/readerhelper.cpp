// cumlekur-reader FILE: reads table ET of a Jet file with libmdb and writes it to standard
// output as a row stream (rowstream.h). It runs in a process of its own because libmdb can
// crash or loop forever on a damaged file; the tutor then stops it and carries on.
#include "jetreader.h"
#include "rowstream.h"
#include "tablefields.h"

#include <cstdio>
#include <exception>
#include <fcntl.h>
#include <unistd.h>

namespace {

void writeOut(std::string &buffer)
{
    std::fwrite(buffer.data(), 1, buffer.size(), stdout);
    std::fflush(stdout);
    buffer.clear();
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: cumlekur-reader FILE\n", stderr);
        return 2;
    }
    // A larger pipe lets the helper read on while the tutor stores what came before.
    fcntl(STDOUT_FILENO, F_SETPIPE_SZ, 1 << 20);
    std::string buffer;
    std::uint32_t rows = 0;
    try {
        dictionary::readJetTable(
            argv[1], std::string(dictionary::kTableName),
            std::vector<std::string>(dictionary::kFieldNames.begin(), dictionary::kFieldNames.end()),
            [&](const std::vector<dictionary::JetValue> &values) {
                dictionary::appendRowRecord(buffer, values);
                if (++rows % 2048 == 0)
                    writeOut(buffer);  // the tutor shows progress and watches that rows keep coming
            },
            [&](std::size_t count) {
                dictionary::appendCountRecord(buffer, 'C', static_cast<std::uint32_t>(count));
                writeOut(buffer);
            });
    } catch (const std::exception &error) {
        dictionary::appendErrorRecord(buffer, error.what());
        writeOut(buffer);
        return 1;
    }
    dictionary::appendCountRecord(buffer, 'D', rows);
    writeOut(buffer);
    return 0;
}
