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
    // Writes the first `size` bytes of the text's sort key into `out`, zero past the
    // key's end (zero is below every byte a key holds); returns how many bytes of the key
    // are there (`size` when it may go on), or -1 when ICU fails. Texts whose starts differ
    // compare as their starts do.
    int keyStart(std::string_view utf8, unsigned char *out, int size) const;

private:
    UCollator *m_collator;
};

}  // namespace dictionary
