// Time expressions in Turkish, from the analysis's typed value: by Friday → cumaya kadar,
// at ten o'clock → saat onda, all day → bütün gün, this evening → bu akşam, on Monday →
// pazartesi günü, for two years with a perfect tense → iki yıldır, two days ago → iki gün
// önce, every morning → her sabah, before (alone) → daha önce.
#pragma once

#include "phrases.h"
#include "sentenceanalysis.h"

#include <QString>

namespace turkish {

// The Turkish of a time phrase; empty when `english` is no time expression the rules know
// (the caller renders it as any other phrase). `perfect`: the verb is a perfect tense, with
// which a length of time counts up to then (iki yıldır).
QString timeAdverbial(const QString &english, const english::TimeExpression &time, bool perfect, Lexicon &lexicon);

// The Turkish numeral of an English number word or of digits as typed (seven → yedi, 7 → 7);
// empty for no number.
QString turkishNumber(const QString &lower);

}  // namespace turkish
