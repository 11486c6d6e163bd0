// The header signature, the connection text and the name match.
#include "dictionaryfile.h"

#include "dataerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    QFile file(path);
    if (QFileInfo(path).isDir())
        throw DataError(QStringLiteral("\"%1\" bir klasör; sözlük dosyası olarak okunamaz.").arg(path));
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

}  // namespace dictionary
