// The analyser's parses of conjugated verbs.
#include "verbparses.h"

namespace turkishcheck {

using turkish::Conjugation;
using turkish::Person;
using turkish::Tense;

namespace {

const char *const kPersonTags[] = {"A1SG", "A2SG", "A3SG", "A1PL", "A2PL", "A3PL"};

}  // namespace

// The parse the analyser must find for each word of a conjugated form (docs/turkish.md).
QStringList expectedVerbParses(const QString &root, const Conjugation &c)
{
    const QString verb = root + QStringLiteral("+VERB+") + (c.negative ? "NEG" : "POS") + u'+';
    const QString person = QString::fromLatin1(kPersonTags[int(c.person)]);
    const bool plural3 = c.person == Person::ThirdPlural;
    const QString particle = QStringLiteral("mi+QUES+PRES+");
    switch (c.tense) {
    case Tense::Aorist:
    case Tense::Progressive:
    case Tense::Reported:
    case Tense::Future: {
        const QString tag = c.tense == Tense::Aorist ? "AOR"
            : c.tense == Tense::Progressive          ? "PROG1"
            : c.tense == Tense::Reported             ? "NARR"
                                                     : "FUT";
        if (!c.question)
            return {verb + tag + u'+' + person};
        return plural3 ? QStringList{verb + tag + "+A3PL", particle + "A3SG"}
                       : QStringList{verb + tag + "+A3SG", particle + person};
    }
    case Tense::Past:
        return c.question ? QStringList{verb + "PAST+" + person, particle + "A3SG"}
                          : QStringList{verb + "PAST+" + person};
    case Tense::PastProgressive:
    case Tense::PastPerfect: {
        const QString tag = c.tense == Tense::PastProgressive ? "PROG1" : "NARR";
        if (!c.question)
            return {plural3 ? verb + tag + "+A3PL+PAST" : verb + tag + "+PAST+" + person};
        return plural3 ? QStringList{verb + tag + "+A3PL", "mi+QUES+PAST+A3SG"}
                       : QStringList{verb + tag + "+A3SG", "mi+QUES+PAST+" + person};
    }
    case Tense::FutureProgressive:
    case Tense::FuturePerfect: {
        const QString main = verb + (c.tense == Tense::FutureProgressive ? "PROG1" : "NARR") + "+A3SG";
        if (!c.question)
            return {main, "ol+VERB+POS+FUT+" + person};
        return plural3 ? QStringList{main, "ol+VERB+POS+FUT+A3PL", particle + "A3SG"}
                       : QStringList{main, "ol+VERB+POS+FUT+A3SG", particle + person};
    }
    }
    return {};
}

}  // namespace turkishcheck
