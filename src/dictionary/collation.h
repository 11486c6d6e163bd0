// Turkish collation of UTF-8 text, for the dictionary's comparisons and sorting: ICU's
// Turkish rules with case ignored, canonical equivalence on, punctuation compared and
// digits taken one by one. These are the settings of turkishCollator() (QCollator), so the
// two agree; this one compares the stored UTF-8 without converting it to UTF-16 first.
#pragma once

#include <string_view>

struct UCollator;

namespace dictionary {

class TurkishCollation {
public:
    TurkishCollation();
    ~TurkishCollation();
    TurkishCollation(const TurkishCollation &) = delete;
    TurkishCollation &operator=(const TurkishCollation &) = delete;

    // Negative, zero or positive as `a` sorts before, with or after `b`. Use one object
    // per thread.
    int compare(std::string_view a, std::string_view b) const;
    // ICU's collator, or null when ICU has no collation data (bytes are compared then).
    const UCollator *icu() const { return m_collator; }

private:
    UCollator *m_collator;
};

}  // namespace dictionary
