// What the reading asks of a word: its classes in the dictionary (looked up once per
// sentence), and its English forms: the singular of a plural, the base of a verb form, the
// irregular form a learner regularised ("goed", "childs").
#pragma once

#include "translation.h"

#include <QHash>
#include <QString>

namespace english {

enum class DictionaryClass : unsigned {
    Noun = 1,
    Verb = 2,
    Adjective = 4,
    Adverb = 8,
    Pronoun = 16,
    Preposition = 32,
    Conjunction = 64,
    Interjection = 128,
};

// The dictionary's classes of each word, asked once for each spelling.
class WordLookup {
public:
    explicit WordLookup(const RowsFor &rowsFor);

    bool hasDictionary() const { return bool(m_rowsFor); }
    bool is(const QString &lower, DictionaryClass wordClass) const;
    bool known(const QString &lower) const { return entry(lower).classes != 0; }
    // An adverb's kind: 'h' manner, 'y' place, 'z' time; a null QChar when it has none.
    QChar adverbKind(const QString &lower) const { return entry(lower).adverbKind; }

    // The singular of a plural noun: children → child, boys → boy, cities → city, knives →
    // knife, boxes → box; empty when `lower` reads as no plural of a dictionary noun.
    QString singularOf(const QString &lower) const;
    // The plural of a singular noun: book → books, child → children, city → cities.
    static QString pluralOf(const QString &lower);

    // A verb form taken apart: its base (a dictionary verb) and what form it is.
    enum class Form { Base, ThirdSingular, Past, Participle, PastOrParticiple, Ing, None };
    struct VerbForm {
        QString base;
        Form form = Form::None;
    };
    // `lower` as a form of a dictionary verb (went → go, Past; reads → read, ThirdSingular;
    // read → read, Base); Form::None when it is none.
    VerbForm verbForm(const QString &lower) const;
    // A regular ending on an irregular verb: "goed" → go (past: went), "buyed" → buy,
    // "teached" → teach, "beened" → be; empty base when it is none.
    VerbForm regularisedIrregular(const QString &lower) const;
    // An irregular plural written with -s: "childs" → children, "mans" → men; empty when none.
    static QString regularisedPlural(const QString &lower);

    // An adjective given a verb's ending: "happies" → happy, "tireds" → tired; empty when none.
    QString adjectiveWithVerbEnding(const QString &lower) const;

    // Whether `lower` is a form of a verb that may stand after "have" as its participle.
    bool isParticiple(const QString &lower) const;

private:
    struct Entry {
        unsigned classes = 0;
        QChar adverbKind;
    };
    const Entry &entry(const QString &lower) const;
    // A past or participle of a dictionary verb made of a prefix and an irregular verb
    // (mischose → mischoose); empty when it is none.
    QString prefixedIrregularBase(const QString &lower, Form form) const;

    RowsFor m_rowsFor;
    mutable QHash<QString, Entry> m_entries;
};

}  // namespace english
