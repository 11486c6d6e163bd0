// The failures of the dictionary layer. Each carries a message in plain Turkish words
// that the application's standard error box shows as it stands.
#pragma once

#include <QString>
#include <stdexcept>

namespace dictionary {

class DataError : public std::runtime_error {
public:
    explicit DataError(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// Record count or a field value asked of a table that is not open.
class ClosedTableError : public DataError {
public:
    ClosedTableError()
        : DataError(QStringLiteral("Sözlük tablosu açık değil; bu işlem sözlük açılmadan yapılamaz."))
    {
    }
};

// A filter expression that does not parse; nothing is filtered by it.
class FilterSyntaxError : public DataError {
public:
    using DataError::DataError;
};

// The dictionary file could not be read into the table.
class LoadError : public DataError {
public:
    using DataError::DataError;
};

}  // namespace dictionary
