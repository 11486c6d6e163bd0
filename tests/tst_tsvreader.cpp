// The writer's TSV reader: escapes, NULL, and a clear message for each kind of bad input.
#include "tsvreader.h"
#include "utf8.h"

#include <QtTest>
#include <sstream>

using jetwriter::DictionaryRow;
using jetwriter::Field;

Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(jetwriter::TsvProblem)

namespace {

const std::string kHeader = "Deyim\tturkce\ttur\tgenis\n";

Field text(const char *utf8) { return jetwriter::decodeUtf8(utf8).text; }

std::vector<DictionaryRow> readAll(const std::string &input)
{
    std::istringstream stream(input);
    jetwriter::TsvReader reader(stream);
    std::vector<DictionaryRow> rows;
    DictionaryRow row;
    while (reader.next(row))
        rows.push_back(row);
    return rows;
}

}  // namespace

class TestTsvReader : public QObject {
    Q_OBJECT

private slots:
    void readsFields_data();
    void readsFields();
    void escapedFieldsReadBack();
    void rejectsBadInput_data();
    void rejectsBadInput();
};

void TestTsvReader::readsFields_data()
{
    QTest::addColumn<std::string>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("isNull");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << std::string("book\tkitap\tisim\t") << 1 << false << QStringLiteral("kitap");
    QTest::newRow("empty last field") << std::string("book\tkitap\tisim\t") << 3 << false << QString();
    QTest::newRow("NULL") << std::string("book\t\\N\tisim\t") << 1 << true << QString();
    QTest::newRow("escaped backslash-N is text")
        << std::string("\\\\N\tx\tisim\t") << 0 << false << QStringLiteral("\\N");
    QTest::newRow("tab, newline, CR, backslash")
        << std::string("a\\tb\\nc\\rd\\\\e\tx\ty\tz") << 0 << false << QStringLiteral("a\tb\nc\rd\\e");
    QTest::newRow("Turkish letters") << std::string("x\tçÇğĞıIİiöÖşŞüÜ\tisim\t") << 1 << false
                                     << QStringLiteral("çÇğĞıIİiöÖşŞüÜ");
    QTest::newRow("blanks kept") << std::string("  padded  \tx\ty\t") << 0 << false << QStringLiteral("  padded  ");
    QTest::newRow("CRLF line end dropped")
        << std::string("book\tkitap\tisim\th\r") << 3 << false << QStringLiteral("h");
    QTest::newRow("apostrophes") << std::string("don't\t''\tisim\t") << 1 << false << QStringLiteral("''");
}

void TestTsvReader::readsFields()
{
    QFETCH(std::string, line);
    QFETCH(int, column);
    QFETCH(bool, isNull);
    QFETCH(QString, expected);

    const auto rows = readAll(kHeader + line + "\n");
    QCOMPARE(rows.size(), std::size_t(1));
    const Field &field = rows[0].fields[std::size_t(column)];
    QCOMPARE(!field.has_value(), isNull);
    if (field)
        QCOMPARE(QString::fromStdU16String(*field), expected);
}

void TestTsvReader::escapedFieldsReadBack()
{
    const std::vector<Field> values = {std::nullopt, text(""), text("a\tb\nc\rd\\e"), text("\\N"), text("ğ\\t")};
    std::string input = "\xEF\xBB\xBF" + kHeader;  // a byte-order mark is dropped
    for (const Field &value : values)
        input += jetwriter::escapeTsvField(value) + "\tx\ty\tz\n";
    input.pop_back();  // the last line needs no line end
    const auto rows = readAll(input);
    QCOMPARE(rows.size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        QVERIFY2(rows[i].fields[0] == values[i], qPrintable(QStringLiteral("value %1").arg(i)));
}

void TestTsvReader::rejectsBadInput_data()
{
    QTest::addColumn<std::string>("input");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<jetwriter::TsvProblem>("problem");

    const std::string ok = "book\tkitap\tisim\t\n";
    QTest::newRow("empty input") << std::string() << 1 << QStringLiteral("empty") << jetwriter::TsvProblem::EmptyInput;
    QTest::newRow("wrong header") << std::string("Deyim\tturkce\ttur\n") << 1 << QStringLiteral("wrong header")
                                  << jetwriter::TsvProblem::WrongHeader;
    QTest::newRow("header in other case") << std::string("deyim\tturkce\ttur\tgenis\n") << 1
                                          << QStringLiteral("wrong header") << jetwriter::TsvProblem::WrongHeader;
    QTest::newRow("too few fields") << kHeader + ok + "book\tkitap\tisim\n"
                                    << 3 << QStringLiteral("3 instead of 4") << jetwriter::TsvProblem::WrongFieldCount;
    QTest::newRow("too many fields") << kHeader + "a\tb\tc\td\te\n"
                                     << 2 << QStringLiteral("5 instead of 4") << jetwriter::TsvProblem::WrongFieldCount;
    QTest::newRow("blank line") << kHeader + ok + "\n" + ok << 3 << QStringLiteral("1 instead of 4")
                                << jetwriter::TsvProblem::WrongFieldCount;
    QTest::newRow("256 characters") << kHeader + std::string(256, 'a') + "\tx\ty\tz\n"
                                    << 2 << QStringLiteral("256 characters long; at most 255")
                                    << jetwriter::TsvProblem::TooLong;
    std::string longTurkish;
    for (int i = 0; i < 256; ++i)
        longTurkish += "ş";
    QTest::newRow("256 Turkish letters") << kHeader + "x\t" + longTurkish + "\ty\tz\n"
                                         << 2 << QStringLiteral("column 2 (turkce): the value is 256 characters")
                                         << jetwriter::TsvProblem::TooLong;
    QTest::newRow("invalid UTF-8") << kHeader + ok + "caf\xE9\tx\ty\tz\n"
                                   << 3 << QStringLiteral("invalid UTF-8") << jetwriter::TsvProblem::InvalidUtf8;
    QTest::newRow("overlong UTF-8") << kHeader + "\xC0\xAF\tx\ty\tz\n"
                                    << 2 << QStringLiteral("invalid UTF-8") << jetwriter::TsvProblem::InvalidUtf8;
    QTest::newRow("encoded surrogate") << kHeader + "\xED\xA0\x80\tx\ty\tz\n"
                                       << 2 << QStringLiteral("invalid UTF-8") << jetwriter::TsvProblem::InvalidUtf8;
    QTest::newRow("outside the BMP") << kHeader + "x\ty\tz\t\xF0\x9F\x98\x80\n"
                                     << 2
                                     << QStringLiteral(
                                            "column 4 (genis): character 1 lies outside the Basic Multilingual Plane")
                                     << jetwriter::TsvProblem::OutsideBmp;
    QTest::newRow("NUL") << kHeader + std::string("a\0b\tx\ty\tz\n", 10) << 2 << QStringLiteral("NUL")
                         << jetwriter::TsvProblem::NulCharacter;
    QTest::newRow("unknown escape") << kHeader + "a\\xb\tx\ty\tz\n"
                                    << 2 << QStringLiteral("unknown escape \\x")
                                    << jetwriter::TsvProblem::UnknownEscape;
    QTest::newRow("trailing backslash") << kHeader + "a\\\tx\ty\tz\n"
                                        << 2 << QStringLiteral("a backslash ends the value")
                                        << jetwriter::TsvProblem::BackslashAtEnd;
    QTest::newRow("\\N inside a value") << kHeader + "a\\N\tx\ty\tz\n"
                                        << 2 << QStringLiteral("\\N means NULL only")
                                        << jetwriter::TsvProblem::NullInsideValue;
}

void TestTsvReader::rejectsBadInput()
{
    QFETCH(std::string, input);
    QFETCH(int, line);
    QFETCH(QString, reason);
    QFETCH(jetwriter::TsvProblem, problem);

    try {
        readAll(input);
        QFAIL("bad input was accepted");
    } catch (const jetwriter::TsvError &error) {
        QCOMPARE(int(error.line()), line);
        QVERIFY2(QString::fromStdString(error.reason()).contains(reason), error.what());
        QCOMPARE(error.problem(), problem);
    }
}

QTEST_GUILESS_MAIN(TestTsvReader)
#include "tst_tsvreader.moc"
