// Vowel harmony, suffix spelling and consonant softening.
#include "phonology.h"

#include <QLocale>

namespace turkish {

namespace {

const QString kVowels = QStringLiteral("aeıioöuü");
const QString kBackVowels = QStringLiteral("aıou");
const QString kRoundedVowels = QStringLiteral("oöuü");
// "Fıstıkçı şahap": the consonants after which a suffix's D and C are voiceless.
const QString kVoiceless = QStringLiteral("çfhkpsşt");

bool isBack(QChar vowel) { return kBackVowels.contains(vowel); }

}  // namespace

bool isVowel(QChar letter) { return kVowels.contains(letter); }

QChar lastVowel(const QString &word)
{
    for (qsizetype i = word.size() - 1; i >= 0; --i)
        if (isVowel(word[i]))
            return word[i];
    return {};
}

int vowelCount(const QString &word)
{
    int count = 0;
    for (const QChar letter : word)
        count += isVowel(letter);
    return count;
}

bool endsWithVowel(const QString &word) { return !word.isEmpty() && isVowel(word.back()); }

QChar fourWayVowel(const QString &word)
{
    const QChar vowel = lastVowel(word);
    if (vowel.isNull())
        return u'i';
    const bool rounded = kRoundedVowels.contains(vowel);
    if (isBack(vowel))
        return rounded ? u'u' : u'ı';
    return rounded ? u'ü' : u'i';
}

QChar twoWayVowel(const QString &word)
{
    const QChar vowel = lastVowel(word);
    return !vowel.isNull() && isBack(vowel) ? u'a' : u'e';
}

QString suffix(const QString &word, const QString &pattern)
{
    QString written;
    auto soFar = [&] { return word + written; };
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar letter = pattern[i];
        if (letter == u'(') {
            const qsizetype close = pattern.indexOf(u')', i);
            const QString optional = pattern.mid(i + 1, close - i - 1);
            if (optional == QLatin1String("I")) {
                if (!endsWithVowel(soFar()))
                    written += fourWayVowel(soFar());
            } else if (endsWithVowel(soFar())) {
                written += optional;
            }
            i = close;
        } else if (letter == u'I') {
            written += fourWayVowel(soFar());
        } else if (letter == u'A') {
            written += twoWayVowel(soFar());
        } else if (letter == u'D' || letter == u'C') {
            const QString before = soFar();
            const bool voiceless = !before.isEmpty() && kVoiceless.contains(before.back());
            written += letter == u'D' ? (voiceless ? u't' : u'd') : (voiceless ? u'ç' : u'c');
        } else {
            written += letter;
        }
    }
    return written;
}

QString softened(const QString &word)
{
    if (word.isEmpty())
        return word;
    const QChar last = word.back();
    const QString stem = word.chopped(1);
    if (last == u'p')
        return stem + u'b';
    if (last == u'ç')
        return stem + u'c';
    if (last == u't')
        return stem + u'd';
    if (last == u'k')
        return stem + (stem.endsWith(u'n') ? u'g' : u'ğ');
    if (last == u'g')
        return stem + u'ğ';  // arkeolog → arkeoloğu
    return word;
}

QString turkishLower(const QString &text) { return QLocale(QLocale::Turkish).toLower(text); }

}  // namespace turkish
