// Opening the dictionary at start-up, over files of every kind: a dictionary of ours, the
// real Access-made files, files too short or not Jet at all, one that cannot be read, the
// two files that break libmdb, a read-only dictionary, and the open-file dialog.
#include "dictionaryfile.h"
#include "dictionaryloader.h"
#include "jetfile.h"
#include "mainwindow.h"
#include "sentencebar.h"
#include "tensepages.h"
#include "tutorfixture.h"

#include <QElapsedTimer>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/resource.h>
#include <sys/stat.h>

using testsupport::row;

// Qt Test runs the private slots in the order declared, and calls a slot ending in _data first to
// fill the table for the test of the same name, which then runs once per row. The class holds no
// data: each test builds its own temporary folder. What the tests do share is the helper path and
// the environment variables of the process, so a test that changes them has to put them back for
// the next one.
class TestOpening : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other tests. Those that switch to the fake reader call the same
    // function again afterwards to return to the built helpers.
    void initTestCase() { testsupport::useBuiltHelpers(); }
    void signature_data();
    void signature();
    void opensAtStartup_data();
    void opensAtStartup();
    void looksBesideThenInTheUsersThenInTheDataFolder_data();
    void looksBesideThenInTheUsersThenInTheDataFolder();
    void notARegularFile_data();
    void notARegularFile();
    void aHelperSendingEndlessText();
    void aHelperLeavesNothingBehind();
    void anEarlyLoadIsTakenByItsPathOnly();
    void anEarlyLoadNobodyTakesIsStopped();
};

// The headers with zero bytes are given with their length, since a literal without one would end
// at its first zero. For Jet 4 that is 4 bytes, the 15 of the text and 2 more: 21.
void TestOpening::signature_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<bool>("jet");
    QTest::newRow("Jet 4") << QByteArray("\x00\x01\x00\x00Standard Jet DB\x00\x01", 21) << true;
    QTest::newRow("ACE") << QByteArray("\x00\x01\x00\x00Standard ACE DB\x00", 20) << false;
    // The first four bytes do not count: blanks there are accepted as long as the text starts at
    // offset 4.
    QTest::newRow("blanks instead of zeros") << QByteArray("    Standard Jet DB") << true;
    QTest::newRow("other case") << QByteArray("\x00\x01\x00\x00standard jet db", 19) << false;
    // One zero too many moves the text from offset 4 to offset 5. The 20 bytes hold it whole, yet
    // it is refused, so the text is looked for at its fixed place and not searched for.
    QTest::newRow("signature after 19 bytes") << QByteArray("\x00\x01\x00\x00\x00Standard Jet DB", 20) << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestOpening::signature()
{
    QFETCH(QByteArray, header);
    QFETCH(bool, jet);
    QCOMPARE(dictionary::hasJetSignature(header), jet);
}

// The column "beside" is a small language that opensAtStartup() takes apart: a word, or a prefix
// and a colon with the details after it. "nothing" matches no branch there, so no file is made. No
// row expects both an information box and an error box.
void TestOpening::opensAtStartup_data()
{
    QTest::addColumn<QString>("beside");  // how the file beside the program is made
    QTest::addColumn<QString>("dialogAnswer");  // what the dialog answers when it is shown
    QTest::addColumn<bool>("dialogShown");
    QTest::addColumn<QString>("information");  // the information box, if any
    QTest::addColumn<QString>("error");  // a piece of the error box, if any
    QTest::addColumn<int>("records");  // rows read, -1: the dictionary stays closed

    QTest::newRow("our dictionary") << "dictionary"
                                    << "" << false << ""
                                    << "" << 3;
    // On a file system that tells letter cases apart this is another name than itsozluk.MDB, so
    // the row passes only if start-up looks the name up without regard to case.
    QTest::newRow("name in other letter case") << "dictionary:itsozluk.mdb"
                                               << "" << false << ""
                                               << "" << 3;
    QTest::newRow("read-only dictionary") << "dictionary:readonly"
                                          << "" << false << ""
                                          << "" << 3;
    QTest::newRow("empty dictionary") << "empty dictionary"
                                      << "" << false << ""
                                      << "" << 0;
    // These are real Jet files, so they get past the signature check and fail later, when the
    // table ET is looked for. That gives the error box, while a file without the signature, such
    // as the Access 2007 one below, gives the information box.
    for (const char *fixture : {"jet3-access97.mdb", "jet4-access2000.mdb", "jet4-empty.mdb",
                                "jet4-unicode-compressed.mdb", "jet4-overflow-rows.mdb", "jet4-deleted-rows.mdb"})
        QTest::addRow("Access file %s", fixture) << QString("fixture:access/") + fixture << "" << false << ""
                                                 << "ET tablosu yok" << -1;
    QTest::newRow("Access 2007 file") << "fixture:access/ace-access2007.accdb"
                                      << "" << false << "Invalid Access Database"
                                      << "" << -1;
    QTest::newRow("empty file") << "bytes:"
                                << "" << false << "Invalid Access Database"
                                << "" << -1;
    QTest::newRow("10-byte file") << "bytes:0123456789"
                                  << "" << false << "Invalid Access Database"
                                  << "" << -1;
    // The signature is whole here, 4 + 15 bytes and then 4 blanks, 23 in all. The file therefore
    // passes the check that stops the 10-byte one, and the failure is reported by the reading
    // instead.
    QTest::newRow("signature and four blanks") << "bytes:\\x00\\x01\\x00\\x00Standard Jet DB    "
                                               << "" << false << ""
                                               << "Sözlük dosyası" << -1;
    QTest::newRow("a folder of that name") << "folder"
                                           << "" << false << ""
                                           << "bir klasör" << -1;
    QTest::newRow("file that crashes libmdb") << "fixture:damaged/crashes-reader.mdb"
                                              << "" << false << ""
                                              << "çöktü" << -1;
    QTest::newRow("file that makes libmdb loop") << "fixture:damaged/hangs-reader.mdb"
                                                 << "" << false << ""
                                                 << "ilerlemiyor" << -1;
    // The half that is left still begins with a good header and holds some rows. The table must
    // stay closed with an error all the same, not open with a part of the words.
    QTest::newRow("a dictionary cut to half") << "cut"
                                              << "" << false << ""
                                              << "kaydın yalnızca" << -1;
    QTest::newRow("dialog cancelled") << "nothing"
                                      << "" << true << "No Database Selected"
                                      << "" << -1;
    // An answer of blanks counts as no answer and ends like a cancelled dialog.
    QTest::newRow("dialog answers blanks") << "nothing"
                                           << " \t" << true << "No Database Selected"
                                           << "" << -1;
    // Neither the name nor the ending of a chosen file matters, only its content.
    QTest::newRow("chosen under another name") << "nothing"
                                               << "elsewhere/sozluk.dat" << true << ""
                                               << "" << 3;
    QTest::newRow("chosen file that is missing") << "nothing"
                                                 << "elsewhere/missing.mdb" << true << ""
                                                 << "açılamadı" << -1;
}

void TestOpening::opensAtStartup()
{
    QFETCH(QString, beside);
    QFETCH(QString, dialogAnswer);
    QFETCH(bool, dialogShown);
    QFETCH(QString, information);
    QFETCH(QString, error);
    QFETCH(int, records);

    QTemporaryDir dir;
    const QString programDir = dir.filePath("program");
    QDir().mkpath(programDir);
    QDir().mkpath(dir.filePath("elsewhere"));
    const std::vector<jetwriter::DictionaryRow> rows = {
        row("book", "kitap", "isim", ""), row("read", "okumak", "fiil", ""), row("here", "burada", "zarf", "y")};
    // Written for every row, though only the row that chooses it in the dialog reads it.
    QVERIFY(testsupport::writeDictionary(dir.filePath("elsewhere/sozluk.dat"), rows));

    QString target = programDir + "/itsozluk.MDB";
    // "empty dictionary" does not start with this word, so it falls through to its own branch
    // below.
    if (beside.startsWith("dictionary")) {
        if (beside.endsWith(":itsozluk.mdb"))
            target = programDir + "/itsozluk.mdb";
        QVERIFY(testsupport::writeDictionary(target, rows));
        if (beside.endsWith(":readonly"))
            QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    } else if (beside == "empty dictionary") {
        QVERIFY(testsupport::writeDictionary(target, {}));
    } else if (beside.startsWith("fixture:")) {
        const QString fixtures = testsupport::sharedFixturesDir();
        REQUIRE_SHARED_FIXTURES(fixtures);
        // The prefix "fixture:" is 8 characters long, so "fixture:access/jet4-empty.mdb" leaves
        // "access/jet4-empty.mdb". The copy gets the dictionary's name, since start-up looks for
        // that.
        QVERIFY(QFile::copy(fixtures + '/' + beside.mid(8), target));
    } else if (beside.startsWith("bytes:")) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Past the 6 characters of "bytes:" comes the content. Nothing after the colon makes a
        // file of no bytes.
        QByteArray bytes = beside.mid(6).toLatin1();
        // The table spells these bytes out as text, because a real zero in the literal would end
        // the string there. The zero is built with a length for the same reason: as a plain
        // literal it would be an empty replacement.
        bytes.replace("\\x00", QByteArray(1, '\0')).replace("\\x01", "\x01");
        file.write(bytes);
    } else if (beside == "folder") {
        QVERIFY(QDir().mkpath(target));
    } else if (beside == "cut") {
        // Enough rows for many data pages, then the file's second half gone.
        std::vector<jetwriter::DictionaryRow> many;
        for (int i = 0; i < 6000; ++i)
            many.push_back(row(("word" + std::to_string(i)).c_str(), "anlam", "isim", ""));
        QVERIFY(testsupport::writeDictionary(target, many));
        QFile file(target);
        QVERIFY(file.resize(file.size() / 2));
    }

    // Made before the window, because the window's constructor already opens the dictionary and
    // raises the boxes.
    testsupport::MessageLog log;
    bool asked = false;
    ui::StartupEnvironment environment{programDir, QString(), [&](QWidget *, const QString &filter) {
                                           asked = true;
                                           // QCOMPARE leaves its function with a plain return,
                                           // which a lambda that returns a string cannot have. The
                                           // inner lambda returns nothing, so a mismatch is
                                           // recorded and the dialog still gives its answer.
                                           [&] { QCOMPARE(filter, QStringLiteral("MS Access DB (itsozluk.MDB)")); }();
                                           // Blank answers go through unchanged. Any other is a
                                           // path relative to the temporary folder and is made
                                           // absolute here.
                                           return dialogAnswer.trimmed().isEmpty() ? dialogAnswer
                                                                                   : dir.filePath(dialogAnswer);
                                       }};
    QElapsedTimer elapsed;
    elapsed.start();
    ui::MainWindow window(environment);
    // The limit matters most for the file that makes libmdb loop: its row passes only if the
    // reading is given up.
    QVERIFY2(elapsed.elapsed() < 15000, "opening took too long");

    QCOMPARE(asked, dialogShown);
    QCOMPARE(log.information, information.isEmpty() ? QStringList() : QStringList{information});
    if (error.isEmpty()) {
        QVERIFY2(log.errors.isEmpty(), qPrintable(log.errors.join('\n')));
    } else {
        QCOMPARE(log.errors.size(), 1);
        QVERIFY2(log.errors.front().contains(error), qPrintable(log.errors.front()));
    }
    // An empty dictionary is open with 0 rows, which is not the same as closed, written as -1.
    QCOMPARE(window.table().isActive(), records >= 0);
    if (records >= 0) {
        QCOMPARE(int(window.table().visibleCount()), records);
        // The slash after "Data Source=" requires an absolute path.
        QVERIFY(window.state().connectionString.startsWith("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/"));
        QVERIFY(window.state().connectionString.endsWith(";Persist Security Info=False;Jet OLEDB:Database Password="));
    }
}

void TestOpening::looksBesideThenInTheUsersThenInTheDataFolder_data()
{
    QTest::addColumn<bool>("beside");
    QTest::addColumn<bool>("inUsersFolder");
    QTest::addColumn<bool>("inDataFolder");
    // 1: the one beside, 2: the data folder's, 3: the chosen one, 4: the user's
    QTest::addColumn<int>("records");
    QTest::addColumn<bool>("asked");
    QTest::newRow("beside the program") << true << true << true << 1 << false;
    QTest::newRow("in the user's data folder") << false << true << true << 4 << false;
    QTest::newRow("in the data folder") << false << false << true << 2 << false;
    QTest::newRow("nowhere: the dialog") << false << false << false << 3 << true;
}

void TestOpening::looksBesideThenInTheUsersThenInTheDataFolder()
{
    QFETCH(bool, beside);
    QFETCH(bool, inUsersFolder);
    QFETCH(bool, inDataFolder);
    QFETCH(int, records);
    QFETCH(bool, asked);
    QTemporaryDir dir;
    // All the folders exist in every row, so the lookup also meets folders that hold no
    // dictionary.
    for (const char *folder : {"bin", "home/.local/share/cumlekur", "share/cumlekur", "elsewhere"})
        QDir().mkpath(dir.filePath(folder));
    // Each place gets a dictionary with a different number of rows, so the row count alone tells
    // which file was opened.
    auto rows = [](int n) {
        std::vector<jetwriter::DictionaryRow> r;
        for (int i = 0; i < n; ++i)
            r.push_back(row(("word" + std::to_string(i)).c_str(), "anlam", "isim", ""));
        return r;
    };
    if (beside)
        QVERIFY(testsupport::writeDictionary(dir.filePath("bin/itsozluk.MDB"), rows(1)));
    if (inUsersFolder)
        QVERIFY(testsupport::writeDictionary(dir.filePath("home/.local/share/cumlekur/itsozluk.MDB"), rows(4)));
    // The other letter case checks that the data folder is searched without regard to case too.
    if (inDataFolder)
        QVERIFY(testsupport::writeDictionary(dir.filePath("share/cumlekur/ITSOZLUK.mdb"), rows(2)));
    QVERIFY(testsupport::writeDictionary(dir.filePath("elsewhere/chosen.mdb"), rows(3)));
    bool dialog = false;
    testsupport::MessageLog log;
    // The user's folder comes last in this list but is searched before the data folder, the second
    // item: with both files there, 4 rows are expected and not 2.
    ui::MainWindow window(ui::StartupEnvironment{dir.filePath("bin"), dir.filePath("share/cumlekur"),
                                                 [&](QWidget *, const QString &) {
                                                     dialog = true;
                                                     return dir.filePath("elsewhere/chosen.mdb");
                                                 },
                                                 dir.filePath("home/.local/share/cumlekur")});
    QCOMPARE(dialog, asked);
    QCOMPARE(window.table().visibleCount(), records);
    QVERIFY(log.errors.isEmpty() && log.information.isEmpty());
}

void TestOpening::notARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("named");
    QTest::newRow("a named pipe without a writer") << "fifo"
                                                   << "bir adlandırılmış boru (FIFO)";
    QTest::newRow("a socket") << "socket"
                              << "bir soket";
    // The link is followed: the message has to name the pipe it leads to, not the link.
    QTest::newRow("a link to a pipe") << "link"
                                      << "bir adlandırılmış boru (FIFO)";
}

void TestOpening::notARegularFile()
{
    // The window comes up at once with the dictionary closed, and the error box says what
    // the name is instead of a file.
    QFETCH(QString, kind);
    QFETCH(QString, named);
    QTemporaryDir dir;
    const QString target = dir.filePath("itsozluk.MDB");
    // Declared outside the branch so that it is still listening, with its socket in place, when
    // the window looks at the name.
    QLocalServer server;
    if (kind == "fifo") {
        // Opening a pipe for reading normally blocks until a writer comes, and here none does.
        // Start-up has to see what the name is before it opens it, which the limit of one second
        // below checks.
        QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
    } else if (kind == "socket") {
        QVERIFY(server.listen(target));
    } else {
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
        QVERIFY(QFile::link(dir.filePath("pipe"), target));
    }
    testsupport::MessageLog log;
    QElapsedTimer elapsed;
    elapsed.start();
    ui::MainWindow window(
        ui::StartupEnvironment{dir.path(), QString(), [](QWidget *, const QString &) { return QString(); }});
    QVERIFY2(elapsed.elapsed() < 1000, "the window took more than a second");
    QVERIFY2(log.errors.size() == 1, qPrintable(log.errors.join(" | ")));
    QVERIFY2(log.errors.front().contains(named), qPrintable(log.errors.front()));
    QVERIFY(!window.table().isActive());
}

// A valid header and nothing more: what the fake helpers are given.
QString headerOnlyDictionary(QTemporaryDir &dir)
{
    const QString target = dir.filePath("itsozluk.MDB");
    QFile file(target);
    // The function returns a string, so QVERIFY needs a lambda without a result around it. A
    // failure is recorded but does not stop the caller.
    [&] { QVERIFY(file.open(QIODevice::WriteOnly)); }();
    // 4 + 15 = 19 bytes are the signature, and 4077 zeros fill the file up to 4096.
    QByteArray bytes("\x00\x01\x00\x00Standard Jet DB", 19);
    bytes.append(QByteArray(4096 - bytes.size(), '\0'));
    file.write(bytes);
    return target;
}

// Whether the process `pid` is gone, or only a zombie waiting for its new parent to
// collect it.
bool hasEnded(const QString &pid)
{
    // The stat line reads like "1234 (name) Z 1 ...", with the state right after the closing
    // bracket. A process can vanish between the look at its folder and the opening of the file, so
    // a failed opening counts as ended too.
    QFile status("/proc/" + pid + "/stat");
    return !QFile::exists("/proc/" + pid) || !status.open(QIODevice::ReadOnly) || status.readAll().contains(") Z ");
}

// A line of /proc/self/status in KiB ("VmRSS", "VmHWM"), or -1.
long statusKiB(const char *name)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // For "VmHWM" the line is like "VmHWM:   51200 kB": cutting 5 + 1 characters and trimming
    // leaves "51200 kB", and the part before the blank gives 51200.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(QByteArray(name) + ':'))
            return line.mid(qstrlen(name) + 1).trimmed().split(' ').front().toLong();
    return -1;
}

void TestOpening::aHelperSendingEndlessText()
{
    // Rows of the largest fields without end, for a 4 KiB file: stopped with a message long
    // before memory grows. The peak is measured for this opening alone (writing 5 to
    // clear_refs resets it): it may grow by no more than 64 MiB.
    QTemporaryDir dir;
    headerOnlyDictionary(dir);
    dictionary::DictionaryLoader::setHelperPath(QStringLiteral(FAKE_READER_PATH));
    // Set in this process before the window starts the helper, which inherits it.
    qputenv("CUMLEKUR_FAKE_READER", "endless");
    QFile clearRefs("/proc/self/clear_refs");
    const bool peakReset = clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
    // QFile buffers what is written, so the reset reaches the kernel no later than this close. The
    // size before must be read after it.
    clearRefs.close();
    const long before = statusKiB("VmRSS");
    testsupport::MessageLog log;
    QElapsedTimer elapsed;
    elapsed.start();
    {
        ui::MainWindow window(
            ui::StartupEnvironment{dir.path(), QString(), [](QWidget *, const QString &) { return QString(); }});
        QVERIFY(!window.table().isActive());
    }
    // The window is gone by now, but VmHWM keeps the highest value reached, so memory already
    // given back still counts.
    const long peak = statusKiB("VmHWM");
    // Put back before the checks below, since a check that fails leaves the function at once.
    qunsetenv("CUMLEKUR_FAKE_READER");
    testsupport::useBuiltHelpers();
    QVERIFY2(elapsed.elapsed() < 10000, "the endless helper was not stopped in time");
    QCOMPARE(log.errors.size(), 1);
    QVERIFY2(log.errors.front().contains("çok metin"), qPrintable(log.errors.front()));
    // The skip comes after the checks of the stop and its message, so those count on every kernel.
    if (!peakReset || before < 0 || peak < 0)
        QSKIP("this kernel does not let a process reset its peak memory; the stop and its message are checked");
    QVERIFY2(peak - before < 64 * 1024, qPrintable(QString("the peak grew by %1 KiB").arg(peak - before)));
}

void TestOpening::aHelperLeavesNothingBehind()
{
    // A helper that started a child and then stalls: stopping it stops the child too.
    QTemporaryDir dir;
    headerOnlyDictionary(dir);
    const QString pidFile = dir.filePath("child.pid");
    dictionary::DictionaryLoader::setHelperPath(QStringLiteral(FAKE_READER_PATH));
    qputenv("CUMLEKUR_FAKE_READER", "orphan");
    qputenv("CUMLEKUR_FAKE_READER_PIDFILE", QFile::encodeName(pidFile));
    testsupport::MessageLog log;
    ui::MainWindow window(
        ui::StartupEnvironment{dir.path(), QString(), [](QWidget *, const QString &) { return QString(); }});
    // The constructor returns only when the reading has ended, so the variables are no longer
    // needed.
    qunsetenv("CUMLEKUR_FAKE_READER");
    qunsetenv("CUMLEKUR_FAKE_READER_PIDFILE");
    testsupport::useBuiltHelpers();
    QCOMPARE(log.errors.size(), 1);
    QVERIFY2(log.errors.front().contains("ilerlemiyor"), qPrintable(log.errors.front()));
    QFile pid(pidFile);
    QVERIFY(pid.open(QIODevice::ReadOnly));
    const QString child = QString::fromLatin1(pid.readAll()).trimmed();
    QVERIFY(!child.isEmpty());
    // The child may end a moment after the helper, so its end is polled for up to 5 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(hasEnded(child), 5000);
}

void TestOpening::anEarlyLoadIsTakenByItsPathOnly()
{
    // Start-up reads while the window is built: a load of that path takes those rows, a
    // load of another path reads its own, and a second load of the path reads again.
    QTemporaryDir dir;
    const QString first = dir.filePath("first.mdb"), second = dir.filePath("second.mdb");
    QVERIFY(testsupport::writeDictionary(first, {row("book", "kitap", "isim", "")}));
    QVERIFY(testsupport::writeDictionary(second, {row("read", "okumak", "fiil", ""), row("go", "gitmek", "fiil", "")}));
    int waits = 0;  // the work done while the rows still come: once, only for an early load
    const auto whileWaiting = [&] { ++waits; };
    {
        dictionary::EarlyLoad early(first);
        // This load takes the rows of the early one and calls the waiting work once, which the
        // count of 1 below confirms.
        QCOMPARE(dictionary::DictionaryLoader::load(first, {}, whileWaiting).rows.size(), 1);
    }
    QCOMPARE(waits, 1);
    dictionary::EarlyLoad early(first);
    // The early load is for the other path, so this one reads its own file and leaves the early
    // rows for the next call. The waiting work is not called.
    QCOMPARE(dictionary::DictionaryLoader::load(second, {}, whileWaiting).rows.size(), 2);
    const dictionary::IndexedRows taken = dictionary::DictionaryLoader::load(first);
    QCOMPARE(taken.rows.size(), 1);
    QCOMPARE(taken.rows.text(0, 0), QStringLiteral("book"));
    QCOMPARE(taken.indexes[0].size(), std::size_t(1));
    // The early rows were handed out by the call before, so this one reads the file again. The
    // count staying at 1 shows that.
    QCOMPARE(dictionary::DictionaryLoader::load(first, {}, whileWaiting).rows.size(), 1);
    QCOMPARE(waits, 1);
}

void TestOpening::anEarlyLoadNobodyTakesIsStopped()
{
    // A reading nobody takes ends with its owner, at once: the helper and its child too.
    QTemporaryDir dir;
    const QString path = headerOnlyDictionary(dir);
    const QString pidFile = dir.filePath("child.pid");
    dictionary::DictionaryLoader::setHelperPath(QStringLiteral(FAKE_READER_PATH));
    qputenv("CUMLEKUR_FAKE_READER", "orphan");
    qputenv("CUMLEKUR_FAKE_READER_PIDFILE", QFile::encodeName(pidFile));
    QElapsedTimer elapsed;
    {
        dictionary::EarlyLoad early(path);
        // Waits for content and not just for the file, which can exist before the number is
        // written into it. Only then is there surely a child to stop.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pidFile) && QFileInfo(pidFile).size() > 0, 5000);
        // Started as the last step in the block, so that the time covers just the destruction of
        // the early load.
        elapsed.start();
    }
    const qint64 stopping = elapsed.elapsed();
    qunsetenv("CUMLEKUR_FAKE_READER");
    qunsetenv("CUMLEKUR_FAKE_READER_PIDFILE");
    testsupport::useBuiltHelpers();
    // Less than half the stall limit shows that the owner's end stopped the helper, and not the
    // limit running out.
    QVERIFY2(stopping < dictionary::DictionaryLoader::kStallMilliseconds / 2,
             qPrintable(QString("stopping took %1 ms").arg(stopping)));
    QFile pid(pidFile);
    QVERIFY(pid.open(QIODevice::ReadOnly));
    const QString child = QString::fromLatin1(pid.readAll()).trimmed();
    QTRY_VERIFY_WITH_TIMEOUT(hasEnded(child), 5000);
}

QTEST_MAIN(TestOpening)
#include "tst_opening.moc"
