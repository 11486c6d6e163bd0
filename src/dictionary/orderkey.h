// The start of a text's place in the Turkish order as a few bytes, for sorting a million
// rows: texts whose key starts differ are ordered as those bytes are, and texts with equal,
// complete key starts are equal to the collator.
//
// The bytes encode the primary weights of the text's collation elements, one byte each for
// the weights of the letters, digits and punctuation a dictionary mostly holds (all Turkish
// letters among them) and five bytes for any other weight, so that about eleven letters
// fit. They are made from a table for texts of those characters alone, and through ICU's
// collation elements for the rest. A key start is complete when the text's whole primary
// sequence fits and every element has the common secondary weight (no accent): then two
// such texts differ at most in letter case, which this collation ignores.
#pragma once

#include <string_view>

struct UCollationElements;

namespace dictionary {

class TurkishCollation;

class OrderKeys {
public:
    static constexpr int kBytes = 11;
    enum class Result { Complete, Partial, Failed };

    // One per thread, on a collation of the same thread.
    explicit OrderKeys(const TurkishCollation &collation);
    ~OrderKeys();
    OrderKeys(const OrderKeys &) = delete;
    OrderKeys &operator=(const OrderKeys &) = delete;

    // Writes the key start of `utf8` into out[0, kBytes), zero past its end (below every
    // byte a key holds). Failed: ICU could not make it; out is then to be ignored.
    Result keyStart(std::string_view utf8, unsigned char *out) const;

private:
    Result keyFromElements(std::string_view utf8, unsigned char *out) const;

    const TurkishCollation &m_collation;
    UCollationElements *m_elements = nullptr;
};

}  // namespace dictionary
