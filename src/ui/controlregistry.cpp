// Recording and finding the controls named by the layout tables.
#include "controlregistry.h"

namespace ui {

void ControlRegistry::add(QWidget *control)
{
    const QString name = control->objectName();
    if (name.isEmpty() || m_byName.contains(name))
        throw MissingControlError("a control without a name, or a name given twice: \"" + name.toStdString() + '"');
    m_byName.insert(name, control);
}

void ControlRegistry::fail(const QString &name, const char *kind) const
{
    const QWidget *found = m_byName.value(name);
    throw MissingControlError(found ? "control \"" + name.toStdString() + "\" is a " +
                                      found->metaObject()->className() + ", not a " + kind
                                    : "no control named \"" + name.toStdString() + "\" (a " + kind + " is wanted)");
}

}  // namespace ui
