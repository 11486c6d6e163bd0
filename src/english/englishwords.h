// The closed classes of English and the small lists the reading needs: pronouns with their
// person, number and case; determiners and numbers; auxiliaries and modals; prepositions;
// words of time, frequency and place; verbs of state and of weather; irregular plurals and
// comparatives; contractions. Fixed data, one place for each list.
#pragma once

#include <QString>
#include <optional>

namespace english {

enum class Person { First, Second, Third };
enum class Number { Singular, Plural, Unknown };

struct PronounInfo {
    Person person;
    Number number;
    bool objective;  // me, him, her, us, them
    const char *nominative;  // the subject form: I for me
    const char *objectiveForm;  // the object form: me for I
};

// "i", "me", "he", "him", … (lower case); nullopt for any other word. "you" and "it" are
// both cases; "her" is taken as the object form.
std::optional<PronounInfo> pronounInfo(const QString &lower);

enum class WordList {
    Determiner,  // a, the, my, this, every, some, …
    PluralDeterminer,  // these, those, many, several, both, few
    Preposition,
    QuestionWord,
    Modal,  // can, could, may, might, must, should, would, will, shall
    MidAdverb,  // adverbs that stand inside the verb group: already, never, always, …
    FrequencyAdverb,  // always, usually, often, sometimes, never, …
    PlaceAdverb,  // here, there, home, abroad, …
    TimeUnit,  // second … year, moment, while, ages
    Weekday,  // monday … sunday, and the months
    Stative,  // verbs of state, wrong in -ing: know, want, believe, …
    WeatherVerb,  // rain, snow: "it" is no one
    WeatherAdjective,  // cold, sunny, …
    Subordinator,  // when, because, if, while, … a second clause starts with one
    CoordinatedClause,  // but, so, and, or before a second subject
    CountDeterminer,  // numbers above one and the words that count like them: two, many, several
    IngAdjective,  // adjectives in -ing that "be" links: interesting, boring, amazing
    PossessivePronoun,  // mine, yours, hers, ours, theirs
    Uncountable,  // nouns without a plural: information, advice, homework, …
    BareObjectOfHave,  // nouns "have" takes without an article: have lunch, have fun, have work
    ToInfinitiveVerb,  // verbs whose object may be a verb with "to": want to go, try to sleep
    GerundVerb,  // verbs whose object may be a verb in -ing: hate washing, enjoy reading
};

// A preposition a verb does not take, and what it takes instead: "call to" → "" (call my
// mother), "arrive to" → "at"; nullopt when the pair is right.
std::optional<QString> rightPrepositionOfVerb(const QString &lemma, const QString &preposition);

// The preposition a verb takes before its object: listen to, wait for, look at; empty for a
// verb that takes its object directly.
QString prepositionOfVerb(const QString &lemma);

bool inList(WordList list, const QString &lower);

// be, have and do in their finite forms.
bool isBeForm(const QString &lower);  // am, is, are, was, were (not be, been, being)
bool isHaveForm(const QString &lower);  // have, has, had
bool isDoForm(const QString &lower);  // do, does, did
bool isAuxiliaryWord(const QString &lower);  // any of those, or a modal

// The form of be, have or do (any of their forms as `finite`) that a subject of `person`
// and `number` takes: I am, she has, they do; was/were, had, did when `past`. Any other
// word comes back as it is.
QString agreeingForm(const QString &finite, Person person, Number number, bool past);

// A number written in words or digits: "two" → 2, "25" → 25, "one" → 1; nullopt otherwise.
// "6:30" and "3.5" are numbers too (as -1: no count).
std::optional<int> numberValue(const QString &lower);

// English plurals that no ending rule gives (children → child); empty for any other word.
QString irregularSingular(const QString &lower);
QString irregularPlural(const QString &lower);  // child → children

// Comparatives of adjectives that no ending gives: better, worse, more, less, further.
bool isIrregularComparative(const QString &lower);

// The words a contraction stands for, lower case, when it always expands the same way
// ("don't" → do, not; "won't" → will, not; "dont" → do, not, with `apostropheMissing`).
struct Contraction {
    QString first;
    QString second;
    bool apostropheMissing = false;
};
std::optional<Contraction> fixedContraction(const QString &lower);

// The contracted spelling of two words: does + not → doesn't, she + is → she's; empty when
// they have none.
QString contracted(const QString &first, const QString &second);

}  // namespace english
