// The browsing tables' lookups and the auxiliary toggles.
#include "browsing.h"

#include "filterexpression.h"

namespace zaman {

const ClassHandlerSpec &classHandlerSpec(ClassHandler handler) { return kClassHandlers[std::size_t(handler)]; }

bool isClassHandler(SlotHandler handler, ClassHandler &classHandler)
{
    switch (handler) {
    case SlotHandler::zamirprg: classHandler = ClassHandler::zamirprg; return true;
    case SlotHandler::fiilprg: classHandler = ClassHandler::fiilprg; return true;
    case SlotHandler::isimprg: classHandler = ClassHandler::isimprg; return true;
    case SlotHandler::halzarfprg: classHandler = ClassHandler::halzarfprg; return true;
    case SlotHandler::yerzarfprg: classHandler = ClassHandler::yerzarfprg; return true;
    case SlotHandler::zamanzarfprg: classHandler = ClassHandler::zamanzarfprg; return true;
    default: return false;
    }
}

QString listFilter(const ListHandlerSpec &list, const QString &word)
{
    // The word goes in as a quoted literal: "o'clock" must not end the text early.
    return QString::fromUtf8(list.prefix) + dictionary::quoteLiteral(word) + QStringLiteral(")");
}

QString toggledText(SlotHandler toggle, const QString &text)
{
    // Each toggle turns its slot's text to the next form; the test is on the whole text
    // except for dont and does, which look only at the first three or four characters.
    auto cycle = [&](const char *first, const char *second) {
        return text == QLatin1String(first) ? QString::fromLatin1(second) : QString::fromLatin1(first);
    };
    switch (toggle) {
    case SlotHandler::dont:
        return text.left(3) == QLatin1String("don") ? QStringLiteral("doesn't") : QStringLiteral("don't");
    case SlotHandler::does:
        return text.left(4) == QLatin1String("does") ? QStringLiteral("do") : QStringLiteral("does");
    case SlotHandler::bekoy:
        return text == QLatin1String("am") ? QStringLiteral("is")
            : text == QLatin1String("is")  ? QStringLiteral("are")
                                           : QStringLiteral("am");
    case SlotHandler::wasprg: return cycle("was", "were");
    case SlotHandler::wasntprg: return cycle("wasn't", "weren't");
    case SlotHandler::haveprg: return cycle("have", "has");
    case SlotHandler::havent: return cycle("haven't", "hasn't");
    case SlotHandler::willprg: return cycle("will", "shall");
    case SlotHandler::wontprg: return cycle("won't", "shan't");
    default: return text;
    }
}

std::vector<int> toggleSlots(SlotHandler toggle)
{
    switch (toggle) {
    case SlotHandler::dont: return {8, 21};
    case SlotHandler::does: return {14, 29};
    case SlotHandler::bekoy: return {37, 44, 51, 58, 67};
    case SlotHandler::wasprg: return {112, 125, 133};
    case SlotHandler::wasntprg: return {119};
    case SlotHandler::haveprg: return {141, 154, 162, 170, 185, 194};
    case SlotHandler::havent: return {148, 178};
    case SlotHandler::willprg: return {264};
    case SlotHandler::wontprg: return {271};
    default: return {};
    }
}

}  // namespace zaman
