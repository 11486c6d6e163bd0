// Word browsing as data: what each word group shows in the grid and the labels, the class
// buttons under the grid, the common-word lists' filters; and the auxiliary toggles' rules.
#pragma once

#include "catalogue.h"

#include <QString>
#include <array>
#include <optional>

namespace core {

// The word groups a class button or a slot button shows in the grid.
enum class WordGroup {
    Conjunctions,
    Prepositions,
    Verbs,
    Nouns,
    Adjectives,
    Interjections,
    MannerAdverbs,
    Pronouns,
    AllWords,
    PlaceAdverbs,
    TimeAdverbs,
};

struct WordGroupSpec {
    WordGroup group;
    const char *filter;
    const char *prompt;  // the text of secl
    const char *list;  // the common-word list shown, or nullptr
    int captionBlanks;  // blanks before the caption, so it stands above its list
    const char *caption;  // the caption of sikkullan, or nullptr
    bool setsTarget;  // the clicked control's hint becomes the target slot, as the last step
};

// clang-format off
inline constexpr std::array<WordGroupSpec, 11> kWordGroups = {{
    {WordGroup::Conjunctions, "tur = 'bağlaç' and turkce > ''", "<--- Seçiniz", nullptr, 0, nullptr, false},
    {WordGroup::Prepositions, "tur = 'edat' and turkce > ''", "<--- Seçiniz", nullptr, 0, nullptr, false},
    {WordGroup::Verbs, "tur = 'fiil' and turkce > ''", "<--- Yüklem öğesi için fiil seçiniz", "Listfiil", 26, "Sık kullanılan fiiller", true},
    {WordGroup::Nouns, "tur = 'isim' and turkce > ''", "<--- Nesne öğesi için isim seçiniz", "Listnesne", 49, "Sık kullanılan nesneler", true},
    {WordGroup::Adjectives, "tur = 'sıfat' and turkce > ''", "<--- Seçiniz", nullptr, 0, nullptr, true},
    {WordGroup::Interjections, "tur = 'ünlem' and turkce > ''", "<--- Seçiniz", nullptr, 0, nullptr, false},
    {WordGroup::MannerAdverbs, "tur = 'zarf' and genis = 'h' and turkce > ''", "<--- Hal öğesi için zarf seçiniz", "Listhal", 72, "Sık kullanılan hal zarfları", true},
    {WordGroup::Pronouns, "tur = 'zamir' and turkce > ''", "<--- Özne öğesi için zamir seçiniz", "Listozne", 0, "Sık kullanılan özneler", true},
    {WordGroup::AllWords, "tur > '' and turkce > ''", "<--- Seçiniz", nullptr, 0, nullptr, false},
    {WordGroup::PlaceAdverbs, "tur = 'zarf' and genis = 'y' and turkce > ''", "<--- Yer öğesi için zarf seçiniz", "Listyer", 99, "Sık kullanılan yer zarfları", true},
    {WordGroup::TimeAdverbs, "tur = 'zarf' and genis = 'z' and turkce > ''", "<--- Zaman öğesi için zarf seçiniz", "Listzaman", 124, "Sık kullanılan zaman zarfları", true},
}};

// The class buttons beside the grid and the group each shows.
inline constexpr std::array<std::pair<const char *, WordGroup>, 9> kClassButtons = {{
    {"o1", WordGroup::Conjunctions}, {"o2", WordGroup::Prepositions}, {"o3", WordGroup::Verbs},
    {"o4", WordGroup::Nouns}, {"o5", WordGroup::Adjectives}, {"o6", WordGroup::Interjections},
    {"o7", WordGroup::MannerAdverbs}, {"o8", WordGroup::Pronouns}, {"o9", WordGroup::AllWords},
}};

// A click on a common-word list shows its class (and adverb kind) from the clicked word on.
struct WordListFilter {
    const char *list;
    const char *prefix;  // followed by the word as a quoted literal and ")"
};

inline constexpr std::array<WordListFilter, 6> kWordListFilters = {{
    {"Listozne", "(tur = 'zamir') and (Deyim>= "},
    {"Listfiil", "(tur = 'fiil') and (Deyim>= "},
    {"Listnesne", "(tur = 'isim') and (Deyim>= "},
    {"Listhal", "(tur = 'zarf') and (genis= 'h') and (Deyim>= "},
    {"Listyer", "(tur = 'zarf') and (genis= 'y') and (Deyim>= "},
    {"Listzaman", "(tur = 'zarf') and (genis= 'z') and (Deyim>= "},
}};
// clang-format on

constexpr const WordGroupSpec &wordGroupSpec(WordGroup group) { return kWordGroups[std::size_t(group)]; }
static_assert(wordGroupSpec(WordGroup::TimeAdverbs).group == WordGroup::TimeAdverbs);

// The group a slot button shows, or nullopt for the buttons that do something else.
std::optional<WordGroup> wordGroupOf(SlotAction action);

// The filter of a click on `word` in the common-word list `list`.
QString wordListFilter(const WordListFilter &list, const QString &word);

// What a toggle makes of its slot's text (the tests are exact and case-sensitive).
QString toggledText(SlotAction toggle, const QString &text);

}  // namespace core
