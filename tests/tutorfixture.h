// Test support for the main window: the message boxes recorded instead of shown, and the
// reading helper of the build.
#pragma once

#include "dictionaryrow.h"

#include <QStringList>
#include <memory>
#include <vector>

class QTemporaryDir;
namespace ui {
class MainWindow;
}

namespace testsupport {

// Records the information and error boxes while it lives.
class MessageLog {
public:
    MessageLog();
    ~MessageLog();
    QStringList information;
    QStringList errors;
};

// Points the dictionary loader at the build's reading helper, and the tutor's voice at the
// build's speech module.
void useBuiltHelpers();

// A main window started and shown with a dictionary of `rows` beside the program (in a new
// folder of `dir`), or with none and the open-file dialog cancelled.
std::unique_ptr<ui::MainWindow> startTutor(QTemporaryDir &dir, const std::vector<jetwriter::DictionaryRow> *rows);

}  // namespace testsupport
