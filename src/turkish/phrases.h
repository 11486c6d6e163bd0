// The Turkish of the parts of an English sentence: a word's meaning from its dictionary row
// of the class its role wants, noun phrases with their determiners and cases (the book →
// kitabı, my sister → kız kardeşim, me → beni), prepositional phrases as cases and
// postpositions (in the garden → bahçede, for me → benim için), and adverbs of time.
#pragma once

#include "conjugation.h"
#include "nouns.h"
#include "translation.h"
#include "wordlookup.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace turkish {

// A word the sentence took from the dictionary, for the learner: read → okumak (fiil).
struct ChosenWord {
    QString english;
    QString turkish;
    QString wordClass;  // empty when the dictionary lacks the word
};

// Looks words up and remembers what it chose.
class Lexicon {
public:
    explicit Lexicon(english::RowsFor rowsFor);

    // The first item of the meaning of `word`'s row of the first class in `classes` that it
    // has (any row when none fits), its infinitive for a verb; empty when the dictionary has
    // no row for the word.
    QString meaning(const QString &word, const QStringList &classes);
    // The infinitive of a verb (-mak/-mek); empty when the dictionary has no verb row.
    // With `hasObject`, a meaning of one word is preferred to one that holds its own object
    // ("eat": "yemek yemek, yemek" → yemek when something is eaten).
    QString verbMeaning(const QString &base, bool hasObject = false);
    bool hasClass(const QString &word, const QString &wordClass) const;
    // Every item of the meaning of `word`'s row of `wordClass` ("boyalı", "boyanmış").
    QStringList meaningItems(const QString &word, const QString &wordClass) const;
    // The singular of an English plural noun the dictionary has (keys → key); empty for none.
    QString singularOf(const QString &word) const;
    // A meaning to take for `word` in this sentence instead of its row's first (match → maç).
    void prefer(const QString &word, const QString &turkish) { m_preferred.insert(word, turkish); }
    // The Turkish name the dictionary gives a capitalised word as typed, when it is one word
    // (London → Londra); empty otherwise.
    QString turkishName(const QString &written);
    // Whether the dictionary has a row for the word with its capital as typed (Mary, London).
    bool hasCapitalisedRow(const QString &written) const;

    const std::vector<ChosenWord> &chosen() const { return m_chosen; }
    void choose(const QString &english, const QString &turkish, const QString &wordClass);
    // A word the dictionary lacks: it stays in English, in brackets ("[blorp]").
    QString missing(const QString &english);

private:
    std::vector<english::WordRow> rowsOf(const QString &word) const;
    english::RowsFor m_rowsFor;
    english::WordLookup m_lookup;
    std::vector<ChosenWord> m_chosen;
    QHash<QString, QString> m_preferred;
};

struct NounPhrase {
    QString text;  // in Turkish, in the case asked for
    Person person = Person::ThirdSingular;  // what it makes the verb agree with
    bool definite = false;  // the, my, this, a name or a pronoun: an object takes the accusative
    bool bare = false;  // no determiner at all: "books", "water"
};

// `english` ("the big dog", "my books", "Ahmet", "me", "two apples") in `grammaticalCase`;
// as an object (`asObject`) the accusative only when the phrase is definite.
// An object without a determiner stands bare and singular (books → kitap okur: a kind).
// `possessor`: the phrase is owned by that person (have: iki çocuğum var) unless its
// determiner says otherwise.
NounPhrase nounPhrase(const QString &english, Case grammaticalCase, bool asObject, Lexicon &lexicon,
                      std::optional<Person> possessor = std::nullopt);

// A phrase of place, time or manner ("in the garden", "for two years", "yesterday",
// "quickly", "every day") in Turkish. `durationAsSince`: "for two years" → "iki yıldır"
// (with the perfect tenses) rather than "iki yıl boyunca".
QString adverbial(const QString &english, bool durationAsSince, Lexicon &lexicon);

// Whether `lower` counts or measures what follows "of" ("a cup", "a lot").
bool isQuantity(const QString &lower);

// Whether `lower` strengthens the adjective or adverb after it ("very", "so", "too").
bool isIntensifier(const QString &lower);

// Whether a phrase starts with a preposition of several words ("in front of the hospital").
bool startsWithCompoundPreposition(const QString &english);

// Whether a phrase has a Turkish of its own ("like that" → öyle, "at home" → evde).
bool hasFixedTurkish(const QString &english);

// The Turkish of an English question word ("what" → "ne", "how many" → "kaç").
QString questionWord(const QString &english, bool motionVerb, bool asObject);

// The text with its first letter in Turkish upper case (istanbul → İstanbul).
QString capitalised(const QString &text);

}  // namespace turkish
