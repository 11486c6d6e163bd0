// Start-up to the shown, filled window (the dictionary read, the 51 pattern pages built,
// the grid filled) against an empty Qt window started the same way, in one process under
// the offscreen platform.
#include "dictionaryloader.h"
#include "mainwindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>

namespace {

void BM_StartupToFilledWindow(benchmark::State &state)
{
    int records = 0;
    for (auto _ : state) {
        ui::MainWindow window(ui::StartupEnvironment{QStringLiteral(BUNDLED_DICTIONARY_FOLDER), QString(), {}});
        window.show();
        QApplication::processEvents();
        records = window.table().recordCount();
    }
    state.counters["records"] = records;
}
BENCHMARK(BM_StartupToFilledWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_EmptyWindow(benchmark::State &state)
{
    for (auto _ : state) {
        QMainWindow window;
        window.resize(800, 570);
        window.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_EmptyWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    dictionary::DictionaryLoader::setHelperPath(QStringLiteral(READER_HELPER_PATH));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
