// The header signature, the connection text and the name match.
#include "jetheader.h"

#include <QDir>
#include <QFileInfo>

namespace zaman {

bool hasJetSignature(const QByteArray &header)
{
    QByteArray letters;
    for (const char byte : header.left(kHeaderBytes))
        if (static_cast<unsigned char>(byte) > 32)
            letters.append(byte);
    return letters == "StandardJetDB";
}

QString connectionString(const QString &path, const QString &password)
{
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + path + QStringLiteral(";") +
        QStringLiteral("Persist Security Info=False;") + QStringLiteral("Jet OLEDB:Database Password=") + password;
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

}  // namespace zaman
