// The Jet reader on real Access-made files: NULL told from the empty text, compressed
// unicode, deleted and moved rows, missing tables and columns, and Jet 3 text read in the
// Turkish code page.
#include "jetfile.h"
#include "jetreader.h"

#include <QTemporaryDir>
#include <QtTest>

using dictionary::JetValue;

namespace {

std::vector<std::vector<JetValue>> readAll(const QString &path, const std::string &table,
                                           const std::vector<std::string> &columns)
{
    std::vector<std::vector<JetValue>> rows;
    dictionary::readJetTable(path.toStdString(), table, columns, [&](const auto &values) { rows.push_back(values); });
    return rows;
}

}  // namespace

class TestJetReader : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readsAccessFiles();
    void refusesWhatIsNotThere_data();
    void refusesWhatIsNotThere();
    void readsJet3TextAsTurkish();

private:
    QString m_fixtures;
};

void TestJetReader::initTestCase()
{
    m_fixtures = testsupport::sharedFixturesDir();
    REQUIRE_SHARED_FIXTURES(m_fixtures);
}

void TestJetReader::readsAccessFiles()
{
    const auto unicode = readAll(m_fixtures + "/access/jet4-unicode-compressed.mdb", "Table", {"ID", "Unicode"});
    QCOMPARE(unicode.size(), std::size_t(8));  // as mdb-reader counts them too
    QCOMPARE(QString::fromStdString(*unicode[1][1]), QStringLiteral("ääkkösiä"));
    QCOMPARE(QString::fromStdString(*unicode[2][1]), QStringLiteral("Мир"));
    QCOMPARE(QString::fromStdString(*unicode[4][1]), QStringLiteral("漢字仮名交じり文"));

    // Deleted rows do not come back.
    const auto deleted = readAll(m_fixtures + "/access/jet4-deleted-rows.mdb", "Table", {"a", "b"});
    QCOMPARE(deleted.size(), std::size_t(2));
    QCOMPARE(deleted[1][1], JetValue("u"));

    const auto moved = readAll(m_fixtures + "/access/jet4-overflow-rows.mdb", "Table1", {"data1", "data3"});
    QCOMPARE(moved.size(), std::size_t(7));
    QCOMPARE(moved[0][0], JetValue("row1col1"));
    QCOMPARE(moved[0][1], JetValue());  // NULL, not the empty text
}

void TestJetReader::refusesWhatIsNotThere_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no table ET") << "access/jet4-empty.mdb"
                                 << "ET"
                                 << "Deyim"
                                 << "ET tablosu yok";
    QTest::newRow("no such column") << "access/jet4-deleted-rows.mdb"
                                    << "Table"
                                    << "Deyim"
                                    << "Deyim alanı yok";
    QTest::newRow("not a Jet file") << "README.md"
                                    << "ET"
                                    << "Deyim"
                                    << "Access veritabanı olarak açılamadı";
}

void TestJetReader::refusesWhatIsNotThere()
{
    QFETCH(QString, file);
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, reason);
    try {
        readAll(m_fixtures + '/' + file, table.toStdString(), {column.toStdString()});
        QFAIL("read without an error");
    } catch (const dictionary::JetReadError &error) {
        QVERIFY2(QString::fromUtf8(error.what()).contains(reason), error.what());
    }
}

void TestJetReader::readsJet3TextAsTurkish()
{
    // The Access 97 file with two letters of a value changed to 0xFD 0xDE: ı and Ş in
    // Windows Turkish (ý and Þ in Western European).
    QFile original(m_fixtures + "/access/jet3-access97.mdb");
    QVERIFY(original.open(QIODevice::ReadOnly));
    QByteArray bytes = original.readAll();
    const qsizetype at = bytes.indexOf("abcdefg");
    QVERIFY(at > 0);
    bytes[at] = char(0xFD);
    bytes[at + 1] = char(0xDE);
    QTemporaryDir dir;
    QFile patched(dir.filePath("turkish97.mdb"));
    QVERIFY(patched.open(QIODevice::WriteOnly));
    patched.write(bytes);
    patched.close();

    const auto rows = readAll(patched.fileName(), "Table1", {"A"});
    QCOMPARE(rows.size(), std::size_t(2));
    QCOMPARE(QString::fromStdString(*rows[1][0]), QStringLiteral("ıŞcdefg"));
}

QTEST_GUILESS_MAIN(TestJetReader)
#include "tst_jetreader.moc"
