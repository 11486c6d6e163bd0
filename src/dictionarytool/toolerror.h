// The one failure of the dictionary command's steps: a message in Turkish, already naming
// the file (and the line) it is about, printed as it stands.
#pragma once

#include <QString>
#include <stdexcept>

namespace dictionarytool {

class ToolError : public std::runtime_error {
public:
    explicit ToolError(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

}  // namespace dictionarytool
