// The words an exercise is drawn from, and which of them fit a tense and form: the everyday
// verbs the dictionary has, with their objects and the manner adverbs that fit them; subjects
// that are people; places; and the time expressions of each tense.
#pragma once

#include "catalogue.h"
#include "seededdraws.h"
#include "wordclasses.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace exercise {

struct UsableVerb {
    QString base;
    QStringList objects;
    bool alone;
    bool continuous;
    bool lasting;
    bool momentary;
    QStringList manners;  // the manner adverbs that fit it
    QStringList places;  // the place adverbs that fit it
};

// The everyday words that the dictionary has, each list in its table's order.
struct Vocabulary {
    std::vector<UsableVerb> verbs;
    QStringList subjects, manners, places;

    explicit Vocabulary(const english::RowsFor &rowsFor);
};

// The words of one exercise, empty where it has none.
struct DrawnWords {
    QString subject, object, manner, place, time, questionWord;
};

bool hasRole(const core::PatternSpec &pattern, core::SlotRole role);

// Whether `verb` can fill the pattern's verb.
bool fits(const UsableVerb &verb, const core::PatternSpec &pattern);

// One draw of the words for `pattern` around `verb`; none when the draw does not fit it.
std::optional<DrawnWords> drawWords(const core::PatternSpec &pattern, const Vocabulary &vocabulary,
                                    const UsableVerb &verb, SeededDraws &draws);

}  // namespace exercise
