// Test support: a corpus of correct English sentences for the sentence check to leave alone.
// The exercise maker's targets over all 51 patterns, each also in the other orders and forms
// learners type that stay correct (the time adverb fronted or made a longer phrase,
// contractions made and undone, a question's "not" after the subject, another subject with
// the verb agreeing, a frequency adverb in the verb group, several of these at once), and a
// fixed set written by hand.
#pragma once

#include "translation.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace correctcorpus {

struct CorpusSentence {
    QString text;
    QString origin;  // "exercise 7/17 / Simple Past, Olumsuz Cümle / fronted time"
};

// Exercises 0 … count-1 of the set `seed`, exercise n on pattern n % 51, each target followed
// by its variants. An exercise the dictionary cannot make is left out, and so is a negative
// perfect with "already", which the maker draws but English does not say.
std::vector<CorpusSentence> correctCorpus(std::uint32_t seed, int count, const english::RowsFor &rowsFor);

// The sentences written by hand: every tense and form, modals, "used to", "there is",
// weather "it", clock times and numbers.
std::vector<CorpusSentence> handWrittenSentences();

// Whether the sentence is one of the few right ones Link Grammar's English dictionary finds no
// complete linkage for: "he's not" before a verb in -ing with more after it ("He's not using
// the car."; "He isn't using the car." and "You're not using the car." it links).
bool linkGrammarKnownMiss(const QString &text);

}  // namespace correctcorpus
