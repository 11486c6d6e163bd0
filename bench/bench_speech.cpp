// Speech: from the click (Speaker::speak) to the first synthesised samples of a ten-word
// sentence, through the synthesis thread, and the whole synthesis for comparison.
#include "speaker.h"
#include "synthesizer.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>

namespace {

const QString kSentence = QStringLiteral("She is reading a long letter in the garden this morning.");

void BM_ClickToFirstSamples(benchmark::State &state)
{
    speech::Speaker speaker;
    for (auto _ : state) {
        QEventLoop loop;
        const auto connection = QObject::connect(&speaker, &speech::Speaker::firstSamples, &loop, &QEventLoop::quit);
        speaker.speak(kSentence, speech::Language::English);
        loop.exec();
        QObject::disconnect(connection);
        state.PauseTiming();
        speaker.stop();  // the rest of the synthesis is cancelled
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClickToFirstSamples)->Unit(benchmark::kMillisecond);

void BM_WholeSynthesis(benchmark::State &state)
{
    std::size_t samples = 0;
    for (auto _ : state)
        samples = speech::Synthesizer::instance().synthesize(kSentence, speech::Language::English).samples.size();
    state.counters["seconds of speech"] =
        double(samples) / speech::Synthesizer::instance().synthesize(".", speech::Language::English).sampleRate;
}
BENCHMARK(BM_WholeSynthesis)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
