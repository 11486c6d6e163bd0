// The checks of the verb group: a verb and a subject, agreement, the form each auxiliary
// needs, be where it is missing or extra, verbs of state, and a tense its time rules out.
#include "checkrules.h"

#include "irregularverbs.h"
#include "verbforms.h"

#include <QHash>
#include <QSet>

namespace english {

namespace {

using Form = WordLookup::Form;

bool isBeWord(const QString &word)
{
    return isBeForm(word) || word == QLatin1String("be") || word == QLatin1String("been");
}

bool pastReference(const CheckContext &c)
{
    if (c.pastContext)
        return true;
    for (const TimeExpression &time : c.s.times())
        if (time.reference == TimeReference::Past)
            return true;
    return false;
}

// A time expression of the sentence itself in the past: "two days ago", "yesterday".
bool pastTimeExpression(const CheckContext &c)
{
    const std::vector<TimeExpression> times = c.s.times();
    return std::any_of(times.begin(), times.end(),
                       [](const TimeExpression &t) { return t.reference == TimeReference::Past; });
}

bool habitual(const CheckContext &c)
{
    for (const TimeExpression &time : c.s.times())
        if (time.kind == TimeKind::Frequency)
            return true;
    for (const qsizetype adverb : c.s.verbGroup.midAdverbs)
        if (inList(WordList::FrequencyAdverb, c.at(adverb)))
            return true;
    return false;
}

// The Simple Present or Simple Past of `lemma` for the sentence's subject.
QString simpleForm(const CheckContext &c, const QString &lemma, bool past)
{
    if (lemma == QLatin1String("be"))
        return agreeingForm(QStringLiteral("is"), c.person, c.number, past);
    if (past)
        return verbForm(lemma, VerbForm::Past);
    return c.thirdSingular() ? thirdPersonSingular(lemma) : lemma;
}

// Whether the main verb is a verb the dictionary knows, so that its forms can be made.
bool knownVerb(const CheckContext &c)
{
    const qsizetype verb = c.s.verbGroup.verb;
    return verb >= 0 &&
        (c.lookup.verbForm(c.at(verb)).form != Form::None || !c.lookup.regularisedIrregular(c.at(verb)).base.isEmpty());
}

}  // namespace

// Whether the subject is a bare word of time that stands where a person should: "Yesterday
// is go to school" (but "Yesterday was Monday").
bool timeWordAsSubject(const CheckContext &c)
{
    const NounGroup &subject = c.s.subjectGroup;
    if (subject.empty() || subject.end != subject.begin + 1 || c.s.verbGroup.linking || c.s.verbGroup.verb < 0)
        return false;
    TimeExpression time;
    static const QSet<QString> words = {"yesterday", "today", "tomorrow", "tonight", "now"};
    return words.contains(c.at(subject.begin));
}

void checkMissingVerbOrSubject(CheckContext &c)
{
    // "Hello.", "Thank you!", "Yes.": a word of greeting or answer needs no verb.
    static const QSet<QString> greetings = {"hello", "hi",     "thanks", "thank", "yes", "no",      "ok",     "okay",
                                            "sorry", "please", "wow",    "oh",    "bye", "goodbye", "welcome"};
    if (c.s.words().size() <= 2 && greetings.contains(c.at(0)))
        return;
    if (timeWordAsSubject(c)) {
        c.find(QStringLiteral("Cümlede özne yok: %1 bir zaman sözüdür, işi yapan kim?").arg(quoted(c.s.subject)));
        return;
    }
    const bool beMissing = c.s.verbGroup.verb < 0 && !c.s.subjectGroup.empty() && c.s.subjectGroup.end < c.s.clauseEnd;
    if (c.s.verbGroup.verb < 0 && !beMissing)
        c.find(QStringLiteral("Cümlede fiil yok."));
    if (c.s.subjectGroup.empty() && c.s.questionWord.isEmpty() && !c.s.imperative)
        c.find(QStringLiteral("Cümlede özne yok."));
}

// "She happies today": an adjective given a verb's ending; be goes before the adjective.
void checkAdjectiveAsVerb(CheckContext &c)
{
    const qsizetype verb = c.s.verbGroup.verb;
    if (verb < 0 || !c.s.verbGroup.auxiliaries.isEmpty() || c.s.subjectGroup.empty() || knownVerb(c))
        return;
    const QString adjective = c.lookup.adjectiveWithVerbEnding(c.at(verb));
    if (adjective.isEmpty())
        return;
    const QString be = agreeingForm(QStringLiteral("is"), c.person, c.number, c.at(verb).endsWith(QLatin1String("ed")));
    c.find(
        QStringLiteral("%1 bir sıfattır, fiil eki almaz: %2.").arg(quoted(adjective), quoted(be + u' ' + adjective)));
    c.mend.replaceWord(verb, be + u' ' + adjective);
}

// "She happy", "They at home", "He a teacher": be before an adjective, a place or a noun.
void checkMissingBe(CheckContext &c)
{
    if (c.s.verbGroup.verb >= 0 || c.s.subjectGroup.empty() || c.s.subjectGroup.end >= c.s.clauseEnd)
        return;
    const qsizetype after = c.s.subjectGroup.end;
    const QString be =
        agreeingForm(QStringLiteral("is"), c.person, c.number, c.joined ? isPastTense(c.tense) : pastReference(c));
    c.find(QStringLiteral("Cümlede fiil eksik: %1 öznesinden sonra %2 gelir.").arg(quoted(c.s.subject), quoted(be)));
    c.mend.insertBefore(after, be);
}

// A regular ending on an irregular verb or plural: goed → went, buyed → bought, childs →
// children.
void checkRegularisedForms(CheckContext &c)
{
    for (qsizetype i = 0; i < c.s.clauseEnd; ++i) {
        const QString word = c.at(i);
        if (c.lookup.known(word))
            continue;
        const WordLookup::VerbForm verb = c.lookup.regularisedIrregular(word);
        if (!verb.base.isEmpty()) {
            const qsizetype auxiliary = i == c.s.verbGroup.verb ? c.lastAuxiliary() : -1;
            const bool participle = auxiliary >= 0 && (isHaveForm(c.at(auxiliary)) || isBeWord(c.at(auxiliary)));
            const bool base = auxiliary >= 0 && !participle;
            const QString right = base ? verb.base
                : participle           ? verbForm(verb.base, VerbForm::Participle)
                                       : verbForm(verb.base, VerbForm::Past);
            // "founded" is a word, found's (kurmak): it is only not find's.
            const bool aWord = c.lookup.verbForm(word).form != Form::None && c.lookup.verbForm(word).base != verb.base;
            if (aWord)
                c.find(QStringLiteral("%1 düzensiz bir fiildir; burada %2 değil %3 olur.")
                           .arg(quoted(verb.base), quoted(c.typed(i)), quoted(right)));
            else
                c.find(QStringLiteral("%1 diye bir biçim yok: %2 düzensiz bir fiildir; burada %3 olur.")
                           .arg(quoted(c.typed(i)), quoted(verb.base), quoted(right)));
            c.mend.replaceWord(i, right);
            continue;
        }
        const QString plural = WordLookup::regularisedPlural(word);
        if (!plural.isEmpty()) {
            const QString singular = irregularSingular(plural).isEmpty() ? plural : irregularSingular(plural);
            c.find(QStringLiteral("%1 diye bir çoğul yok: %2 kelimesinin çoğulu %3.")
                       .arg(quoted(c.typed(i)), quoted(singular), quoted(plural)));
            c.mend.replaceWord(i, plural);
        }
    }
}

// "will to go", "can to swim": no "to" after a modal.
void checkStrayTo(CheckContext &c)
{
    const qsizetype to = c.s.verbGroup.strayTo;
    if (to < 0)
        return;
    // The modal itself, also when the subject stands between: "Will they to read?".
    const QString modal = !c.s.verbGroup.auxiliaries.isEmpty() ? c.at(c.s.verbGroup.auxiliaries.front())
        : c.at(to - 1) == QLatin1String("not")                 ? c.at(to - 2)
                                                               : c.at(to - 1);
    c.find(QStringLiteral("%1 yardımcı fiilinden sonra “to” gelmez: fiil yalın hâliyle gelir.").arg(quoted(modal)));
    c.mend.removeWord(to);
}

void checkAgreement(CheckContext &c)
{
    const qsizetype finite = c.s.finiteWord();
    if (finite < 0 || c.s.subjectGroup.empty() || c.number == Number::Unknown || c.mend.touched(finite))
        return;
    const QString written = c.at(finite);
    // The page's tense decides past or present; typed text keeps its own.
    bool past = c.joined ? isPastTense(c.tense)
                         : (written == "was" || written == "were" || written == "had" || written == "did");
    const bool perfectAuxiliary = isHaveForm(written) && c.s.verbGroup.verb != finite;
    if (perfectAuxiliary && c.joined)
        past = c.tense == Tense::PastPerfect || c.tense == Tense::PastPerfectContinuous;
    const QString expected = agreeingForm(written, c.person, c.number, past);
    if (expected != written) {
        QString subject = c.s.subject;
        for (const Phrase &phrase : c.s.phrases)
            if (c.s.existential && phrase.role == Role::Object && !phrase.fronted) {
                subject = phrase.text;  // "There is three apples": the apples agree
                break;
            }
        // "He had written" on the Present Perfect's page: the tense is wrong, not the subject.
        if (agreeingForm(written, c.person, c.number, !past) == written)
            c.find(QStringLiteral("%1 %2 biçimidir; bu cümlenin zamanında %3 kullanılır.")
                       .arg(quoted(written),
                            past ? QStringLiteral("şimdiki zamanın") : QStringLiteral("geçmiş zamanın"),
                            quoted(expected)));
        else
            c.find(QStringLiteral("%1 öznesiyle %2 değil %3 kullanılır.")
                       .arg(quoted(subject), quoted(written), quoted(expected)));
        c.mend.replaceWord(finite, expected);
        return;
    }
    // Simple Present without an auxiliary: she reads, they read.
    const VerbGroup &group = c.s.verbGroup;
    if (!group.auxiliaries.isEmpty() || c.tense != Tense::SimplePresent || c.question || isBeForm(written) ||
        isHaveForm(written) || isDoForm(written) || group.usedTo || c.s.existential)
        return;
    const Form form = c.lookup.verbForm(written).form;
    if (form != Form::Base && form != Form::ThirdSingular && !c.joined)
        return;
    const QString lemma = group.lemma;
    if (!c.joined && pastTimeExpression(c) && knownVerb(c) && (form == Form::Base || form == Form::ThirdSingular)) {
        // "Derya go to the dentist two days ago": a finished past time wants the past form.
        const QString pastForm = verbForm(lemma, VerbForm::Past);
        c.find(QStringLiteral("Geçmiş bir zamanda fiil geçmiş biçimde olur: %1, %2 değil.")
                   .arg(quoted(pastForm), quoted(c.typed(finite))));
        c.mend.replaceWord(finite, pastForm);
        return;
    }
    const QString right = c.thirdSingular() ? thirdPersonSingular(lemma) : lemma;
    if (right != written && knownVerb(c)) {
        c.find(QStringLiteral("Geniş zamanda %1 öznesiyle fiil %2 olur, %3 değil.")
                   .arg(quoted(c.s.subject), quoted(right), quoted(written)));
        c.mend.replaceWord(finite, right);
    }
}

// "I am agree", "She is know": a verb of state takes no "be"; with a word of habit neither
// does any verb ("I am go to school every day"). Other verbs after be want -ing, which
// checkFormAfterAuxiliary says.
void checkBeBeforeBaseVerb(CheckContext &c)
{
    const VerbGroup &group = c.s.verbGroup;
    const qsizetype be = c.lastAuxiliary();
    if (be < 0 || !isBeForm(c.at(be)) || group.verb < 0 || group.auxiliaries.size() != 1 || group.goingTo ||
        group.usedTo)
        return;
    const QString verb = c.at(group.verb);
    const Form form = c.lookup.verbForm(verb).form;
    if ((form != Form::Base && form != Form::ThirdSingular) || IrregularVerbTables::BaseOf(verb) == verb)
        return;
    // "She is works": the -s says the learner meant the Simple Present.
    // On a simple tense's page the "be" is the mistake: "Why is she close the box?".
    const bool stative = inList(WordList::Stative, group.lemma);
    const bool simplePage = c.joined && (c.tense == Tense::SimplePresent || c.tense == Tense::SimplePast);
    if (!stative && !habitual(c) && form != Form::ThirdSingular && !simplePage)
        return;
    const bool past = c.at(be) == QLatin1String("was") || c.at(be) == QLatin1String("were");
    const bool asked = c.s.inverted || c.question;
    const QString doWord = agreeingForm(QStringLiteral("do"), c.person, c.number, past);
    // A question asks with do: "does she close".
    const QString right = asked      ? doWord + u' ' + c.s.subject + u' ' + group.lemma
        : !group.negations.isEmpty() ? contracted(doWord, QStringLiteral("not")) + u' ' + group.lemma
                                     : simpleForm(c, group.lemma, past);
    c.find(QStringLiteral("%1 olmaz: %2 fiili “be” almadan kullanılır: %3.")
               .arg(quoted(c.s.textOf(be, group.verb + 1)), quoted(group.lemma), quoted(right)));
    c.mend.removeWord(be);
    if (asked) {
        // "Are you agree?" → "Do you agree?"
        c.mend.insertBefore(be, doWord);
        c.mend.replaceWord(group.verb, group.lemma);
    } else if (!group.negations.isEmpty()) {
        c.mend.insertBefore(group.negations.front(), agreeingForm(QStringLiteral("do"), c.person, c.number, past));
        c.mend.replaceWord(group.verb, group.lemma);
    } else {
        c.mend.replaceWord(group.verb, right);
    }
}

// "I am knowing", "She was wanting": verbs of state take no -ing.
void checkStativeIng(CheckContext &c)
{
    const VerbGroup &group = c.s.verbGroup;
    const qsizetype be = c.lastAuxiliary();
    // "Will you be needing a taxi?" is a polite future: only be's finite forms and "been" count.
    if (be < 0 || group.verb < 0 || !isBeWord(c.at(be)) || c.at(be) == QLatin1String("be") ||
        c.lookup.verbForm(c.at(group.verb)).form != Form::Ing || !inList(WordList::Stative, group.lemma) ||
        group.goingTo)
        return;
    const QString beWord = c.at(be);
    QString right;
    if (beWord == QLatin1String("be"))
        right = group.lemma;  // will be knowing → will know
    else if (beWord == QLatin1String("been"))
        right = verbForm(group.lemma, VerbForm::Participle);  // have been knowing → have known
    else
        right = simpleForm(c, group.lemma, beWord == QLatin1String("was") || beWord == QLatin1String("were"));
    c.find(QStringLiteral("%1 bir durum fiilidir, -ing almaz: %2 değil %3.")
               .arg(quoted(group.lemma), quoted(c.typed(be) + u' ' + c.typed(group.verb)), quoted(right)));
    if (isBeForm(beWord) && (c.s.inverted || !group.negations.isEmpty())) {
        // "Are you knowing?" → "Do you know?", "I am not knowing" → "I do not know"
        const bool past = beWord == QLatin1String("was") || beWord == QLatin1String("were");
        c.mend.replaceWord(be, agreeingForm(QStringLiteral("do"), c.person, c.number, past));
        c.mend.replaceWord(group.verb, group.lemma);
        return;
    }
    c.mend.removeWord(be);
    c.mend.replaceWord(group.verb, right);
}

// "She reading a book": -ing needs a form of be before it.
void checkBareIng(CheckContext &c)
{
    const VerbGroup &group = c.s.verbGroup;
    if (!group.auxiliaries.isEmpty() || group.verb < 0 || c.s.subjectGroup.empty() ||
        c.lookup.verbForm(c.at(group.verb)).form != Form::Ing || c.s.inverted)
        return;
    const QString be = agreeingForm(QStringLiteral("is"), c.person, c.number, pastReference(c));
    c.find(QStringLiteral("%1 eksik: -ing almış fiilden önce “be” gelir: %2.")
               .arg(quoted(be), quoted(be + u' ' + c.typed(group.verb))));
    c.mend.insertBefore(group.midAdverbs.isEmpty() ? group.verb : group.midAdverbs.front(), be);
}

// The auxiliaries among themselves: "will been" → be, "have be" → been.
void checkAuxiliaryChain(CheckContext &c)
{
    const QList<qsizetype> &chain = c.s.verbGroup.auxiliaries;
    QList<qsizetype> words = chain;
    if (c.s.verbGroup.verb >= 0 && isBeWord(c.at(c.s.verbGroup.verb)))
        words << c.s.verbGroup.verb;
    for (qsizetype k = 1; k < words.size(); ++k) {
        const QString before = c.at(words[k - 1]);
        const QString word = c.at(words[k]);
        QString right;
        if ((inList(WordList::Modal, before) || isDoForm(before)) && word == QLatin1String("been")) {
            // With a time counted up to then the perfect is meant: "will have been married for ten years".
            const std::vector<TimeExpression> times = c.s.times();
            const bool upToThen = std::any_of(times.begin(), times.end(), [](const TimeExpression &t) {
                return t.kind == TimeKind::Since || (t.kind == TimeKind::Duration && t.lengthOfTime);
            });
            right = upToThen && inList(WordList::Modal, before) ? QStringLiteral("have been") : QStringLiteral("be");
        } else if (isHaveForm(before) && (word == QLatin1String("be") || word == QLatin1String("being"))) {
            right = QStringLiteral("been");
        } else if (inList(WordList::Modal, before) && (word == QLatin1String("has") || word == QLatin1String("had"))) {
            right = QStringLiteral("have");  // will has graduated
        } else if (isDoForm(before) && k + 1 < words.size() && (isHaveForm(word) || isBeWord(word)) &&
                   !c.mend.touched(words[k - 1])) {
            // "Who did had been cooking?": do before another auxiliary is one too many.
            c.find(QStringLiteral("%1 burada fazla: %2 yardımcı fiilinden önce “do” gelmez.")
                       .arg(quoted(before), quoted(word)));
            c.mend.removeWord(words[k - 1]);
            continue;
        }
        if (right.isEmpty() || c.mend.touched(words[k]))
            continue;
        c.find(QStringLiteral("%1 yardımcı fiilinden sonra %2 değil %3 gelir.")
                   .arg(quoted(before), quoted(word), quoted(right)));
        c.mend.replaceWord(words[k], right);
    }
}

// "They have waiting": -ing after have needs "been" between them.
void checkBeenMissing(CheckContext &c)
{
    const VerbGroup &group = c.s.verbGroup;
    const qsizetype have = c.lastAuxiliary();
    if (have < 0 || group.verb < 0 || !isHaveForm(c.at(have)) || c.mend.touched(group.verb) ||
        c.lookup.verbForm(c.at(group.verb)).form != Form::Ing)
        return;
    c.find(
        QStringLiteral("%1 ile -ing almış fiil arasına “been” gelir: %2.")
            .arg(quoted(c.auxiliaryTyped(have)),
                 quoted(c.auxiliaryTyped(have) +
                        (c.s.inverted ? QStringLiteral(" … been ") : QStringLiteral(" been ")) + c.typed(group.verb))));
    c.mend.insertBefore(group.midAdverbs.isEmpty() || group.midAdverbs.back() < have ? group.verb
                                                                                     : group.midAdverbs.front(),
                        QStringLiteral("been"));
    c.mend.replaceWord(group.verb, c.at(group.verb));  // the form is right: no other check changes it
}

// "David will be probably working": probably, certainly and definitely stand after the
// first auxiliary.
void checkModalAdverb(CheckContext &c)
{
    static const QSet<QString> adverbs = {"probably", "certainly", "definitely", "surely", "possibly"};
    const VerbGroup &group = c.s.verbGroup;
    if (group.auxiliaries.size() < 2 || c.s.inverted)
        return;
    for (const qsizetype adverb : group.midAdverbs)
        if (adverbs.contains(c.at(adverb)) && adverb > group.auxiliaries[1]) {
            c.find(QStringLiteral("%1 ilk yardımcı fiilden hemen sonra gelir: %2.")
                       .arg(quoted(c.typed(adverb)),
                            quoted(c.typed(group.auxiliaries[0]) + u' ' + c.typed(adverb) + u' ' +
                                   c.typed(group.auxiliaries[1]))));
            c.mend.moveBefore(adverb, group.auxiliaries[1]);
            return;
        }
}

void checkFormAfterAuxiliary(CheckContext &c)
{
    const VerbGroup &group = c.s.verbGroup;
    const qsizetype auxiliaryIndex = c.lastAuxiliary();
    if (group.verb < 0 || (auxiliaryIndex < 0 && !group.goingTo && !group.usedTo) || group.verb < auxiliaryIndex ||
        c.mend.touched(group.verb) || !knownVerb(c))
        return;
    const QString auxiliary = auxiliaryIndex >= 0 ? c.at(auxiliaryIndex) : QString();
    const QString written = c.at(group.verb);
    const QString base = group.lemma;
    QString expected, rule;
    const std::vector<TimeExpression> times = c.s.times();
    const bool atAPoint = std::any_of(times.begin(), times.end(), [](const TimeExpression &t) {
        return t.kind == TimeKind::Point || t.kind == TimeKind::Clock;
    });
    const bool continuousPage = c.joined && c.tense == Tense::FutureContinuous;
    if ((auxiliary == QLatin1String("will") || auxiliary == QLatin1String("shall")) && (atAPoint || continuousPage) &&
        c.lookup.verbForm(written).form == Form::Ing && written != QLatin1String("going")) {
        // "This time tomorrow I will lying on the beach": at a point of time, the continuous.
        // In a question the subject stands between: "Will … be using".
        const QString between = c.s.inverted ? QStringLiteral(" … be ") : QStringLiteral(" be ");
        c.find(QStringLiteral("%1 ile -ing almış fiil arasına “be” gelir: %2.")
                   .arg(quoted(c.auxiliaryTyped(auxiliaryIndex)),
                        quoted(c.auxiliaryTyped(auxiliaryIndex) + between + c.typed(group.verb))));
        c.mend.insertBefore(group.verb, QStringLiteral("be"));
        return;
    }
    if (group.goingTo || group.usedTo || inList(WordList::Modal, auxiliary) || isDoForm(auxiliary)) {
        expected = base;
        rule = QStringLiteral("%1 yardımcı fiilinden sonra fiil yalın hâliyle gelir: %2, %3 değil.");
    } else if (isBeWord(auxiliary)) {
        // A participle after be is a passive (the book was written), not a mistake; but
        // after a perfect's "been", with a length of time, the continuous is meant: "We had
        // been waited for an hour".
        const bool lengthOfTime = std::any_of(times.begin(), times.end(), [](const TimeExpression &t) {
            return (t.kind == TimeKind::Duration && t.lengthOfTime) || t.kind == TimeKind::Since;
        });
        const bool perfectBeen = auxiliary == QLatin1String("been") && lengthOfTime &&
            c.lookup.verbForm(written).form == Form::PastOrParticiple && c.at(group.verb + 1) != QLatin1String("by") &&
            !c.lookup.is(written, DictionaryClass::Adjective);  // "been married for ten years" is a state
        if (c.lookup.isParticiple(written) && written != base && !perfectBeen)
            return;
        if (written == base && IrregularVerbTables::BaseOf(written) == written && group.verb + 1 >= c.s.clauseEnd)
            return;  // "it is put", "he was hit": a passive too
        expected = verbForm(base, VerbForm::Ing);
        rule = QStringLiteral("%1 yardımcı fiilinden sonra fiil -ing alır: %2, %3 değil.");
    } else if (isHaveForm(auxiliary)) {
        // Participles that the tables give in two forms are both right (learnt, learned).
        if (c.lookup.isParticiple(written) && c.lookup.verbForm(written).base == base)
            return;
        expected = verbForm(base, VerbForm::Participle);
        rule = QStringLiteral("%1 yardımcı fiilinden sonra fiilin üçüncü biçimi gelir: %2, %3 değil.");
    }
    if (expected.isEmpty() || expected == written)
        return;
    const QString named = group.goingTo ? QStringLiteral("going to")
        : group.usedTo                  ? QStringLiteral("used to")
                                        : auxiliary;
    // "swiming" for "swimming": the form is meant, its spelling is wrong.
    const bool misspelt = expected.endsWith(QLatin1String("ing")) && written.endsWith(QLatin1String("ing"));
    if (misspelt)
        c.find(QStringLiteral("%1 yanlış yazılmış: %2.").arg(quoted(c.typed(group.verb)), quoted(expected)));
    else
        c.find(rule.arg(quoted(named), quoted(expected), quoted(c.typed(group.verb))));
    c.mend.replaceWord(group.verb, expected);
}

// "I am used to play football": "used to" for a past habit has no "be".
void checkBeBeforeUsedTo(CheckContext &c)
{
    const VerbGroup &group = c.s.verbGroup;
    const qsizetype be = c.lastAuxiliary();
    if (!group.usedTo || be < 0 || !isBeForm(c.at(be)) || group.verb < 0 ||
        c.lookup.verbForm(c.at(group.verb)).form != Form::Base)
        return;
    c.find(QStringLiteral("Geçmişteki alışkanlık “be” olmadan “used to” ile anlatılır: %1 değil %2.")
               .arg(quoted(c.typed(be) + QStringLiteral(" used to")), quoted(QStringLiteral("used to"))));
    c.mend.removeWord(be);
}

// "She slept good": after a verb that is not "be", "seem" or "look", the adverb.
namespace {

// The manner adverb in -ly of an adjective: quick → quickly, easy → easily, gentle → gently;
// empty when the dictionary has none, or the adjective is an adverb as it is (fast, hard) or a
// word of degree (very, only).
QString lyAdverbOf(const CheckContext &c, const QString &adjective)
{
    static const QSet<QString> flat = {"fast", "hard", "late",  "early", "well", "long", "straight", "high",   "low",
                                       "near", "far",  "right", "wrong", "deep", "free", "close",    "daily",  "weekly",
                                       "very", "only", "much",  "still", "even", "just", "pretty",   "enough", "same"};
    if (flat.contains(adjective) || !c.lookup.is(adjective, DictionaryClass::Adjective) || adjective.size() < 3)
        return {};
    const QString adverb = adjective.endsWith(u'y') ? adjective.chopped(1) + QStringLiteral("ily")
        : adjective.endsWith(QLatin1String("le"))   ? adjective.chopped(1) + u'y'
        : adjective.endsWith(QLatin1String("ll"))   ? adjective + u'y'
                                                    : adjective + QStringLiteral("ly");
    return c.lookup.adverbKind(adverb) == u'h' ? adverb : QString();
}

}  // namespace

void checkAdjectiveForAdverb(CheckContext &c)
{
    // "hardly" means "almost not": working hard is "hard".
    static const QHash<QString, QString> adverbs = {{"good", "well"}, {"bad", "badly"}, {"hardly", "hard"}};
    static const QSet<QString> linking = {"be",  "seem", "look",   "feel", "sound", "smell", "taste", "become",
                                          "get", "stay", "remain", "keep", "turn",  "go",    "grow",  "appear"};
    const VerbGroup &group = c.s.verbGroup;
    if (group.verb < 0 || linking.contains(group.lemma))
        return;
    for (const Phrase &phrase : c.s.phrases) {
        // Right after the verb, or after "very" or "so": "works hardly", "working very hardly".
        const qsizetype word = phrase.begin;
        const bool degree = c.at(word - 1) == QLatin1String("very") || c.at(word - 1) == QLatin1String("so");
        if (phrase.fronted || word <= group.verb || phrase.end != word + 1 ||
            (word != group.verb + 1 && !(degree && word == group.verb + 2) && c.at(word) == QLatin1String("hardly")))
            continue;
        // "washing the car quick": an adjective whose adverb is in -ly, after the verb or its
        // object ("fast", "hard", "late" are adverbs as they are).
        // "made the cake easy", "found the house empty": these verbs take an adjective for their
        // object.
        static const QSet<QString> objectAdjective = {"make",     "find", "keep", "leave",  "paint", "get",
                                                      "consider", "call", "turn", "drive",  "want",  "like",
                                                      "hold",     "push", "pull", "prefer", "set",   "think"};
        const bool afterObject = word != group.verb + 1 && !degree;
        const QString right = adverbs.contains(c.at(word))         ? adverbs.value(c.at(word))
            : afterObject && objectAdjective.contains(group.lemma) ? QString()
                                                                   : lyAdverbOf(c, c.at(word));
        if (right.isEmpty())
            continue;
        c.find(
            QStringLiteral("Fiili niteleyen sözcük zarf olur: %1 değil %2.").arg(quoted(c.typed(word)), quoted(right)));
        c.mend.replaceWord(word, right);
        return;
    }
}

// "She wills come": a modal takes no -s.
void checkModalWithS(CheckContext &c)
{
    const VerbGroup &group = c.s.verbGroup;
    if (group.verb < 0 || !group.auxiliaries.isEmpty() || !inList(WordList::Modal, group.lemma) ||
        c.lookup.verbForm(c.at(group.verb)).form != Form::ThirdSingular)
        return;
    const QString next = c.at(group.verb + 1);
    if (c.lookup.verbForm(next).form != Form::Base || !c.lookup.is(next, DictionaryClass::Verb))
        return;
    c.find(QStringLiteral("%1 yardımcı fiili -s almaz: %2 değil %3.")
               .arg(quoted(group.lemma), quoted(c.typed(group.verb)), quoted(group.lemma)));
    c.mend.replaceWord(group.verb, group.lemma);
}

// "We swum", "I seen it": a participle without its auxiliary; the past form is meant.
void checkParticipleAsPast(CheckContext &c)
{
    const VerbGroup &group = c.s.verbGroup;
    if (group.verb < 0 || !group.auxiliaries.isEmpty() || c.s.subjectGroup.empty() || c.mend.touched(group.verb) ||
        c.lookup.verbForm(c.at(group.verb)).form != Form::Participle || c.s.inverted)
        return;
    const QString past = verbForm(group.lemma, VerbForm::Past);
    c.find(QStringLiteral("%1 fiilin üçüncü biçimidir, yardımcı fiil olmadan kullanılmaz; geçmiş zamanda %2 olur.")
               .arg(quoted(c.typed(group.verb)), quoted(past)));
    c.mend.replaceWord(group.verb, past);
}

// "I use to play" → used to; "Did you used to?" → use to.
void checkUsedTo(CheckContext &c)
{
    const VerbGroup &group = c.s.verbGroup;
    if (!group.usedTo || group.usedToWord < 0)
        return;
    const bool afterDid = std::any_of(group.auxiliaries.begin(), group.auxiliaries.end(),
                                      [&](qsizetype i) { return c.at(i) == QLatin1String("did"); });
    const QString written = c.at(group.usedToWord);
    const QString right = afterDid ? QStringLiteral("use") : QStringLiteral("used");
    if (written == right)
        return;
    c.find(afterDid ? QStringLiteral("“did” yardımcı fiilinden sonra “used to” değil “use to” gelir.")
                    : QStringLiteral("Geçmişteki alışkanlık “used to” ile anlatılır: “use to” değil “used to”."));
    c.mend.replaceWord(group.usedToWord, right);
}

// A tense that the sentence's time rules out: "yesterday" with the Present Perfect; "since"
// with the present.
void checkTenseAgainstTime(CheckContext &c)
{
    const VerbGroup &group = c.s.verbGroup;
    if (group.verb < 0 || c.mend.touched(group.verb) || !group.modal.isEmpty() || !knownVerb(c))
        return;
    const std::vector<TimeExpression> times = c.s.times();
    const auto finished = std::find_if(c.s.phrases.begin(), c.s.phrases.end(), [](const Phrase &phrase) {
        return phrase.time.reference == TimeReference::Past && phrase.time.kind == TimeKind::Point;
    });
    const bool finishedTime = finished != c.s.phrases.end();
    const bool upToNow = std::any_of(times.begin(), times.end(), [](const TimeExpression &t) {
        return t.kind == TimeKind::Since || (t.kind == TimeKind::Duration && t.lengthOfTime);
    });
    const bool sinceOnly =
        std::any_of(times.begin(), times.end(), [](const TimeExpression &t) { return t.kind == TimeKind::Since; });
    const qsizetype have = group.auxiliaries.isEmpty() ? -1 : group.auxiliaries.front();
    if ((c.tense == Tense::PresentPerfect || c.tense == Tense::PresentPerfectContinuous) && finishedTime && have >= 0 &&
        isHaveForm(c.at(have)) && !c.s.inverted) {
        const bool simple = c.tense == Tense::PresentPerfect;
        const QString right = simple ? verbForm(group.lemma, VerbForm::Past)
                                     : agreeingForm(QStringLiteral("was"), c.person, c.number, true);
        c.find(QStringLiteral("%1 bitmiş bir geçmiş zamandır: Present Perfect değil %2 kullanılır: %3.")
                   .arg(quoted(finished->text),
                        simple ? QStringLiteral("Simple Past") : QStringLiteral("Past Continuous"),
                        quoted(simple ? right : right + u' ' + c.typed(group.verb))));
        c.mend.removeWord(have);
        c.mend.replaceWord(simple ? group.verb : group.auxiliaries.back(), right);
        return;
    }
    if (c.joined || c.s.inverted || c.question || !upToNow || !group.negations.isEmpty())
        return;
    const QString have_ = agreeingForm(QStringLiteral("have"), c.person, c.number, false);
    if (c.tense == Tense::PresentContinuous && group.auxiliaries.size() == 1 && isBeForm(c.at(have))) {
        c.find(QStringLiteral("%1 ile şimdiye kadar süren bir iş Present Perfect Continuous ile anlatılır: %2.")
                   .arg(quoted(sinceOnly ? QStringLiteral("since") : QStringLiteral("for")),
                        quoted(have_ + QStringLiteral(" been ") + c.typed(group.verb))));
        c.mend.replaceWord(have, have_ + QStringLiteral(" been"));
        return;
    }
    const bool stateForALength = inList(WordList::Stative, group.lemma) || group.lemma == QLatin1String("have");
    if (c.tense == Tense::SimplePresent && group.auxiliaries.isEmpty() && (sinceOnly || stateForALength) &&
        !isBeForm(c.at(group.verb))) {
        const QString participle = verbForm(group.lemma, VerbForm::Participle);
        c.find(QStringLiteral("%1 ile şimdiye kadar süren bir durum Present Perfect ile anlatılır: %2.")
                   .arg(quoted(sinceOnly ? QStringLiteral("since") : QStringLiteral("for")),
                        quoted(have_ + u' ' + participle)));
        c.mend.replaceWord(group.verb, have_ + u' ' + participle);
    }
}

}  // namespace english
