// The Turkish collator, opened from ICU with the settings QCollator gives a
// case-insensitive collator.
#include "collation.h"

#include <unicode/ucol.h>

#include <cstring>

namespace dictionary {

TurkishCollation::TurkishCollation()
{
    UErrorCode status = U_ZERO_ERROR;
    m_collator = ucol_open("tr_TR", &status);
    if (U_FAILURE(status)) {
        m_collator = nullptr;  // no collation data: bytes are compared instead
        return;
    }
    const std::pair<UColAttribute, UColAttributeValue> settings[] = {
        {UCOL_NORMALIZATION_MODE, UCOL_ON},
        {UCOL_STRENGTH, UCOL_SECONDARY},  // letter case is a tertiary difference
        {UCOL_NUMERIC_COLLATION, UCOL_OFF},
        {UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE},
    };
    for (const auto &[attribute, value] : settings) {
        status = U_ZERO_ERROR;
        ucol_setAttribute(m_collator, attribute, value, &status);
    }
}

TurkishCollation::~TurkishCollation()
{
    if (m_collator)
        ucol_close(m_collator);
}

int TurkishCollation::compare(std::string_view a, std::string_view b) const
{
    if (a == b)
        return 0;
    if (!m_collator) {
        const int order = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
        return order != 0 ? order : a.size() < b.size() ? -1 : 1;
    }
    UErrorCode status = U_ZERO_ERROR;
    return ucol_strcollUTF8(m_collator, a.data(), int32_t(a.size()), b.data(), int32_t(b.size()), &status);
}

}  // namespace dictionary
