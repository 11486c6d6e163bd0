// Reading a joined sentence from its pattern's slots.
#include "joinedsentence.h"

namespace core {

namespace {

// What each form page is: the five forms of z1–z3, the four (no negative question) of the rest.
struct FormKind {
    bool negative;
    bool question;
};

FormKind formKind(const PatternSpec &pattern)
{
    const bool five = kTensePages[std::size_t(pattern.tense)].forms == 5;
    switch (pattern.form) {
    case 0: return {false, false};
    case 1: return {true, false};
    case 2: return {false, true};
    case 3: return five ? FormKind{true, true} : FormKind{false, true};
    default: return {false, true};
    }
}

}  // namespace

english::SentenceAnalysis readJoinedSentence(const PatternSpec &pattern, const std::function<QString(int id)> &slotText)
{
    english::SentenceAnalysis sentence;
    sentence.tense = english::Tense(pattern.tense);
    const FormKind kind = formKind(pattern);
    sentence.negative = kind.negative;
    sentence.question = kind.question;
    for (int id = pattern.firstSlot; id < pattern.firstSlot + pattern.slotCount; ++id) {
        const QString text = slotText(id).simplified();
        const SlotSpec &slot = slotSpec(id);
        const auto addPhrase = [&](english::Role role) {
            english::Phrase phrase;
            phrase.role = role;
            phrase.text = text;
            sentence.phrases.push_back(phrase);
        };
        switch (slot.role) {
        case SlotRole::Subject: sentence.subject = text; break;
        case SlotRole::Verb: sentence.verb = text; break;
        case SlotRole::Object: addPhrase(english::Role::Object); break;
        case SlotRole::MannerAdverb: addPhrase(english::Role::MannerAdverb); break;
        case SlotRole::PlaceAdverb: addPhrase(english::Role::PlaceAdverb); break;
        case SlotRole::TimeAdverb: addPhrase(english::Role::TimeAdverb); break;
        case SlotRole::QuestionWord: sentence.questionWord = text.toLower(); break;
        case SlotRole::Negation:
        case SlotRole::Auxiliary:
            if (text.contains(QLatin1String("n't"), Qt::CaseInsensitive) ||
                text.compare(QLatin1String("not"), Qt::CaseInsensitive) == 0)
                sentence.negative = true;
            break;
        }
    }
    std::erase_if(sentence.phrases, [](const english::Phrase &phrase) { return phrase.text.isEmpty(); });
    return sentence;
}

}  // namespace core
