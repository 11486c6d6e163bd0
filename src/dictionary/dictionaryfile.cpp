// The header signature, the connection text and the name match.
#include "dictionaryfile.h"

#include "dataerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <filesystem>

namespace dictionary {

bool hasJetSignature(const QByteArray &header)
{
    QByteArray letters;
    for (const char byte : header.left(kHeaderBytes))
        if (static_cast<unsigned char>(byte) > 32)
            letters.append(byte);
    return letters == "StandardJetDB";
}

bool hasJetHeader(const QString &path)
{
    // Only a regular file (after links) is opened: a pipe without a writer would block the
    // opening for ever, a device might never end.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path.toStdString(), error);
    const auto notADictionary = [&](const char *what) {
        return DataError(
            QStringLiteral("\"%1\" %2; sözlük dosyası olarak okunamaz.").arg(path, QString::fromUtf8(what)));
    };
    switch (status.type()) {
    case std::filesystem::file_type::directory: throw notADictionary("bir klasör");
    case std::filesystem::file_type::fifo: throw notADictionary("bir adlandırılmış boru (FIFO)");
    case std::filesystem::file_type::socket: throw notADictionary("bir soket");
    case std::filesystem::file_type::block:
    case std::filesystem::file_type::character: throw notADictionary("bir aygıt dosyası");
    case std::filesystem::file_type::regular:
    case std::filesystem::file_type::not_found:
    case std::filesystem::file_type::none: break;  // opening says what is wrong with it
    default: throw notADictionary("düz bir dosya değil");
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DataError(QStringLiteral("\"%1\" dosyası açılamadı: %2").arg(path, file.errorString()));
    const QByteArray header = file.read(kHeaderBytes);
    if (file.error() != QFileDevice::NoError)
        throw DataError(QStringLiteral("\"%1\" dosyası okunamadı: %2").arg(path, file.errorString()));
    return hasJetSignature(header);
}

QString connectionString(const QString &path)
{
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + path + QStringLiteral(";") +
        QStringLiteral("Persist Security Info=False;") + QStringLiteral("Jet OLEDB:Database Password=");
}

QString findIgnoringCase(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    if (QFileInfo::exists(dir.filePath(name)))
        return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return {};
}

QString userDataFolder()
{
    const QString generic = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return generic.isEmpty() ? QString() : QDir(generic).filePath(QStringLiteral("cumlekur"));
}

}  // namespace dictionary
