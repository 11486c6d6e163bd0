// English verb forms for the slots: -ing, past form and past participle.
//
// The first word of an entry takes the form and the rest stays (give up → giving up).
// Rules and tables work on the lower-case word and the result keeps the entry's case
// (Go → Went, SIT → SITTING). Spelling is British where the two differ, as the tutor's
// word lists are (travelling, cancelled, learnt). An empty entry gives an empty text.
#pragma once

#include <QString>

namespace english {

enum class VerbForm { Base, Ing, Past, Participle };

QString verbForm(const QString &entry, VerbForm form);

// The Simple Present's third person singular of a lower-case base: reads, watches, goes,
// flies, has, is.
QString thirdPersonSingular(const QString &base);

// The spelling rules of one lower-case word, for the tables' regular verbs.
QString regularIngForm(const QString &word);
QString regularEdForm(const QString &word);

}  // namespace english
