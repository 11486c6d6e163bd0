// Key starts from the primary weights of ICU's collation elements.
#include "orderkey.h"

#include "collation.h"

#include <unicode/ucoleitr.h>
#include <unicode/uset.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace dictionary {

namespace {

// A collation element as ICU keeps it: a 32-bit primary weight and a 16-bit secondary one
// (tertiary weights, letter case among them, do not count here).
struct Element {
    std::uint32_t primary;
    std::uint16_t secondary;
};

constexpr std::uint16_t kCommonSecondary = 0x0500;

// Calls `take(element)` for each collation element of the text until it returns false.
// ICU hands a 64-bit element out as one 32-bit half or two, the second marked as a
// continuation: the high halves of the weights, then the low ones.
template <typename Take>
bool forEachElement(UCollationElements *elements, const UChar *text, int32_t length, Take take)
{
    UErrorCode status = U_ZERO_ERROR;
    ucol_setText(elements, text, length, &status);
    if (U_FAILURE(status))
        return false;
    std::uint32_t pending = 0;
    bool havePending = false;
    auto flush = [&](std::uint32_t second) {
        havePending = false;
        return take(Element{(pending & 0xFFFF0000u) | (second >> 16),
                            std::uint16_t((pending & 0xFF00u) | ((second >> 8) & 0xFFu))});
    };
    for (;;) {
        const std::int32_t next = ucol_next(elements, &status);
        if (U_FAILURE(status))
            return false;
        if (next == UCOL_NULLORDER)
            break;
        const auto half = std::uint32_t(next);
        const bool continuation = (half & 0xC0u) == 0xC0u;
        if (havePending && continuation) {
            if (!flush(half))
                return true;
            continue;
        }
        if (havePending && !flush(0))
            return true;
        pending = half;
        havePending = true;
    }
    if (havePending)
        flush(0);
    return true;
}

// The characters whose key bytes come from a table: one collation element with a primary
// weight (and perhaps accents after it), not the end of a contraction, their primary
// weight among those that have a byte of their own.
constexpr char32_t kTableChars = 0x180;  // ASCII, Latin-1 and Latin Extended-A
constexpr std::size_t kOneByteWeights = 127;  // bytes 2, 4, ... 254

struct QuickTable {
    std::array<std::uint8_t, kTableChars> byte{};  // 0: not in the table
    std::array<bool, kTableChars> common{};  // the character has no accent
    std::vector<std::uint32_t> oneByteWeights;  // ascending
};

// The characters of a dictionary first, so that they are sure to get a byte.
std::vector<char32_t> tableCandidates()
{
    std::vector<char32_t> chars;
    for (char32_t c = 0x20; c < 0x7F; ++c)
        chars.push_back(c);
    for (const char32_t c : std::u32string_view(U"çğıöşüÇĞİÖŞÜâîûÂÎÛ"))
        chars.push_back(c);
    for (char32_t c = 0xA0; c < kTableChars; ++c)
        if (std::find(chars.begin(), chars.end(), c) == chars.end())
            chars.push_back(c);
    return chars;
}

// The last characters of the contractions (and prefix contexts) made of table characters
// alone ("l·"): a text without them cannot hold those contractions, so that the others'
// weights do not depend on their neighbours.
std::array<bool, kTableChars> contractionEnds(const UCollator *collator)
{
    std::array<bool, kTableChars> ends{};
    UErrorCode status = U_ZERO_ERROR;
    USet *contractions = uset_openEmpty();
    ucol_getContractionsAndExpansions(collator, contractions, nullptr, true, &status);
    UChar item[64];
    for (int32_t i = 0, n = uset_getItemCount(contractions); U_SUCCESS(status) && i < n; ++i) {
        UChar32 start = 0, end = 0;
        const int32_t length = uset_getItem(contractions, i, &start, &end, item, 64, &status);
        if (length <= 0 || length > 64)
            continue;  // a range of single code points, or too long to be ours
        bool ours = true;
        for (int32_t k = 0; k < length; ++k)
            ours = ours && item[k] < kTableChars;
        if (ours)
            ends[item[length - 1]] = true;
    }
    uset_close(contractions);
    if (U_FAILURE(status))
        ends.fill(true);
    return ends;
}

QuickTable buildQuickTable()
{
    QuickTable table;
    const TurkishCollation collation;
    if (!collation.icu())
        return table;
    UErrorCode status = U_ZERO_ERROR;
    UCollationElements *elements = ucol_openElements(collation.icu(), nullptr, 0, &status);
    if (U_FAILURE(status))
        return table;
    const auto contracting = contractionEnds(collation.icu());
    struct Found {
        char32_t c;
        std::uint32_t primary;
        bool common;
    };
    std::vector<Found> found;
    for (const char32_t c : tableCandidates()) {
        if (contracting[c])
            continue;
        const UChar text[1] = {UChar(c)};
        std::uint32_t primary = 0;
        int primaries = 0;
        bool common = true;
        const bool made = forEachElement(elements, text, 1, [&](const Element &element) {
            if (element.primary != 0) {
                ++primaries;
                primary = element.primary;
            }
            common = common && (element.primary != 0 ? element.secondary == kCommonSecondary : element.secondary == 0);
            return true;
        });
        if (!made || primaries != 1)
            continue;
        const bool known =
            std::find(table.oneByteWeights.begin(), table.oneByteWeights.end(), primary) != table.oneByteWeights.end();
        if (!known && table.oneByteWeights.size() == kOneByteWeights)
            continue;
        if (!known)
            table.oneByteWeights.push_back(primary);
        found.push_back({c, primary, common});
    }
    ucol_closeElements(elements);
    std::sort(table.oneByteWeights.begin(), table.oneByteWeights.end());
    for (const Found &f : found) {
        const auto at = std::lower_bound(table.oneByteWeights.begin(), table.oneByteWeights.end(), f.primary);
        table.byte[f.c] = std::uint8_t(2 + 2 * (at - table.oneByteWeights.begin()));
        table.common[f.c] = f.common;
    }
    return table;
}

const QuickTable &quickTable()
{
    static const QuickTable table = buildQuickTable();
    return table;
}

// Appends key bytes up to OrderKeys::kBytes and notes whether anything was left out.
class KeyWriter {
public:
    explicit KeyWriter(unsigned char *out)
        : m_out(out)
    {
        std::memset(out, 0, OrderKeys::kBytes);
    }
    // Returns false once the key start is full.
    bool append(const unsigned char *bytes, int count)
    {
        const int fits = std::min(count, OrderKeys::kBytes - m_used);
        std::memcpy(m_out + m_used, bytes, std::size_t(fits));
        m_used += fits;
        m_overflow = m_overflow || fits < count;
        return !m_overflow;
    }
    // A weight with a byte of its own is that byte (even); any other is the odd byte
    // between its one-byte neighbours and its four bytes.
    bool appendWeight(std::uint32_t primary, const std::vector<std::uint32_t> &oneByteWeights)
    {
        const auto at = std::lower_bound(oneByteWeights.begin(), oneByteWeights.end(), primary);
        const auto rank = std::uint8_t(at - oneByteWeights.begin());
        if (at != oneByteWeights.end() && *at == primary) {
            const unsigned char byte = std::uint8_t(2 + 2 * rank);
            return append(&byte, 1);
        }
        const unsigned char bytes[5] = {std::uint8_t(1 + 2 * rank), std::uint8_t(primary >> 24),
                                        std::uint8_t(primary >> 16), std::uint8_t(primary >> 8), std::uint8_t(primary)};
        return append(bytes, 5);
    }
    bool overflow() const { return m_overflow; }

private:
    unsigned char *m_out;
    int m_used = 0;
    bool m_overflow = false;
};

// The next code point of UTF-8 text if it is a table character, else kTableChars.
char32_t nextTableChar(std::string_view text, std::size_t &at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    // Two-byte sequences from C2 to C5 hold U+0080 to U+017F.
    if (lead >= 0xC2 && lead <= 0xC5 && at + 1 < text.size()) {
        const auto trail = static_cast<unsigned char>(text[at + 1]);
        if ((trail & 0xC0) == 0x80) {
            at += 2;
            return char32_t(lead & 0x1F) << 6 | (trail & 0x3F);
        }
    }
    return kTableChars;
}

}  // namespace

OrderKeys::OrderKeys(const TurkishCollation &collation)
    : m_collation(collation)
{
    if (!collation.icu())
        return;
    UErrorCode status = U_ZERO_ERROR;
    m_elements = ucol_openElements(collation.icu(), nullptr, 0, &status);
    if (U_FAILURE(status))
        m_elements = nullptr;
}

OrderKeys::~OrderKeys()
{
    if (m_elements)
        ucol_closeElements(m_elements);
}

OrderKeys::Result OrderKeys::keyStart(std::string_view utf8, unsigned char *out) const
{
    if (!m_elements) {
        // Without collation data texts are compared as bytes: their first bytes, never
        // complete, since a zero byte in the text would look like the padding.
        std::memset(out, 0, kBytes);
        std::memcpy(out, utf8.data(), std::min(utf8.size(), std::size_t(kBytes)));
        return m_collation.icu() ? Result::Failed : Result::Partial;
    }
    const QuickTable &table = quickTable();
    KeyWriter key(out);
    bool common = true;
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t c = nextTableChar(utf8, at);
        if (c == kTableChars || table.byte[c] == 0)
            return keyFromElements(utf8, out);  // the whole text goes through ICU
        if (!key.overflow())
            key.append(&table.byte[c], 1);
        common = common && table.common[c];
    }
    return !key.overflow() && common ? Result::Complete : Result::Partial;
}

OrderKeys::Result OrderKeys::keyFromElements(std::string_view utf8, unsigned char *out) const
{
    std::vector<UChar> utf16(utf8.size() + 1);
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strFromUTF8(utf16.data(), int32_t(utf16.size()), &length, utf8.data(), int32_t(utf8.size()), &status);
    if (U_FAILURE(status))
        return Result::Failed;
    const QuickTable &table = quickTable();
    KeyWriter key(out);
    bool common = true;
    const bool made = forEachElement(m_elements, utf16.data(), length, [&](const Element &element) {
        if (element.primary == 0) {
            common = common && element.secondary == 0;  // an accent of its own, or nothing here
            return true;
        }
        common = common && element.secondary == kCommonSecondary;
        return key.appendWeight(element.primary, table.oneByteWeights);
    });
    if (!made)
        return Result::Failed;
    return !key.overflow() && common ? Result::Complete : Result::Partial;
}

}  // namespace dictionary
