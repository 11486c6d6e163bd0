// Creates the application and the main window, and runs the event loop. Closing the main
// window ends the program.
#include "anaekr.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Cümle Kur"));
    zaman::Tanaekr window;
    window.show();
    return application.exec();
}
