// The fixed layout of the main window outside the tense pages: every control with its
// name (its objectName), kind, place, text, font and colours. buildMainLayout() makes the
// widgets from it.
#pragma once

#include <QFont>
#include <QPalette>
#include <array>

class QLineEdit;
class QWidget;

namespace ui {

enum class ControlKind { TensePages, Label, ListBox, Button, LineEdit, SentenceEdit, Grid, StatusBar };

inline constexpr int kDefaultColour = -1;
inline constexpr int kRed = 0xFF0000, kPurple = 0x800080, kBlue = 0x0000FF, kGreen = 0x008000, kTeal = 0x008080,
                     kFuchsia = 0xFF00FF, kWhite = 0xFFFFFF, kYellow = 0xFFFF00;

struct FontSpec {
    const char *family;  // nullptr: the window's own font
    int pixels;
    bool bold;
    bool italic;
};

struct ControlSpec {
    const char *name;
    ControlKind kind;
    int x, y, width, height;
    const char *text;
    FontSpec font;
    int foreground;
    int background;
};

// The window's own font; a control without a font of its own uses it.
inline constexpr FontSpec kWindowFont = {"MS Sans Serif", 11, false, false};
inline constexpr FontSpec kOwnFont = {nullptr, 0, false, false};
inline constexpr FontSpec kArialBold11 = {"Arial", 11, true, false};
inline constexpr FontSpec kArialBold13 = {"Arial", 13, true, false};

inline constexpr std::array<ControlSpec, 36> kMainLayout = {{
    {"zsayfa", ControlKind::TensePages, 0, 0, 790, 215, "", {"Verdana", 11, true, true}, kFuchsia, kDefaultColour},
    {"sikkullan",
     ControlKind::Label,
     85,
     216,
     690,
     13,
     "Sık kullanılan özneler",
     {"MS Sans Serif", 11, true, false},
     kRed,
     kDefaultColour},
    {"soruk", ControlKind::ListBox, 5, 218, 75, 70, "", kOwnFont, kDefaultColour, kDefaultColour},
    {"Listozne", ControlKind::ListBox, 85, 230, 100, 58, "", kOwnFont, kDefaultColour, kDefaultColour},
    {"Listfiil", ControlKind::ListBox, 190, 230, 100, 58, "", kOwnFont, kDefaultColour, kDefaultColour},
    {"Listnesne", ControlKind::ListBox, 295, 232, 100, 58, "", kOwnFont, kDefaultColour, kDefaultColour},
    {"Listhal", ControlKind::ListBox, 399, 232, 100, 58, "", kOwnFont, kDefaultColour, kDefaultColour},
    {"Listyer", ControlKind::ListBox, 503, 232, 100, 58, "", kOwnFont, kDefaultColour, kDefaultColour},
    {"Listzaman", ControlKind::ListBox, 607, 232, 100, 58, "", kOwnFont, kDefaultColour, kDefaultColour},
    // Beyond the original window, in the free space beside the last list: the exercises.
    {"alistirmabut", ControlKind::Button, 712, 248, 76, 25, "Alıştırma", kArialBold11, kPurple, kDefaultColour},
    {"cumbirb", ControlKind::Button, 5, 295, 110, 25, "Cümleyi birleştir >", kArialBold11, kPurple, kDefaultColour},
    {"icumle",
     ControlKind::SentenceEdit,
     120,
     296,
     400,
     22,
     "",
     {"Arial", 11, false, false},
     kDefaultColour,
     kDefaultColour},
    {"tumsecb", ControlKind::Button, 525, 295, 75, 25, "Tümünü Seç", kArialBold11, kRed, kDefaultColour},
    {"kopyalab", ControlKind::Button, 605, 295, 75, 25, "Kopyala", kArialBold11, kBlue, kDefaultColour},
    // Beyond the original window, in its free space: the sentence in Turkish, and speech.
    {"turkcebut", ControlKind::Button, 685, 295, 58, 25, "Türkçesi", kArialBold11, kPurple, kDefaultColour},
    {"dinlebut", ControlKind::Button, 746, 295, 44, 25, "Dinle", kArialBold11, kPurple, kDefaultColour},
    {"kelimedinle", ControlKind::Button, 566, 348, 32, 19, "Dinle", {"Arial", 9, true, false}, kPurple, kDefaultColour},
    {"itcevir", ControlKind::Button, 5, 325, 110, 25, "İngilizce-->Türkçe", kArialBold11, kPurple, kDefaultColour},
    {"tcumle", ControlKind::LineEdit, 120, 325, 400, 21, "", kOwnFont, kDefaultColour, kDefaultColour},
    {"o9", ControlKind::Button, 600, 330, 160, 25, "Hepsini Göster", kArialBold13, kGreen, kDefaultColour},
    {"secl", ControlKind::Label, 360, 350, 60, 14, "<--- Seçiniz", kArialBold11, kRed, kYellow},
    {"grid", ControlKind::Grid, 5, 355, 350, 120, "", kOwnFont, kDefaultColour, kDefaultColour},
    {"o1", ControlKind::Button, 600, 360, 75, 25, "Bağlaç", kArialBold13, kGreen, kDefaultColour},
    {"o2", ControlKind::Button, 600, 390, 75, 25, "Edat", kArialBold13, kGreen, kDefaultColour},
    {"o3", ControlKind::Button, 600, 420, 75, 25, "Fiil", kArialBold13, kGreen, kDefaultColour},
    {"o4", ControlKind::Button, 600, 450, 75, 25, "İsim", kArialBold13, kGreen, kDefaultColour},
    {"o5", ControlKind::Button, 685, 360, 75, 25, "Sıfat", kArialBold13, kGreen, kDefaultColour},
    {"o6", ControlKind::Button, 685, 390, 75, 25, "Ünlem", kArialBold13, kGreen, kDefaultColour},
    {"o7", ControlKind::Button, 685, 420, 75, 25, "Zarf", kArialBold13, kGreen, kDefaultColour},
    {"o8", ControlKind::Button, 685, 450, 75, 25, "Zamir", kArialBold13, kGreen, kDefaultColour},
    {"kelara", ControlKind::LineEdit, 490, 370, 100, 21, "a", kOwnFont, kDefaultColour, kDefaultColour},
    {"aral", ControlKind::Label, 370, 373, 117, 16, "Aranacak Kelime :", kArialBold13, kRed, kDefaultColour},
    {"ingarabut", ControlKind::Button, 390, 395, 200, 25, "İngilizce Kelime Sırasında Ara", kArialBold13, kTeal,
     kDefaultColour},
    {"turkarabut", ControlKind::Button, 390, 425, 200, 25, "Türkçe Kelime Sırasında Ara", kArialBold13, kTeal,
     kDefaultColour},
    {"arasira",
     ControlKind::Label,
     365,
     456,
     225,
     16,
     "İngilizce Kelime Arama Sırası Aktif",
     {"Arial", 13, true, true},
     kWhite,
     kTeal},
    {"sb", ControlKind::StatusBar, 0, 477, 792, 19, "", kOwnFont, kDefaultColour, kDefaultColour},
}};

// The window's client area holds the layout: the status line ends at 477 + 19.
inline constexpr int kClientWidth = 792;
inline constexpr int kClientHeight = 496;

// The keyboard focus order.
inline constexpr std::array<const char *, 31> kFocusOrder = {
    "zsayfa",    "o1",       "o2",          "o3",      "o4",      "o5",        "o6",          "o7",
    "o8",        "grid",     "kelimedinle", "o9",      "cumbirb", "icumle",    "tumsecb",     "kopyalab",
    "turkcebut", "dinlebut", "itcevir",     "tcumle",  "kelara",  "ingarabut", "turkarabut",  "soruk",
    "Listfiil",  "Listozne", "Listnesne",   "Listhal", "Listyer", "Listzaman", "alistirmabut"};

class ControlRegistry;

// Arial, Verdana and MS Sans Serif are Windows fonts; these stand in for them.
void installFontSubstitutes();

// The font of `spec`, or `fallback` for a control without a font of its own.
QFont fontOf(const FontSpec &spec, const QFont &fallback);

// The light palette the window's fixed colours were chosen for, with greyed disabled text.
QPalette lightPalette();

// A read-only line that shows a sentence large, as the Turkish and exercise windows do.
void showAsSentence(QLineEdit *line);
// Shows a window of the tutor's own, centred on its screen the first time, and brings it
// forward.
void presentCentred(QWidget *window);

// Builds every control of kMainLayout on `client`, each with its name, place, text, font and
// colours, and records them in `controls`.
void buildMainLayout(QWidget *client, ControlRegistry &controls);

// The keyboard focus order of kFocusOrder, once every part has set up its controls.
void setFocusOrder(const ControlRegistry &controls);

}  // namespace ui
