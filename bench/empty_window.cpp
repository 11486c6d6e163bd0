// An empty Qt Widgets window program, the baseline of the tutor's start-up: a main window
// of the tutor's size, ended once painted. It links Qt Widgets alone. Like the tutor under
// bench_window, it writes a byte to descriptor 3, when open, once it has painted.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>

#include <unistd.h>

namespace {

class Window : public QMainWindow {
public:
    bool painted = false;

protected:
    bool event(QEvent *event) override
    {
        painted = painted || event->type() == QEvent::Paint;
        return QMainWindow::event(event);
    }
};

}  // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    Window window;
    window.resize(800, 570);
    window.show();
    while (!window.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    [[maybe_unused]] const auto written = ::write(3, "p", 1);
    return 0;
}
