// Checking a learner's English sentence: the mistakes found, each in plain Turkish, and the
// sentence mended. Each check is a small function over the sentence's reading; their rules
// take their words from the verb tables (irregular forms, the -s spelling).
#pragma once

#include "sentencereading.h"

#include <QString>
#include <QStringList>

namespace english {

inline constexpr const char *kLooksRight = "Cümle doğru görünüyor.";

struct SentenceCheck {
    QStringList findings;  // in Turkish; empty when nothing was found
    // The sentence with every mistake mended, a capital first and "." or "?" last; for a
    // right sentence its written form.
    QString mended;
};

// Checks `text`. `joined`, when the text is what the last join wrote, is the reading of the
// pattern's slots: then the page's tense and form count (a Simple Present page's "she read"
// wants "reads"); the words always come from the text.
SentenceCheck checkSentence(const QString &text, const ReadSentence *joined, const RowsFor &rowsFor);
// The same, for a caller that has read `text` already (`typed` is readSentence(text)).
SentenceCheck checkSentence(const QString &text, const ReadSentence &typed, const ReadSentence *joined,
                            const RowsFor &rowsFor);

// "a" or "an" before `word`, by its sound: an apple, an hour, a university, a one-way street.
QString articleFor(const QString &word);

}  // namespace english
