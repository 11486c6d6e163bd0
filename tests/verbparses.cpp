// The analyser's parses of conjugated verbs.
#include "verbparses.h"

namespace turkishcheck {

using turkish::Conjugation;
using turkish::Person;
using turkish::Tense;

namespace {

const char *const kPersonTags[] = {"A1SG", "A2SG", "A3SG", "A1PL", "A2PL", "A3PL"};

}  // namespace

namespace {

// A modal's verb: can → ABLE+AOR, may → (NEG)^ABLE+AOR, must → NECES, used to → AOR+PAST.
QStringList modalParses(const QString &root, const Conjugation &c)
{
    using turkish::Modality;
    const QString person = QString::fromLatin1(kPersonTags[int(c.person)]);
    const bool plural3 = c.person == Person::ThirdPlural;
    const QString polarity = c.negative ? "NEG" : "POS";
    QString tagged;
    switch (c.modality) {
    case Modality::Ability:
        // can: yüzebilir (ABLE+AOR); can't: bulamıyor (ABLE+NEG+PROG1).
        tagged = root + (c.negative ? "+VERB^DB+VERB+ABLE+NEG+PROG1" : "+VERB+POS^DB+VERB+ABLE+AOR");
        break;
    case Modality::PastAbility: {
        // could: yüzebiliyordu (ABLE+PROG1 and the copula's past); couldn't: bulamadı (ABLE+NEG+PAST).
        if (c.negative) {
            const QString past = root + "+VERB^DB+VERB+ABLE+NEG+PAST+" + person;
            return c.question ? QStringList{past, QStringLiteral("mi+QUES+PRES+A3SG")} : QStringList{past};
        }
        tagged = root + "+VERB+POS^DB+VERB+ABLE+PROG1";
        break;
    }
    case Modality::Possibility: tagged = root + "+VERB+" + polarity + "^DB+VERB+ABLE+AOR"; break;
    case Modality::Necessity: tagged = root + "+VERB+" + polarity + "+NECES"; break;
    case Modality::Habit: tagged = root + "+VERB+" + polarity + "+AOR"; break;
    case Modality::None: return {};
    }
    const bool past = c.modality == Modality::PastAbility || c.modality == Modality::Habit;
    if (c.question)
        return {tagged + (plural3 ? "+A3PL" : "+A3SG"),
                QStringLiteral("mi+QUES+") + (past ? "PAST+" : "PRES+") + (plural3 ? "A3SG" : person)};
    if (!past)
        return {tagged + u'+' + person};
    // The analyser reads the -lAr of a negative habit (okumazlardı) as part of the aorist.
    if (c.modality == Modality::Habit && c.negative && plural3)
        return {tagged + "+PAST+A3SG"};
    return {tagged + (plural3 ? "+A3PL+PAST" : "+PAST+" + person)};
}

}  // namespace

// The parse the analyser must find for each word of a conjugated form (docs/turkish.md).
QStringList expectedVerbParses(const QString &root, const Conjugation &c)
{
    if (c.modality != turkish::Modality::None)
        return modalParses(root, c);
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
    case Tense::Imperative: return {verb + "IMP+" + person};
    case Tense::FutureProgressive:
    case Tense::FuturePerfect: {
        // The negative negates olmak: okuyor olmayacağım, okuyor olmayacak mısın.
        const bool negateOlmak = c.negative;
        const QString main = root + QStringLiteral("+VERB+") + (c.negative && !negateOlmak ? "NEG" : "POS") + u'+' +
            (c.tense == Tense::FutureProgressive ? "PROG1" : "NARR") + "+A3SG";
        const QString olmak = negateOlmak ? QStringLiteral("ol+VERB+NEG+FUT+") : QStringLiteral("ol+VERB+POS+FUT+");
        if (!c.question)
            return {main, olmak + person};
        return plural3 ? QStringList{main, olmak + "A3PL", particle + "A3SG"}
                       : QStringList{main, olmak + "A3SG", particle + person};
    }
    }
    return {};
}

}  // namespace turkishcheck
