// Small helpers the sentence reading and the check share: a set of words from a list, and
// whether the dictionary has a word in a class.
#pragma once

#include "translation.h"

#include <QSet>
#include <QString>
#include <initializer_list>

namespace english {

inline QSet<QString> wordSet(std::initializer_list<const char *> words)
{
    QSet<QString> set;
    for (const char *word : words)
        set.insert(QString::fromLatin1(word));
    return set;
}

// Whether `rowsFor` has a row of `word` (ignoring case) in `wordClass` ("isim", "sıfat", …).
inline bool hasWordClass(const RowsFor &rowsFor, const QString &word, const char *wordClass)
{
    if (!rowsFor)
        return false;
    const QString wanted = QString::fromUtf8(wordClass);
    for (const WordRow &row : rowsFor(word))
        if (row.deyim.compare(word, Qt::CaseInsensitive) == 0 && row.tur.toString() == wanted)
            return true;
    return false;
}

}  // namespace english
