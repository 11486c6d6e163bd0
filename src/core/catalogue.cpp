// Slot names.
#include "catalogue.h"

#include <QRegularExpression>

namespace core {

QString slotName(int id) { return QStringLiteral("e%1").arg(id); }

int slotNamed(const QString &name)
{
    // Barring a leading zero rejects e0 and e007; three digits cannot overflow toInt.
    static const QRegularExpression slotId(QStringLiteral("^e([1-9][0-9]{0,2})$"));
    const QRegularExpressionMatch match = slotId.match(name);
    const int id = match.hasMatch() ? match.captured(1).toInt() : 0;
    // The bound follows the table: e393 gives 0.
    return id <= int(kSlots.size()) ? id : 0;
}

}  // namespace core
