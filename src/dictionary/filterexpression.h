// Filter expressions over the fields of table ET.
//
// A filter is a list of comparisons joined by "and", each optionally in parentheses. A
// comparison is a field name (Deyim, turkce, tur, genis; any letter case), one of =, > and
// >=, and a text literal between apostrophes in which an apostrophe is written twice:
//     tur = 'fiil' and turkce > ''
//     (tur = 'zarf') and (genis= 'h') and (Deyim>= 'o''clock')
// The empty expression matches every row. Anything else is a FilterSyntaxError: a filter
// that does not parse never silently matches everything.
#pragma once

#include "tablefields.h"

#include <QString>
#include <vector>

namespace dictionary {

// The field named `name` (case-insensitive), or -1.
int fieldIndex(const QString &name);
QString fieldName(Field field);

enum class Comparison { Equal, Greater, GreaterOrEqual };

struct Condition {
    Field field;
    Comparison comparison;
    QString literal;
    bool operator==(const Condition &) const = default;
};

// Parses `expression`; throws FilterSyntaxError with the reason and position.
std::vector<Condition> parseFilter(const QString &expression);

// `text` as a filter literal: between apostrophes, each apostrophe written twice.
QString quoteLiteral(const QString &text);

}  // namespace dictionary
