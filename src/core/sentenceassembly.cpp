// Joining slot texts.
#include "sentenceassembly.h"

#include <QStringList>

namespace core {

QString joinPattern(const PatternSpec &pattern, const std::function<QString(int slotId)> &slotText)
{
    QStringList texts;
    for (int id = pattern.firstSlot; id < pattern.firstSlot + pattern.slotCount; ++id)
        texts << slotText(id);
    return texts.join(u' ');
}

std::optional<bool> translationOffered(int tense)
{
    if (tense < 0)
        return std::nullopt;
    return tense == 0;
}

}  // namespace core
