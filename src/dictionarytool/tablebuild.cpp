// The build step over the writer's atomic file writing.
#include "tablebuild.h"

#include "databasefile.h"
#include "dictionaryfile.h"
#include "toolerror.h"
#include "tsvfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace dictionarytool {

QString userDictionaryPath()
{
    const QString folder = dictionary::userDataFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("itsozluk.MDB"));
}

std::uint32_t buildDictionaryFile(const QString &tsvPath, const QString &databasePath)
{
    const QString folder = QFileInfo(databasePath).absolutePath();
    if (!QDir().mkpath(folder))
        throw ToolError(QStringLiteral("%1: klasör oluşturulamadı").arg(folder));
    jetwriter::WriterOptions options;
    options.creationDate = jetwriter::defaultCreationDate();
    try {
        return jetwriter::writeDatabaseFile(QFile::encodeName(tsvPath).toStdString(),
                                            QFile::encodeName(databasePath).toStdString(), options);
    } catch (const jetwriter::TsvError &error) {
        throw ToolError(placeMessage(tsvPath, error.line(), tsvProblemText(error)));
    } catch (const jetwriter::FileError &error) {
        const QString reason = QString::fromLocal8Bit(error.systemReason().c_str());
        switch (error.step()) {
        case jetwriter::FileError::Step::OpenInput:
            throw ToolError(QStringLiteral("%1: dosya açılamadı (%2)").arg(tsvPath, reason));
        case jetwriter::FileError::Step::CreateTemporary:
            throw ToolError(QStringLiteral("%1: yanında geçici dosya oluşturulamadı (%2)").arg(databasePath, reason));
        case jetwriter::FileError::Step::WriteOutput: break;
        }
        throw ToolError(QStringLiteral("%1: yazılamadı (%2)").arg(databasePath, reason));
    }
}

}  // namespace dictionarytool
