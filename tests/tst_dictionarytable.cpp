// DictionaryTable: the filter grammar, filtering and sorting with Turkish collation, the
// current row, NULL, and the closed table. Index answers are checked against a plain scan.
#include "dataerror.h"
#include "dictionarytable.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>
#include <functional>

using namespace dictionary;

Q_DECLARE_METATYPE(std::vector<Condition>)

namespace {

TableRow row(const char *deyim, const char *turkce, const char *tur, const char *genis = "")
{
    TableRow r;
    const char *values[] = {deyim, turkce, tur, genis};
    for (int i = 0; i < kFieldCount; ++i)
        if (values[i])
            r.fields[i] = QString::fromUtf8(values[i]);
    return r;
}

// A small dictionary in file order, with NULLs and empty texts.
std::vector<TableRow> sampleRows()
{
    return {
        row("read", "okumak", "fiil"),      row("book", "kitap", "isim"),       row("quickly", "çabuk", "zarf", "h"),
        row("here", "burada", "zarf", "y"), row("today", "bugün", "zarf", "z"), row("o'clock", "saat", "zarf", "z"),
        row("I", "ben", "zamir"),           row("Ahmet", "Ahmet", "zamir"),     row("empty", "", "isim"),
        row("noclass", "sınıfsız", ""),     row(nullptr, "boş", "isim"),        row("nullmeaning", nullptr, "isim"),
        row("ılık", "ılık", "sıfat"),       row("İnek", "inek", "isim"),        row("çay", "çay", "isim"),
        row("write", "yazmak", "FİİL"),     row("go", "gitmek", "fiil"),        row("apple", "elma", "isim"),
    };
}

QStringList visibleWords(const DictionaryTable &table, int field = 0)
{
    QStringList words;
    for (int i = 0; i < table.visibleCount(); ++i) {
        const QString value = table.visibleField(i, Field(field));
        words << (value.isNull() ? QStringLiteral("<NULL>") : value);
    }
    return words;
}

// Random rows over a small alphabet (so that ties, case pairs and prefixes are common):
// `count` rows, one word field in `nullOneIn` left NULL, classes drawn from `classes`, and
// genis given by `kindOf(row number)`.
QString randomWord(QRandomGenerator &random, const QStringList &letters)
{
    QString w;
    for (int n = random.bounded(0, 4); n > 0; --n)
        w += letters[random.bounded(letters.size())];
    return w;
}

std::vector<TableRow> randomRows(QRandomGenerator &random, const QStringList &letters, const QStringList &classes,
                                 int count, int nullOneIn, const std::function<QString(int)> &kindOf)
{
    auto word = [&] { return randomWord(random, letters); };
    std::vector<TableRow> rows;
    for (int i = 0; i < count; ++i) {
        TableRow r;
        r.fields[0] = random.bounded(nullOneIn) == 0 ? QString() : word();
        r.fields[1] = random.bounded(nullOneIn) == 0 ? QString() : word();
        r.fields[2] = classes[random.bounded(classes.size())];
        r.fields[3] = kindOf(i);
        rows.push_back(r);
    }
    return rows;
}

}  // namespace

class TestDictionaryTable : public QObject {
    Q_OBJECT

private slots:
    void parsesFilters_data();
    void parsesFilters();
    void rejectsMalformedFilters_data();
    void rejectsMalformedFilters();
    void filtersAndSorts_data();
    void filtersAndSorts();
    void turkishOrder();
    void indexesAgreeWithScan();
    void classesBeyondValueIds();
    void currentRow();
    void sortChangeKeepsCurrentRow_data();
    void sortChangeKeepsCurrentRow();
    void sortAndFilterAtOnce_data();
    void sortAndFilterAtOnce();
    void nothingVisibleGivesNull();
    void closedTable();
    void reopenReplacesTheRows();
};

void TestDictionaryTable::parsesFilters_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<std::vector<Condition>>("expected");
    using C = Comparison;
    QTest::newRow("empty") << "" << std::vector<Condition>{};
    QTest::newRow("class and meaning") << "tur > '' and turkce > ''"
                                       << std::vector<Condition>{{Field::Tur, C::Greater, ""},
                                                                 {Field::Turkce, C::Greater, ""}};
    QTest::newRow("one class") << "tur = 'fiil' and turkce > ''"
                               << std::vector<Condition>{{Field::Tur, C::Equal, "fiil"},
                                                         {Field::Turkce, C::Greater, ""}};
    QTest::newRow("adverb kind") << "tur = 'zarf' and genis = 'h' and turkce > ''"
                                 << std::vector<Condition>{{Field::Tur, C::Equal, "zarf"},
                                                           {Field::Genis, C::Equal, "h"},
                                                           {Field::Turkce, C::Greater, ""}};
    QTest::newRow("search") << "turkce >= 'çay'" << std::vector<Condition>{{Field::Turkce, C::GreaterOrEqual, "çay"}};
    QTest::newRow("list, parentheses, no blanks")
        << "(tur = 'zarf') and (genis= 'z') and (Deyim>= 'o''clock')"
        << std::vector<Condition>{{Field::Tur, C::Equal, "zarf"},
                                  {Field::Genis, C::Equal, "z"},
                                  {Field::Deyim, C::GreaterOrEqual, "o'clock"}};
    QTest::newRow("one word") << "Deyim = 'don''t'" << std::vector<Condition>{{Field::Deyim, C::Equal, "don't"}};
    QTest::newRow("only apostrophes") << "Deyim >= ''''''"
                                      << std::vector<Condition>{{Field::Deyim, C::GreaterOrEqual, "''"}};
    QTest::newRow("field and keyword case")
        << "DEYIM >= 'a' AND Tur = 'isim'"
        << std::vector<Condition>{{Field::Deyim, C::GreaterOrEqual, "a"}, {Field::Tur, C::Equal, "isim"}};
    QTest::newRow("and inside a literal")
        << "Deyim >= ' and tur = '" << std::vector<Condition>{{Field::Deyim, C::GreaterOrEqual, " and tur = "}};
}

void TestDictionaryTable::parsesFilters()
{
    QFETCH(QString, expression);
    QFETCH(std::vector<Condition>, expected);
    QCOMPARE(parseFilter(expression), expected);
    // A literal quoted by the rule parses back to itself.
    for (const Condition &c : expected)
        QCOMPARE(parseFilter(QStringLiteral("Deyim = ") + quoteLiteral(c.literal)).front().literal, c.literal);
}

void TestDictionaryTable::rejectsMalformedFilters_data()
{
    QTest::addColumn<QString>("expression");
    QTest::newRow("unclosed literal") << "Deyim >= 'abc";
    QTest::newRow("literal not quoted") << "Deyim >= abc";
    QTest::newRow("unknown field") << "English >= 'a'";
    QTest::newRow("no operator") << "Deyim 'a'";
    QTest::newRow("less than") << "Deyim < 'a'";
    QTest::newRow("or") << "Deyim = 'a' or tur = 'isim'";
    QTest::newRow("trailing and") << "Deyim = 'a' and";
    QTest::newRow("unbalanced parenthesis") << "(Deyim = 'a'";
    QTest::newRow("stray text") << "Deyim = 'a' x";
    QTest::newRow("apostrophe breaking out") << "Deyim >= 'o'clock'";
    QTest::newRow("blanks only and a comparison missing") << "   and tur = 'isim'";
}

void TestDictionaryTable::rejectsMalformedFilters()
{
    QFETCH(QString, expression);
    QVERIFY_THROWS_EXCEPTION(FilterSyntaxError, parseFilter(expression));
    // The table keeps its previous filter and shows what it showed.
    DictionaryTable table;
    table.open(sampleRows());
    table.setFilter(QStringLiteral("tur = 'isim'"));
    table.setFiltered(true);
    const QStringList before = visibleWords(table);
    QVERIFY_THROWS_EXCEPTION(FilterSyntaxError, table.setFilter(expression));
    QCOMPARE(table.filter(), QStringLiteral("tur = 'isim'"));
    QCOMPARE(visibleWords(table), before);
}

void TestDictionaryTable::filtersAndSorts_data()
{
    QTest::addColumn<QString>("sortField");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("deyim");

    QTest::newRow("class and meaning, English order")
        << "Deyim"
        << "tur > '' and turkce > ''"
        << QStringList{"<NULL>", "Ahmet", "apple",   "book",    "çay",  "go",    "here", "I",
                       "ılık",   "İnek",  "o'clock", "quickly", "read", "today", "write"};
    QTest::newRow("verbs in Turkish order, any case of the class")
        << "turkce"
        << "tur = 'fiil' and turkce > ''" << QStringList{"go", "read", "write"};
    QTest::newRow("time adverbs") << "turkce"
                                  << "tur = 'zarf' and genis = 'z' and turkce > ''" << QStringList{"today", "o'clock"};
    QTest::newRow("search with an apostrophe")
        << "Deyim"
        << "Deyim >= 'o''clock'" << QStringList{"o'clock", "quickly", "read", "today", "write"};
    QTest::newRow("list click") << "Deyim"
                                << "(tur = 'zarf') and (genis= 'h') and (Deyim>= 'q')" << QStringList{"quickly"};
    QTest::newRow("list word the class lacks") << "Deyim"
                                               << "(tur = 'zamir') and (Deyim>= 'J')" << QStringList{};
    QTest::newRow("empty list item: the whole kind")
        << "Deyim"
        << "(tur = 'zarf') and (genis= 'z') and (Deyim>= '')" << QStringList{"o'clock", "today"};
    QTest::newRow("one word, sorted by another field") << "turkce"
                                                       << "Deyim = 'READ'" << QStringList{"read"};
    QTest::newRow("search in Turkish order from ç")
        << "turkce"
        << "turkce >= 'ç'"
        << QStringList{"quickly", "çay", "apple", "go", "ılık", "İnek", "book", "read", "o'clock", "noclass", "write"};
    QTest::newRow("cleared search shows all but NULL")
        << "Deyim"
        << "Deyim >= ''"
        << QStringList{"Ahmet", "apple",   "book",        "çay",     "empty",   "go",   "here",  "I",    "ılık",
                       "İnek",  "noclass", "nullmeaning", "o'clock", "quickly", "read", "today", "write"};
}

void TestDictionaryTable::filtersAndSorts()
{
    QFETCH(QString, sortField);
    QFETCH(QString, filter);
    QFETCH(QStringList, deyim);
    DictionaryTable table;
    table.open(sampleRows());
    table.setIndexFieldNames(sortField);
    table.setFilter(filter);
    table.setFiltered(true);
    QCOMPARE(visibleWords(table), deyim);
    QCOMPARE(table.recordCount(), deyim.size());
    QCOMPARE(table.currentPosition(), deyim.isEmpty() ? -1 : 0);
}

void TestDictionaryTable::turkishOrder()
{
    const QStringList turkish = {"ağaç", "Bal",  "cam", "Çay", "çiçek", "dağ", "gemi",  "Ğ",  "hal",  "ılık", "Irmak",
                                 "ilaç", "İnek", "kuş", "ok",  "Ördek", "su",  "Şeker", "un", "Üzüm", "zil"};
    std::vector<TableRow> rows;
    for (qsizetype i = turkish.size() - 1; i >= 0; --i)  // reversed, so that sorting must do the work
        rows.push_back(row("x", turkish[i].toUtf8().constData(), "isim"));
    DictionaryTable table;
    table.open(rows);
    table.setIndexFieldNames(QStringLiteral("turkce"));
    QCOMPARE(visibleWords(table, 1), turkish);
    // ı and I, i and İ pair up; other letters ignore case too.
    table.setFilter(QStringLiteral("turkce = 'IRMAK'"));
    table.setFiltered(true);
    QCOMPARE(visibleWords(table, 1), QStringList{"Irmak"});
    table.setFilter(QStringLiteral("turkce = 'INEK'"));  // dotless I: not İnek
    QCOMPARE(table.recordCount(), 0);
    table.setFilter(QStringLiteral("turkce = 'inek'"));
    QCOMPARE(visibleWords(table, 1), QStringList{"İnek"});
    table.setFilter(QStringLiteral("turkce >= 'ö'"));
    QCOMPARE(visibleWords(table, 1), turkish.mid(turkish.indexOf("Ördek")));
}

void TestDictionaryTable::indexesAgreeWithScan()
{
    // Random rows over a small alphabet (so that ties, case pairs and prefixes are common),
    // random filters of every shape: what the indexes answer must equal a plain scan.
    QRandomGenerator random(20261220);
    const QStringList letters = {"a", "B", "c", "ç", "ğ", "ı", "I", "i", "İ", "o", "Ö", "ş", "u", "''"};
    const QStringList classes = {"fiil", "isim", "zarf", "FİİL", "", QString()};
    const std::vector<TableRow> rows = randomRows(random, letters, classes, 3000, 50, [&](int) {
        return QStringList{"h", "y", "z", ""}[random.bounded(4)];
    });
    const QCollator collator = turkishCollator();
    auto passes = [&](const TableRow &r, const Condition &c) {
        const QString &value = r.fields[int(c.field)];
        if (value.isNull())
            return false;
        const int order = collator.compare(value, c.literal);
        return c.comparison == Comparison::Equal  ? order == 0
            : c.comparison == Comparison::Greater ? order > 0
                                                  : order >= 0;
    };

    DictionaryTable table;
    table.open(rows);
    const QStringList sortFields = {"Deyim", "turkce"};
    const QStringList operators = {"=", ">", ">="};
    for (int trial = 0; trial < 400; ++trial) {
        // The first trials run before any sort field is set, in the file's order.
        const QString sortField = trial < 60 ? QString() : sortFields[random.bounded(2)];
        QStringList parts;
        for (int n = random.bounded(1, 4); n > 0; --n) {
            const QString field = QStringList{"Deyim", "turkce", "tur", "genis"}[random.bounded(4)];
            const QString op = operators[random.bounded(3)];
            const QString literal = random.bounded(3) == 0 ? QString() : randomWord(random, letters);
            parts << QStringLiteral("(%1 %2 %3)").arg(field, op, quoteLiteral(literal));
        }
        const QString filter = parts.join(QStringLiteral(" and "));
        if (!sortField.isEmpty())
            table.setIndexFieldNames(sortField);
        table.setFilter(filter);
        table.setFiltered(true);

        const std::vector<Condition> conditions = parseFilter(filter);
        const int sortIndex = sortField.isEmpty() ? -1 : sortField == QLatin1String("Deyim") ? 0 : 1;
        std::vector<int> expected;
        for (int i = 0; i < int(rows.size()); ++i)
            if (std::all_of(conditions.begin(), conditions.end(),
                            [&](const Condition &c) { return passes(rows[i], c); }))
                expected.push_back(i);
        std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
            if (sortIndex < 0)
                return false;
            const QString &x = rows[a].fields[sortIndex], &y = rows[b].fields[sortIndex];
            if (x.isNull() != y.isNull())
                return x.isNull();
            return collator.compare(x, y) < 0;
        });
        QStringList expectedWords, actualWords;
        for (const int i : expected)
            expectedWords << rows[i].fields[0] + u'|' + rows[i].fields[1] + u'|' + rows[i].fields[2];
        for (int p = 0; p < table.visibleCount(); ++p)
            actualWords << table.visibleField(p, Field::Deyim) + u'|' + table.visibleField(p, Field::Turkce) + u'|' +
                    table.visibleField(p, Field::Tur);
        QVERIFY2(actualWords == expectedWords,
                 qPrintable((sortField.isEmpty() ? "file order" : sortField) + ": " + filter));
    }
}

void TestDictionaryTable::classesBeyondValueIds()
{
    // More distinct classes than the table has ids for: class tests compare text instead.
    std::vector<TableRow> rows;
    for (int i = 0; i < 80000; ++i)
        rows.push_back(row(QByteArray::number(i).constData(), i % 3 ? "anlam" : "",
                           i % 7 == 0 ? "fiil" : QByteArray("c" + QByteArray::number(i)).constData()));
    rows.push_back(row("null class", "anlam", nullptr));
    DictionaryTable table;
    table.open(rows);
    table.setIndexFieldNames(QStringLiteral("Deyim"));
    table.setFiltered(true);
    const QCollator collator = turkishCollator();
    for (const QString &filter : {QStringLiteral("tur = 'FİİL' and turkce > ''"), QStringLiteral("tur = 'C123'"),
                                  QStringLiteral("tur >= 'c79990'"), QStringLiteral("tur > '' and Deyim >= '7999'")}) {
        table.setFilter(filter);
        const std::vector<Condition> conditions = parseFilter(filter);
        int expected = 0;
        for (const TableRow &r : rows)
            expected += std::all_of(conditions.begin(), conditions.end(), [&](const Condition &c) {
                const QString &value = r.fields[int(c.field)];
                const int order = value.isNull() ? -1 : collator.compare(value, c.literal);
                return !value.isNull() &&
                    (c.comparison == Comparison::Equal         ? order == 0
                         : c.comparison == Comparison::Greater ? order > 0
                                                               : order >= 0);
            });
        QVERIFY2(expected > 0, qPrintable(filter));
        QCOMPARE(table.recordCount(), expected);
    }
}

void TestDictionaryTable::currentRow()
{
    DictionaryTable table;
    table.open(sampleRows());
    table.setFilter(QStringLiteral("tur > '' and turkce > ''"));
    table.setFiltered(true);
    // The filter comes before the sort field: the first row in file order stays current.
    table.setIndexFieldNames(QStringLiteral("Deyim"));
    QCOMPARE(table.fieldValue(QStringLiteral("Deyim")).toString(), QStringLiteral("read"));
    QCOMPARE(table.currentPosition(), visibleWords(table).indexOf("read"));

    table.setCurrentPosition(2);
    const QString chosen = table.fieldText(QStringLiteral("deyim"));
    QSignalSpy moved(&table, &DictionaryTable::currentChanged);
    table.setFilter(QStringLiteral("tur > '' and turkce > ''"));  // the same filter
    table.setFiltered(true);
    table.setIndexFieldNames(QStringLiteral("Deyim"));  // the same sort field
    QCOMPARE(moved.count(), 0);
    QCOMPARE(table.fieldText(QStringLiteral("Deyim")), chosen);
    table.setIndexFieldNames(QStringLiteral("turkce"));  // another sort keeps the row
    QCOMPARE(table.fieldText(QStringLiteral("Deyim")), chosen);
    table.setFilter(QStringLiteral("tur = 'isim' and turkce > ''"));  // a new filter moves to the first
    QCOMPARE(table.currentPosition(), 0);
    QCOMPARE(table.fieldText(QStringLiteral("turkce")), QStringLiteral("boş"));
}

void TestDictionaryTable::sortChangeKeepsCurrentRow_data()
{
    QTest::addColumn<bool>("everyRowHasAClass");
    QTest::newRow("some rows without a class") << false;
    // Then class groups are whole indexes or one class's stretch, never collected rows.
    QTest::newRow("every row with a class") << true;
}

void TestDictionaryTable::sortChangeKeepsCurrentRow()
{
    // Random rows with many ties; genis marks each row. After every change of the sort
    // field the current row must be the one a plain scan of the visible rows finds, and
    // the visible rows those a plain scan of all rows gives.
    QFETCH(bool, everyRowHasAClass);
    QRandomGenerator random(20261221);
    const QStringList letters = {"a", "B", "ç", "ı", "I", "i", "İ", "Ö", "ş"};
    const QStringList classes = everyRowHasAClass ? QStringList{"fiil", "isim", "zarf", "FİİL"}
                                                  : QStringList{"fiil", "isim", "zarf", "FİİL", "", QString()};
    const std::vector<TableRow> rows =
        randomRows(random, letters, classes, 2000, 30, [](int i) { return QString::number(i); });
    const QStringList filters = {
        "tur = 'fiil' and turkce > ''",  "tur > '' and turkce > ''",   "tur = 'isim'", "turkce > ''", "Deyim >= 'ı'",
        "tur = 'zarf' and Deyim >= 'B'", "turkce >= 'i' and tur > ''", "tur = 'yok'"};
    const QStringList sortFields = {"Deyim", "turkce"};
    const QCollator collator = turkishCollator();
    for (int trial = 0; trial < 120; ++trial) {
        DictionaryTable table;
        table.open(rows);
        const QString filter = filters[random.bounded(filters.size())];
        table.setFilter(filter);
        table.setFiltered(true);
        if (trial % 3)  // else the first sort field comes after the file's order
            table.setIndexFieldNames(sortFields[random.bounded(2)]);
        for (int change = 0; change < 4; ++change) {
            if (table.visibleCount() > 0)
                table.setCurrentPosition(random.bounded(table.visibleCount()));
            const QString kept = table.visibleCount() > 0 ? table.fieldText(QStringLiteral("genis")) : QString();
            const QString sortField = table.indexFieldNames() == sortFields[0] ? sortFields[1] : sortFields[0];
            table.setIndexFieldNames(sortField);

            int expected = table.visibleCount() > 0 ? 0 : -1;
            for (int p = 0; p < table.visibleCount(); ++p)
                if (table.visibleField(p, Field::Genis) == kept)
                    expected = p;
            QCOMPARE(table.currentPosition(), expected);
            if (expected >= 0)
                QCOMPARE(table.fieldText(QStringLiteral("genis")), kept);

            const std::vector<Condition> conditions = parseFilter(filter);
            const int f = sortField == sortFields[0] ? 0 : 1;
            std::vector<int> scanned;
            for (int i = 0; i < int(rows.size()); ++i)
                if (std::all_of(conditions.begin(), conditions.end(), [&](const Condition &c) {
                        const QString &value = rows[std::size_t(i)].fields[int(c.field)];
                        const int order = value.isNull() ? -1 : collator.compare(value, c.literal);
                        return !value.isNull() &&
                            (c.comparison == Comparison::Equal         ? order == 0
                                 : c.comparison == Comparison::Greater ? order > 0
                                                                       : order >= 0);
                    }))
                    scanned.push_back(i);
            std::stable_sort(scanned.begin(), scanned.end(), [&](int a, int b) {
                const QString &x = rows[std::size_t(a)].fields[f], &y = rows[std::size_t(b)].fields[f];
                return x.isNull() != y.isNull() ? x.isNull() : collator.compare(x, y) < 0;
            });
            QStringList expectedMarks, actualMarks;
            for (const int i : scanned)
                expectedMarks << rows[std::size_t(i)].fields[3];
            for (int p = 0; p < table.visibleCount(); ++p)
                actualMarks << table.visibleField(p, Field::Genis);
            QVERIFY2(actualMarks == expectedMarks, qPrintable(sortField + ": " + filter));
        }
    }
}

void TestDictionaryTable::sortAndFilterAtOnce_data()
{
    QTest::addColumn<QString>("sortBefore");  // empty: none yet
    QTest::addColumn<QString>("filterBefore");
    QTest::addColumn<bool>("filteredBefore");
    QTest::addColumn<QString>("sortField");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("refreshes");
    QTest::newRow("order and filter change") << "Deyim"
                                             << "tur > ''" << true << "turkce"
                                             << "tur = 'isim'" << 1;
    QTest::newRow("only the order changes") << "Deyim"
                                            << "tur > ''" << true << "turkce"
                                            << "tur > ''" << 1;
    QTest::newRow("only the filter changes") << "turkce"
                                             << "tur > ''" << true << "turkce"
                                             << "tur = 'zarf'" << 1;
    QTest::newRow("filter switched on") << "turkce"
                                        << "tur > ''" << false << "turkce"
                                        << "tur > ''" << 1;
    QTest::newRow("first order") << ""
                                 << "turkce > ''" << true << "Deyim"
                                 << "turkce > ''" << 1;
    QTest::newRow("nothing changes") << "Deyim"
                                     << "tur > ''" << true << "Deyim"
                                     << "tur > ''" << 0;
}

void TestDictionaryTable::sortAndFilterAtOnce()
{
    // One call does what the three calls do, with the rows made once.
    QFETCH(QString, sortBefore);
    QFETCH(QString, filterBefore);
    QFETCH(bool, filteredBefore);
    QFETCH(QString, sortField);
    QFETCH(QString, filter);
    QFETCH(int, refreshes);
    DictionaryTable once, stepByStep;
    for (DictionaryTable *table : {&once, &stepByStep}) {
        table->open(sampleRows());
        table->setFilter(filterBefore);
        table->setFiltered(filteredBefore);
        if (!sortBefore.isEmpty())
            table->setIndexFieldNames(sortBefore);
        table->setCurrentPosition(2);
    }
    QSignalSpy rowsChanged(&once, &DictionaryTable::rowsChanged);
    once.setIndexFieldNamesAndFilter(sortField, filter);
    stepByStep.setIndexFieldNames(sortField);
    stepByStep.setFilter(filter);
    stepByStep.setFiltered(true);
    QCOMPARE(rowsChanged.count(), refreshes);
    QCOMPARE(visibleWords(once), visibleWords(stepByStep));
    QCOMPARE(once.currentPosition(), stepByStep.currentPosition());
    QCOMPARE(once.indexFieldNames(), stepByStep.indexFieldNames());
    QCOMPARE(once.filter(), stepByStep.filter());
    QVERIFY(once.filtered());
    // A malformed filter changes the order alone and keeps the filter, as setFilter does.
    QVERIFY_THROWS_EXCEPTION(FilterSyntaxError, once.setIndexFieldNamesAndFilter("Deyim", "tur = "));
    QCOMPARE(once.indexFieldNames(), QStringLiteral("Deyim"));
    QCOMPARE(once.filter(), filter);
}

void TestDictionaryTable::nothingVisibleGivesNull()
{
    DictionaryTable table;
    table.open(sampleRows());
    table.setFilter(QStringLiteral("Deyim = 'zzz'"));
    table.setFiltered(true);
    QCOMPARE(table.recordCount(), 0);
    QVERIFY(table.fieldValue(QStringLiteral("Deyim")).isNull());
    QVERIFY_THROWS_EXCEPTION(DataError, table.fieldText(QStringLiteral("tur")));
    // A NULL field is Null too, and the empty text is not.
    table.setFilter(QStringLiteral("Deyim = 'nullmeaning'"));
    QVERIFY(table.fieldValue(QStringLiteral("turkce")).isNull());
    table.setFilter(QStringLiteral("Deyim = 'empty'"));
    QVERIFY(!table.fieldValue(QStringLiteral("turkce")).isNull());
    QCOMPARE(table.fieldText(QStringLiteral("turkce")), QString());
    QVERIFY_THROWS_EXCEPTION(DataError, table.fieldValue(QStringLiteral("English")));
}

void TestDictionaryTable::closedTable()
{
    DictionaryTable table;
    table.setFilter(QStringLiteral("tur = 'fiil'"));
    table.setFiltered(true);
    table.setIndexFieldNames(QStringLiteral("turkce"));
    QCOMPARE(table.visibleCount(), 0);
    QVERIFY_THROWS_EXCEPTION(ClosedTableError, table.recordCount());
    QVERIFY_THROWS_EXCEPTION(ClosedTableError, table.fieldValue(QStringLiteral("Deyim")));
    // What was stored applies once the table opens.
    table.open(sampleRows());
    QCOMPARE(visibleWords(table), (QStringList{"go", "read", "write"}));
}

void TestDictionaryTable::reopenReplacesTheRows()
{
    // The visible rows point into the indexes: opening again must not read the old ones.
    DictionaryTable table;
    table.open(sampleRows());
    table.setIndexFieldNames(QStringLiteral("turkce"));
    table.setFilter(QStringLiteral("turkce > ''"));
    table.setFiltered(true);
    table.setCurrentPosition(3);
    table.open({row("new", "yeni", "sıfat")});
    QCOMPARE(visibleWords(table), QStringList{"new"});
    QCOMPARE(table.fieldText(QStringLiteral("Deyim")), QStringLiteral("new"));
}

QTEST_GUILESS_MAIN(TestDictionaryTable)
#include "tst_dictionarytable.moc"
