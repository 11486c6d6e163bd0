// What the learner waits for, on the bundled dictionary (about 42,000 rows) and on a
// synthetic one of 1,000,000: opening (helper, stream, sort keys, indexes) against
// mdb-export of the same file; the keystroke search typed letter by letter against a plain
// linear scan; a class button, a list click, a sort change and a grid repaint; a ten-word
// translation and a ten-word sentence in correct Turkish; and the memory the table takes.
#include "dictionaryloader.h"
#include "dictionarytable.h"
#include "jet4writer.h"
#include "linkparser.h"
#include "sentence.h"
#include "sentencecheck.h"
#include "syntheticrows.h"
#include "translation.h"

#include <benchmark/benchmark.h>

#include <QCollator>
#include <QCoreApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/resource.h>

namespace {

constexpr std::size_t kMillion = 1'000'000;

std::string millionPath()
{
    return (std::filesystem::temp_directory_path() / "cumlekur-bench-dictionary-1m.mdb").string();
}

const std::string &path(int which)
{
    static const std::string bundled = BUNDLED_DICTIONARY_PATH;
    static const std::string million = [] {
        const std::string p = millionPath();
        if (!std::filesystem::exists(p)) {
            std::ofstream out(p, std::ios::binary);
            jetwriter::Jet4Writer writer(out, {45000.0, true});
            for (const auto &row : bench::syntheticRows(kMillion))
                writer.addRow(row);
            writer.finish();
        }
        return p;
    }();
    return which == 0 ? bundled : million;
}

const char *name(int which) { return which == 0 ? "bundled" : "1M"; }

// One opened table per dictionary, filtered and sorted as after start-up.
dictionary::DictionaryTable &table(int which)
{
    static std::unique_ptr<dictionary::DictionaryTable> tables[2];
    if (!tables[which]) {
        tables[which] = std::make_unique<dictionary::DictionaryTable>();
        tables[which]->open(dictionary::DictionaryLoader::load(QString::fromStdString(path(which))));
        tables[which]->setFilter(QStringLiteral("tur > '' and turkce > ''"));
        tables[which]->setFiltered(true);
        tables[which]->setIndexFieldNames(QStringLiteral("Deyim"));
    }
    return *tables[which];
}

void BM_Open(benchmark::State &state)
{
    const int which = int(state.range(0));
    std::size_t rows = 0;
    for (auto _ : state) {
        auto opened = std::make_unique<dictionary::DictionaryTable>();
        opened->open(dictionary::DictionaryLoader::load(QString::fromStdString(path(which))));
        rows = std::size_t(opened->visibleCount());
        // The tutor keeps its table to the end: freeing it is not part of opening.
        state.PauseTiming();
        opened.reset();
        state.ResumeTiming();
    }
    state.SetLabel(name(which));
    state.counters["rows"] = double(rows);
}

void BM_MdbExport(benchmark::State &state)
{
    const int which = int(state.range(0));
    const std::string command = "mdb-export -H " + path(which) + " ET > /dev/null";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("mdb-export failed");
    state.SetLabel(name(which));
}

// The typed word, one letter more at each step: what kelaraChange does at each keystroke.
const QStringList kTyped = {QStringLiteral("k"), QStringLiteral("ke"), QStringLiteral("kel"), QStringLiteral("kele"),
                            QStringLiteral("kelem")};

void BM_KeystrokeSearch(benchmark::State &state)
{
    dictionary::DictionaryTable &t = table(int(state.range(0)));
    t.setIndexFieldNames(QStringLiteral("Deyim"));
    int visible = 0;
    for (auto _ : state)
        for (const QString &typed : kTyped) {
            t.setFilter(QStringLiteral("Deyim >= ") + dictionary::quoteLiteral(typed));
            t.setFiltered(true);
            visible = t.recordCount();
            benchmark::DoNotOptimize(t.fieldValue(QStringLiteral("Deyim")));
        }
    state.SetLabel(name(int(state.range(0))));
    state.counters["keystrokes"] = benchmark::Counter(double(kTyped.size()), benchmark::Counter::kIsIterationInvariant);
    state.counters["visible"] = visible;
}

// The same answers by a plain scan: compare every row, keep the matches, sort them.
void BM_KeystrokeLinearScan(benchmark::State &state)
{
    dictionary::DictionaryTable &t = table(int(state.range(0)));
    t.setFilter(QString());
    const QCollator collator = dictionary::turkishCollator();
    // The words as QStrings ready to compare, so that the scan is only comparing.
    std::vector<QString> words;
    for (int i = 0; i < t.visibleCount(); ++i)
        words.push_back(t.visibleField(i, dictionary::Field::Deyim));
    for (auto _ : state)
        for (const QString &typed : kTyped) {
            std::vector<const QString *> matches;
            for (const QString &word : words)
                if (!word.isNull() && collator.compare(word, typed) >= 0)
                    matches.push_back(&word);
            benchmark::DoNotOptimize(matches.data());
        }
    state.SetLabel(name(int(state.range(0))));
}

void BM_ClassButton(benchmark::State &state)
{
    dictionary::DictionaryTable &t = table(int(state.range(0)));
    const QString filters[] = {QStringLiteral("tur = 'fiil' and turkce > ''"),
                               QStringLiteral("tur = 'isim' and turkce > ''")};
    int n = 0;
    for (auto _ : state) {
        t.setIndexFieldNames(QStringLiteral("turkce"));
        t.setFilter(filters[n++ % 2]);
        t.setFiltered(true);
        benchmark::DoNotOptimize(t.recordCount());
    }
    state.SetLabel(name(int(state.range(0))));
}

void BM_ListClick(benchmark::State &state)
{
    dictionary::DictionaryTable &t = table(int(state.range(0)));
    const QString filters[] = {QStringLiteral("(tur = 'zarf') and (genis= 'h') and (Deyim>= 'quickly')"),
                               QStringLiteral("(tur = 'fiil') and (Deyim>= 'read')")};
    int n = 0;
    for (auto _ : state) {
        t.setIndexFieldNames(QStringLiteral("Deyim"));
        t.setFilter(filters[n++ % 2]);
        t.setFiltered(true);
        benchmark::DoNotOptimize(t.recordCount());
    }
    state.SetLabel(name(int(state.range(0))));
}

// One plain pass over every row, the yardstick for a click.
void BM_OneLinearPass(benchmark::State &state)
{
    dictionary::DictionaryTable &t = table(int(state.range(0)));
    t.setFilter(QString());
    std::vector<QString> classes;  // decoded before, so that the pass is only the pass
    for (int i = 0; i < t.visibleCount(); ++i)
        classes.push_back(t.visibleField(i, dictionary::Field::Tur));
    for (auto _ : state) {
        std::size_t verbs = 0;
        for (const QString &cls : classes)
            verbs += cls == QLatin1String("fiil");
        benchmark::DoNotOptimize(verbs);
    }
    state.SetLabel(name(int(state.range(0))));
}

void BM_SortChange(benchmark::State &state)
{
    dictionary::DictionaryTable &t = table(int(state.range(0)));
    t.setFilter(QStringLiteral("tur > '' and turkce > ''"));
    int n = 0;
    for (auto _ : state) {
        t.setIndexFieldNames(n++ % 2 ? QStringLiteral("Deyim") : QStringLiteral("turkce"));
        benchmark::DoNotOptimize(t.currentPosition());
    }
    state.SetLabel(name(int(state.range(0))));
}

// What a grid repaint reads: the texts of the visible rows (seven rows fit the grid).
void BM_GridRepaint(benchmark::State &state)
{
    dictionary::DictionaryTable &t = table(int(state.range(0)));
    t.setFilter(QStringLiteral("tur > '' and turkce > ''"));
    for (auto _ : state) {
        std::size_t characters = 0;
        for (int r = t.currentPosition(); r < std::min(t.visibleCount(), t.currentPosition() + 7); ++r)
            for (int c = 0; c < 3; ++c)
                characters += std::size_t(t.visibleField(r, dictionary::Field(c)).size());
        benchmark::DoNotOptimize(characters);
    }
    state.SetLabel(name(int(state.range(0))));
}

void BM_TenWordTranslation(benchmark::State &state)
{
    dictionary::DictionaryTable &t = table(0);
    const english::RowsFor rowsFor = [&](const QString &word) {
        t.setFilter(QStringLiteral("Deyim = ") + dictionary::quoteLiteral(word));
        t.setFiltered(true);
        std::vector<english::WordRow> rows;
        for (int i = 0; i < t.recordCount(); ++i)
            rows.push_back({t.visibleField(i, dictionary::Field::Deyim), t.visibleField(i, dictionary::Field::Tur),
                            t.visibleField(i, dictionary::Field::Turkce)});
        return rows;
    };
    const QString sentence = QStringLiteral("I read the book quickly here today and she writes letters ");
    QString turkish;
    for (auto _ : state) {
        english::TranslationWordTable words;
        const QStringList split = english::splitSentence(english::normaliseSpacing(sentence), nullptr);
        for (int i = 0; i < split.size(); ++i)
            words.entries[std::size_t(i)].word = split[i];
        const int count = int(split.size());
        const int verb = english::findVerb(words, count, false, rowsFor);
        english::lookUpEntries(words, count, verb, false, rowsFor);
        turkish = english::turkishOrder(words, count);
    }
    state.SetLabel(turkish.toStdString());
}

// The sentence in correct Turkish: reading ten words, looking each up without touching the
// grid (the window's way), and putting the Turkish together.
void BM_TenWordTurkishSentence(benchmark::State &state)
{
    const dictionary::DictionaryTable &t = table(0);
    const english::RowsFor rowsFor = [&](const QString &word) {
        std::vector<english::WordRow> rows;
        for (const auto &fields : t.rowsWithEntry(word))
            rows.push_back({fields[0], fields[2], fields[1], fields[3]});
        return rows;
    };
    const QString sentence = QStringLiteral("She wasn't reading the long letter in the garden yesterday");
    QString turkish;
    for (auto _ : state)
        turkish = turkish::renderTurkish(english::analyseSentence(sentence, rowsFor), rowsFor).text;
    state.SetLabel(turkish.toStdString());
}
BENCHMARK(BM_TenWordTurkishSentence)->Unit(benchmark::kMicrosecond);

// A learner's twenty-word sentence: the analysis, the check (with one mistake, so that its
// mend is made and checked again) and the Turkish, each on its own line; Link Grammar's
// parse of the mend, which the check asks before it offers it, on a line of its own.
const QString kTwentyWords = QStringLiteral(
    "Yesterday evening my little brother and his two friends was carefully reading the long old letters in the "
    "quiet garden");

english::RowsFor bundledRowsFor()
{
    const dictionary::DictionaryTable &t = table(0);
    return [&t](const QString &word) {
        std::vector<english::WordRow> rows;
        for (const auto &fields : t.rowsWithEntry(word))
            rows.push_back({fields[0], fields[2], fields[1], fields[3]});
        return rows;
    };
}

void BM_TwentyWordAnalysis(benchmark::State &state)
{
    const english::RowsFor rowsFor = bundledRowsFor();
    for (auto _ : state)
        benchmark::DoNotOptimize(english::analyseSentence(kTwentyWords, rowsFor).tense);
    state.SetLabel(english::describe(english::analyseSentence(kTwentyWords, rowsFor)).toStdString());
}
BENCHMARK(BM_TwentyWordAnalysis)->Unit(benchmark::kMicrosecond);

void BM_TwentyWordCheck(benchmark::State &state)
{
    const english::RowsFor rowsFor = bundledRowsFor();
    english::SentenceCheck check;
    for (auto _ : state) {
        // The analysis included; the mend checked again, without the parser's line below.
        const english::SentenceAnalysis analysis = english::analyseSentence(kTwentyWords, rowsFor);
        check = english::checkSentence(kTwentyWords, analysis, nullptr, rowsFor, english::MendGate::OwnCheckOnly);
    }
    state.SetLabel((check.mended + (check.mendOffered ? " (offered)" : " (not offered)")).toStdString());
}
BENCHMARK(BM_TwentyWordCheck)->Unit(benchmark::kMicrosecond);

void BM_TwentyWordTurkish(benchmark::State &state)
{
    const english::RowsFor rowsFor = bundledRowsFor();
    const english::SentenceAnalysis analysis = english::analyseSentence(kTwentyWords, rowsFor);
    QString turkish;
    for (auto _ : state)
        turkish = turkish::renderTurkish(analysis, rowsFor).text;
    state.SetLabel(turkish.toStdString());
}
BENCHMARK(BM_TwentyWordTurkish)->Unit(benchmark::kMicrosecond);

void BM_TwentyWordLinkGrammar(benchmark::State &state)
{
    const QString mended = english::checkSentence(kTwentyWords, nullptr, bundledRowsFor()).mended;
    english::linkParse(mended);  // the dictionary loads once, on the first parse
    bool complete = false;
    for (auto _ : state)
        complete = english::linkParse(mended).complete;
    state.SetLabel(complete ? "complete linkage" : "no complete linkage");
}
BENCHMARK(BM_TwentyWordLinkGrammar)->Unit(benchmark::kMicrosecond);

// Peak memory is measured in processes of their own (this program, started again), since
// the other benchmarks' scans and freed tables would count in this one's peak.
constexpr const char *kMeasureMemory = "--measure-peak-memory";

// In the measuring process: opens the dictionary (or nothing, for the process's own
// cost) and prints the peak resident size and the bytes of the rows' text.
int measurePeakMemory(const char *what)
{
    double textBytes = 0;
    if (std::string(what) != "nothing") {
        dictionary::DictionaryTable &t = table(std::string(what) == "1M" ? 1 : 0);
        t.setFilter(QString());
        for (int i = 0; i < t.visibleCount(); ++i)
            for (int f = 0; f < dictionary::kFieldCount; ++f)
                textBytes += double(t.visibleField(i, dictionary::Field(f)).toUtf8().size());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%.0f %.0f\n", double(usage.ru_maxrss) * 1024.0, textBytes);
    return 0;
}

std::pair<double, double> peakMemoryOf(const char *what)
{
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command = self + " " + kMeasureMemory + " " + what;
    FILE *pipe = popen(command.c_str(), "r");
    double peak = 0, text = 0;
    if (!pipe || std::fscanf(pipe, "%lf %lf", &peak, &text) != 2)
        peak = 0;
    if (pipe)
        pclose(pipe);
    return {peak, text};
}

// The peak memory of a process holding the opened 1M table, against its rows' text, and
// that of the same process opening nothing.
void BM_PeakMemory1M(benchmark::State &state)
{
    path(1);  // the file is written here, not in the measured process
    std::pair<double, double> opened, empty;
    for (auto _ : state) {
        opened = peakMemoryOf("1M");
        empty = peakMemoryOf("nothing");
    }
    if (opened.first <= 0 || empty.first <= 0)
        state.SkipWithError("the measuring process failed");
    state.counters["peak_MB"] = opened.first / 1e6;
    state.counters["without_table_MB"] = empty.first / 1e6;
    state.counters["text_MB"] = opened.second / 1e6;
    state.counters["ratio"] = opened.first / opened.second;
}

}  // namespace

BENCHMARK(BM_Open)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MdbExport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_KeystrokeSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeLinearScan)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ClassButton)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListClick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneLinearPass)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortChange)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TenWordTranslation)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PeakMemory1M)->Iterations(1);

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    dictionary::DictionaryLoader::setHelperPath(QStringLiteral(READER_HELPER_PATH));
    if (argc == 3 && std::string(argv[1]) == kMeasureMemory)
        return measurePeakMemory(argv[2]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
