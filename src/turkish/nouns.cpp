// Plural, possessive and case endings, with buffer letters and softening.
#include "nouns.h"

#include "phonology.h"

#include <QRegularExpression>
#include <QSet>

namespace turkish {

namespace {

// Words of one syllable keep their consonant (top → topu) except these.
const QSet<QString> kSofteningMonosyllables = {
    QStringLiteral("renk"), QStringLiteral("dip"),  QStringLiteral("uç"),
    QStringLiteral("yurt"), QStringLiteral("kurt"), QStringLiteral("dört"),
};
// Longer words ending in t mostly keep it (saat → saati, bulut → bulutu); these soften.
const QSet<QString> kSofteningInT = {
    QStringLiteral("kağıt"), QStringLiteral("armut"), QStringLiteral("yoğurt"), QStringLiteral("kanat"),
    QStringLiteral("umut"),  QStringLiteral("kilit"), QStringLiteral("damat"),  QStringLiteral("öğüt"),
};
// Longer words ending in p, ç or k that keep it all the same.
const QSet<QString> kKeepingTheirConsonant = {
    QStringLiteral("hukuk"),
    QStringLiteral("ahlak"),
    QStringLiteral("tebrik"),
    QStringLiteral("kalp"),
};

// The pattern of a case ending after a noun; after a third person possessive the buffer is n.
// How a number written in digits is read at its end, for the harmony of its endings:
// 2010 → "on" (2010'dan), 5 → "beş" (5'te), 100 → "yüz" (100'e).
QString numberReading(const QString &digits)
{
    static const char *const units[] = {"", "bir", "iki", "üç", "dört", "beş", "altı", "yedi", "sekiz", "dokuz"};
    static const char *const tens[] = {"",     "on",     "yirmi",  "otuz",   "kırk",
                                       "elli", "altmış", "yetmiş", "seksen", "doksan"};
    const QString n = digits.section(QRegularExpression(QStringLiteral("[^0-9]")), 0, 0);
    if (n.isEmpty())
        return digits;
    const int last = n.back().digitValue();
    if (last != 0)
        return QString::fromUtf8(units[last]);
    if (n == QLatin1String("0"))
        return QStringLiteral("sıfır");
    if (n.size() >= 2 && n[n.size() - 2] != u'0')
        return QString::fromUtf8(tens[n[n.size() - 2].digitValue()]);
    if (n.size() >= 3 && n[n.size() - 3] != u'0')
        return QStringLiteral("yüz");
    return n.size() >= 4 ? QStringLiteral("bin") : QStringLiteral("sıfır");
}

QString casePattern(Case grammaticalCase, bool afterThirdPossessive)
{
    switch (grammaticalCase) {
    case Case::Nominative: return {};
    case Case::Accusative: return afterThirdPossessive ? QStringLiteral("nI") : QStringLiteral("(y)I");
    case Case::Dative: return afterThirdPossessive ? QStringLiteral("nA") : QStringLiteral("(y)A");
    case Case::Locative: return afterThirdPossessive ? QStringLiteral("nDA") : QStringLiteral("DA");
    case Case::Ablative: return afterThirdPossessive ? QStringLiteral("nDAn") : QStringLiteral("DAn");
    case Case::Genitive: return QStringLiteral("(n)In");
    case Case::Instrumental: return QStringLiteral("(y)lA");
    }
    return {};
}

QString possessivePattern(Person person, bool plural)
{
    switch (person) {
    case Person::FirstSingular: return QStringLiteral("(I)m");
    case Person::SecondSingular: return QStringLiteral("(I)n");
    case Person::ThirdSingular: return plural ? QStringLiteral("I") : QStringLiteral("(s)I");
    case Person::FirstPlural: return QStringLiteral("(I)mIz");
    case Person::SecondPlural: return QStringLiteral("(I)nIz");
    case Person::ThirdPlural: return plural ? QStringLiteral("I") : QStringLiteral("lArI");
    }
    return {};
}

}  // namespace

bool softensBeforeVowel(const QString &noun)
{
    if (noun.isEmpty() || kKeepingTheirConsonant.contains(noun))
        return false;
    if (vowelCount(noun) <= 1)
        return kSofteningMonosyllables.contains(noun);
    const QChar last = noun.back();
    if (last == u't')
        return kSofteningInT.contains(noun);
    return last == u'p' || last == u'ç' || last == u'k';
}

QString inflect(const QString &noun, const NounForm &form)
{
    const qsizetype space = noun.lastIndexOf(u' ');
    const QString leading = noun.left(space + 1);
    const QString word = noun.mid(space + 1);
    const QString harmonyBase = !word.isEmpty() && word.front().isDigit() ? numberReading(word) : turkishLower(word);

    QString endings;
    auto add = [&](const QString &pattern) { endings += suffix(harmonyBase + endings, pattern); };
    if (form.plural)
        add(QStringLiteral("lAr"));
    if (form.possessor)
        add(possessivePattern(*form.possessor, form.plural));
    const bool afterThirdPossessive =
        form.possessor && (*form.possessor == Person::ThirdSingular || *form.possessor == Person::ThirdPlural);
    add(casePattern(form.grammaticalCase, afterThirdPossessive));

    if (endings.isEmpty())
        return noun;
    if (form.proper)
        return leading + word + u'\'' + endings;
    const bool vowelFirst = isVowel(endings.front());
    return leading + (vowelFirst && softensBeforeVowel(word) ? softened(word) : word) + endings;
}

QString pronoun(Person person, Case grammaticalCase)
{
    // Nominative, accusative, dative, locative, ablative, genitive, instrumental.
    static const char *const forms[6][7] = {
        {"ben", "beni", "bana", "bende", "benden", "benim", "benimle"},
        {"sen", "seni", "sana", "sende", "senden", "senin", "seninle"},
        {"o", "onu", "ona", "onda", "ondan", "onun", "onunla"},
        {"biz", "bizi", "bize", "bizde", "bizden", "bizim", "bizimle"},
        {"siz", "sizi", "size", "sizde", "sizden", "sizin", "sizinle"},
        {"onlar", "onları", "onlara", "onlarda", "onlardan", "onların", "onlarla"},
    };
    return QString::fromUtf8(forms[int(person)][int(grammaticalCase)]);
}

}  // namespace turkish
