// The packed row store, the row stream that fills it, and the index order sorted on
// several cores (checked against a plain sort with the collator).
#include "dataerror.h"
#include "dictionarytable.h"
#include "fieldsort.h"
#include "rowstore.h"
#include "rowstream.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace dictionary;

namespace {

std::optional<std::string_view> view(const std::optional<QByteArray> &bytes)
{
    if (!bytes)
        return std::nullopt;
    return std::string_view(bytes->constData(), std::size_t(bytes->size()));
}

}  // namespace

class TestRowStore : public QObject {
    Q_OBJECT

private slots:
    void keepsFields_data();
    void keepsFields();
    void spansBlocks();
    void refusesOverlongFields();
    void decodesTheStreamInAnyPieces();
    void sortsOnSeveralCores_data();
    void sortsOnSeveralCores();
    void sortsWhileRowsArrive();
};

void TestRowStore::keepsFields_data()
{
    QTest::addColumn<std::optional<QByteArray>>("stored");
    QTest::addColumn<QString>("expected");  // a null QString: NULL
    QTest::newRow("word") << std::optional<QByteArray>("read") << QStringLiteral("read");
    QTest::newRow("NULL") << std::optional<QByteArray>() << QString();
    QTest::newRow("empty, not NULL") << std::optional<QByteArray>("") << QStringLiteral("");
    QTest::newRow("Turkish letters") << std::optional<QByteArray>("ılık İnek çğöşü")
                                     << QStringLiteral("ılık İnek çğöşü");
    QTest::newRow("outside the BMP") << std::optional<QByteArray>("a\xF0\x9F\x98\x80z") << QStringLiteral("a😀z");
    // Lengths around the one-byte limit and a long field.
    for (const int length : {252, 253, 254, 255, 4096})
        QTest::addRow("%d bytes", length)
            << std::optional<QByteArray>(QByteArray(length, 'x')) << QString(length, u'x');
    QTest::newRow("broken UTF-8 mended") << std::optional<QByteArray>("a\xC3(b\xFF")
                                         << QStringLiteral("a\uFFFD(b\uFFFD");
    QTest::newRow("overlong form mended") << std::optional<QByteArray>("\xC0\xAF") << QStringLiteral("\uFFFD\uFFFD");
}

void TestRowStore::keepsFields()
{
    QFETCH(std::optional<QByteArray>, stored);
    QFETCH(QString, expected);
    // The field in every position, with NULL and empty neighbours.
    RowStore store;
    for (int f = 0; f < kFieldCount; ++f) {
        Utf8Fields fields{std::string_view(""), std::nullopt, std::string_view("x"), std::nullopt};
        fields[f] = view(stored);
        store.append(fields);
    }
    for (int f = 0; f < kFieldCount; ++f) {
        const QString text = store.text(f, f);
        QCOMPARE(text.isNull(), expected.isNull());
        QCOMPARE(text, expected);
        QCOMPARE(store.isNull(f, f), expected.isNull());
        QCOMPARE(store.isEmpty(f, f), expected.isEmpty());
        const int other = (f + 2) % kFieldCount;  // a neighbour is read as it was stored
        QCOMPARE(store.text(f, other), other == 0 ? QStringLiteral("") : other == 2 ? QStringLiteral("x") : QString());
    }
}

void TestRowStore::spansBlocks()
{
    // Several megabytes of rows: rows never straddle two blocks and all read back.
    RowStore store;
    for (int r = 0; r < 9000; ++r) {
        const QByteArray text = QByteArray::number(r) + QByteArray(r % 997, 'k');
        store.append(Utf8Fields{view(text), view(text), std::nullopt, view(QByteArray("z"))});
    }
    QCOMPARE(store.size(), 9000);
    QVERIFY(store.textBytes() > 4'000'000);
    for (int r = 0; r < 9000; ++r) {
        const QString expected = QString::number(r) + QString(r % 997, u'k');
        QCOMPARE(store.text(r, 1), expected);
        QVERIFY(store.isNull(r, 2));
        QCOMPARE(store.text(r, 3), QStringLiteral("z"));
    }
}

void TestRowStore::refusesOverlongFields()
{
    RowStore store;
    const QByteArray tooLong(int(RowStore::kMaxFieldBytes) + 1, 'a');
    QVERIFY_THROWS_EXCEPTION(DataError, store.append(Utf8Fields{view(tooLong), {}, {}, {}}));
    QCOMPARE(store.size(), 0);
}

void TestRowStore::decodesTheStreamInAnyPieces()
{
    std::string stream;
    appendCountRecord(stream, 'C', 3);
    appendRowRecord(stream, {"read", "okumak", "fiil", ""});
    appendRowRecord(stream, {std::nullopt, "boş", "isim", std::nullopt});
    appendRowRecord(stream, {"", std::string(300, 'u'), "zarf", "h"});
    appendCountRecord(stream, 'D', 3);
    for (const std::size_t piece : {std::size_t(1), std::size_t(7), stream.size()}) {
        RowStreamDecoder decoder;
        for (std::size_t at = 0; at < stream.size(); at += piece)
            decoder.feed(QByteArray::fromStdString(stream.substr(at, piece)));
        QCOMPARE(decoder.announcedCount(), std::optional<std::uint32_t>(3));
        QCOMPARE(decoder.finishedCount(), std::optional<std::uint32_t>(3));
        const RowStore &rows = decoder.rows();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.text(0, 1), QStringLiteral("okumak"));
        QVERIFY(rows.isNull(1, 0));
        QCOMPARE(rows.text(1, 1), QStringLiteral("boş"));
        QVERIFY(rows.isNull(1, 3));
        QVERIFY(!rows.isNull(2, 0) && rows.isEmpty(2, 0));
        QCOMPARE(rows.text(2, 1), QString(300, u'u'));
    }
    // A row count that does not agree with the rows is a broken stream.
    std::string lying;
    appendRowRecord(lying, {"a", "b", "c", "d"});
    appendCountRecord(lying, 'D', 2);
    RowStreamDecoder decoder;
    QVERIFY_THROWS_EXCEPTION(LoadError, decoder.feed(QByteArray::fromStdString(lying)));
}

void TestRowStore::sortsOnSeveralCores_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("threads");
    // Before every word: texts whose sort keys differ only past the part each row keeps
    // (so that the text decides), or part of the way in.
    QTest::addColumn<QString>("prefix");
    QTest::newRow("one core") << 30000 << 1 << QString();
    QTest::newRow("two") << 30000 << 2 << QString();
    QTest::newRow("three: an odd run waits a round") << 30000 << 3 << QString();
    QTest::newRow("five") << 30011 << 5 << QString();
    QTest::newRow("long shared start") << 30000 << 4 << QStringLiteral("çekoslovakyalılaştıramadık ");
    QTest::newRow("shared start ending in the key") << 30000 << 4 << QStringLiteral("ılıkça");
    QTest::newRow("eight") << 40000 << 8 << QString();
    QTest::newRow("fewer rows than cores want") << 5000 << 8 << QString();
    QTest::newRow("each field merged by two threads") << 140000 << 4 << QString();
}

namespace {

// Random words over a small alphabet (so that ties, case pairs and shared prefixes are
// common) in field turkce, some NULL, with Deyim NULL throughout; and their order by a
// plain stable sort with the collator.
struct RandomWords {
    std::vector<TableRow> rows;
    std::vector<int> expected;
};

RandomWords randomWords(int count, const QString &prefix = QString())
{
    QRandomGenerator random(7309);
    const QStringList letters = {"a", "B", "c", "ç", "ğ", "ı", "I", "i", "İ", "o", "Ö", "ş", "u"};
    RandomWords words;
    for (int r = 0; r < count; ++r) {
        QString word;
        for (int n = random.bounded(0, 5); n > 0; --n)
            word += letters[random.bounded(letters.size())];
        TableRow row;
        row.fields[1] = random.bounded(40) == 0 ? QString() : prefix + word;
        words.rows.push_back(row);
    }
    const QCollator collator = turkishCollator();
    words.expected.resize(std::size_t(count));
    std::iota(words.expected.begin(), words.expected.end(), 0);
    std::stable_sort(words.expected.begin(), words.expected.end(), [&](int a, int b) {
        const QString &x = words.rows[a].fields[1], &y = words.rows[b].fields[1];
        if (x.isNull() != y.isNull())
            return x.isNull();
        return collator.compare(x, y) < 0;
    });
    return words;
}

std::vector<int> fileOrder(int count)
{
    std::vector<int> order(std::size_t(count), 0);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

}  // namespace

void TestRowStore::sortsOnSeveralCores()
{
    QFETCH(int, rows);
    QFETCH(int, threads);
    QFETCH(QString, prefix);
    const RandomWords words = randomWords(rows, prefix);
    RowStore store;
    for (const TableRow &row : words.rows)
        store.append(row);
    const FieldIndexes indexes = sortedIndexes(store, std::size_t(threads));
    QCOMPARE(indexes[1], words.expected);
    QCOMPARE(indexes[0], fileOrder(rows));  // all NULL: ties keep the file's order
}

void TestRowStore::sortsWhileRowsArrive()
{
    // Pieces are sorted in threads while later rows are appended, as when reading a file.
    const int count = 50000;
    const RandomWords words = randomWords(count);
    RowStore store;
    IndexSorter sorter(store, count, 4);
    for (int r = 0; r < count; ++r) {
        store.append(words.rows[std::size_t(r)]);
        if (r % 1000 == 999)
            sorter.rowsAdded();
    }
    const FieldIndexes indexes = sorter.finish();
    QCOMPARE(indexes[1], words.expected);
    QCOMPARE(indexes[0], fileOrder(count));
}

QTEST_GUILESS_MAIN(TestRowStore)
#include "tst_rowstore.moc"
