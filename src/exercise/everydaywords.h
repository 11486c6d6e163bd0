// The everyday words exercises are made of: verbs with the objects that make sense with them
// (mostly from the common-word lists, a few everyday ones more), and the adverbs each tense
// takes at the end of a sentence. Left out: verbs whose Turkish object takes another case
// than the accusative (touch → çiçeğe dokunmak, begin → derse başlamak), which the rendering
// does not know. A word is used only when the dictionary has a row of it in
// the right class, so a smaller dictionary gives fewer choices, never a word it lacks.
#pragma once

#include <array>

namespace exercise {

struct EverydayVerb {
    const char *base;
    const char *objects;  // object phrases separated by "|"; empty when it takes none here
    bool alone;  // the verb also makes a sentence without an object
    bool continuous;  // takes the -ing tenses: not a verb of state or of a moment (understand, find)
};

// clang-format off
inline constexpr std::array<EverydayVerb, 33> kEverydayVerbs = {{
    {"read", "the book|a book|the letter|a letter|the newspaper", true, true},
    {"write", "a letter|the letter|a book", true, true},
    {"open", "the door|the window|the bag|the box", false, true},
    {"close", "the door|the window|the bag|the box", false, true},
    {"shut", "the door|the window", false, true},
    {"buy", "an apple|a cake|the car|a shirt|a bag|a book|a bicycle", false, true},
    {"sell", "the car|the house|the bicycle|the radio", false, true},
    {"wash", "the car|the shirt|the dress|the apple|the coat", false, true},
    {"clean", "the room|the house|the car|the door", false, true},
    {"eat", "an apple|the cake|an orange|the chicken", false, true},
    {"drink", "water|the water", false, true},
    {"watch", "the film|television|the bird", false, true},
    {"play", "", true, true},
    {"find", "the book|the bag|the pencil|the letter", false, false},
    {"make", "a cake", false, true},
    {"use", "the car|the pencil|the radio|the ruler", false, true},
    {"throw", "the ball|the apple", false, true},
    {"break", "the vase|the window", false, true},
    {"forget", "the book|the bag|the lesson", false, true},
    {"understand", "the lesson|the letter", false, false},
    {"carry", "the bag|the box|the baby", false, true},
    {"paint", "the door|the room|a picture", false, true},
    {"cook", "the chicken", true, true},
    {"sleep", "", true, true},
    {"work", "", true, true},
    {"run", "", true, true},
    {"sit", "", true, true},
    {"arrive", "", true, false},
    {"stay", "", true, true},
    {"talk", "", true, true},
    {"wait", "", true, true},
    {"walk", "", true, true},
    {"swim", "", true, true},
}};

// The subjects of the common-word list that are no people, left out of the exercises: the
// verbs above are what people do ("it" is still accepted in an answer where Turkish has "o").
inline constexpr std::array<const char *, 2> kSubjectsNotPeople = {"it", "Karabaş"};

// Manner and place adverbs (dictionary class zarf of kind h and y).
inline constexpr std::array<const char *, 5> kEverydayMannerAdverbs = {"quickly", "carefully", "quietly", "slowly", "easily"};
inline constexpr std::array<const char *, 4> kEverydayPlaceAdverbs = {"here", "there", "outdoors", "downstairs"};

// The time adverbs that fit each tense, in the order of the tense pages; "" is the sentence
// without one.
inline constexpr std::array<std::array<const char *, 4>, 12> kTimeAdverbsByTense = {{
    {"", "", "", "nowadays"},  // Simple Present
    {"", "now", "today", "tonight"},  // Present Continuous
    {"", "yesterday", "today", ""},  // Simple Past
    {"", "yesterday", "then", ""},  // Past Continuous
    {"", "already", "lately", "today"},  // Present Perfect
    {"", "lately", "today", "nowadays"},  // Present Perfect Continuous
    {"", "already", "", ""},  // Past Perfect
    {"", "", "then", ""},  // Past Perfect Continuous
    {"", "tomorrow", "soon", "tonight"},  // Future
    {"", "tomorrow", "tonight", ""},  // Future Continuous
    {"", "tomorrow", "soon", ""},  // Future Perfect
    {"", "tomorrow", "", ""},  // Future Perfect Continuous
}};

// The question words of the question-word pages; "what" stands for the object, "where",
// "when" and "how" for the place, time and manner. "who" is the subject, on the page that has
// no subject slot.
inline constexpr std::array<const char *, 5> kExerciseQuestionWords = {"what", "where", "when", "why", "how"};
// clang-format on

}  // namespace exercise
