// The values that the main window's parts share between their handlers. Each starts empty.
#pragma once

#include "sentenceanalysis.h"
#include "translation.h"

#include <QString>
#include <optional>

namespace ui {

struct TutorState {
    // The grid's search order, "Deyim" or "turkce"; empty until start-up chooses one (and
    // while it is empty, typing in the search box filters nothing).
    QString searchOrder;
    // Where a word chosen in the grid or the question-word list goes: the hint of the
    // control clicked last that aims (a slot button's SlotId, a tense name, or empty).
    QString targetSlot;
    // The participle and the past form last written into a slot; the translation reuses
    // pastResult for the base form of a participle it finds.
    QString participleResult;
    QString pastResult;
    // The words of the sentence last translated, with their classes and meanings.
    english::TranslationWordTable translationWords;
    int translationWordCount = 0;
    // What the dictionary was opened as (see dictionary::connectionString).
    QString connectionString;
    // The sentence the last join wrote into the sentence box, read from its pattern's slots:
    // while the box still holds it, the Turkish sentence comes from this reading.
    struct JoinedSentence {
        QString text;
        english::SentenceAnalysis reading;
    };
    std::optional<JoinedSentence> lastJoin;
};

}  // namespace ui
