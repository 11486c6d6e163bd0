// The tutor's message boxes and its standard error box, each one replaceable function so
// that tests can answer them instead of being stuck in a modal dialog.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace ui {

using MessageHandler = std::function<void(const QString &text)>;

// An information box with one OK button ("No Database Selected", …).
void showInformation(const QString &text);
// The standard error box: a failure of the data layer, of file input and output, or of a
// Null conversion, with the reason in plain words.
void showError(const QString &text);

// Replaces the two boxes (an empty handler restores the real one).
void setMessageHandlers(MessageHandler information, MessageHandler error);

// Runs one event handler; a failure it raises ends the handler in the standard error box,
// and the program goes on. No exception leaves through Qt's event loop.
void runHandler(const std::function<void()> &handler);

}  // namespace ui
