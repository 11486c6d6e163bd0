// Checking a learner's English sentence: the mistakes found, each in plain Turkish, and the
// sentence mended. Each check is a small function over the sentence's analysis; a mend is
// offered only when the mended sentence passes the check again and Link Grammar links it
// completely.
#pragma once

#include "sentenceanalysis.h"

#include <QString>
#include <QStringList>

namespace english {

inline constexpr const char *kLooksRight = "Cümle doğru görünüyor.";
inline constexpr const char *kNoDictionary =
    "Sözlük açık değil: cümle sözlük olmadan okunamaz, bu yüzden denetlenemedi.";

struct SentenceCheck {
    QStringList findings;  // in Turkish; empty when nothing was found
    // The sentence with every mistake mended, a capital first and "." or "?" last; for a
    // right sentence its written form. Empty without a dictionary.
    QString mended;
    // Whether "Düzelt" may offer `mended`: there were findings, the mended sentence has
    // none, and Link Grammar gives it a complete linkage.
    bool mendOffered = false;
};

// Whether a mend is offered only when Link Grammar links it too (the tutor's way), or on
// our own check alone (for measuring the check apart from the parser).
enum class MendGate { OwnCheckAndParser, OwnCheckOnly };

// Checks `text`. `joined`, when the text is what the last join wrote, is the reading of the
// pattern's slots: then the page's tense and form count (a Simple Present page's "she read"
// wants "reads"); the words always come from the text. Without a dictionary (`rowsFor`
// empty) the check finds only kNoDictionary.
SentenceCheck checkSentence(const QString &text, const SentenceAnalysis *joined, const RowsFor &rowsFor);
// The same, for a caller that has analysed `text` already (`typed` is analyseSentence(text)).
SentenceCheck checkSentence(const QString &text, const SentenceAnalysis &typed, const SentenceAnalysis *joined,
                            const RowsFor &rowsFor, MendGate gate = MendGate::OwnCheckAndParser);

// "a" or "an" before `word`, by its sound: an apple, an hour, a university, a one-way street.
QString articleFor(const QString &word);

}  // namespace english
