// The checks of a row and of a whole file.
#include "rowcheck.h"

#include "tablefields.h"
#include "toolerror.h"
#include "tsvfile.h"

#include <algorithm>
#include <fstream>

namespace dictionarytool {

namespace {

QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

template <std::size_t N>
bool isOneOf(const QString &value, const std::array<std::string_view, N> &allowed)
{
    return std::any_of(allowed.begin(), allowed.end(), [&](std::string_view item) { return value == fromView(item); });
}

template <std::size_t N>
QString listed(const std::array<std::string_view, N> &items)
{
    QStringList texts;
    for (const std::string_view item : items)
        texts << fromView(item);
    return texts.join(QStringLiteral(", "));
}

QString field(const jetwriter::DictionaryRow &row, dictionary::Field which)
{
    return fieldText(row.fields[std::size_t(which)]);
}

}  // namespace

QStringList rowProblems(const jetwriter::DictionaryRow &row)
{
    using dictionary::Field;
    QStringList problems;
    if (field(row, Field::Deyim).trimmed().isEmpty())
        problems << QStringLiteral("İngilizce sözcük (Deyim) boş");
    const QString wordClass = field(row, Field::Tur);
    const bool adverb = wordClass == fromView(dictionary::kAdverbClass);
    if (wordClass.isEmpty())
        problems
            << QStringLiteral("sözcük türü (tur) boş; şunlardan biri olmalı: %1").arg(listed(dictionary::kWordClasses));
    else if (!isOneOf(wordClass, dictionary::kWordClasses))
        problems << QStringLiteral("bilinmeyen sözcük türü \"%1\" (tur); şunlardan biri olmalı: %2")
                        .arg(wordClass, listed(dictionary::kWordClasses));
    const QString kind = field(row, Field::Genis);
    if (adverb && !isOneOf(kind, dictionary::kAdverbKinds))
        problems << (kind.isEmpty() ? QStringLiteral("zarfın türü (genis) boş; h (hal), y (yer) ya da z (zaman) olmalı")
                                    : QStringLiteral("bilinmeyen zarf türü \"%1\" (genis); h (hal), y (yer) ya da z "
                                                     "(zaman) olmalı")
                                          .arg(kind));
    else if (!adverb && !kind.isEmpty())
        problems << QStringLiteral("zarf türü (genis) \"%1\" yalnızca zarf satırlarında olur; bu satırda boş olmalı")
                        .arg(kind);
    if (field(row, Field::Turkce).trimmed().isEmpty())
        problems << QStringLiteral("Türkçe anlam (turkce) boş");
    return problems;
}

std::vector<Finding> checkTsvFile(const QString &path, std::size_t *rowsRead)
{
    std::ifstream input = openTsvFile(path);
    std::vector<Finding> findings;
    std::size_t rows = 0;
    try {
        jetwriter::TsvReader reader(input);
        jetwriter::DictionaryRow row;
        while (true) {
            try {
                if (!reader.next(row))
                    break;
            } catch (const jetwriter::TsvError &error) {
                if (error.problem() == jetwriter::TsvProblem::ReadFailed)
                    throw;
                // The reader has passed that line: report it and go on with the next.
                findings.push_back({error.line(), tsvProblemText(error)});
                ++rows;
                continue;
            }
            ++rows;
            for (const QString &problem : rowProblems(row))
                findings.push_back({reader.lineNumber(), problem});
        }
    } catch (const jetwriter::TsvError &error) {
        findings.push_back({error.line(), tsvProblemText(error)});
    }
    if (rowsRead)
        *rowsRead = rows;
    return findings;
}

}  // namespace dictionarytool
