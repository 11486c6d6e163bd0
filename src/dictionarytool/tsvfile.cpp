// Whole TSV files in and out, and the reader's faults in Turkish.
#include "tsvfile.h"

#include "toolerror.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace dictionarytool {

namespace {

QString columnLabel(std::size_t column)
{
    return QStringLiteral("%1. sütun (%2)")
        .arg(column + 1)
        .arg(QString::fromUtf8(jetwriter::kColumnNames[column].data(),
                               qsizetype(jetwriter::kColumnNames[column].size())));
}

QString headerText()
{
    QStringList names;
    for (const std::string_view name : jetwriter::kColumnNames)
        names << QString::fromLatin1(name.data(), qsizetype(name.size()));
    return names.join(QStringLiteral(", "));
}

}  // namespace

QString placeMessage(const QString &file, std::size_t line, const QString &reason)
{
    return QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(reason);
}

QString tsvProblemText(const jetwriter::TsvError &error)
{
    using jetwriter::TsvProblem;
    const QString column =
        error.column() == jetwriter::TsvError::kNoColumn ? QString() : columnLabel(error.column()) + ": ";
    switch (error.problem()) {
    case TsvProblem::EmptyInput:
        return QStringLiteral("dosya boş; ilk satır sekmeyle ayrılmış sütun adları olmalı: %1").arg(headerText());
    case TsvProblem::WrongHeader:
        return QStringLiteral("başlık satırı yanlış; sekmeyle ayrılmış şu dört sütun adı olmalı: %1").arg(headerText());
    case TsvProblem::ReadFailed: return QStringLiteral("dosya okunamadı");
    case TsvProblem::WrongFieldCount:
        return QStringLiteral("satırda %1 alan var, %2 olmalı (alanlar sekmeyle ayrılır; değerin içindeki sekme \\t "
                              "diye yazılır)")
            .arg(error.detail())
            .arg(jetwriter::kColumnCount);
    case TsvProblem::BackslashAtEnd:
        return column +
            QStringLiteral("değer ters eğik çizgiyle bitiyor; ters eğik çizginin kendisi \\\\ diye yazılır");
    case TsvProblem::NullInsideValue:
        return column +
            QStringLiteral("\\N yalnızca alanın tamamı olduğunda boş değer (NULL) demektir; metin olarak "
                           "\\\\N yazılır");
    case TsvProblem::UnknownEscape: {
        // The byte after the backslash; a letter outside ASCII is only named as such.
        const QString escape = error.detail() < 0x80
            ? QStringLiteral("bilinmeyen kaçış dizisi \\%1").arg(QChar(char16_t(error.detail())))
            : QStringLiteral("ters eğik çizgiden sonra ASCII dışı bir harf");
        return column + escape + QStringLiteral(" (bilinen kaçış dizileri: \\t \\n \\r \\\\ ve NULL için \\N)");
    }
    case TsvProblem::InvalidUtf8:
        return column +
            QStringLiteral("değerin %1. baytı geçerli UTF-8 değil; dosyayı UTF-8 olarak kaydedin").arg(error.detail());
    case TsvProblem::OutsideBmp:
        return column +
            QStringLiteral("değerin %1. karakteri Access dosyasına yazılamayan bir karakter (Temel Çok Dilli Düzlem "
                           "dışında)")
                .arg(error.detail());
    case TsvProblem::NulCharacter:
        return column + QStringLiteral("değerde NUL karakteri var; Access metni bunu tutamaz");
    case TsvProblem::TooLong:
        return column +
            QStringLiteral("değer %1 karakter uzunluğunda; bir alana en çok %2 karakter sığar")
                .arg(error.detail())
                .arg(jetwriter::kMaxTextUnits);
    case TsvProblem::NotStorable:
        return QStringLiteral("satır Access dosyasına yazılamıyor (%1)").arg(QString::fromStdString(error.reason()));
    }
    return QString::fromStdString(error.reason());
}

std::ifstream openTsvFile(const QString &path)
{
    if (QFileInfo(path).isDir())
        throw ToolError(QStringLiteral("%1: bir klasör, TSV dosyası değil").arg(path));
    std::ifstream input(QFile::encodeName(path).toStdString(), std::ios::binary);
    if (!input)
        throw ToolError(
            QStringLiteral("%1: dosya açılamadı (%2)").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    return input;
}

Rows readTsvFile(const QString &path)
{
    std::ifstream input = openTsvFile(path);
    Rows rows;
    try {
        jetwriter::TsvReader reader(input);
        jetwriter::DictionaryRow row;
        while (reader.next(row))
            rows.push_back(row);
    } catch (const jetwriter::TsvError &error) {
        throw ToolError(placeMessage(path, error.line(), tsvProblemText(error)));
    }
    return rows;
}

void writeTsvFile(const QString &path, const Rows &rows)
{
    std::ostringstream text;
    for (std::size_t i = 0; i < jetwriter::kColumnCount; ++i)
        text << (i > 0 ? "\t" : "") << jetwriter::kColumnNames[i];
    text << '\n';
    for (const jetwriter::DictionaryRow &row : rows) {
        for (std::size_t i = 0; i < jetwriter::kColumnCount; ++i)
            text << (i > 0 ? "\t" : "") << jetwriter::escapeTsvField(row.fields[i]);
        text << '\n';
    }
    const std::string bytes = std::move(text).str();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) ||
        !file.commit())
        throw ToolError(QStringLiteral("%1: yazılamadı (%2)").arg(path, file.errorString()));
}

QString fieldText(const jetwriter::Field &field) { return field ? QString::fromStdU16String(*field) : QString(); }

jetwriter::Field fieldOf(const QString &text)
{
    if (text.isNull())
        return std::nullopt;
    return text.toStdU16String();
}

}  // namespace dictionarytool
