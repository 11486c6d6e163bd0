// Opening the dictionary: finding the file, checking its header, reading table ET.
#include "anaekr.h"

#include "dataerror.h"
#include "dictionaryloader.h"
#include "jetheader.h"
#include "messages.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <memory>

namespace zaman {

void Tanaekr::ConnectToMSAccessDB(const QString &fileName, const QString &password)
{
    const QString path = GetDBPath(fileName);
    // Blanks and control characters at both ends do not make a path.
    QString trimmed = path;
    while (!trimmed.isEmpty() && trimmed.front().unicode() <= 32)
        trimmed.remove(0, 1);
    while (!trimmed.isEmpty() && trimmed.back().unicode() <= 32)
        trimmed.chop(1);
    if (trimmed.isEmpty()) {
        showInformation(QStringLiteral("No Database Selected"));
        return;
    }
    if (!CheckIfAccessDB(path))
        return;
    ConnectToAccessDB(path, password);
}

QString Tanaekr::GetDBPath(const QString &fileName)
{
    // Beside the program first, then in the installed data folder, and only then ask.
    for (const QString &folder : {m_environment.programDir, m_environment.dataDir}) {
        if (folder.isEmpty())
            continue;
        const QString found = findIgnoringCase(folder, fileName);
        if (!found.isEmpty())
            return found;
    }
    const QString chosen = m_environment.chooseFile(this, QStringLiteral("MS Access DB (%1)").arg(fileName));
    if (!chosen.trimmed().isEmpty())
        m_chosenDictionaryFolder = QFileInfo(chosen).absolutePath();
    return chosen;
}

bool Tanaekr::CheckIfAccessDB(const QString &path)
{
    // Read only: the check writes nothing, so a dictionary on read-only media is fine.
    QFile file(path);
    if (QFileInfo(path).isDir())
        throw dictionary::DataError(QStringLiteral("\"%1\" bir klasör; sözlük dosyası olarak okunamaz.").arg(path));
    if (!file.open(QIODevice::ReadOnly))
        throw dictionary::DataError(QStringLiteral("\"%1\" dosyası açılamadı: %2").arg(path, file.errorString()));
    const QByteArray header = file.read(kHeaderBytes);
    if (file.error() != QFileDevice::NoError)
        throw dictionary::DataError(QStringLiteral("\"%1\" dosyası okunamadı: %2").arg(path, file.errorString()));
    if (hasJetSignature(header))
        return true;
    showInformation(QStringLiteral("Invalid Access Database"));
    return false;
}

void Tanaekr::ConnectToAccessDB(const QString &path, const QString &password)
{
    ConnectionString = connectionString(path, password);
    // Reading a large dictionary takes a while: show its progress after half a second.
    QElapsedTimer elapsed;
    elapsed.start();
    std::unique_ptr<QProgressDialog> progress;
    auto onProgress = [&](dictionary::LoadProgress step) {
        if (!progress && elapsed.elapsed() > 500) {
            progress = std::make_unique<QProgressDialog>(QStringLiteral("Sözlük okunuyor…"), QString(), 0, 0, this);
            progress->setWindowModality(Qt::WindowModal);
            progress->setMinimumDuration(0);
        }
        if (progress) {
            progress->setMaximum(int(std::max(step.rowsExpected, step.rowsRead)));
            progress->setValue(int(step.rowsRead));
        }
    };
    m_table.open(dictionary::DictionaryLoader::load(path, onProgress));
}

}  // namespace zaman
