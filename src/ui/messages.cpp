// Message boxes and the handler wrapper.
#include "messages.h"

#include "dataerror.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

namespace ui {

namespace {

// The handler lives in a function-local static, built on the first call, so it is ready whatever
// the order of start-up. It is returned by reference because setMessageHandlers() assigns through
// it.
MessageHandler &informationHandler()
{
    static MessageHandler handler;
    return handler;
}

MessageHandler &errorHandler()
{
    static MessageHandler handler;
    return handler;
}

QString applicationTitle() { return QApplication::applicationDisplayName(); }

}  // namespace

void showInformation(const QString &text)
{
    // An empty std::function tests false, which leads on to the modal box; that call returns only
    // after the user closes it.
    if (informationHandler())
        return informationHandler()(text);
    QMessageBox::information(QApplication::activeWindow(), applicationTitle(), text, QMessageBox::Ok);
}

void showError(const QString &text)
{
    if (errorHandler())
        return errorHandler()(text);
    QMessageBox::critical(QApplication::activeWindow(), applicationTitle(), text, QMessageBox::Ok);
}

void setMessageHandlers(MessageHandler information, MessageHandler error)
{
    informationHandler() = std::move(information);
    errorHandler() = std::move(error);
}

void runHandler(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const dictionary::DataError &error) {
        // A DataError is caught first, so its own message() is shown rather than what().
        showError(error.message());
    } catch (const std::exception &error) {
        showError(QString::fromUtf8(error.what()));
    }
}

}  // namespace ui
