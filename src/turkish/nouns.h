// Turkish noun inflection: plural, possessive and case suffixes on a noun (kitap →
// kitabımı, bahçede, Ahmet'e), and the personal pronouns in each case (beni, bana).
#pragma once

#include "conjugation.h"

#include <QString>
#include <optional>

namespace turkish {

enum class Case { Nominative, Accusative, Dative, Locative, Ablative, Genitive, Instrumental };

struct NounForm {
    Case grammaticalCase = Case::Nominative;
    bool plural = false;
    std::optional<Person> possessor;  // my book → kitabım
    bool proper = false;  // a name: its suffixes stand after an apostrophe (Ahmet'i)
};

// `noun` (lower-case Turkish; of several words the last is inflected) in `form`.
QString inflect(const QString &noun, const NounForm &form);

// A suffix spelt after `noun`'s last word as a noun's ending is (saat → saattir, 2010 → 2010'dan).
QString nounSuffix(const QString &noun, const QString &pattern);

// The personal pronoun of `person` in `grammaticalCase`: ben, beni, bana, bende, benden,
// benim, benimle.
QString pronoun(Person person, Case grammaticalCase);

// Whether `noun`'s last consonant softens before a vowel (kitap → kitabı, renk → rengi;
// top → topu, saat → saati).
bool softensBeforeVowel(const QString &noun);

}  // namespace turkish
