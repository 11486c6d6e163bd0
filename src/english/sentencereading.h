// Reading an English sentence: its tense, whether it is negative or a question, its
// question word, subject, main verb and the phrases after the verb, each with its role.
// A sentence joined from a pattern's slots is read from the slots (core/joinedsentence.h);
// typed text is read here, with the dictionary's classes to tell the phrases apart.
#pragma once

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

enum class Role { Object, MannerAdverb, PlaceAdverb, TimeAdverb };

// A stretch of the sentence after the verb, as written: "the letter", "in the garden".
struct Phrase {
    Role role;
    QString text;
};

// Where the parts of a typed sentence stand, as indexes into its words (sentenceWords).
struct SentenceLayout {
    qsizetype subjectBegin = -1;  // [subjectBegin, subjectEnd): the subject's words
    qsizetype subjectEnd = -1;
    QList<qsizetype> auxiliaries;  // in order; a question's first stands before the subject
    qsizetype verb = -1;
};

struct ReadSentence {
    Tense tense = Tense::SimplePresent;
    bool negative = false;
    bool question = false;  // a yes/no question or a question-word question
    QString questionWord;  // lower case: "what", "how many"; empty when none
    QString subject;  // as written: "she", "the boy", "Ahmet"
    QString verb;  // the main verb as written: "reading", "seen", "reads"
    std::vector<Phrase> phrases;
    // Typed text only: where each part stands among its words (sentenceWords).
    SentenceLayout layout;
};

// Reads typed text: any letter case, end punctuation dropped, contractions expanded (don't,
// isn't, I'm, he's as "is" or "has" by what follows, …), auxiliaries found wherever they
// stand (a question starts with one). `rowsFor` tells adjectives, adverbs and verbs apart;
// without it only the built-in word lists do.
ReadSentence readSentence(const QString &text, const RowsFor &rowsFor = {});

// The words of `text` as written, contractions expanded (in lower case) and punctuation
// dropped: "He's reading." → he, is, reading.
// The blank-separated tokens of `text`, punctuation dropped, contractions as written.
QStringList sentenceTokens(const QString &text);

// `tokenOfWord`, when given, gets for each word the index of the blank-separated token of
// `text` that it comes from (the two words of "doesn't" share one).
QStringList sentenceWords(const QString &text, QList<qsizetype> *tokenOfWord = nullptr);

// The base form of a verb as written (reading → read, went → go, studies → study): the
// first of its lookup forms that `rowsFor` knows as a verb, else the word itself.
QString verbBase(const QString &written, const RowsFor &rowsFor);

}  // namespace english
