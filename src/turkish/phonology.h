// The sound rules that Turkish suffixes follow: vowel harmony, voicing of the suffix's
// first consonant, buffer letters and the softening of a stem's last consonant. Words are
// lower-case Turkish; nothing here knows which suffix it serves.
#pragma once

#include <QString>

namespace turkish {

bool isVowel(QChar letter);
// The last vowel of `word`, or a null QChar when it has none.
QChar lastVowel(const QString &word);
int vowelCount(const QString &word);
bool endsWithVowel(const QString &word);

// The vowel of a four-way suffix (-I: ı, i, u, ü) and of a two-way one (-A: a, e) after
// `word`; a word without a vowel counts as front ("i", "e").
QChar fourWayVowel(const QString &word);
QChar twoWayVowel(const QString &word);

// Spells a suffix pattern after `word`: I and A take their harmonised vowel; D becomes t
// after a voiceless consonant (ç f h k p s ş t), d otherwise; C becomes ç or c the same way;
// a letter in parentheses stands only after a vowel ("(y)I", "(s)I", "(n)In") and drops
// after a consonant; a leading vowel of the suffix drops after a vowel when written "(I)".
QString suffix(const QString &word, const QString &pattern);

// `word` with its last consonant voiced before a vowel: p → b, ç → c, t → d, k → ğ (g after
// n: renk → reng). Words without such a last consonant stay as they are.
QString softened(const QString &word);

// Turkish lower case (I → ı, İ → i).
QString turkishLower(const QString &text);

}  // namespace turkish
