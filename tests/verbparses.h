// Test support: the parse the independent analyser must find for each word of a conjugated
// Turkish verb (docs/turkish.md), like "oku+VERB+NEG+PROG1+A2SG" and "mi+QUES+PRES+A2SG".
#pragma once

#include "conjugation.h"

#include <QStringList>

namespace turkishcheck {

// One parse a written word, for the verb of stem `root` in `c`; the words before the last
// of a phrasal infinitive (elde etmek) are not included.
QStringList expectedVerbParses(const QString &root, const turkish::Conjugation &c);

}  // namespace turkishcheck
