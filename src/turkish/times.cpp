// Time expressions in Turkish.
#include "times.h"

#include "nouns.h"
#include "phonology.h"

#include <QHash>

namespace turkish {

namespace {

// The Turkish of the English nouns of time: parts of the day, units, days, months, seasons.
const QHash<QString, QString> &timeNouns()
{
    // Keys are lower-case singulars, so a word goes through timeNoun before its Turkish is taken
    // from here. Values carry no suffix; withSuffix or inflect adds it later.
    static const QHash<QString, QString> table = {
        {"morning", "sabah"},
        {"afternoon", "öğleden sonra"},
        {"evening", "akşam"},
        {"night", "gece"},
        {"day", "gün"},
        {"week", "hafta"},
        {"month", "ay"},
        {"year", "yıl"},
        {"weekend", "hafta sonu"},
        {"hour", "saat"},
        {"minute", "dakika"},
        {"second", "saniye"},
        {"moment", "an"},
        {"time", "zaman"},
        {"decade", "on yıl"},
        {"century", "yüzyıl"},
        {"term", "dönem"},
        {"semester", "dönem"},
        {"holiday", "tatil"},
        {"while", "süre"},
        {"summer", "yaz"},
        {"winter", "kış"},
        {"spring", "ilkbahar"},
        {"autumn", "sonbahar"},
        {"fall", "sonbahar"},
        {"monday", "pazartesi"},
        {"tuesday", "salı"},
        {"wednesday", "çarşamba"},
        {"thursday", "perşembe"},
        {"friday", "cuma"},
        {"saturday", "cumartesi"},
        {"sunday", "pazar"},
        {"january", "ocak"},
        {"february", "şubat"},
        {"march", "mart"},
        {"april", "nisan"},
        {"may", "mayıs"},
        {"june", "haziran"},
        {"july", "temmuz"},
        {"august", "ağustos"},
        {"september", "eylül"},
        {"october", "ekim"},
        {"november", "kasım"},
        {"december", "aralık"},
    };
    return table;
}

// English singulars, to be compared with what timeNoun returns, so that "mondays" counts as a
// weekday too.
const QSet<QString> &weekdays()
{
    static const QSet<QString> days = {"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};
    return days;
}

// These may follow a weekday (pazartesi sabahı). After "in" they make withPreposition return
// empty.
const QSet<QString> &partsOfDay()
{
    static const QSet<QString> parts = {"morning", "afternoon", "evening", "night"};
    return parts;
}

// The seasons take the instrumental-looking -In of time (yazın) or the locative.
const QHash<QString, QString> &inSeason()
{
    // The keys have no article; the caller drops a leading "the" first, so "in the summer" and "in
    // summer" both find yazın.
    static const QHash<QString, QString> table = {{"summer", "yazın"},
                                                  {"winter", "kışın"},
                                                  {"spring", "ilkbaharda"},
                                                  {"autumn", "sonbaharda"},
                                                  {"fall", "sonbaharda"}};
    return table;
}

// Time words that are a time alone and whose Turkish is fixed here, not in the adverbs of
// phrases.cpp (their dictionary rows are long lists).
const QHash<QString, QString> &timeWords()
{
    // Keys are whole lower-case phrases with single spaces, the way the callers join their words.
    // An entry here wins over the word-by-word rules.
    static const QHash<QString, QString> table = {
        {"before", "daha önce"},
        {"early", "erken"},
        {"late", "geç"},
        {"recently", "son zamanlarda"},
        {"lately", "son zamanlarda"},
        {"nowadays", "bugünlerde"},
        {"afterwards", "sonra"},
        {"finally", "sonunda"},
        {"noon", "öğlen"},
        {"midnight", "gece yarısı"},
        {"yesterday", "dün"},
        {"tomorrow", "yarın"},
        {"today", "bugün"},
        {"tonight", "bu gece"},
        {"right now", "şu anda"},
        {"then", "o zaman"},
        {"last night", "dün gece"},
        {"this time tomorrow", "yarın bu saatte"},
        {"this time yesterday", "dün bu saatte"},
        {"this time next week", "gelecek hafta bu saatte"},
        {"at this time yesterday", "dün bu saatte"},
        {"at this time tomorrow", "yarın bu saatte"},
        {"at this time", "bu saatte"},
        {"at the moment", "şu anda"},
        {"earlier", "daha erken"},
    };
    return table;
}

const QHash<QString, QString> &leaders()
{
    // An empty value differs from a missing key: "the" is consumed and adds nothing, while a word
    // not found here may still be a number or ends the run of leading words.
    static const QHash<QString, QString> table = {
        {"this", "bu"},    {"that", "o"},         {"last", "geçen"},  {"next", "gelecek"},
        {"every", "her"},  {"each", "her"},       {"all", "bütün"},   {"whole", "bütün"},
        {"the", ""},       {"a", "bir"},          {"an", "bir"},      {"one", "bir"},
        {"few", "birkaç"}, {"several", "birkaç"}, {"many", "birçok"}, {"some", "birkaç"}};
    return table;
}

// A time noun's singular (years → year), or empty.
QString timeNoun(const QString &lower)
{
    if (timeNouns().contains(lower))
        return lower;
    // "centuries" becomes "century" here; the -s rule below would leave "centurie", which is no
    // key.
    if (lower.endsWith(QLatin1String("ies")) && timeNouns().contains(lower.chopped(3) + u'y'))
        return lower.chopped(3) + u'y';
    if (lower.endsWith(u's') && timeNouns().contains(lower.chopped(1)))
        return lower.chopped(1);
    return {};
}

// "six", "6", "6:30", "half past six", "six o'clock", "7 pm", "noon" as the hour Turkish
// reads: "saat altı", "saat 6:30", "saat altı buçuk"; empty for none. `used` is how many
// words it took.
QString clockTime(const QStringList &w, qsizetype &used)
{
    used = 0;
    if (w.isEmpty())
        return {};
    // Noon and midnight come back without "saat", and withPreposition recognises them by these
    // exact texts to leave off the locative.
    if (w[0] == QLatin1String("noon") || w[0] == QLatin1String("midday")) {
        used = 1;
        return QStringLiteral("öğlen");
    }
    if (w[0] == QLatin1String("midnight")) {
        used = 1;
        return QStringLiteral("gece yarısı");
    }
    qsizetype i = 0;
    bool half = false;
    // Three words are required so that w[2] exists as the hour. "half past six" moves i to 2, and
    // buçuk is put after the hour at the end.
    if (w.size() >= 3 && w[0] == QLatin1String("half") && w[1] == QLatin1String("past")) {
        half = true;
        i = 2;
    }
    const QString hour = turkishNumber(i < w.size() ? w[i] : QString());
    if (hour.isEmpty())
        return {};
    const std::optional<int> value = english::numberValue(w[i]);
    // A bare number is an hour from 1 to 12, so "2010" fails here and is left to timeNounPhrase. A
    // word with a colon skips the range check.
    if (!w[i].contains(u':') && (!value || *value < 1 || *value > 12))
        return {};
    ++i;
    static const QSet<QString> marks = {"o'clock", "am", "pm", "a.m.", "p.m."};
    // 10 a.m. → sabah saat on; 7 p.m. → akşam saat yedi (1 to 5 p.m.: öğleden sonra).
    QString part;
    if (i < w.size() && marks.contains(w[i])) {
        if (w[i].startsWith(u'a'))
            part = QStringLiteral("sabah ");
        else if (w[i].startsWith(u'p'))
            part = value && *value >= 1 && *value <= 5 ? QStringLiteral("öğleden sonra ") : QStringLiteral("akşam ");
        ++i;
    }
    // The mark after the hour is counted too: "7 pm" gives 2, "nine tonight" gives 1. The caller
    // compares this with the number of words to see whether something follows the hour.
    used = i;
    return part + QStringLiteral("saat ") + hour + (half ? QStringLiteral(" buçuk") : QString());
}

// The Turkish of a noun phrase of time: "Monday" → pazartesi, "the morning" → sabah, "two
// years" → iki yıl, "next week" → gelecek hafta, "Monday morning" → pazartesi sabahı,
// "tomorrow evening" → yarın akşam, "2010" → 2010; empty when the words are none.
QString timeNounPhrase(const QStringList &w)
{
    if (w.isEmpty())
        return {};
    const QString joined = w.join(u' ');
    if (const auto word = timeWords().constFind(joined); word != timeWords().cend())
        return *word;
    if (w.size() == 1 && english::numberValue(w[0]) && w[0].size() == 4)
        return w[0];  // a year
    QStringList turkish;
    qsizetype i = 0;
    // "yesterday evening", "tomorrow morning"
    if (w[0] == QLatin1String("yesterday") || w[0] == QLatin1String("tomorrow")) {
        // The day goes down first and reading continues after it: yarın, then akşam. The word
        // alone was already answered by the table above.
        turkish << timeWords().value(w[0]);
        i = 1;
    }
    // Collects leading words until one is no leader, number or "long"; i then stands on the
    // candidate noun. In "the last two weeks", "the" adds nothing, then come geçen and iki, and
    // the loop breaks at "weeks" with i = 3.
    for (; i < w.size(); ++i) {
        if (w[i] == QLatin1String("of") || w[i] == QLatin1String("couple"))
            continue;  // "a couple of days"
        if (const auto leader = leaders().constFind(w[i]); leader != leaders().cend()) {
            if (!leader->isEmpty())
                turkish << *leader;
        } else if (const QString number = turkishNumber(w[i]); !number.isEmpty()) {
            turkish << number;
        } else if (w[i] == QLatin1String("long")) {
            turkish << QStringLiteral("uzun");
        } else {
            break;
        }
    }
    if (turkish.size() >= 2 && turkish.last() == QStringLiteral("uzun") &&
        turkish[turkish.size() - 2] == QStringLiteral("bir"))
        turkish.removeAt(turkish.size() - 2);  // a long time: uzun zaman
    // The words ran out before a noun, as in "the last", which is no time by itself.
    if (i >= w.size())
        return {};
    const QString noun = timeNoun(w[i]);
    if (noun.isEmpty())
        return {};
    // The head starts as a singular, which Turkish keeps after a number: "two years" is iki + yıl.
    // The plural below therefore needs i == 0, and it passes over weekdays because "on Mondays"
    // shows its plural in günleri.
    QString head = timeNouns().value(noun);
    // "for days", "for hours": a plural without a count stays plural (günlerdir).
    if (i == 0 && noun != w[i] && !weekdays().contains(noun))
        head = inflect(head, {Case::Nominative, true, {}, false});
    // "Monday morning": pazartesi sabahı.
    if (i + 1 < w.size() && weekdays().contains(noun) && partsOfDay().contains(w[i + 1])) {
        head += u' ' + inflect(timeNouns().value(w[i + 1]), {Case::Nominative, false, Person::ThirdSingular, false});
        // i moves onto the part of the day, the last word used. Otherwise the check below would
        // take "morning" for a leftover and return empty.
        ++i;
    }
    // The noun must end the phrase. "two days later" stops here with i = 1 of three words, so that
    // "later" is not silently lost.
    if (i + 1 != w.size())
        return {};
    turkish << head;
    return turkish.join(u' ');
}

// `noun` with a case or copula suffix (saat yedi → saat yedide, cuma → cumaya, saat 7'de); a
// compound whose last word is possessed takes the buffer n (gece yarısına, hafta sonunda).
QString withSuffix(const QString &noun, const char *pattern)
{
    // The last word decides on the apostrophe. Without a space lastIndexOf gives -1, so mid(0)
    // takes the whole noun.
    const QString last = noun.mid(noun.lastIndexOf(u' ') + 1);
    const QString suffix = nounSuffix(noun, QString::fromLatin1(pattern));
    // The n replaces a buffer y: for "(y)A" the suffix "ya" loses its y and gives gece yarısına,
    // while "da" has none to lose and gives hafta sonunda.
    if (noun == QStringLiteral("gece yarısı") || noun == QStringLiteral("hafta sonu"))
        return noun + u'n' + suffix.mid(suffix.startsWith(u'y') ? 1 : 0);
    return noun + (!last.isEmpty() && last.front().isDigit() ? QStringLiteral("'") : QString()) + suffix;
}

// The tables have lower-case keys. QString::toLower does not follow the user's locale, so "FRIDAY"
// becomes "friday" on a Turkish system too, not a form with a dotless ı.
QStringList lowerWords(const QString &english)
{
    QStringList words;
    for (const QString &word : english::sentenceWords(english))
        words << word.toLower();
    return words;
}

// "once a week" → haftada bir, "twice a day" → günde iki kez, "three times a year" → yılda üç kez.
QString timesA(const QStringList &w)
{
    // The "a" needs a word before it and exactly one after: in "three times a year" it is at index
    // 2 of four words. So there are at least three words, and w[1] below is in range.
    const qsizetype article = w.indexOf(QStringLiteral("a"));
    if (article < 1 || article + 2 != w.size())
        return {};
    const QString unit = timeNoun(w.back());
    if (unit.isEmpty())
        return {};
    const QString per = withSuffix(timeNouns().value(unit), "DA");
    if (w[0] == QLatin1String("once"))
        return per + QStringLiteral(" bir");
    if (w[0] == QLatin1String("twice"))
        return per + QStringLiteral(" iki kez");
    // The word "times" is required, so "seven days a week" is turned down instead of becoming yedi
    // kez.
    const QString count = turkishNumber(w[0]);
    return count.isEmpty() || w[1] != QLatin1String("times") ? QString() : per + u' ' + count + QStringLiteral(" kez");
}

// A phrase of time after its preposition.
QString withPreposition(const QString &preposition, const QStringList &rest, const english::TimeExpression &time,
                        bool perfect)
{
    qsizetype used = 0;
    // After the other prepositions a number is not tried as an hour. `rest` must not be empty,
    // since its front is read below; timeAdverbial ensures this by its size check.
    static const QSet<QString> clockPrepositions = {"at", "by", "until", "till", "before", "after", "from", "since"};
    const QString clock = clockPrepositions.contains(preposition) ? clockTime(rest, used) : QString();
    // "at nine tonight": bu gece saat dokuzda.
    if (!clock.isEmpty() && used < rest.size() && preposition == QLatin1String("at")) {
        // The words after the hour are read as a day, which Turkish puts before the hour. If they
        // are no time, the whole of `rest` is tried again below.
        const QString day = timeNounPhrase(rest.mid(used));
        if (!day.isEmpty())
            return day + u' ' + withSuffix(clock, "DA");
    }
    // The hour counts when it used up the words. "after two years" first reads as saat iki with
    // one word of two used, so the whole goes to timeNounPhrase: iki yıl, and below iki yıldan
    // sonra.
    const bool isClock = !clock.isEmpty() && used == rest.size();
    const QString noun = isClock ? clock : timeNounPhrase(rest);
    if (noun.isEmpty())
        return {};
    const QString first = rest.front();
    // The kind from the analysis is tested before the preposition, so a Deadline takes the dative
    // and kadar whichever preposition opened it: cuma, cumaya kadar.
    if (time.kind == english::TimeKind::Deadline)
        return withSuffix(noun, "(y)A") + QStringLiteral(" kadar");
    if (time.kind == english::TimeKind::Since)
        return withSuffix(noun, "DAn") + QStringLiteral(" beri");
    if (time.kind == english::TimeKind::Duration) {
        if (rest == QStringList{QStringLiteral("long")})
            return perfect ? QStringLiteral("uzun zamandır") : QStringLiteral("uzun süre");
        // "for two years" is iki yıldır with a perfect tense and plain iki yıl without; "for days"
        // arrives as the plural günler and becomes günlerdir.
        return perfect ? withSuffix(noun, "DIr") : noun;
    }
    if (preposition == QLatin1String("during"))
        return noun + QStringLiteral(" boyunca");
    if (preposition == QLatin1String("before"))
        return withSuffix(noun, "DAn") + QStringLiteral(" önce");
    if (preposition == QLatin1String("after"))
        return withSuffix(noun, "DAn") + QStringLiteral(" sonra");
    if (preposition == QLatin1String("from"))
        return withSuffix(noun, "DAn");
    if (isClock)
        return noun == QStringLiteral("öğlen") || noun == QStringLiteral("gece yarısı") ? noun : withSuffix(noun, "DA");
    // "Mondays" arrives as the singular pazartesi, and the final s of the English word picks
    // günleri over günü.
    if (preposition == QLatin1String("on")) {
        // "on Monday" → pazartesi günü; "on Monday morning" → pazartesi sabahı.
        if (rest.size() == 1 && weekdays().contains(timeNoun(first)))
            return noun + (first.endsWith(u's') ? QStringLiteral(" günleri") : QStringLiteral(" günü"));
        // `noun` is dropped here: "on weekends" and "on the weekend" both give the plain hafta
        // sonu.
        if (timeNoun(rest.back()) == QLatin1String("weekend"))
            return QStringLiteral("hafta sonu");
        return noun;
    }
    if (preposition == QLatin1String("at") && timeNoun(rest.back()) == QLatin1String("weekend"))
        return QStringLiteral("hafta sonu");
    if (preposition == QLatin1String("in")) {
        // Tested before the locative at the end of this block, which would otherwise put "in two
        // days" in the wrong case.
        if (time.lengthOfTime)
            return noun + QStringLiteral(" sonra");  // "in two days": iki gün sonra
        const QString bare = rest.front() == QLatin1String("the") ? rest.mid(1).join(u' ') : rest.join(u' ');
        if (partsOfDay().contains(bare))
            return {};  // "in the morning": sabahleyin, an adverb of phrases.cpp
        if (const auto season = inSeason().constFind(bare); season != inSeason().cend())
            return *season;
        return withSuffix(noun, "DA");
    }
    // A noun of time was found but no rule fits its preposition, as with "at night"; the empty
    // result leaves the phrase to the caller.
    return {};
}

}  // namespace

// The lookup is exact, so the word must already be lower-case. Callers use the empty result as a
// test for "no number" and go on to their next rule.
QString turkishNumber(const QString &lower)
{
    static const QHash<QString, QString> words = {
        {"one", "bir"},       {"two", "iki"},       {"three", "üç"},       {"four", "dört"},    {"five", "beş"},
        {"six", "altı"},      {"seven", "yedi"},    {"eight", "sekiz"},    {"nine", "dokuz"},   {"ten", "on"},
        {"eleven", "on bir"}, {"twelve", "on iki"}, {"fifteen", "on beş"}, {"twenty", "yirmi"}, {"thirty", "otuz"},
        {"forty", "kırk"},    {"fifty", "elli"},    {"sixty", "altmış"},   {"hundred", "yüz"},  {"thousand", "bin"},
    };
    if (const auto word = words.constFind(lower); word != words.cend())
        return *word;
    // twenty-five → yirmi beş
    if (const qsizetype hyphen = lower.indexOf(u'-'); hyphen > 0) {
        // Both halves must be in the table: "two-year" gives iki and nothing, so it is no number.
        const QString tens = words.value(lower.left(hyphen)), units = words.value(lower.mid(hyphen + 1));
        if (!tens.isEmpty() && !units.isEmpty())
            return tens + u' ' + units;
    }
    // Digits stay as typed, and withSuffix later gives them an apostrophe. The check of the first
    // character keeps a spelled-out number from coming back in English.
    if (!lower.isEmpty() && lower.front().isDigit() && english::numberValue(lower))
        return lower;
    return {};
}

QString timeAdverbial(const QString &english, const english::TimeExpression &time, bool perfect, Lexicon &lexicon)
{
    const QStringList w = lowerWords(english);
    if (w.isEmpty())
        return {};
    QString turkish;
    // Whole phrases come first because splitting would lose some: "at the moment" without its "at"
    // gives the noun an, for which withPreposition has no rule.
    if (const auto word = timeWords().constFind(w.join(u' ')); word != timeWords().cend()) {
        lexicon.choose(w.join(u' '), *word, QStringLiteral("zarf"));
        return *word;
    }
    static const QSet<QString> prepositions = {"for",   "since", "by",     "at",     "on",    "in",
                                               "until", "till",  "during", "before", "after", "from"};
    // The words before "ago" are read as a length: "two days" gives iki gün, then önce. If they
    // cannot be read, the result is empty and no later branch is tried.
    if (w.back() == QLatin1String("ago") && w.size() > 1) {
        const QString length = timeNounPhrase(w.mid(0, w.size() - 1));
        if (!length.isEmpty())
            turkish = length + QStringLiteral(" önce");
    } else if (w.size() > 1 && prepositions.contains(w[0])) {
        turkish = withPreposition(w[0], w.mid(1), time, perfect);
    } else if (time.kind == english::TimeKind::Frequency && w.size() > 2) {
        // The "once a week" shape has at least three words; a two-word "every morning" goes on to
        // timeNounPhrase and gives her sabah.
        turkish = timesA(w);
    } else if (time.kind == english::TimeKind::Whole) {
        // The last word alone is read, since bütün stands for what precedes it: "all day" and "the
        // whole day" both give bütün gün.
        const qsizetype unit = w.size() - 1;
        const QString noun = timeNoun(w[unit]);
        if (!noun.isEmpty())
            turkish = QStringLiteral("bütün ") + timeNouns().value(noun);
    } else if (time.kind != english::TimeKind::None || timeWords().contains(w.join(u' '))) {
        // A phrase of kind None does not get here, so a noun phrase the analysis did not take for
        // a time stays empty.
        turkish = timeNounPhrase(w);
    }
    // Nothing is recorded for an empty result, as the caller then renders the phrase by other
    // rules.
    if (!turkish.isEmpty())
        lexicon.choose(w.join(u' '), turkish, QStringLiteral("zarf"));
    return turkish;
}

}  // namespace turkish
