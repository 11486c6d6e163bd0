// Time expressions as values.
#include "timeexpressions.h"

#include <QHash>

namespace english {

namespace {

struct TimeWord {
    TimeKind kind;
    TimeReference reference;
};

// Words that are a time expression on their own.
const QHash<QString, TimeWord> &singleTimeWords()
{
    using K = TimeKind;
    using R = TimeReference;
    static const QHash<QString, TimeWord> table = {
        {"yesterday", {K::Point, R::Past}},   {"today", {K::Point, R::None}},
        {"tomorrow", {K::Point, R::Future}},  {"now", {K::Point, R::Present}},
        {"tonight", {K::Point, R::None}},     {"then", {K::Point, R::None}},
        {"soon", {K::Point, R::Future}},      {"later", {K::Point, R::None}},
        {"recently", {K::Point, R::None}},    {"lately", {K::Point, R::None}},
        {"nowadays", {K::Point, R::Present}}, {"already", {K::Point, R::None}},
        {"yet", {K::Point, R::None}},         {"just", {K::Point, R::None}},
        {"still", {K::Point, R::None}},       {"again", {K::Point, R::None}},
        {"early", {K::Point, R::None}},       {"late", {K::Point, R::None}},
        {"before", {K::Point, R::None}},      {"afterwards", {K::Point, R::None}},
        {"ever", {K::Frequency, R::None}},    {"never", {K::Frequency, R::None}},
        {"always", {K::Frequency, R::None}},  {"usually", {K::Frequency, R::None}},
        {"often", {K::Frequency, R::None}},   {"sometimes", {K::Frequency, R::None}},
        {"rarely", {K::Frequency, R::None}},  {"seldom", {K::Frequency, R::None}},
        {"once", {K::Frequency, R::None}},    {"twice", {K::Frequency, R::None}},
        {"daily", {K::Frequency, R::None}},   {"weekly", {K::Frequency, R::None}},
        {"finally", {K::Point, R::None}},     {"midnight", {K::Clock, R::None}},
        {"noon", {K::Clock, R::None}},
    };
    return table;
}

bool isTimeNoun(const QString &lower)
{
    // "on Sundays": a weekday's plural is a time too.
    // "May" is a month after a preposition or "last"/"next" (the lists keep it a modal).
    return inList(WordList::TimeUnit, lower) || inList(WordList::Weekday, lower) || lower == QLatin1String("may") ||
        (lower.endsWith(u's') && inList(WordList::Weekday, lower.chopped(1)));
}

bool isClock(const QString &lower) { return lower.contains(u':') && numberValue(lower).has_value(); }

bool isYear(const QString &lower)
{
    const std::optional<int> value = numberValue(lower);
    return value && *value >= 1000 && *value <= 2999;
}

// A noun phrase of time from `begin`: "the morning", "Monday", "two years", "a long time",
// "2010", "six o'clock", "next week"; its end, or `begin` when none.
qsizetype timeNounPhrase(const std::vector<Word> &words, qsizetype begin, qsizetype end)
{
    qsizetype i = begin;
    auto at = [&](qsizetype k) { return k < end ? words[std::size_t(k)].lower : QString(); };
    static const QSet<QString> hours = {"am", "pm", "a.m.", "p.m."};
    if (isClock(at(i)) || isYear(at(i)))
        return numberValue(at(i + 1)) || hours.contains(at(i + 1)) ? i + 2 : i + 1;
    if (numberValue(at(i)) && (at(i + 1) == QLatin1String("o'clock") || hours.contains(at(i + 1))))
        return i + 2;
    static const QSet<QString> leaders = {"the",   "a",     "an",  "this", "that", "last",    "next",
                                          "every", "each",  "one", "few",  "many", "several", "some",
                                          "all",   "whole", "my",  "our",  "his",  "her"};
    while (i < end &&
           (leaders.contains(at(i)) || numberValue(at(i)) || at(i) == QLatin1String("long") ||
            at(i) == QLatin1String("couple") || at(i) == QLatin1String("of") || at(i) == QLatin1String("half") ||
            at(i) == QLatin1String("past")))
        ++i;
    if (i < end && (isTimeNoun(at(i)) || singleTimeWords().contains(at(i)) || isYear(at(i)) || isClock(at(i)))) {
        ++i;
        // "this time next week", "Monday morning", "in two weeks' time"
        while (i < end && isTimeNoun(at(i)))
            ++i;
        return i;
    }
    return begin;
}

TimeReference referenceOfLeader(const QString &lower)
{
    if (lower == QLatin1String("last"))
        return TimeReference::Past;
    if (lower == QLatin1String("next"))
        return TimeReference::Future;
    return TimeReference::None;
}

}  // namespace

bool isLengthOfTime(const std::vector<Word> &words, qsizetype begin, qsizetype end)
{
    if (begin >= end)
        return false;
    const QString first = words[std::size_t(begin)].lower;
    const QString last = words[std::size_t(end - 1)].lower;
    if (last == QLatin1String("ages") || (first == QLatin1String("a") && last == QLatin1String("while")))
        return true;
    if (!inList(WordList::TimeUnit, last) || isYear(first) || first == QLatin1String("last") ||
        first == QLatin1String("this") || first == QLatin1String("next") || first == QLatin1String("the"))
        return false;
    return first == QLatin1String("a") || first == QLatin1String("an") || numberValue(first) ||
        first == QLatin1String("many") || first == QLatin1String("several") || first == QLatin1String("few") ||
        first == QLatin1String("long") || first == QLatin1String("couple") || first == QLatin1String("some") ||
        (begin + 1 == end && last.endsWith(u's'));
}

namespace {

// The words of a sentence from `begin` to `end`, for the readers below.
struct TimeWords {
    const std::vector<Word> &words;
    qsizetype begin;
    qsizetype end;
    QString at(qsizetype k) const { return k < end ? words[std::size_t(k)].lower : QString(); }
    QString first() const { return at(begin); }
};

// "right now", "all day", "all the night", "the whole night", "once a week", "three times a
// year", "every day": their end, or `begin` when none starts there.
qsizetype readWholeOrFrequency(const TimeWords &w, TimeExpression &time)
{
    const QString first = w.first();
    const qsizetype begin = w.begin;
    if (first == QLatin1String("right") && w.at(begin + 1) == QLatin1String("now")) {
        time = {TimeKind::Point, TimeReference::Present, false, {}};
        return begin + 2;
    }
    if (first == QLatin1String("all") && w.at(begin + 1) == QLatin1String("the") && isTimeNoun(w.at(begin + 2)) &&
        !w.at(begin + 2).endsWith(u's')) {
        time = {TimeKind::Whole, TimeReference::None, false, {}};  // "all the night", a learner's "all night"
        return begin + 3;
    }
    if ((first == QLatin1String("all") && isTimeNoun(w.at(begin + 1))) ||
        (first == QLatin1String("the") && w.at(begin + 1) == QLatin1String("whole") && isTimeNoun(w.at(begin + 2)))) {
        time = {TimeKind::Whole, TimeReference::None, false, {}};
        return first == QLatin1String("all") ? begin + 2 : begin + 3;
    }
    if ((first == QLatin1String("once") || first == QLatin1String("twice") ||
         (numberValue(first) && w.at(begin + 1) == QLatin1String("times"))) &&
        (w.at(begin + 1) == QLatin1String("a") || w.at(begin + 2) == QLatin1String("a"))) {
        const qsizetype article = w.at(begin + 1) == QLatin1String("a") ? begin + 1 : begin + 2;
        if (isTimeNoun(w.at(article + 1))) {
            time = {TimeKind::Frequency, TimeReference::None, false, {}};
            return article + 2;
        }
    }
    if ((first == QLatin1String("every") || first == QLatin1String("each")) && isTimeNoun(w.at(begin + 1))) {
        time = {TimeKind::Frequency, TimeReference::None, false, {}};
        qsizetype i = begin + 2;
        while (i < w.end && isTimeNoun(w.at(i)))
            ++i;
        return i;
    }
    return begin;
}

// "last week", "next Monday", "this morning", "this time next week".
qsizetype readLeaderTime(const TimeWords &w, TimeExpression &time)
{
    const QString first = w.first();
    if ((first != QLatin1String("last") && first != QLatin1String("next") && first != QLatin1String("this")) ||
        !isTimeNoun(w.at(w.begin + 1)))
        return w.begin;
    time = {TimeKind::Point, referenceOfLeader(first), false, {}};
    qsizetype i = w.begin + 2;
    while (i < w.end && isTimeNoun(w.at(i)))
        ++i;
    static const QSet<QString> after = {"next", "last", "tomorrow", "yesterday"};
    if (first == QLatin1String("this") && w.at(w.begin + 1) == QLatin1String("time") && after.contains(w.at(i))) {
        TimeExpression rest;
        i = readTimeExpression(w.words, i, w.end, rest);
        time.reference = rest.reference;
    }
    return i;
}

// "two days ago", "six o'clock", and the words that are a time alone ("yesterday evening").
qsizetype readAgoClockOrWord(const TimeWords &w, TimeExpression &time)
{
    const QString first = w.first();
    const qsizetype begin = w.begin;
    if (const qsizetype phrase = timeNounPhrase(w.words, begin, w.end);
        phrase > begin && w.at(phrase) == QLatin1String("ago")) {
        time = {TimeKind::Point, TimeReference::Past, false, {}};
        return phrase + 1;
    }
    if (numberValue(first) && w.at(begin + 1) == QLatin1String("o'clock")) {
        time = {TimeKind::Clock, TimeReference::None, false, {}};
        return begin + 2;
    }
    const auto single = singleTimeWords().constFind(first);
    // "before" alone is a time only at a clause's end ("I had seen it before.").
    if (single == singleTimeWords().cend() || (first == QLatin1String("before") && begin + 1 < w.end))
        return begin;
    time = {single->kind, single->reference, false, {}};
    qsizetype i = begin + 1;
    const bool day =
        first == QLatin1String("yesterday") || first == QLatin1String("tomorrow") || first == QLatin1String("today");
    while (day && i < w.end && inList(WordList::TimeUnit, w.at(i)) && !w.at(i).endsWith(u's'))
        ++i;  // "yesterday evening", "tomorrow morning"
    return i;
}

// The end of an hour said alone from `at`: "seven", "half past six", "quarter to eight";
// `at` when none starts there. Only the hours of a clock count (at 50 is no time).
qsizetype hourEnd(const TimeWords &w, qsizetype at)
{
    qsizetype i = at;
    if ((w.at(i) == QLatin1String("half") || w.at(i) == QLatin1String("quarter")) &&
        (w.at(i + 1) == QLatin1String("past") || w.at(i + 1) == QLatin1String("to")))
        i += 2;
    const std::optional<int> hour = numberValue(w.at(i));
    if (!hour || *hour < 1 || *hour > 12)
        return at;
    // Not the count of a plural noun: "at six shops" is a place.
    const QString next = w.at(i + 1);
    if (next.endsWith(u's') && next != QLatin1String("o'clock"))
        return at;
    if (next == QLatin1String("o'clock") || next == QLatin1String("am") || next == QLatin1String("pm") ||
        next == QLatin1String("a.m.") || next == QLatin1String("p.m."))
        return i + 2;
    return i + 1;
}

// A preposition with a noun phrase of time: "for two years", "since 2010", "by Friday", "at
// 6:30", "on Monday", "in the morning" (but "in the garden" is a place).
qsizetype readPrepositionTime(const TimeWords &w, TimeExpression &time)
{
    static const QSet<QString> timePrepositions = {"for",    "since", "by",   "at",     "on",    "in",
                                                   "during", "until", "till", "before", "after", "from"};
    const QString first = w.first();
    const qsizetype begin = w.begin;
    if (!timePrepositions.contains(first))
        return begin;
    if (first == QLatin1String("for") && w.at(begin + 1) == QLatin1String("long")) {
        time = {TimeKind::Duration, TimeReference::None, true, first};  // "for long"
        return begin + 2;
    }
    qsizetype phraseEnd = timeNounPhrase(w.words, begin + 1, w.end);
    // "at seven", "by six", "at half past six": an hour alone after a preposition of clock time.
    static const QSet<QString> clockPrepositions = {"at", "by", "until", "till", "before", "after", "from"};
    // "at seven every morning": the hour ends where another time starts.
    static const QSet<QString> nextTime = {"every", "each", "this", "next", "last", "on", "in"};
    if (clockPrepositions.contains(first)) {
        const qsizetype hour = hourEnd(w, begin + 1);
        if (phraseEnd == begin + 1 || (hour > begin + 1 && nextTime.contains(w.at(hour))))
            phraseEnd = std::max(hour, begin + 1);
    }
    if (phraseEnd == begin + 1)
        return begin;
    time.preposition = first;
    time.lengthOfTime = isLengthOfTime(w.words, begin + 1, phraseEnd);
    TimeExpression inner;
    readTimeExpression(w.words, begin + 1, phraseEnd, inner);
    time.reference = inner.reference;
    if (first == QLatin1String("for"))
        time.kind = TimeKind::Duration;
    else if (first == QLatin1String("since"))
        time.kind = TimeKind::Since;
    else if (first == QLatin1String("by") || first == QLatin1String("until") || first == QLatin1String("till"))
        time.kind = TimeKind::Deadline;
    else if (first == QLatin1String("at") &&
             (numberValue(w.at(begin + 1)) || isClock(w.at(begin + 1)) || hourEnd(w, begin + 1) > begin + 1))
        time.kind = TimeKind::Clock;
    else
        time.kind = TimeKind::Point;
    // "in two days" looks ahead; "in 2010" is a point of its own.
    if (first == QLatin1String("in") && time.lengthOfTime)
        time.reference = TimeReference::Future;
    if ((first == QLatin1String("in") || first == QLatin1String("on")) && isYear(w.at(begin + 1)))
        time.reference = TimeReference::None;
    return phraseEnd;
}

}  // namespace

qsizetype readTimeExpression(const std::vector<Word> &words, qsizetype begin, qsizetype end, TimeExpression &time)
{
    time = {};
    if (begin >= end)
        return begin;
    const TimeWords w{words, begin, end};
    for (const auto reader : {readWholeOrFrequency, readLeaderTime, readAgoClockOrWord, readPrepositionTime})
        if (const qsizetype read = reader(w, time); read > begin)
            return read;
    time = {};
    return begin;
}

TimeExpression timeExpressionOf(const QString &phrase)
{
    const Tokens tokens = tokenise(phrase, WordLookup(RowsFor()));
    const qsizetype end = qsizetype(tokens.words.size());
    TimeExpression time;
    if (readTimeExpression(tokens.words, 0, end, time) != end)
        return {};
    return time;
}

}  // namespace english
