// The everyday words exercises are made of: verbs with the objects that make sense with them
// (mostly from the common-word lists, a few everyday ones more), the manner adverbs that fit
// them (each of the verb–adverb pairs judged by a teacher of English) and the places that
// fit them, and the time expressions each tense takes at the end of a sentence. Left out:
// verbs whose Turkish object takes another case than the accusative (touch → çiçeğe
// dokunmak, begin → derse başlamak), "arrive", which wants a place to arrive at, "shut",
// which "close" says better, "break", which no one does on purpose, and "sit", which wants a
// place. A word is used only when the dictionary has a row of it in the right class, so a
// smaller dictionary gives fewer choices, never a word it lacks.
#pragma once

#include <array>

namespace exercise {

struct EverydayVerb {
    const char *base;
    const char *objects;  // object phrases separated by "|"; empty when it takes none here
    bool alone;  // the verb also makes a sentence without an object
    bool continuous;  // takes the -ing tenses: not a verb of state or of a moment (understand, find)
    bool lasting;  // goes on for a length of time: has been reading for two hours, not been breaking
    bool momentary;  // done in a moment, so that no perfect sums it up: not "will have closed the door"
    const char *manners;  // the manner adverbs that fit it, separated by "|": read carefully, not sleep carefully
    const char *places;  // the place adverbs that fit it: play outdoors, not close the bag outdoors
};

// clang-format off
inline constexpr std::array<EverydayVerb, 29> kEverydayVerbs = {{
    {"read", "the book|a book|the letter|a letter|the newspaper", true, true, true, false, "quickly|carefully|quietly|slowly", "here|there|downstairs"},
    {"write", "a letter|the letter|a book", true, true, true, false, "quickly|carefully|slowly", "here|there|downstairs"},
    {"open", "the door|the window|the bag|the box", false, true, false, true, "quickly|carefully|quietly|slowly|easily", ""},
    {"close", "the door|the window|the bag|the box", false, true, false, true, "quickly|carefully|quietly|slowly", ""},
    {"buy", "an apple|a cake|the car|a shirt|a bag|a book|a bicycle", false, true, false, false, "quickly", "here|there"},
    {"sell", "the car|the house|the bicycle|the radio", false, true, false, false, "quickly|easily", "here|there"},
    {"wash", "the car|the shirt|the dress|the apple|the coat", false, true, true, false, "quickly|carefully", "here|there|outdoors"},
    {"clean", "the room|the house|the car", false, true, true, false, "quickly|carefully", ""},
    {"eat", "an apple|the cake|an orange|the chicken", false, true, true, false, "quickly|quietly|slowly", "here|there|downstairs|outdoors"},
    {"drink", "the water|a glass of water", false, true, false, false, "quickly|slowly", "here|there|downstairs"},
    {"watch", "the film|television|the bird", false, true, true, false, "carefully|quietly", "here|there|downstairs"},
    {"play", "", true, true, true, false, "quietly", "here|there|outdoors|downstairs"},
    {"find", "the book|the bag|the pencil|the letter", false, false, false, false, "quickly|easily", "here|there|downstairs"},
    {"make", "a cake", false, true, true, false, "quickly|carefully|easily", "here|there|downstairs"},
    {"use", "the car|the pencil|the radio|the ruler", false, true, true, false, "carefully", "here|there"},
    {"throw", "the ball|the apple", false, true, false, true, "quickly|carefully|slowly", "here|there|outdoors"},
    {"forget", "the book|the bag|the lesson", false, false, false, false, "quickly|easily", "here|there"},
    {"understand", "the lesson|the letter", false, false, false, false, "quickly|easily", ""},
    {"carry", "the bag|the box|the baby", false, true, false, false, "quickly|carefully|slowly|easily", "downstairs"},
    {"paint", "the door|the room|a picture", false, true, true, false, "quickly|carefully|slowly", "here|there|outdoors"},
    {"cook", "the chicken", true, true, true, false, "quickly|carefully|slowly", "here|there|downstairs|outdoors"},
    {"sleep", "", true, true, true, false, "quietly", "here|there|downstairs|outdoors"},
    {"work", "", true, true, true, false, "quickly|carefully|quietly|slowly", "here|there|downstairs|outdoors"},
    {"run", "", true, true, true, false, "quickly|quietly|slowly", "here|there|outdoors"},
    {"stay", "", true, true, true, false, "", "here|there"},
    {"talk", "", true, true, true, false, "quickly|quietly|slowly", "here|there|downstairs"},
    {"wait", "", true, true, true, false, "quietly", "here|there|downstairs|outdoors"},
    {"walk", "", true, true, true, false, "quickly|carefully|quietly|slowly", "here|there|outdoors"},
    {"swim", "", true, true, true, false, "quickly|slowly", "here|there"},
}};

// The subjects of the common-word list that are no people, left out of the exercises: the
// verbs above are what people do ("it" is still accepted in an answer where Turkish has "o").
inline constexpr std::array<const char *, 2> kSubjectsNotPeople = {"it", "Karabaş"};

// Manner and place adverbs (dictionary class zarf of kind h and y).
inline constexpr std::array<const char *, 5> kEverydayMannerAdverbs = {"quickly", "carefully", "quietly", "slowly", "easily"};
inline constexpr std::array<const char *, 4> kEverydayPlaceAdverbs = {"here", "there", "outdoors", "downstairs"};

// The time expressions that fit each tense, in the order of the tense pages, separated by
// "|"; an empty one is the sentence without. The perfects that English wants with a time
// take a deadline (by tomorrow) or a length of time (for two hours, since the morning); the
// perfect continuous tenses always take a length.
inline constexpr std::array<const char *, 12> kTimesByTense = {{
    "every day|every morning|every week|every evening",  // Simple Present
    "|now|at the moment|right now",  // Present Continuous: what goes on now, not a plan
    "|yesterday|today|last week",  // Simple Past
    "|yesterday|at six o'clock|last night",  // Past Continuous
    "today|this week",  // Present Perfect
    "for two hours|for a week|since this morning|since Monday",  // Present Perfect Continuous
    "|before|by six o'clock",  // Past Perfect
    "for two hours|for an hour|since the morning",  // Past Perfect Continuous
    "|tomorrow|soon|tonight",  // Future
    "|tomorrow|tonight|at this time tomorrow",  // Future Continuous
    "by tomorrow|by Friday|by tonight|by next week",  // Future Perfect
    "for two hours|for an hour|for a week",  // Future Perfect Continuous
}};

// The question words of the question-word pages; "what" stands for the object, "where",
// "when" and "how" for the place, time and manner. "who" is the subject, on the page that has
// no subject slot. A perfect is asked only with "what" (its time is a deadline or a length);
// "how" only of the simple tenses and of a verb that a manner adverb fits.
inline constexpr std::array<const char *, 5> kExerciseQuestionWords = {"what", "where", "when", "why", "how"};
// clang-format on

}  // namespace exercise
