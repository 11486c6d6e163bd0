// The twelve tense pages of zsayfa, in page order: name, tab caption and hint (the
// Turkish name of the tense, shown in the status line).
#pragma once

#include <array>

namespace zaman {

struct TensePageSpec {
    const char *name;
    const char *caption;
    const char *hint;
};

inline constexpr std::array<TensePageSpec, 12> kTensePages = {{
    {"z1", "Simple Present", "Geniş Zaman"},
    {"z2", "Present Continuous", "Şimdiki Zaman"},
    {"z3", "Simple Past", "Geçmiş Zaman"},
    {"z4", "Past Continuous", "Süregelen Geçmiş Zaman"},
    {"z5", "Present Perfect", "Şimdi öncesi Zaman"},
    {"z6", "Present Perfect Continuous", "Süregelen Şimdi Öncesi Zaman"},
    {"z7", "Past Perfect", "Geçmiş Öncesi Zaman"},
    {"z8", "Past Perfect Continuous", "Süregelen Geçmiş Öncesi Zaman"},
    {"z9", "Future", "Gelecek Zaman"},
    {"z10", "Future Continuous", "Süregelen Gelecek Zaman"},
    {"z11", "Future Perfect", "Gelecek Öncesi Zaman"},
    {"z12", "Future Perfect Continuous", "Süregelen Gelecek Öncesi zaman"},
}};

// The page stored as current in the window's layout, shown until start-up opens z1.
inline constexpr int kStoredTensePage = 7;  // z8

}  // namespace zaman
