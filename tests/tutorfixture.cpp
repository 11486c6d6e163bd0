// Test support for the main window.
#include "tutorfixture.h"

#include "dictionaryloader.h"
#include "jetfile.h"
#include "lazyspeaker.h"
#include "mainwindow.h"
#include "messages.h"
#include "sentencebar.h"
#include "tensepages.h"

#include <QDir>
#include <QTemporaryDir>

namespace testsupport {

MessageLog::MessageLog()
{
    ui::setMessageHandlers([this](const QString &text) { information << text; },
                           [this](const QString &text) { errors << text; });
}

MessageLog::~MessageLog() { ui::setMessageHandlers({}, {}); }

void useBuiltHelpers()
{
    dictionary::DictionaryLoader::setHelperPath(QStringLiteral(CUMLEKUR_READER_PATH));
    speech::LazySpeaker::setModulePath(QStringLiteral(CUMLEKUR_SPEECH_MODULE_PATH));
}

std::unique_ptr<ui::MainWindow> startTutor(QTemporaryDir &dir, const std::vector<jetwriter::DictionaryRow> *rows)
{
    static int started = 0;
    const QString programDir = dir.filePath(QStringLiteral("program%1").arg(++started));
    QDir().mkpath(programDir);
    if (rows)
        writeDictionary(programDir + QStringLiteral("/itsozluk.MDB"), *rows);
    auto window = std::make_unique<ui::MainWindow>(
        ui::StartupEnvironment{programDir, QString(), [](QWidget *, const QString &) { return QString(); }});
    window->show();
    return window;
}

}  // namespace testsupport
