// Creates the application, the main window and then the help windows, and runs the event
// loop. Closing the main window ends the program.
#include "anaekr.h"
#include "helpwindows.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Cümle Kur"));
    zaman::Tanaekr window;
    const auto helpWindows = help::createHelpWindows(window);
    window.show();
    return application.exec();
}
