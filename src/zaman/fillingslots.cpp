// hucresec: a click on a grid word puts it into the target slot, in the slot's verb form.
#include "anaekr.h"

#include "verbforms.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace zaman {

namespace {

// The SlotId number that `target` names exactly ("e1" to "e392"), or 0.
int slotNamedBy(const QString &target)
{
    static const QRegularExpression slotId(QStringLiteral("^e([1-9][0-9]{0,2})$"));
    const QRegularExpressionMatch match = slotId.match(target);
    const int id = match.hasMatch() ? match.captured(1).toInt() : 0;
    return id <= int(kSlots.size()) ? id : 0;
}

zcevir1::VerbForm verbFormOf(VerbFormKind kind)
{
    switch (kind) {
    case VerbFormKind::Ing: return zcevir1::VerbForm::Ing;
    case VerbFormKind::Past: return zcevir1::VerbForm::Past;
    case VerbFormKind::Participle: return zcevir1::VerbForm::Participle;
    case VerbFormKind::Base:
    case VerbFormKind::None: break;
    }
    return zcevir1::VerbForm::Base;
}

}  // namespace

void Tanaekr::hucresec()
{
    sentenceBox()->clear();
    qobject_cast<QLineEdit *>(m_controls.value(QStringLiteral("tcumle")))->clear();
    for (const char *name :
         {"soruk", "sikkullan", "Listozne", "Listfiil", "Listnesne", "Listhal", "Listyer", "Listzaman"})
        m_controls.value(QString::fromLatin1(name))->hide();
    LastLetter.clear();

    const int id = slotNamedBy(TargetSlot);
    if (id == 0)
        return;
    // A Null word (no row visible) or a closed dictionary stops the click here.
    const QString word = m_table.fieldText(QStringLiteral("Deyim"));
    const VerbFormKind kind = slotSpec(id).verbForm;
    const QString text = zcevir1::verbForm(word, verbFormOf(kind));
    switch (kind) {
    case VerbFormKind::Ing: LastLetter = word.right(1); break;
    case VerbFormKind::Participle: ParticipleResult = text; break;
    case VerbFormKind::Past: PastResult = text; break;
    case VerbFormKind::Base:
    case VerbFormKind::None: break;
    }
    setSlotText(id, text);
}

}  // namespace zaman
