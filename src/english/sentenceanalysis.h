// The one reading of an English sentence that the check, the Turkish, the exercise judge and
// the exercise maker share: its words with their lemmas and classes, fronted adverbials,
// the subject with its person and number, the verb group (modal, auxiliaries, tense,
// aspect, polarity, question), the complements and the time expressions as typed values.
// Only the first clause is read; a tag question or a clause after "when", "before", … is
// left as typed. Typed text is read here; a sentence joined from a pattern's slots is read
// from its slots (core/joinedsentence.h) into the same structure.
#pragma once

#include "englishwords.h"
#include "tokens.h"
#include "translation.h"

#include <QString>
#include <vector>

namespace english {

// The twelve tenses, in the order of the tense pages.
enum class Tense {
    SimplePresent,
    PresentContinuous,
    SimplePast,
    PastContinuous,
    PresentPerfect,
    PresentPerfectContinuous,
    PastPerfect,
    PastPerfectContinuous,
    Future,
    FutureContinuous,
    FuturePerfect,
    FuturePerfectContinuous,
};

bool isPastTense(Tense tense);
bool isPerfectTense(Tense tense);
bool isPerfectContinuousTense(Tense tense);  // has been, had been, will have been + -ing

enum class Role { Object, MannerAdverb, PlaceAdverb, TimeAdverb };

// What a time expression says, as a value.
enum class TimeKind {
    None,
    Point,  // yesterday, last week, tomorrow, in 2010, on Monday, now
    Duration,  // for two years
    Since,  // since 2010, since Monday
    Deadline,  // by Friday, by next year
    Frequency,  // every day, usually, twice a week
    Clock,  // at seven o'clock, at 6:30
    Whole,  // all day, all night
};
enum class TimeReference { None, Past, Present, Future };

struct TimeExpression {
    TimeKind kind = TimeKind::None;
    TimeReference reference = TimeReference::None;  // yesterday: past; tomorrow: future
    bool lengthOfTime = false;  // after for or since: "two years" (a length), "2010" (a point)
    QString preposition;  // for, since, by, at, on, in; empty for "yesterday"
};

// A stretch of the sentence outside the subject and the verb group, as typed: "the letter",
// "in the garden", "yesterday". `begin`/`end` index `SentenceAnalysis::words`; a phrase of a
// joined sentence has none (-1).
struct Phrase {
    Role role = Role::Object;
    QString text;
    qsizetype begin = -1;
    qsizetype end = -1;
    QString preposition;  // lower case: "in" of "in the garden"; empty when none
    TimeExpression time;  // for Role::TimeAdverb
    bool fronted = false;  // stood before the subject: "Yesterday, I went home."
    bool predicate = false;  // after a linking "be": "happy", "a teacher", "at home"
    Number number = Number::Unknown;  // of a noun phrase: "two cats" plural
};

// A noun phrase: determiner, adjectives, head, and its person and number.
struct NounGroup {
    qsizetype begin = -1;  // [begin, end) in `words`
    qsizetype end = -1;
    qsizetype head = -1;
    QString lemma;  // the head's singular in lower case: "child" of "the children"
    Person person = Person::Third;
    Number number = Number::Unknown;  // Unknown: a word the dictionary does not know
    bool pronoun = false;
    bool objectivePronoun = false;  // me, him, her, us, them
    bool name = false;  // a capitalised word the dictionary has no lower-case row for
    bool coordinated = false;  // "X and Y"
    // Where a phrase after the head starts: "in this city" of "the people in this city", "who
    // lives next door" of "the man who lives next door"; -1 when none.
    qsizetype modifierBegin = -1;
    bool empty() const { return begin < 0 || begin == end; }
};

// The verb group: the modal and auxiliaries, the main verb, and what they make.
struct VerbGroup {
    QList<qsizetype> auxiliaries;  // every auxiliary and modal, in order
    qsizetype verb = -1;  // the main verb ("am" of "I am happy")
    QString lemma;  // the main verb's base: "go" of "went", "be" of "am"
    QString modal;  // can, must, should, may, might, could, would; empty when none
    bool goingTo = false;
    bool usedTo = false;
    qsizetype usedToWord = -1;  // "use" or "used" of "used to"
    QList<qsizetype> negations;  // the words "not" and n't
    QList<qsizetype> midAdverbs;  // adverbs inside the group: has already gone
    bool linking = false;  // a form of "be" as the main verb: "is happy", "was at home"
    bool passive = false;  // be + a past participle: "was painted", "is tired", "were born"
    qsizetype strayTo = -1;  // a "to" after a modal: "will to go"
};

struct SentenceAnalysis {
    // Typed text: its tokens and words. A joined sentence read from its slots has none.
    Tokens text;
    Tense tense = Tense::SimplePresent;
    bool negative = false;
    bool question = false;  // a yes/no question or a question-word question
    bool inverted = false;  // an auxiliary stands before the subject
    QString questionWord;  // lower case: "what", "how many"; empty when none
    qsizetype questionWordIndex = -1;
    bool questionWordIsSubject = false;  // "Who will help you?"
    QString subject;  // as typed: "she", "the boy", "Ahmet"
    NounGroup subjectGroup;
    bool existential = false;  // "There is a cat": the subject for agreement follows the verb
    bool weatherIt = false;  // "It is raining", "It was cold"
    bool imperative = false;  // "Close the door.", "Don't be late!", "Please sit down."
    QString verb;  // the main verb as typed: "reading", "seen", "reads"
    VerbGroup verbGroup;
    std::vector<Phrase> phrases;  // fronted ones first, then those after the verb
    qsizetype clauseEnd = -1;  // the first word not of the first clause (words.size() when none)
    bool dictionaryMissing = false;  // read without a dictionary: the classes are guesses

    // Words: helpers over `text.words`.
    const std::vector<Word> &words() const { return text.words; }
    QString lower(qsizetype i) const
    {
        return i >= 0 && i < qsizetype(text.words.size()) ? text.words[std::size_t(i)].lower : QString();
    }
    // The typed words [begin, end), a contraction's two written together: "She's gone".
    QString textOf(qsizetype begin, qsizetype end) const;
    // The time expressions of the phrases.
    std::vector<TimeExpression> times() const;
    // The first auxiliary or, without one, the main verb: the word that agrees with the subject.
    qsizetype finiteWord() const
    {
        return verbGroup.auxiliaries.isEmpty() ? verbGroup.verb : verbGroup.auxiliaries.front();
    }
};

// Reads typed text: any letter case and punctuation, contractions with or without their
// apostrophe, auxiliaries wherever they stand. `rowsFor` tells nouns, verbs, adjectives and
// adverbs apart; without it only the built-in word lists do.
SentenceAnalysis analyseSentence(const QString &text, const RowsFor &rowsFor = {});
// The same with the look-ups of a caller that reads more of the same text (its clauses).
SentenceAnalysis analyseSentence(const QString &text, const WordLookup &lookup);

// The analysis in one line, for tests and for looking at a reading: "subject=she(3sg)
// aux=has verb=gone(go) tense=PresentPerfect time=[yesterday:point/past] …".
QString describe(const SentenceAnalysis &sentence);

// The words of `text` as compared: lower case, contractions expanded, punctuation dropped:
// "He's reading." → he, is, reading.
QStringList comparableWords(const QString &text);

// The words of `text` as typed, a contraction's two in lower case: "He's Ahmet." → he, is,
// Ahmet.
QStringList sentenceWords(const QString &text);

// The base form of a verb as written (reading → read, went → go, studies → study).
QString verbBase(const QString &written, const RowsFor &rowsFor);

}  // namespace english
