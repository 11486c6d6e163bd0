// The rough English-to-Turkish rendering: spacing, the tense from the auxiliaries, the
// split into the word table, the verb and past-form searches, the lookup of each word and
// the Turkish word order (the words before the verb, those after it from the last back,
// the verb last; each meaning followed by one space). It adds no suffixes and inflects
// nothing. The dictionary is reached through a function, so nothing here knows the table.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace english {

// A dictionary value the rendering needs is NULL. what() is the message, in Turkish, as UTF-8.
class MissingValueError : public std::runtime_error {
public:
    explicit MissingValueError(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
};

inline constexpr int kTranslationEntries = 25;
// One entry must stay empty behind the words: the lookup runs up to the first empty one.
inline constexpr int kMaxTranslatedWords = kTranslationEntries - 1;

struct TranslationEntry {
    QString word;
    QString wordClass;
    QString meaning;
};

struct TranslationWordTable {
    std::array<TranslationEntry, kTranslationEntries> entries;  // entry n is entries[n - 1]
    void clear();
};

// A row of the dictionary for one word: tur, turkce and genis are null QVariants when NULL.
struct WordRow {
    QString deyim;
    QVariant tur;
    QVariant turkce;
    QVariant genis = {};  // an adverb's kind: h, y or z
};

// The rows the dictionary shows for `word` (Deyim = word, its comparison ignoring case),
// in the order of the grid.
using RowsFor = std::function<std::vector<WordRow>(const QString &word)>;

// Runs of spaces shrink to one and a space in front goes; a space at the end stays.
QString normaliseSpacing(QString text);

// The tense code of the last of the twenty auxiliary patterns that occurs in `sentence`
// (" am " … " be going to "), or empty.
QString auxiliaryTenseCode(const QString &sentence);

// The words between single spaces; a sentence that ends with a space gives an empty last
// word. `splitText` gets every word that a space follows, each with one space.
QStringList splitSentence(const QString &sentence, QString *splitText);

// Whether the rendering skips `word` (its class and meaning stay empty): "don't" always;
// in a sentence with an auxiliary also the auxiliaries and "not" themselves.
bool isSkipped(const QString &word, bool auxiliarySentence);

// The forms under which a word is looked for, in order: the word (and, for the first word
// of a sentence, its lower-case form); when missing, without "ed" and without "d" (for a
// word ending in "ed"), then its base forms through the irregular tables and the regular
// endings run backwards (reads, went, stopped, studies → read, go, stop, study).
QStringList lookupForms(const QString &word, bool firstWord);

// The rows for the first of `lookupForms` that the dictionary has under exactly that
// spelling; empty when none has any.
std::vector<WordRow> rowsOfWord(const QString &word, bool firstWord, const RowsFor &rowsFor);

// The 1-based entry of the first word (up to `count`) that the dictionary has as a verb,
// or 0.
int findVerb(const TranslationWordTable &table, int count, bool auxiliarySentence, const RowsFor &rowsFor);

// Fills each entry's class and meaning: the verb entry takes its verb row, every other
// entry its first row of another class (pronoun, noun, adjective, adverb, …), its verb row
// only when it has no other. Throws MissingValueError for a NULL class or meaning.
void lookUpEntries(TranslationWordTable &table, int count, int verbEntry, bool auxiliarySentence,
                   const RowsFor &rowsFor);

// The Turkish word order of the looked-up entries 1 to `count`.
QString turkishOrder(const TranslationWordTable &table, int count);

}  // namespace english
