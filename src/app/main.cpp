// Creates the application, the main window and then the help windows, and runs the event
// loop. Closing the main window ends the program.
#include "helpwindows.h"
#include "mainwindow.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Cümle Kur"));
    ui::MainWindow window;
    help::HelpWindows helpWindows(window.otherProgramsFolder());
    window.setHelpWindows(&helpWindows);
    window.show();
    return application.exec();
}
