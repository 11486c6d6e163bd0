// Verb frames: the Turkish verb an English verb becomes with its object, and how Turkish
// marks that object (help → yardım etmek + -(y)A, listen to → dinlemek + -(y)I, leave a
// place → ayrılmak + -DAn, play a game → oynamak, play music → çalmak, have breakfast →
// kahvaltı yapmak, have two children → iki çocuğu var). The frames are the reviewed table
// src/turkish/data/verbframes.tsv; the kinds of nouns (person, game, music, meal, …) come
// from src/turkish/data/nounkinds.tsv.
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace turkish {

enum class ObjectMarking {
    Accusative,  // -(y)I when definite, bare when not: kitabı okudum, kitap okudum
    Dative,  // -(y)A: Ali'ye yardım etti
    Locative,  // -DA
    Ablative,  // -DAn: evden ayrıldı
    Instrumental,  // -(y)lA: Ali'yle tanıştı
    For,  // için: onun için çalıştı
    About,  // hakkında
    Absorbed,  // the object is inside the Turkish verb: kahvaltı yapmak
    Possession,  // the subject has the object: iki çocuğu var
    NoObject,  // the verb used alone
};

struct VerbFrame {
    QString verb;  // English base verb, lower case
    QString preposition;  // what links the verb to its object ("to" of listen to); empty: none
    QString object;  // empty: any object; "-": none; a kind ("person", "game", …); or a noun
    QString turkish;  // the Turkish infinitive: "yardım etmek"
    ObjectMarking marking = ObjectMarking::Accusative;
};

// Every frame of the table, in its order; `errors` gets a line for each row that is not a
// frame (wrong column count, an unknown case, a Turkish that is no infinitive).
const std::vector<VerbFrame> &verbFrames(QStringList *errors = nullptr);

// The frame of `verb` with an object linked by `preposition` (empty: a direct object, or
// none when `objectNoun` and `objectKind` are empty and `hasObject` is false). A row for
// the object's noun wins over one for its kind, which wins over the row for any object.
std::optional<VerbFrame> findVerbFrame(const QString &verb, const QString &preposition, const QString &objectNoun,
                                       const QString &objectKind, bool hasObject);

// Whether `verb` takes an object after `preposition` (listen to, wait for, get on).
bool takesPreposition(const QString &verb, const QString &preposition);

// The kind of thing a noun names ("game", "music", "meal", "person", …), or empty.
QString nounKind(const QString &singular);

// Whether a capitalised word is a name as well as a common noun of the dictionary (John,
// Tom, Bill: src/turkish/data/names.tsv), so that it is a name also first in a sentence.
bool isNameToo(const QString &capitalised);

}  // namespace turkish
