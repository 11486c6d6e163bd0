// Test support for the main window: the message boxes recorded instead of shown, and the
// reading helper of the build.
#pragma once

#include <QStringList>

namespace testsupport {

// Records the information and error boxes while it lives.
class MessageLog {
public:
    MessageLog();
    ~MessageLog();
    QStringList information;
    QStringList errors;
};

// Points the dictionary loader at the build's reading helper.
void useBuiltReaderHelper();

}  // namespace testsupport
