// Word browsing: what each class button, search button and common-word list does to the
// dictionary and the labels, as data; and the auxiliary toggles' rules.
#pragma once

#include "catalogue.h"

#include <QString>
#include <array>
#include <vector>

namespace zaman {

enum class ClassHandler {
    baglacprg,
    edatprg,
    fiilprg,
    isimprg,
    sifatprg,
    unlemprg,
    halzarfprg,
    zamirprg,
    hepsiprg,
    yerzarfprg,
    zamanzarfprg,
};

struct ClassHandlerSpec {
    ClassHandler handler;
    const char *filter;
    const char *prompt;  // the text of secl
    const char *list;  // the list shown, or nullptr
    int captionBlanks;  // blanks before the caption, so it stands above its list
    const char *caption;  // the caption of sikkullan, or nullptr
    bool setsTarget;  // TargetSlot := CurrentHint as the last step
};

// clang-format off
inline constexpr std::array<ClassHandlerSpec, 11> kClassHandlers = {{
    {ClassHandler::baglacprg, "tur = 'bağlaç' and turkce > ''", "<--- Seçiniz", nullptr, 0, nullptr, false},
    {ClassHandler::edatprg, "tur = 'edat' and turkce > ''", "<--- Seçiniz", nullptr, 0, nullptr, false},
    {ClassHandler::fiilprg, "tur = 'fiil' and turkce > ''", "<--- Yüklem öğesi için fiil seçiniz", "Listfiil", 26, "Sık kullanılan fiiller", true},
    {ClassHandler::isimprg, "tur = 'isim' and turkce > ''", "<--- Nesne öğesi için isim seçiniz", "Listnesne", 49, "Sık kullanılan nesneler", true},
    {ClassHandler::sifatprg, "tur = 'sıfat' and turkce > ''", "<--- Seçiniz", nullptr, 0, nullptr, true},
    {ClassHandler::unlemprg, "tur = 'ünlem' and turkce > ''", "<--- Seçiniz", nullptr, 0, nullptr, false},
    {ClassHandler::halzarfprg, "tur = 'zarf' and genis = 'h' and turkce > ''", "<--- Hal öğesi için zarf seçiniz", "Listhal", 72, "Sık kullanılan hal zarfları", true},
    {ClassHandler::zamirprg, "tur = 'zamir' and turkce > ''", "<--- Özne öğesi için zamir seçiniz", "Listozne", 0, "Sık kullanılan özneler", true},
    {ClassHandler::hepsiprg, "tur > '' and turkce > ''", "<--- Seçiniz", nullptr, 0, nullptr, false},
    {ClassHandler::yerzarfprg, "tur = 'zarf' and genis = 'y' and turkce > ''", "<--- Yer öğesi için zarf seçiniz", "Listyer", 99, "Sık kullanılan yer zarfları", true},
    {ClassHandler::zamanzarfprg, "tur = 'zarf' and genis = 'z' and turkce > ''", "<--- Zaman öğesi için zarf seçiniz", "Listzaman", 124, "Sık kullanılan zaman zarfları", true},
}};

// The class buttons under the grid and the handler each runs.
inline constexpr std::array<std::pair<const char *, ClassHandler>, 9> kClassButtons = {{
    {"o1", ClassHandler::baglacprg}, {"o2", ClassHandler::edatprg}, {"o3", ClassHandler::fiilprg},
    {"o4", ClassHandler::isimprg}, {"o5", ClassHandler::sifatprg}, {"o6", ClassHandler::unlemprg},
    {"o7", ClassHandler::halzarfprg}, {"o8", ClassHandler::zamirprg}, {"o9", ClassHandler::hepsiprg},
}};

// A common-word list's handler filters its class (and adverb kind) from the clicked word on.
struct ListHandlerSpec {
    const char *list;
    const char *handler;
    const char *prefix;     // followed by the word as a quoted literal and ")"
};

inline constexpr std::array<ListHandlerSpec, 6> kListHandlers = {{
    {"Listozne", "oznegit", "(tur = 'zamir') and (Deyim>= "},
    {"Listfiil", "fiilgit", "(tur = 'fiil') and (Deyim>= "},
    {"Listnesne", "nesnegit", "(tur = 'isim') and (Deyim>= "},
    {"Listhal", "halgit", "(tur = 'zarf') and (genis= 'h') and (Deyim>= "},
    {"Listyer", "yergit", "(tur = 'zarf') and (genis= 'y') and (Deyim>= "},
    {"Listzaman", "zamangit", "(tur = 'zarf') and (genis= 'z') and (Deyim>= "},
}};
// clang-format on

const ClassHandlerSpec &classHandlerSpec(ClassHandler handler);

// The class handler a slot button runs, or none for the other handlers.
bool isClassHandler(SlotHandler handler, ClassHandler &classHandler);

// The slot button's class handler's filter for clicking `word` in `list`.
QString listFilter(const ListHandlerSpec &list, const QString &word);

// What a toggle makes of its slot's text (the tests are exact and case-sensitive).
QString toggledText(SlotHandler toggle, const QString &text);

// The slots whose buttons a toggle answers.
std::vector<int> toggleSlots(SlotHandler toggle);

}  // namespace zaman
