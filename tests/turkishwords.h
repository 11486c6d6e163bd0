// Test support: whether the Turkish the tutor writes for correct English is Turkish. Every
// word must be a word of the dictionary's meanings, a name or number taken over from the
// English, or a word hunspell-tr accepts (or, where hunspell-tr lacks it, the independent
// analyser parses); no English word may be left in brackets.
#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace turkishwords {

struct Report {
    QStringList untranslated;  // "English  →  Turkish" with a word left in English
    QStringList notTurkish;  // "word  (English  →  Turkish)", each word once
    QString why;  // empty, or why hunspell-tr or the analyser could not be asked
    int distinctWords = 0;  // the distinct words looked at
    int askedHunspell = 0;  // of them, not words of the dictionary's meanings
};

// `sentences`: each English sentence with the tutor's Turkish for it.
Report check(const std::vector<std::pair<QString, QString>> &sentences);

}  // namespace turkishwords
