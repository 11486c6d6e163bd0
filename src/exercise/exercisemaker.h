// Making an exercise: a tense and form, its pattern's slots filled with everyday words, the
// English sentence they join into and its Turkish. The same seed, number and page always give
// the same exercise.
#pragma once

#include "catalogue.h"
#include "sentence.h"
#include "sentenceanalysis.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>

namespace exercise {

struct Exercise {
    std::uint32_t seed = 0;
    std::uint32_t number = 0;
    const core::PatternSpec *pattern = nullptr;
    QHash<int, QString> slotTexts;  // by SlotId; an empty slot is not listed
    english::SentenceAnalysis reading;  // read from the slots, as a join reads them
    QString english;  // the target: a capital first, "." or "?" last
    turkish::TurkishSentence turkish;  // what the learner is shown
};

// Exercise `number` of the set `seed` on `pattern`, or on a pattern drawn from all of them
// when `pattern` is nullptr. Kept only when the sentence check finds no mistake in the
// target, its Turkish has a conjugated verb and every word from the dictionary, and the
// target read back as typed text gives the same tense, form and Turkish. std::nullopt when
// the dictionary offers too few words for one.
std::optional<Exercise> makeExercise(std::uint32_t seed, std::uint32_t number, const core::PatternSpec *pattern,
                                     const english::RowsFor &rowsFor);

// The exercise of `pattern` with the slot texts `texts`, under the same conditions; for an
// exercise set by hand.
std::optional<Exercise> exerciseFromSlots(const core::PatternSpec &pattern, const QHash<int, QString> &texts,
                                          const english::RowsFor &rowsFor);

// "Simple Present, Olumsuz Cümle": the tense page and the form page an exercise is on.
QString patternCaption(const core::PatternSpec &pattern);

}  // namespace exercise
