// The Jet writer on 1,000,000 rows: writing time and file size, and reading the file back
// with mdb-export and with libmdb, each checked for the right row count. The written file
// is also checked for a sound page structure (its page map spans two bitmap pages).
#include "jet4writer.h"
#include "jetfile.h"
#include "jetreader.h"
#include "syntheticrows.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

constexpr std::size_t kRows = 1'000'000;

const std::vector<jetwriter::DictionaryRow> &rows()
{
    // Generated on the first call and kept to the end of the process, so every later write gets
    // the same rows.
    static const auto generated = bench::syntheticRows(kRows);
    return generated;
}

std::string databasePath() { return (std::filesystem::temp_directory_path() / "cumlekur-bench-1m.mdb").string(); }

void writeDatabase(const std::string &path)
{
    // Each write starts the path again from empty, so the size read after the loop is that of one
    // write.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    jetwriter::Jet4Writer writer(out, {45000.0, true});
    for (const auto &row : rows())
        writer.addRow(row);
    // The writer is declared after the stream and so destroyed before it; the stream's destructor
    // then closes the file, still inside the timed call.
    writer.finish();
}

void BM_WriteMillionRows(benchmark::State &state)
{
    const std::string path = databasePath();
    // Fills the shared rows before the loop; otherwise the first timed write would also pay for
    // generating them.
    rows();
    for (auto _ : state)
        writeDatabase(path);
    state.counters["rows"] = double(kRows);
    state.counters["file_MB"] = double(std::filesystem::file_size(path)) / 1e6;

    // The structure check reads the whole file into memory, so it stays after the loop, where it
    // is not timed.
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::ReadOnly);
    const QStringList problems = testsupport::jetStructureProblems(file.readAll());
    if (!problems.isEmpty())
        state.SkipWithError(qPrintable("unsound file: " + problems.join("; ")));
}
BENCHMARK(BM_WriteMillionRows)->Unit(benchmark::kMillisecond)->Iterations(3);

// Reads the file left by BM_WriteMillionRows, which is registered earlier and so runs first; it
// does not write one itself.
void BM_MdbExportMillionRows(benchmark::State &state)
{
    const std::string command = "mdb-export -H " + databasePath() + " ET";
    std::size_t lines = 0;
    for (auto _ : state) {
        FILE *pipe = popen(command.c_str(), "r");
        lines = 0;
        char buffer[1 << 16];
        std::size_t read;
        while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            for (std::size_t i = 0; i < read; ++i)
                lines += buffer[i] == '\n';
        // With -H there is no header line, so the newlines counted from the pipe can be compared
        // with kRows directly.
        pclose(pipe);
    }
    // The count restarts at each iteration, so this checks the last one.
    if (lines != kRows)
        state.SkipWithError(("mdb-export read " + std::to_string(lines) + " rows").c_str());
    state.counters["rows"] = double(lines);
}
BENCHMARK(BM_MdbExportMillionRows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LibmdbReadMillionRows(benchmark::State &state)
{
    std::size_t count = 0;
    for (auto _ : state) {
        count = 0;
        // The callback drops the values and only counts, which leaves the reading itself as the
        // measured work.
        dictionary::readJetTable(databasePath(), "ET", {"Deyim", "turkce", "tur", "genis"},
                                 [&](const std::vector<dictionary::JetValue> &) { ++count; });
    }
    if (count != kRows)
        state.SkipWithError(("libmdb read " + std::to_string(count) + " rows").c_str());
    state.counters["rows"] = double(count);
}
BENCHMARK(BM_LibmdbReadMillionRows)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
