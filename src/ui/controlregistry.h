// The controls that a layout table names, by objectName, while the window is built. Each
// part takes its controls from here once, as typed pointers; nothing looks a control up by
// name after construction.
#pragma once

#include <QHash>
#include <QString>
#include <QWidget>
#include <stdexcept>

namespace ui {

// A control that a table names is missing or of another kind: a fault of the tables, found
// while the window is built.
class MissingControlError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class ControlRegistry {
public:
    // Records `control` under its objectName, which must be new.
    void add(QWidget *control);

    // The control named `name`, as a T; throws MissingControlError when there is none or
    // it is no T.
    template <class T>
    T *get(const QString &name) const
    {
        T *control = qobject_cast<T *>(m_byName.value(name));
        if (!control)
            fail(name, T::staticMetaObject.className());
        return control;
    }
    template <class T>
    T *get(const char *name) const
    {
        return get<T>(QString::fromLatin1(name));
    }

private:
    [[noreturn]] void fail(const QString &name, const char *kind) const;

    QHash<QString, QWidget *> m_byName;
};

}  // namespace ui
