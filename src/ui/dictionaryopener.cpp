// Finding, checking and reading the dictionary.
#include "dictionaryopener.h"

#include "dictionaryfile.h"
#include "dictionaryloader.h"
#include "messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QProgressDialog>
#include <memory>

namespace ui {

StartupEnvironment StartupEnvironment::standard()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    return {programDir, QDir::cleanPath(programDir + QStringLiteral("/" CUMLEKUR_DATA_FROM_BIN)),
            [](QWidget *parent, const QString &filter) {
                return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
            },
            dictionary::userDataFolder()};
}

DictionaryOpener::DictionaryOpener(StartupEnvironment environment, dictionary::DictionaryTable &table,
                                   TutorState &state, QWidget *window)
    : m_environment(std::move(environment))
    , m_table(table)
    , m_state(state)
    , m_window(window)
{
}

void DictionaryOpener::open(const QString &fileName)
{
    const QString path = findFile(fileName);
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
    if (!dictionary::hasJetHeader(path)) {
        showInformation(QStringLiteral("Invalid Access Database"));
        return;
    }
    load(path);
}

QString DictionaryOpener::findInFolders(const QString &fileName) const
{
    // Beside the program first, then the user's own, then the installed one.
    for (const QString &folder : {m_environment.programDir, m_environment.userDataDir, m_environment.dataDir}) {
        if (folder.isEmpty())
            continue;
        const QString found = dictionary::findIgnoringCase(folder, fileName);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

QString DictionaryOpener::findFile(const QString &fileName)
{
    // Only when no folder has it, ask.
    if (const QString found = findInFolders(fileName); !found.isEmpty())
        return found;
    const QString chosen = m_environment.chooseFile(m_window, QStringLiteral("MS Access DB (%1)").arg(fileName));
    if (!chosen.trimmed().isEmpty())
        m_chosenFolder = QFileInfo(chosen).absolutePath();
    return chosen;
}

void DictionaryOpener::load(const QString &path)
{
    m_state.connectionString = dictionary::connectionString(path);
    // Reading a large dictionary takes a while: show its progress after half a second.
    QElapsedTimer elapsed;
    elapsed.start();
    std::unique_ptr<QProgressDialog> progress;
    auto onProgress = [&](dictionary::LoadProgress step) {
        if (!progress && elapsed.elapsed() > 500) {
            progress = std::make_unique<QProgressDialog>(QStringLiteral("Sözlük okunuyor…"), QString(), 0, 0, m_window);
            progress->setWindowModality(Qt::WindowModal);
            progress->setMinimumDuration(0);
        }
        if (progress) {
            progress->setMaximum(int(std::max(step.rowsExpected, step.rowsRead)));
            progress->setValue(int(step.rowsRead));
        }
    };
    // While the rows still come, the window not yet shown is drawn once where nobody sees
    // it: its fonts, glyphs and styles are then ready for its first paint.
    auto prepareFirstPaint = [this] {
        if (!m_window || m_window->isVisible())
            return;
        QImage offscreen(m_window->size(), QImage::Format_ARGB32_Premultiplied);
        m_window->render(&offscreen);
    };
    m_table.open(dictionary::DictionaryLoader::load(path, onProgress, prepareFirstPaint));
}

}  // namespace ui
