// Creates the application, the main window and then the help windows, and runs the event
// loop. Closing the main window ends the program.
#include "helpwindows.h"
#include "mainlayout.h"
#include "mainwindow.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Cümle Kur"));
    // The desktop entry's name, so that docks group the window with its launcher.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.cumlekur.CumleKur"));
    QApplication::setPalette(ui::lightPalette());
    ui::MainWindow window;
    QApplication::setWindowIcon(window.windowIcon());
    help::HelpWindows helpWindows(window.otherProgramsFolder(), window.ownPagesFolder());
    window.setHelpWindows(&helpWindows);
    window.show();
    return application.exec();
}
