// The dictionary command cumlekur-sozluk as a user runs it: an exported dictionary builds
// back into the same table (read with libmdb and with mdb-reader); check names each kind
// of fault with its line; merge adds, replaces and keeps the order; and a dictionary built
// into the user's data folder is the one the tutor opens.
#include "dictionaryloader.h"
#include "jetfile.h"
#include "mainwindow.h"
#include "rowmerge.h"
#include "tablereaders.h"
#include "tutorfixture.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::row;
using testsupport::Rows;

Q_DECLARE_METATYPE(Rows)

namespace {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the command with `arguments`; `userData`, when given, is the user's data folder root.
Run runTool(const QStringList &arguments, const QString &userData = QString())
{
    QProcess process;
    if (!userData.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), userData);
        process.setProcessEnvironment(environment);
    }
    process.start(QStringLiteral(DICTIONARY_TOOL_PATH), arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

bool writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

const QByteArray kHeader = "Deyim\tturkce\ttur\tgenis\n";

}  // namespace

class TestDictionaryTool : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::useBuiltHelpers(); }
    void exportThenBuildGivesTheSameTable_data();
    void exportThenBuildGivesTheSameTable();
    void exportOfADamagedFileFails();
    void checkNamesEachFaultWithItsLine_data();
    void checkNamesEachFaultWithItsLine();
    void mergeAddsReplacesAndKeepsOrder_data();
    void mergeAddsReplacesAndKeepsOrder();
    void mergeCommandWritesTheMergedFile();
    void theTutorOpensTheUsersDictionary();

private:
    QTemporaryDir m_dir;
};

void TestDictionaryTool::exportThenBuildGivesTheSameTable_data()
{
    QTest::addColumn<QString>("source");  // empty: `rows` written by the writer
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("reader");
    // A raw carriage return at the end of a line would be read as half of a CRLF line end.
    const Rows carriageReturns = {row("\r", "\r", "\r", "\r"), row("cr lf", "satır\r\nsonu\r\n", "isim", "\r\n\r")};
    for (const char *reader : {"libmdb", "mdb-reader"}) {
        QTest::addRow("bundled dictionary, %s", reader) << QStringLiteral(BUNDLED_DICTIONARY_PATH) << Rows() << reader;
        QTest::addRow("awkward rows, %s", reader) << QString() << testsupport::awkwardRows() << reader;
        QTest::addRow("carriage returns, %s", reader) << QString() << carriageReturns << reader;
    }
}

void TestDictionaryTool::exportThenBuildGivesTheSameTable()
{
    QFETCH(QString, source);
    QFETCH(Rows, rows);
    QFETCH(QString, reader);
    QString folder;
    if (reader == "mdb-reader") {
        QString why;
        folder = testsupport::mdbReaderFolder(why);
        if (folder.isEmpty())
            QSKIP(qPrintable(why));
    }
    QTemporaryDir dir;
    if (source.isEmpty()) {
        source = dir.filePath("written.mdb");
        QVERIFY(testsupport::writeDictionary(source, rows));
    }
    const QString tsv = dir.filePath("exported.tsv");
    const QString rebuilt = dir.filePath("rebuilt.mdb");
    const Run exported = runTool({"export", source, tsv});
    QVERIFY2(exported.exitCode == 0, qPrintable(exported.err));
    // Lines end in a bare line feed; a carriage return in a value is written \r.
    QFile exportedFile(tsv);
    QVERIFY(exportedFile.open(QIODevice::ReadOnly));
    QVERIFY(!exportedFile.readAll().contains('\r'));
    const Run built = runTool({"build", tsv, rebuilt});
    QVERIFY2(built.exitCode == 0, qPrintable(built.err));

    Rows original;
    Rows again;
    if (reader == "libmdb") {
        original = testsupport::readWithLibmdb(source);
        again = testsupport::readWithLibmdb(rebuilt);
    } else {
        QVERIFY(testsupport::readWithMdbReader(folder, source, original));
        QVERIFY(testsupport::readWithMdbReader(folder, rebuilt, again));
    }
    QVERIFY(!original.empty());
    QVERIFY(testsupport::sameRows(again, original));
}

void TestDictionaryTool::exportOfADamagedFileFails()
{
    // A Jet header over nothing: the helper fails, the command says so, and no TSV appears.
    QTemporaryDir dir;
    const QString damaged = dir.filePath("damaged.mdb");
    QVERIFY(writeText(damaged, QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) + QByteArray(4096, '\xAA')));
    const Run exported = runTool({"export", damaged, dir.filePath("out.tsv")});
    QCOMPARE(exported.exitCode, 1);
    QVERIFY2(exported.err.startsWith("cumlekur-sozluk: " + damaged + ": "), qPrintable(exported.err));
    QVERIFY(!QFile::exists(dir.filePath("out.tsv")));
}

void TestDictionaryTool::checkNamesEachFaultWithItsLine_data()
{
    QTest::addColumn<QByteArray>("lines");  // after the header and one sound row
    QTest::addColumn<QStringList>("findings");  // "LINE: reason" each; none: the file is sound
    const QByteArray sound = "book\tkitap\tisim\t\n";
    QTest::newRow("every class, every adverb kind, NULL kind, 255 characters, CRLF")
        << QByteArray("and\tve\tbağlaç\t\nwith\tile\tedat\t\nread\tokumak\tfiil\t\\N\nred\tkırmızı\tsıfat\t\n"
                      "oh\tah\tünlem\t\nslowly\tyavaşça\tzarf\th\nhere\tburada\tzarf\ty\r\nnow\tşimdi\tzarf\tz\n"
                      "she\to\tzamir\t\n") +
            QByteArray(255, 'a') + "\tuzun\tisim\t\n"
        << QStringList();
    QTest::newRow("unknown class") << QByteArray("books\tkitaplar\tisimler\t\n")
                                   << QStringList{"3: bilinmeyen sözcük türü \"isimler\" (tur)"};
    QTest::newRow("class in other case") << QByteArray("book\tkitap\tİsim\t\n")
                                         << QStringList{"3: bilinmeyen sözcük türü \"İsim\" (tur)"};
    QTest::newRow("empty class") << QByteArray("book\tkitap\t\t\n") << QStringList{"3: sözcük türü (tur) boş"};
    QTest::newRow("NULL class") << QByteArray("book\tkitap\t\\N\t\n") << QStringList{"3: sözcük türü (tur) boş"};
    QTest::newRow("adverb without kind") << QByteArray("fast\thızlı\tzarf\t\n")
                                         << QStringList{
                                                "3: zarfın türü (genis) boş; h (hal), y (yer) ya da z (zaman) olmalı"};
    QTest::newRow("adverb of unknown kind")
        << QByteArray("fast\thızlı\tzarf\tx\n") << QStringList{"3: bilinmeyen zarf türü \"x\" (genis)"};
    QTest::newRow("a kind on a noun") << QByteArray("book\tkitap\tisim\th\n")
                                      << QStringList{"3: zarf türü (genis) \"h\" yalnızca zarf satırlarında olur"};
    QTest::newRow("no meaning") << QByteArray("book\t\tisim\t\n") << QStringList{"3: Türkçe anlam (turkce) boş"};
    QTest::newRow("blank meaning") << QByteArray("book\t  \tisim\t\n") << QStringList{"3: Türkçe anlam (turkce) boş"};
    QTest::newRow("no word, no meaning") << QByteArray("\\N\t\\N\tisim\t\n")
                                         << QStringList{"3: İngilizce sözcük (Deyim) boş",
                                                        "3: Türkçe anlam (turkce) boş"};
    QTest::newRow("word too long") << QByteArray(256, 'a') + "\tuzun\tisim\t\n"
                                   << QStringList{"3: 1. sütun (Deyim): değer 256 karakter uzunluğunda"};
    QTest::newRow("meaning too long") << "long\t" + QByteArray(128, 'a') + QByteArray(128, 'b') + "\tisim\t\n"
                                      << QStringList{"3: 2. sütun (turkce): değer 256 karakter uzunluğunda"};
    QTest::newRow("three fields") << QByteArray("book\tkitap\tisim\n")
                                  << QStringList{"3: satırda 3 alan var, 4 olmalı"};
    QTest::newRow("unknown escape") << QByteArray("back\\q\tgeri\tisim\t\n")
                                    << QStringList{"3: 1. sütun (Deyim): bilinmeyen kaçış dizisi \\q"};
    QTest::newRow("not UTF-8") << QByteArray("book\tkitap\xFD\tisim\t\n")
                               << QStringList{"3: 2. sütun (turkce): değerin 6. baytı geçerli UTF-8 değil"};
    QTest::newRow("faults on several lines, the check goes on after each")
        << sound + "bad\\\tx\tisim\t\n" + sound + "fast\thızlı\tzarf\t\n" + "book\tkitap\tsfat\t\n"
        << QStringList{"4: 1. sütun (Deyim): değer ters eğik çizgiyle bitiyor", "6: zarfın türü (genis) boş",
                       "7: bilinmeyen sözcük türü \"sfat\""};
    QTest::newRow("wrong header") << QByteArray() << QStringList{"1: başlık satırı yanlış"};
}

void TestDictionaryTool::checkNamesEachFaultWithItsLine()
{
    QFETCH(QByteArray, lines);
    QFETCH(QStringList, findings);
    const QString tsv = m_dir.filePath("check.tsv");
    const bool wrongHeader = QByteArray(QTest::currentDataTag()) == "wrong header";
    QVERIFY(writeText(tsv,
                      wrongHeader ? QByteArray("English\tTurkish\n") + "book\tkitap\tisim\t\n"
                                  : kHeader + "book\tkitap\tisim\t\n" + lines));
    const Run check = runTool({"check", tsv});
    QCOMPARE(check.exitCode, findings.isEmpty() ? 0 : 1);
    // Each finding is one line "cumlekur-sozluk: FILE:LINE: reason", in line order, then
    // a line that counts them.
    QStringList reported = check.err.split('\n', Qt::SkipEmptyParts);
    if (!findings.isEmpty()) {
        QVERIFY2(reported.takeLast().endsWith(QStringLiteral("%1 yanlış bulundu").arg(findings.size())),
                 qPrintable(check.err));
    }
    QCOMPARE(reported.size(), findings.size());
    for (qsizetype i = 0; i < findings.size(); ++i)
        QVERIFY2(reported[i].startsWith("cumlekur-sozluk: " + tsv + ':' + findings[i]), qPrintable(reported[i]));
    if (findings.isEmpty())
        QVERIFY2(check.out.contains("yanlış yok"), qPrintable(check.out));
}

void TestDictionaryTool::mergeAddsReplacesAndKeepsOrder_data()
{
    QTest::addColumn<Rows>("base");
    QTest::addColumn<Rows>("additions");
    QTest::addColumn<Rows>("merged");
    const Rows base = {row("book", "kitap", "isim", ""), row("fast", "hızlı", "sıfat", ""),
                       row("read", "okumak", "fiil", ""), row("here", "burada", "zarf", "y")};
    QTest::newRow("new words at the end, in the user's order")
        << base << Rows{row("tree", "ağaç", "isim", ""), row("apple", "elma", "isim", "")}
        << Rows{base[0], base[1], base[2], base[3], row("tree", "ağaç", "isim", ""), row("apple", "elma", "isim", "")};
    QTest::newRow("a word and class given again replaces the row in its place")
        << base << Rows{row("read", "okumak, kitap okumak", "fiil", "")}
        << Rows{base[0], base[1], row("read", "okumak, kitap okumak", "fiil", ""), base[3]};
    QTest::newRow("the same word in another class is a new row")
        << base << Rows{row("fast", "hızla", "zarf", "h"), row("book", "ayırtmak", "fiil", "")}
        << Rows{base[0],
                base[1],
                base[2],
                base[3],
                row("fast", "hızla", "zarf", "h"),
                row("book", "ayırtmak", "fiil", "")};
    QTest::newRow("words compare exactly: another case is another word")
        << base << Rows{row("Book", "Kitap (dergi adı)", "isim", "")}
        << Rows{base[0], base[1], base[2], base[3], row("Book", "Kitap (dergi adı)", "isim", "")};
    QTest::newRow("replacing and adding at once, the user's later row wins")
        << base
        << Rows{row("pen", "kalem", "isim", ""), row("here", "bura", "zarf", "y"),
                row("pen", "dolma kalem", "isim", ""), row("here", "buraya", "zarf", "y")}
        << Rows{base[0], base[1], base[2], row("here", "buraya", "zarf", "y"), row("pen", "dolma kalem", "isim", "")};
    QTest::newRow("nothing to add") << base << Rows{} << base;
    QTest::newRow("a repeated base row stays unless the user gives it, then one is left")
        << Rows{row("a", "bir", "sıfat", ""), row("b", "be", "isim", ""), row("a", "bir tane", "sıfat", ""),
                row("b", "be harfi", "isim", "")}
        << Rows{row("a", "herhangi bir", "sıfat", "")}
        << Rows{row("a", "herhangi bir", "sıfat", ""), row("b", "be", "isim", ""), row("b", "be harfi", "isim", "")};
}

void TestDictionaryTool::mergeAddsReplacesAndKeepsOrder()
{
    QFETCH(Rows, base);
    QFETCH(Rows, additions);
    QFETCH(Rows, merged);
    QVERIFY(testsupport::sameRows(dictionarytool::mergeRows(base, additions), merged));
}

void TestDictionaryTool::mergeCommandWritesTheMergedFile()
{
    QTemporaryDir dir;
    QVERIFY(writeText(dir.filePath("base.tsv"),
                      kHeader +
                          "book\tkitap\tisim\t\nnull\t\\N\tisim\t\\N\n"
                          "tab\\there\tsekme\tisim\t\n"));
    QVERIFY(writeText(dir.filePath("add.tsv"), kHeader + "pen\tkalem\tisim\t\r\nbook\tdefter\tisim\t\n"));
    const Run merge = runTool({"merge", dir.filePath("base.tsv"), dir.filePath("add.tsv"), dir.filePath("out.tsv")});
    QVERIFY2(merge.exitCode == 0, qPrintable(merge.err));
    QFile out(dir.filePath("out.tsv"));
    QVERIFY(out.open(QIODevice::ReadOnly));
    QCOMPARE(out.readAll(),
             kHeader +
                 "book\tdefter\tisim\t\nnull\t\\N\tisim\t\\N\ntab\\there\tsekme\tisim\t\n"
                 "pen\tkalem\tisim\t\n");
    // A bad input names its line and writes nothing.
    QVERIFY(writeText(dir.filePath("bad.tsv"), kHeader + "pen\tkalem\n"));
    const Run bad = runTool({"merge", dir.filePath("base.tsv"), dir.filePath("bad.tsv"), dir.filePath("none.tsv")});
    QCOMPARE(bad.exitCode, 1);
    QVERIFY2(bad.err.startsWith("cumlekur-sozluk: " + dir.filePath("bad.tsv") + ":2: satırda 2 alan var"),
             qPrintable(bad.err));
    QVERIFY(!QFile::exists(dir.filePath("none.tsv")));
}

void TestDictionaryTool::theTutorOpensTheUsersDictionary()
{
    // Built with no output named, the dictionary lands in the user's data folder; the
    // tutor, with no dictionary beside it, opens that one and not the installed one.
    QTemporaryDir dir;
    const QString userData = dir.filePath("home/.local/share");
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", userData.toUtf8());
    auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", previous); });
    QVERIFY(QDir().mkpath(dir.filePath("bin")));
    QVERIFY(QDir().mkpath(dir.filePath("share/cumlekur")));
    QVERIFY(testsupport::writeDictionary(dir.filePath("share/cumlekur/itsozluk.MDB"),
                                         {row("installed", "kurulu", "isim", "")}));
    QVERIFY(writeText(dir.filePath("mine.tsv"),
                      kHeader +
                          "kite\tuçurtma\tisim\t\nswim\tyüzmek\tfiil\t\n"
                          "upstairs\tyukarıda\tzarf\ty\n"));
    const Run built = runTool({"build", dir.filePath("mine.tsv")}, userData);
    QVERIFY2(built.exitCode == 0, qPrintable(built.err));
    QVERIFY(QFile::exists(userData + "/cumlekur/itsozluk.MDB"));

    ui::StartupEnvironment environment = ui::StartupEnvironment::standard();
    QCOMPARE(environment.userDataDir, userData + "/cumlekur");
    environment.programDir = dir.filePath("bin");
    environment.dataDir = dir.filePath("share/cumlekur");
    bool asked = false;
    environment.chooseFile = [&](QWidget *, const QString &) {
        asked = true;
        return QString();
    };
    testsupport::MessageLog log;
    ui::MainWindow window(environment);
    QVERIFY(!asked);
    QVERIFY2(log.errors.isEmpty() && log.information.isEmpty(), qPrintable(log.errors.join('\n')));
    dictionary::DictionaryTable &table = window.table();
    QCOMPARE(table.visibleCount(), 3);
    table.setFilter(QStringLiteral("Deyim = 'upstairs'"));
    table.setFiltered(true);
    QCOMPARE(table.visibleCount(), 1);
    QCOMPARE(table.fieldValue(QStringLiteral("tur")).toString(), QStringLiteral("zarf"));
    QCOMPARE(table.fieldValue(QStringLiteral("genis")).toString(), QStringLiteral("y"));
}

QTEST_MAIN(TestDictionaryTool)
#include "tst_dictionarytool.moc"
