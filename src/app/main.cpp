// Creates the application and its main window, and runs the event loop.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Cümle Kur"));
    window.resize(800, 570);
    window.show();
    return application.exec();
}
