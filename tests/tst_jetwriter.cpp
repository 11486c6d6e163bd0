// The Jet 4 writer: what it writes reads back exactly through libmdb, mdb-export and the
// independent reader mdb-reader; the file's structure is sound; the command refuses bad
// input with a message that names the line and leaves no partial output.
#include "jetfile.h"
#include "tablereaders.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using jetwriter::DictionaryRow;
using Rows = std::vector<DictionaryRow>;
using testsupport::awkwardRows;
using testsupport::mdbReaderFolder;
using testsupport::readWithLibmdb;
using testsupport::row;
using testsupport::sameRows;

Q_DECLARE_METATYPE(Rows)

namespace {

std::string repeated(const char *piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

Rows generatedRows(int count)
{
    Rows rows;
    for (int i = 0; i < count; ++i) {
        const std::string word = "kelime" + std::to_string(i);
        rows.push_back(row(word.c_str(), ("anlam " + word + " ğüşiöç").c_str(), i % 7 == 0 ? "zarf" : "isim",
                           i % 7 == 0 ? "h" : ""));
    }
    return rows;
}

// mdb-export cannot tell NULL from the empty text: both come out empty.
Rows withNullsAsEmpty(Rows rows)
{
    for (auto &r : rows)
        for (auto &f : r.fields)
            if (!f)
                f = std::u16string();
    return rows;
}

QString unescapeC(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const QChar next = text[++i];
        out += next == u't' ? u'\t' : next == u'n' ? u'\n' : next == u'r' ? u'\r' : next;
    }
    return out;
}

QProcess *runWriter(QObject *parent, const QStringList &arguments)
{
    auto *process = new QProcess(parent);
    process->start(QStringLiteral(JET_WRITER_PATH), arguments);
    process->waitForFinished(60000);
    return process;
}

}  // namespace

class TestJetWriter : public QObject {
    Q_OBJECT

private slots:
    void roundTripThroughLibmdb_data();
    void roundTripThroughLibmdb();
    void roundTripThroughMdbExport_data();
    void roundTripThroughMdbExport();
    void roundTripThroughMdbReader_data();
    void roundTripThroughMdbReader();
    void pageStructureIsSound_data();
    void pageStructureIsSound();
    void refusesUnstorableRows();
    void commandWritesDatabase();
    void commandRejectsBadInput_data();
    void commandRejectsBadInput();

private:
    void addRowSets();
    QTemporaryDir m_dir;
};

void TestJetWriter::addRowSets()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<bool>("compress");
    for (const bool compress : {true, false}) {
        const char *mode = compress ? "compressed" : "plain";
        QTest::addRow("no rows, %s", mode) << Rows() << compress;
        QTest::addRow("one row, %s", mode) << Rows{row("book", "kitap", "isim", "")} << compress;
        QTest::addRow("awkward rows, %s", mode) << awkwardRows() << compress;
    }
}

void TestJetWriter::roundTripThroughLibmdb_data() { addRowSets(); }

void TestJetWriter::roundTripThroughLibmdb()
{
    QFETCH(Rows, rows);
    QFETCH(bool, compress);
    const QString path = m_dir.filePath("libmdb.mdb");
    QVERIFY(testsupport::writeDictionary(path, rows, compress));
    QVERIFY(sameRows(readWithLibmdb(path), rows));
}

void TestJetWriter::roundTripThroughMdbExport_data() { addRowSets(); }

void TestJetWriter::roundTripThroughMdbExport()
{
    QFETCH(Rows, rows);
    QFETCH(bool, compress);
    const QString path = m_dir.filePath("export.mdb");
    QVERIFY(testsupport::writeDictionary(path, rows, compress));

    // One row a line, tab-separated, unquoted, with C-style escapes for tab, CR, LF and backslash.
    QProcess exporter;
    exporter.start("mdb-export", {"-H", "-Q", "-e", "-d", "\t", path, "ET"});
    QVERIFY2(exporter.waitForFinished(30000), "mdb-export did not finish (is Debian's mdbtools installed?)");
    QCOMPARE(exporter.exitCode(), 0);
    Rows read;
    for (const QString &line : QString::fromUtf8(exporter.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split('\t');
        QCOMPARE(fields.size(), 4);
        DictionaryRow r;
        for (int i = 0; i < 4; ++i)
            r.fields[std::size_t(i)] = unescapeC(fields[i]).toStdU16String();
        read.push_back(r);
    }
    QVERIFY(sameRows(read, withNullsAsEmpty(rows)));
}

void TestJetWriter::roundTripThroughMdbReader_data() { addRowSets(); }

void TestJetWriter::roundTripThroughMdbReader()
{
    QFETCH(Rows, rows);
    QFETCH(bool, compress);
    QString why;
    const QString folder = mdbReaderFolder(why);
    if (folder.isEmpty())
        QSKIP(qPrintable(why));
    const QString path = m_dir.filePath("mdbreader.mdb");
    QVERIFY(testsupport::writeDictionary(path, rows, compress));

    Rows read;
    QVERIFY(testsupport::readWithMdbReader(folder, path, read));
    QVERIFY(sameRows(read, rows));
}

void TestJetWriter::pageStructureIsSound_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::newRow("no rows") << Rows();
    QTest::newRow("awkward rows") << awkwardRows();
    QTest::newRow("5000 rows over many pages") << generatedRows(5000);
    const std::string full = repeated("ş", 255);
    QTest::newRow("one full row a page") << Rows(40, row(full.c_str(), full.c_str(), full.c_str(), full.c_str()));
    QTest::newRow("255 rows fill a page's row table") << Rows(256, row("a", nullptr, nullptr, nullptr));
}

void TestJetWriter::pageStructureIsSound()
{
    QFETCH(Rows, rows);
    const QString path = m_dir.filePath("structure.mdb");
    QVERIFY(testsupport::writeDictionary(path, rows));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList problems = testsupport::jetStructureProblems(file.readAll());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    QCOMPARE(readWithLibmdb(path).size(), rows.size());
}

void TestJetWriter::refusesUnstorableRows()
{
    std::ostringstream sink;
    jetwriter::Jet4Writer writer(sink, {45000, true});
    // Begins like compressed text, and U+0100 cannot be compressed: no form is left.
    QVERIFY_THROWS_EXCEPTION(jetwriter::RowError, writer.addRow(row("\uFEFFĀ", "x", "y", "z")));
    QVERIFY_THROWS_EXCEPTION(jetwriter::RowError, writer.addRow(row(repeated("a", 256).c_str(), "x", "y", "z")));
    DictionaryRow lone = row("x", "x", "y", "z");
    lone.fields[0] = std::u16string(1, char16_t(0xD800));
    QVERIFY_THROWS_EXCEPTION(jetwriter::RowError, writer.addRow(lone));
    QCOMPARE(writer.rowCount(), 0u);
}

void TestJetWriter::commandWritesDatabase()
{
    const QString input = m_dir.filePath("good.tsv");
    QFile tsv(input);
    QVERIFY(tsv.open(QIODevice::WriteOnly));
    tsv.write("Deyim\tturkce\ttur\tgenis\nbook\tkitap\tisim\t\nhere\tburada\tzarf\ty\nnull\t\\N\t\\N\t\\N\n");
    tsv.close();
    const QString output = m_dir.filePath("good.mdb");
    QProcess *writer = runWriter(this, {input, output});
    QVERIFY2(writer->exitCode() == 0, writer->readAllStandardError().constData());
    QVERIFY(sameRows(readWithLibmdb(output),
                     {row("book", "kitap", "isim", ""), row("here", "burada", "zarf", "y"),
                      row("null", nullptr, nullptr, nullptr)}));
}

void TestJetWriter::commandRejectsBadInput_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("message");
    const QByteArray header = "Deyim\tturkce\ttur\tgenis\n";
    const QByteArray good = "book\tkitap\tisim\t\n";
    QTest::newRow("too long") << header + good + QByteArray(256, 'x') + "\ta\tb\tc\n"
                              << "bad.tsv:3: column 1 (Deyim): the value is 256 characters long";
    QTest::newRow("invalid UTF-8") << header + "a\t\xFF\tb\tc\n"
                                   << "bad.tsv:2: column 2 (turkce): invalid UTF-8";
    QTest::newRow("outside the BMP")
        << header + good + good + "a\tb\t\xF0\x9F\x98\x80\tc\n"
        << "bad.tsv:4: column 3 (tur): character 1 lies outside the Basic Multilingual Plane";
    QTest::newRow("wrong field count") << header + "a\tb\n"
                                       << "bad.tsv:2: wrong number of fields: 2 instead of 4";
    QTest::newRow("wrong header") << QByteArray("English\tTurkish\n") << "bad.tsv:1: wrong header";
    QTest::newRow("unstorable text") << header + "\xEF\xBB\xBF\xC4\x80\ta\tb\tc\n"
                                     << "bad.tsv:2: Deyim: a value that begins with U+FEFF";
    QTest::newRow("missing input") << QByteArray() << "cannot open";
}

void TestJetWriter::commandRejectsBadInput()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString inputPath = dir.filePath("bad.tsv");
    if (!input.isEmpty()) {
        QFile tsv(inputPath);
        QVERIFY(tsv.open(QIODevice::WriteOnly));
        tsv.write(input);
    }
    // An existing output must survive a failed run untouched; a new one must not appear.
    const QString existing = dir.filePath("existing.mdb");
    QFile old(existing);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the previous dictionary");
    old.close();
    const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);

    for (const QString &output : {existing, dir.filePath("new.mdb")}) {
        QProcess *writer = runWriter(this, {inputPath, output});
        QCOMPARE(writer->exitStatus(), QProcess::NormalExit);
        QCOMPARE(writer->exitCode(), 1);
        const QString error = QString::fromUtf8(writer->readAllStandardError());
        QVERIFY2(error.contains(message), qPrintable(error));
    }
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the previous dictionary"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), before);
}

QTEST_GUILESS_MAIN(TestJetWriter)
#include "tst_jetwriter.moc"
