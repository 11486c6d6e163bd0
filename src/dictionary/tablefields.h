// The dictionary table as files store it: its name and its four text columns, in the
// table's column order. The reader, the filter parser and the Jet writer all take the names
// from here.
#pragma once

#include <array>
#include <string_view>

namespace dictionary {

inline constexpr std::string_view kTableName = "ET";

// Deyim: the English entry; turkce: its meaning; tur: its word class; genis: an adverb's
// kind (h, y or z: manner, place, time).
enum class Field { Deyim, Turkce, Tur, Genis };
inline constexpr std::array<std::string_view, 4> kFieldNames = {"Deyim", "turkce", "tur", "genis"};
inline constexpr int kFieldCount = int(kFieldNames.size());

constexpr std::string_view nameOf(Field field) { return kFieldNames[std::size_t(field)]; }

static_assert(nameOf(Field::Genis) == "genis");

// The word classes a row's tur may hold, and the adverb kinds that genis holds on a "zarf"
// row (h manner, y place, z time); on every other row genis is empty.
inline constexpr std::array<std::string_view, 8> kWordClasses = {"bağlaç", "edat",  "fiil", "isim",
                                                                 "sıfat",  "ünlem", "zarf", "zamir"};
inline constexpr std::string_view kAdverbClass = "zarf";
inline constexpr std::array<std::string_view, 3> kAdverbKinds = {"h", "y", "z"};

}  // namespace dictionary
