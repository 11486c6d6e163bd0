// What the learner waits for, through the real window and as whole processes, on the
// bundled dictionary and synthetic ones of 1,000,000 and 3,000,000 rows:
//
//   bench_window clicks     the main window started offscreen; each click or keystroke is
//                           sent as an event and timed until the grid's viewport has been
//                           repainted (the first class click, later class clicks, the first
//                           "Hepsini Göster", a word-list click, the sort change, keystrokes)
//   bench_window opening    opening (helper, stream, rows, indexes, the table) against
//                           mdb-export of the same file: wall and CPU time (helper included)
//   bench_window startup    the tutor started as a process until its window is filled,
//                           against an empty Qt Widgets window program started and ended the
//                           same way, and against mdb-export of the bundled file
//
// Every line prints medians of repetitions; each ratio is taken within one run. Options:
// --repetitions N, --sizes bundled,1M,3M. Pin with taskset to measure on few cores.
#include "dictionaryloader.h"
#include "dictionarytable.h"
#include "helpwindows.h"
#include "jet4writer.h"
#include "mainlayout.h"
#include "mainwindow.h"
#include "syntheticrows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

// POSIX leaves this declaration to the program. runProcess hands it to posix_spawnp, so the
// started programs inherit the offscreen platform that main sets.
extern char **environ;

namespace {

namespace fs = std::filesystem;

struct DictionarySize {
    std::string name;
    std::size_t rows;  // 0: the bundled dictionary
};

// The names serve as the words of --sizes, as table headings and as part of the temporary folders'
// names. The bundled dictionary must stay first, since measureStartup takes kSizes[0].
const std::vector<DictionarySize> kSizes = {{"bundled", 0}, {"1M", 1'000'000}, {"3M", 3'000'000}};

// The folder holding itsozluk.MDB of that size; synthetic files are written once into the
// temporary folder (a million rows at a time, each million from a seed of its own).
fs::path dictionaryFolder(const DictionarySize &size)
{
    if (size.rows == 0)
        return BUNDLED_DICTIONARY_FOLDER;
    const fs::path folder = fs::temp_directory_path() / ("cumlekur-bench-window-" + size.name);
    const fs::path file = folder / "itsozluk.MDB";
    // A file under its final name is taken as complete, because it gets that name only by the
    // rename below. It is then reused by later runs, so a change to the synthetic rows shows only
    // after the folder is deleted.
    if (fs::exists(file))
        return folder;
    fs::create_directories(folder);
    // The rows go to a file with another name first. A run that is interrupted leaves only this
    // partial file, which the next run overwrites from the start.
    const fs::path partial = folder / "itsozluk.MDB.partial";
    {
        std::ofstream out(partial, std::ios::binary);
        jetwriter::Jet4Writer writer(out, {45000.0, true});
        constexpr std::size_t kChunk = 1'000'000;
        // One chunk of rows is in memory at a time. For 3,000,000 rows, from is 0, 1,000,000 and
        // 2,000,000, and the seed is the base plus 0, 1 and 2, so the chunks do not repeat one
        // another's seed.
        for (std::size_t from = 0; from < size.rows; from += kChunk)
            for (const auto &row :
                 bench::syntheticRows(std::min(kChunk, size.rows - from), std::uint32_t(20261220 + from / kChunk)))
                writer.addRow(row);
        writer.finish();
    }
    // Done after the inner block has closed the stream, so the final name never stands for a file
    // with text still in the buffer.
    fs::rename(partial, file);
    return folder;
}

// Takes a copy because sorting reorders it. An odd count gives the middle value, an even one the
// mean of the two middle ones: 4, 1, 3, 2 sorts to 1, 2, 3, 4 and gives 2.5. No values give 0.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double maximum(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// --- Through the window --------------------------------------------------------------

// Counts the paint events of a widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The filter sees the event before the widget does, so the count rises just before the
        // painting, not after it.
        if (event->type() == QEvent::Paint)
            ++paints;
        // False passes the event on; returning true would keep the widget from painting at all.
        return false;
    }
};

// Milliseconds from sending the event to the end of the grid's next repaint.
double untilRepainted(PaintCounter &grid, const std::function<void()> &send)
{
    QElapsedTimer timer;
    // Taken before sending, so a repaint that happens within send() itself also counts and the
    // loop is not entered.
    const int before = grid.paints;
    timer.start();
    send();
    // The count is looked at only once processEvents has returned, by which time the paint it
    // counted has been carried out. After 20 seconds the wait is given up with a message, and the
    // time waited is still returned as a sample.
    while (grid.paints == before && timer.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (grid.paints == before)
        std::fprintf(stderr, "bench_window: the grid was not repainted\n");
    return ms;
}

// Finds a control by its object name and type. A missing one ends the program, so callers use the
// result without checking for null.
template <typename Widget>
Widget *control(QWidget &window, const char *name)
{
    auto *widget = window.findChild<Widget *>(QString::fromLatin1(name));
    if (!widget) {
        std::fprintf(stderr, "bench_window: no control %s\n", name);
        std::exit(1);
    }
    return widget;
}

void click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// An item view takes its mouse events through its viewport, and visualItemRect gives the place in
// the viewport's coordinates, so the click must go there and not to the list itself.
void clickListItem(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

using Samples = std::map<std::string, std::vector<double>>;

// One window: started, then `firstClick` as the first click, then the rest.
void measureOneWindow(const fs::path &folder, const char *firstClick, Samples &samples)
{
    QElapsedTimer startup;
    // Started before the window is constructed, so that reading the dictionary in the constructor
    // counts as start-up.
    startup.start();
    ui::MainWindow window(ui::StartupEnvironment{QString::fromStdString(folder.string()), QString(), {}});
    auto *grid = control<QTableView>(window, "grid");
    // Installed before show(), so the first paint cannot be missed. Declared after the window, it
    // is also destroyed before it.
    PaintCounter paints(grid->viewport());
    window.show();
    while (paints.paints == 0 && startup.elapsed() < 60000)
        QCoreApplication::processEvents();
    samples["start-up in the process, to the painted grid"].push_back(double(startup.nsecsElapsed()) / 1e6);

    const std::string first = firstClick;
    // A window can show a first click only once, so each kind needs a window of its own. Any
    // button other than o3 is filed under the second name.
    samples[first == "o3" ? "first class click (Fiiller)" : "first \"Hepsini Göster\""].push_back(
        untilRepainted(paints, [&] { click(control<QPushButton>(window, firstClick)); }));
    // No button comes twice in a row, so each click asks for another class than the one shown. The
    // last is o3, which the word-list clicks below rely on.
    for (const char *button : {"o4", "o5", "o3", "o4", "o3"})
        samples["later class click"].push_back(
            untilRepainted(paints, [&] { click(control<QPushButton>(window, button)); }));
    // The verbs are shown, and their list: two of its words.
    auto *verbs = control<QListWidget>(window, "Listfiil");
    for (int item : {1, 4})
        samples["word-list click (Listfiil)"].push_back(untilRepainted(paints, [&] { clickListItem(verbs, item); }));
    for (const char *button : {"o9", "o4"})
        samples["later class click"].push_back(
            untilRepainted(paints, [&] { click(control<QPushButton>(window, button)); }));
    // The two buttons alternate, so each click after the first reverses the order set by the one
    // before.
    for (const char *button : {"ingarabut", "turkarabut", "ingarabut", "turkarabut", "ingarabut"})
        samples["sort change (English <-> Turkish order)"].push_back(
            untilRepainted(paints, [&] { click(control<QPushButton>(window, button)); }));
    auto *search = control<QLineEdit>(window, "kelara");
    search->setFocus();
    for (char letter : std::string("kelem"))
        samples["keystroke in the search box"].push_back(
            untilRepainted(paints, [&] { QTest::keyClick(search, letter); }));
    // After the five letters the box holds "kelem"; the two deletions take it back to "kel" and go
    // into the same row of samples as the typing.
    for (int i = 0; i < 2; ++i)
        samples["keystroke in the search box"].push_back(
            untilRepainted(paints, [&] { QTest::keyClick(search, Qt::Key_Backspace); }));
}

// Prints a Markdown table with one row for each name in order and one column for each size. A name
// without samples gets an empty cell, and samples whose name is not in order are not printed.
void printTable(const std::vector<std::string> &columns, const std::vector<Samples> &results,
                const std::vector<std::string> &order)
{
    std::printf("| ms, median (max) |");
    for (const auto &column : columns)
        std::printf(" %s |", column.c_str());
    std::printf("\n|---|");
    for (std::size_t i = 0; i < columns.size(); ++i)
        std::printf("---|");
    std::printf("\n");
    for (const auto &line : order) {
        std::printf("| %s |", line.c_str());
        for (const Samples &samples : results) {
            const auto found = samples.find(line);
            if (found == samples.end())
                std::printf(" |");
            else
                std::printf(" %.1f (%.1f), n=%zu |", median(found->second), maximum(found->second),
                            found->second.size());
        }
        std::printf("\n");
    }
    std::fflush(stdout);
}

int measureClicks(const std::vector<DictionarySize> &sizes, int repetitions)
{
    std::vector<std::string> columns;
    std::vector<Samples> results;
    for (const DictionarySize &size : sizes) {
        const fs::path folder = dictionaryFolder(size);
        Samples samples;
        // Each repetition opens two windows, which sets the n in the table: with 3 repetitions, a
        // first click has 3 samples, start-up 6, and later class clicks 42 (7 in each of 6
        // windows).
        for (int r = 0; r < repetitions; ++r) {
            measureOneWindow(folder, "o3", samples);
            measureOneWindow(folder, "o9", samples);
        }
        columns.push_back(size.name);
        results.push_back(std::move(samples));
    }
    // These names must match the keys used in measureOneWindow letter for letter, or their cells
    // stay empty.
    printTable(columns, results,
               {"start-up in the process, to the painted grid", "first class click (Fiiller)",
                "first \"Hepsini Göster\"", "later class click", "word-list click (Listfiil)",
                "sort change (English <-> Turkish order)", "keystroke in the search box"});
    return 0;
}

// --- Whole processes -------------------------------------------------------------------

struct ProcessCost {
    double wallMs = 0;
    double cpuMs = 0;  // user and system, its children included
    double paintedMs = 0;  // when it said it had painted (a byte on descriptor 3), if it did
};

// The times come as whole seconds plus microseconds: 1 s and 250,000 µs make 1,250 ms.
double cpuMsOf(const rusage &usage)
{
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
        double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// Runs a program to its end and returns its cost. Its standard output goes to the given file, and
// its descriptor 3 is a pipe on which it may report having painted. A program that cannot be
// started, or that fails, ends the whole benchmark, so no failed run gets into the medians.
ProcessCost runProcess(const std::vector<std::string> &arguments, const char *output = "/dev/null")
{
    // The pointers lead into the strings of arguments, which therefore must live until the process
    // is started; the null pointer marks the end of the list.
    std::vector<char *> argv;
    for (const auto &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    int painted[2];
    // Both ends close by themselves when the new program starts. The copy made on descriptor 3
    // does not carry that flag, so it is what the program keeps.
    if (pipe2(painted, O_CLOEXEC) != 0) {
        std::perror("bench_window: pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output, O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, painted[1], 3);
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "bench_window: cannot start %s\n", argv[0]);
        std::exit(1);
    }
    // This process must give up its own writing end. Otherwise the read below would never see the
    // end of the pipe for a program that writes nothing to it, such as mdb-export, and would wait
    // forever.
    close(painted[1]);
    ProcessCost cost;
    char byte = 0;
    if (read(painted[0], &byte, 1) == 1)  // else the end of the process closed it
        cost.paintedMs = double(timer.nsecsElapsed()) / 1e6;
    close(painted[0]);
    int status = 0;
    rusage usage{};
    // Gives the usage of this one process and of the children it has waited for, where getrusage
    // with RUSAGE_CHILDREN would add up all the programs run so far.
    wait4(pid, &status, 0, &usage);
    cost.wallMs = double(timer.nsecsElapsed()) / 1e6;
    cost.cpuMs = cpuMsOf(usage);
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_window: %s failed\n", argv[0]);
        std::exit(1);
    }
    return cost;
}

// The path of the running program, from Linux's /proc, so that the benchmark can start itself with
// --tutor-once.
std::string self() { return fs::read_symlink("/proc/self/exe").string(); }

// In the started process: the tutor as its main() makes it, ended once the grid is painted.
int tutorOnce(const char *folder)
{
    QApplication::setApplicationDisplayName(QStringLiteral("Cümle Kur"));
    QApplication::setPalette(ui::lightPalette());
    ui::MainWindow window(ui::StartupEnvironment{QString::fromLocal8Bit(folder), QString(), {}});
    QApplication::setWindowIcon(window.windowIcon());
    help::HelpWindows helpWindows(window.otherProgramsFolder(), window.ownPagesFolder());
    window.setHelpWindows(&helpWindows);
    PaintCounter paints(control<QTableView>(window, "grid")->viewport());
    window.show();
    // Sleeps until events arrive instead of spinning, which would add CPU time. There is no time
    // limit here: without a paint the process does not end.
    while (paints.paints == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Descriptor 3 is the pipe that runProcess set up. The result is of no use here, since a
    // missing byte shows there as a painted time of 0.
    [[maybe_unused]] const auto written = ::write(3, "p", 1);  // bench_window times this
    // An empty table counts as a failure: runProcess sees the status 1 and stops the benchmark.
    return window.table().recordCount() > 0 ? 0 : 1;
}

int measureStartup(int repetitions)
{
    const std::string folder = dictionaryFolder(kSizes[0]).string();
    const std::string file = folder + "/itsozluk.MDB";
    std::vector<double> tutorPainted, tutorEnded, emptyPainted, emptyEnded, exported;
    runProcess({self(), "--tutor-once", folder});  // warms the caches
    runProcess({EMPTY_WINDOW_PROGRAM});
    // The three programs take turns within each repetition, so a slower or faster spell of the
    // machine falls on all of them alike.
    for (int r = 0; r < repetitions; ++r) {
        const ProcessCost tutor = runProcess({self(), "--tutor-once", folder});
        const ProcessCost empty = runProcess({EMPTY_WINDOW_PROGRAM});
        tutorPainted.push_back(tutor.paintedMs);
        tutorEnded.push_back(tutor.wallMs);
        emptyPainted.push_back(empty.paintedMs);
        emptyEnded.push_back(empty.wallMs);
        exported.push_back(runProcess({"mdb-export", "-H", file, "ET"}).wallMs);
    }
    const double tp = median(tutorPainted), te = median(tutorEnded), ep = median(emptyPainted), ee = median(emptyEnded),
                 m = median(exported);
    std::printf("| start-up as processes (bundled, %d repetitions), ms, median | to the painted window | to the "
                "process's end |\n|---|---|---|\n",
                repetitions);
    std::printf("| the tutor, to the filled window | %.1f | %.1f |\n", tp, te);
    std::printf("| an empty Qt Widgets window program (Qt Widgets alone), started and ended the same way | %.1f | "
                "%.1f |\n",
                ep, ee);
    std::printf("| mdb-export of the file | | %.1f |\n", m);
    // The first ratio uses the painted times, the second the times to the process's end.
    // mdb-export paints nothing, so its whole time stands in both: 300 ms against 100 + 200 ms
    // gives 1.00.
    std::printf("| ratio: tutor / (empty window + mdb-export) | %.2f | %.2f |\n", tp / (ep + m), te / (ee + m));
    std::fflush(stdout);
    return 0;
}

// In this process: opening as the tutor does, and mdb-export, in turns.
int measureOpening(const std::vector<DictionarySize> &sizes, int repetitions)
{
    std::printf("| opening, median of %d | wall ms | CPU ms | mdb-export wall ms | mdb-export CPU ms | wall ratio | "
                "CPU ratio |\n|---|---|---|---|---|---|---|\n",
                repetitions);
    for (const DictionarySize &size : sizes) {
        const std::string file = (dictionaryFolder(size) / "itsozluk.MDB").string();
        std::vector<double> wall, cpu, exportWall, exportCpu;
        for (int r = 0; r < repetitions; ++r) {
            // The helper's CPU time is not in this process's own usage but in that of its
            // children, and only once it has been waited for, so both are read before and after.
            rusage selfBefore{}, childrenBefore{}, selfAfter{}, childrenAfter{};
            getrusage(RUSAGE_SELF, &selfBefore);
            getrusage(RUSAGE_CHILDREN, &childrenBefore);
            QElapsedTimer timer;
            timer.start();
            {
                auto table = std::make_unique<dictionary::DictionaryTable>();
                table->open(dictionary::DictionaryLoader::load(QString::fromStdString(file)));
                // The clock and both usages are read before the block ends, so freeing the table
                // is not counted as opening.
                wall.push_back(double(timer.nsecsElapsed()) / 1e6);
                getrusage(RUSAGE_SELF, &selfAfter);
                getrusage(RUSAGE_CHILDREN, &childrenAfter);
            }
            // The growth of both usages added up: own time from 200 to 500 ms and children's from
            // 1,000 to 1,250 ms make 550 ms. mdb-export runs only after the second reading, so its
            // time stays out of the difference.
            cpu.push_back(cpuMsOf(selfAfter) - cpuMsOf(selfBefore) + cpuMsOf(childrenAfter) - cpuMsOf(childrenBefore));
            const ProcessCost exported = runProcess({"mdb-export", "-H", file, "ET"});
            exportWall.push_back(exported.wallMs);
            exportCpu.push_back(exported.cpuMs);
        }
        const double w = median(wall), c = median(cpu), ew = median(exportWall), ec = median(exportCpu);
        std::printf("| %s | %.0f | %.0f | %.0f | %.0f | %.2f | %.2f |\n", size.name.c_str(), w, c, ew, ec, w / ew,
                    c / ec);
        // Each size is shown as soon as it is measured, even when the output goes to a file or a
        // pipe.
        std::fflush(stdout);
    }
    return 0;
}

std::vector<DictionarySize> chosenSizes(const std::string &list)
{
    std::vector<DictionarySize> chosen;
    // Goes through kSizes, so the order is fixed there: "3M,bundled" gives bundled, then 3M. The
    // commas around both sides make only whole names match, and unknown names are passed over.
    for (const DictionarySize &size : kSizes)
        if (("," + list + ",").find("," + size.name + ",") != std::string::npos)
            chosen.push_back(size);
    return chosen;
}

}  // namespace

int main(int argc, char **argv)
{
    // Must come before the QApplication, whose constructor picks the platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    dictionary::DictionaryLoader::setHelperPath(QStringLiteral(READER_HELPER_PATH));
    const QStringList arguments = QApplication::arguments();
    // Checked before the options, whose loop would take --tutor-once for a mode.
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--tutor-once"))
        return tutorOnce(argv[2]);

    std::string mode = "clicks", sizes = "bundled,1M,3M";
    int repetitions = 3;
    // An option given last, without its value, falls through to the mode and so ends at the usage
    // line. With several modes the last one counts.
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--repetitions") && i + 1 < arguments.size())
            repetitions = std::max(1, arguments[++i].toInt());
        else if (arguments[i] == QLatin1String("--sizes") && i + 1 < arguments.size())
            sizes = arguments[++i].toStdString();
        else
            mode = arguments[i].toStdString();
    }
    if (mode == "clicks")
        return measureClicks(chosenSizes(sizes), repetitions);
    if (mode == "opening")
        return measureOpening(chosenSizes(sizes), repetitions);
    if (mode == "startup")
        return measureStartup(repetitions);
    std::fprintf(stderr, "usage: bench_window [clicks|opening|startup] [--repetitions N] [--sizes bundled,1M,3M]\n");
    return 2;
}
