// The menu "Yardım" and its five handlers.
#include "anaekr.h"

#include "messages.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMenuBar>

namespace zaman {

namespace {

struct HelpItem {
    const char *name;
    const char *caption;
    void (Tanaekr::*handler)();
};

}  // namespace

void Tanaekr::buildHelpMenu()
{
    static const HelpItem items[] = {
        {"Programnkullanm1", "Sık sorulan sorular", &Tanaekr::sssprg},
        {"Programhakknda1", "Program hakkında", &Tanaekr::kullanprg},
        {"Programchakknda1", "Programcı hakkında", &Tanaekr::Programchakknda1Click},
        {"SrmBilgileri1", "Sürüm Bilgileri", &Tanaekr::SrmBilgileri1Click},
        {"Dierprogramlarm1", "Diğer programlarım", &Tanaekr::Dierprogramlarm1Click},
    };
    QMenu *help = menuBar()->addMenu(QStringLiteral("Yardım"));
    help->setObjectName(QStringLiteral("Yardim"));
    for (const HelpItem &item : items) {
        QAction *action = help->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        connect(action, &QAction::triggered, this,
                [this, handler = item.handler] { runHandler([this, handler] { (this->*handler)(); }); });
    }
}

void Tanaekr::setHelpWindow(HelpTopic topic, HelpWindow *window) { m_helpWindows[std::size_t(topic)] = window; }

QString Tanaekr::otherProgramsFolder() const
{
    // The working directory at start, or the dictionary's folder when it was chosen in the dialog.
    return m_chosenDictionaryFolder.isEmpty() ? QDir::currentPath() : m_chosenDictionaryFolder;
}

void Tanaekr::showHelp(HelpTopic topic)
{
    if (HelpWindow *window = m_helpWindows[std::size_t(topic)])
        window->present();
}

void Tanaekr::sssprg() { showHelp(HelpTopic::Questions); }
void Tanaekr::kullanprg() { showHelp(HelpTopic::Usage); }
void Tanaekr::Programchakknda1Click() { showHelp(HelpTopic::Programmer); }
void Tanaekr::SrmBilgileri1Click() { showHelp(HelpTopic::Version); }
void Tanaekr::Dierprogramlarm1Click() { showHelp(HelpTopic::OtherPrograms); }

void Tanaekr::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program, open help windows and all.
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        QCoreApplication::quit();
}

}  // namespace zaman
