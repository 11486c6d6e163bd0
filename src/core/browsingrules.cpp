// The word groups of the slot buttons, the word lists' filters and the auxiliary toggles.
#include "browsingrules.h"

#include "filterexpression.h"

namespace core {

std::optional<WordGroup> wordGroupOf(SlotAction action)
{
    switch (action) {
    case SlotAction::ShowPronouns: return WordGroup::Pronouns;
    case SlotAction::ShowVerbs: return WordGroup::Verbs;
    case SlotAction::ShowNouns: return WordGroup::Nouns;
    case SlotAction::ShowMannerAdverbs: return WordGroup::MannerAdverbs;
    case SlotAction::ShowPlaceAdverbs: return WordGroup::PlaceAdverbs;
    case SlotAction::ShowTimeAdverbs: return WordGroup::TimeAdverbs;
    default: return std::nullopt;
    }
}

QString wordListFilter(const WordListFilter &list, const QString &word)
{
    // The word goes in as a quoted literal: "o'clock" must not end the text early.
    return QString::fromUtf8(list.prefix) + dictionary::quoteLiteral(word) + QStringLiteral(")");
}

QString toggledText(SlotAction toggle, const QString &text)
{
    // Each toggle turns its slot's text to the next form; the test is on the whole text
    // except for don't and do, which look only at the first three or four characters.
    auto cycle = [&](const char *first, const char *second) {
        return text == QLatin1String(first) ? QString::fromLatin1(second) : QString::fromLatin1(first);
    };
    switch (toggle) {
    case SlotAction::ToggleDont:
        return text.left(3) == QLatin1String("don") ? QStringLiteral("doesn't") : QStringLiteral("don't");
    case SlotAction::ToggleDo:
        return text.left(4) == QLatin1String("does") ? QStringLiteral("do") : QStringLiteral("does");
    case SlotAction::ToggleBe:
        return text == QLatin1String("am") ? QStringLiteral("is")
            : text == QLatin1String("is")  ? QStringLiteral("are")
                                           : QStringLiteral("am");
    case SlotAction::ToggleWas: return cycle("was", "were");
    case SlotAction::ToggleWasnt: return cycle("wasn't", "weren't");
    case SlotAction::ToggleHave: return cycle("have", "has");
    case SlotAction::ToggleHavent: return cycle("haven't", "hasn't");
    case SlotAction::ToggleWill: return cycle("will", "shall");
    case SlotAction::ToggleWont: return cycle("won't", "shan't");
    default: return text;
    }
}

}  // namespace core
