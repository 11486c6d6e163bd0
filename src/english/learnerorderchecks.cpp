// Word-order and stray-word mistakes of learners: "not" between the auxiliary and the subject
// of a question, "not" with no auxiliary, a word typed twice, and a manner adverb between the
// verb and its object.
#include "checkrules.h"

#include "verbforms.h"

#include <QSet>

namespace english {

// "Is not he coming?", "Do not you like it?": the full "not" of a question stands after the
// subject; joined to the auxiliary it stands before it.
void checkNotBeforeSubject(CheckContext &c)
{
    const SentenceAnalysis &s = c.s;
    const VerbGroup &group = s.verbGroup;
    if (!s.inverted || group.auxiliaries.isEmpty() || group.negations.isEmpty() || s.subjectGroup.empty())
        return;
    const qsizetype auxiliary = group.auxiliaries.front();
    const qsizetype negation = group.negations.front();
    if (negation != auxiliary + 1 || negation >= s.subjectGroup.begin || s.words()[std::size_t(negation)].contracted)
        return;
    const QString joinedForm = contracted(c.at(auxiliary), QStringLiteral("not"));
    const QString subject = s.textOf(s.subjectGroup.begin, s.subjectGroup.end);
    // "Am not I" has no joined form: only "Am I not".
    const QString right = joinedForm.isEmpty() ? c.typed(auxiliary) + u' ' + subject + QStringLiteral(" not")
                                               : joinedForm + u' ' + subject + QStringLiteral("”, ya da “") +
            c.typed(auxiliary).toLower() + u' ' + subject + QStringLiteral(" not");
    c.find(QStringLiteral("Soruda “not” öznenin önüne gelmez: %1.").arg(quoted(right)));
    if (joinedForm.isEmpty()) {
        c.mend.moveAfter(negation, s.subjectGroup.end - 1);
    } else {
        c.mend.removeWord(negation);
        c.mend.replaceToken(auxiliary, joinedForm);
    }
}

namespace {

// "She not is reading", "Zeynep not had waited": "not" comes after the first auxiliary.
bool notBeforeAuxiliary(CheckContext &c)
{
    const VerbGroup &group = c.s.verbGroup;
    if (group.negations.size() != 1 || group.auxiliaries.isEmpty() || c.s.inverted)
        return false;
    const qsizetype negation = group.negations.front();
    const qsizetype auxiliary = group.auxiliaries.front();
    if (negation + 1 != auxiliary || c.s.words()[std::size_t(negation)].contracted)
        return false;
    c.find(QStringLiteral("“not” yardımcı fiilden sonra gelir: %1.")
               .arg(quoted(c.typed(auxiliary).toLower() + QStringLiteral(" not"))));
    c.mend.moveAfter(negation, auxiliary);
    return true;
}

}  // namespace

// "Ahmet not walked", "He not like tea": "not" makes a verb negative only after an auxiliary.
void checkNotWithoutAuxiliary(CheckContext &c)
{
    if (notBeforeAuxiliary(c))
        return;
    const SentenceAnalysis &s = c.s;
    const VerbGroup &group = s.verbGroup;
    if (group.negations.size() != 1 || !group.auxiliaries.isEmpty() || group.verb < 0 || s.subjectGroup.empty() ||
        s.inverted || group.usedTo || group.goingTo || isBeForm(c.at(group.verb)) || c.mend.touched(group.verb))
        return;
    const qsizetype negation = group.negations.front();
    if (negation > group.verb || s.words()[std::size_t(negation)].contracted)
        return;
    // "read" may be either: a time in the past or the page decides.
    const std::vector<TimeExpression> times = s.times();
    const bool pastTime = std::any_of(times.begin(), times.end(),
                                      [](const TimeExpression &t) { return t.reference == TimeReference::Past; });
    const bool pastForm = s.tense == Tense::SimplePast && c.at(group.verb) != group.lemma;
    const bool past = c.joined ? c.tense == Tense::SimplePast : pastForm || pastTime;
    const QString doWord = agreeingForm(QStringLiteral("do"), c.person, c.number, past);
    c.find(QStringLiteral("“not” yardımcı fiil olmadan kullanılmaz: %1.")
               .arg(quoted(doWord + QStringLiteral(" not ") + group.lemma)));
    c.mend.insertBefore(negation, doWord);
    c.mend.replaceWord(group.verb, group.lemma);
}

// "I will go go home", "the the book": a word typed twice. "had had", "that that" and words
// said twice for stress are right; a doubled "not" is the negation's to name.
void checkDoubledWord(CheckContext &c)
{
    static const QSet<QString> twiceIsRight = {"had", "that", "very", "really", "so",   "far", "more", "again", "bye",
                                               "no",  "ha",   "ho",   "round",  "over", "on",  "by",   "not"};
    const std::vector<Word> &words = c.s.words();
    // The same one, two or three words again right after them: "every day every day".
    const auto same = [&](std::size_t a, std::size_t b) {
        return words[a].lower == words[b].lower && words[b].token != words[a].token &&
            c.s.text.tokens[std::size_t(words[b].token)].isWord;
    };
    for (std::size_t length = 1; length <= 3; ++length) {
        for (std::size_t i = 0; i + 2 * length <= words.size(); ++i) {
            // No mark between them: "Yes, yes." and "and pears, and pears" are lists.
            bool doubled = true;
            for (std::size_t j = i + 1; j < i + 2 * length && doubled; ++j)
                doubled = words[j].token <= words[j - 1].token + 1;
            for (std::size_t k = 0; k < length && doubled; ++k)
                doubled = same(i + k, i + length + k);
            if (!doubled || (length == 1 && twiceIsRight.contains(words[i].lower)))
                continue;
            c.find(QStringLiteral("%1 iki kez yazılmış.")
                       .arg(quoted(c.s.textOf(qsizetype(i + length), qsizetype(i + 2 * length)))));
            for (std::size_t k = 0; k < length; ++k)
                c.mend.removeWord(qsizetype(i + length + k));
            return;
        }
    }
}

namespace {

// "too many hours", "so much time": the adverb belongs to the object's first word.
bool modifiesTheObject(const QString &first)
{
    return inList(WordList::CountDeterminer, first) || inList(WordList::PluralDeterminer, first) ||
        first == QLatin1String("much") || first == QLatin1String("little") || first == QLatin1String("enough");
}

// A manner adverb in -ly, or well, hard or fast ("too", "enough" and "better" are of degree).
bool isMannerAdverb(const CheckContext &c, const QString &word)
{
    static const QSet<QString> plain = {"well", "hard", "fast"};
    return c.lookup.adverbKind(word) == u'h' && !inList(WordList::MidAdverb, word) &&
        (word.endsWith(QLatin1String("ly")) || plain.contains(word));
}

}  // namespace

// "She opened quickly the door": a manner adverb does not stand between the verb and its object.
void checkAdverbBeforeObject(CheckContext &c)
{
    const VerbGroup &group = c.s.verbGroup;
    if (group.verb < 0 || group.linking)
        return;
    for (std::size_t k = 0; k + 1 < c.s.phrases.size(); ++k) {
        const Phrase &adverb = c.s.phrases[k];
        const Phrase &object = c.s.phrases[k + 1];
        if (adverb.fronted || adverb.role != Role::MannerAdverb || adverb.begin != group.verb + 1 ||
            adverb.end != adverb.begin + 1 || object.role != Role::Object || object.begin != adverb.end ||
            !object.preposition.isEmpty() || object.predicate || c.mend.touched(adverb.begin) ||
            !isMannerAdverb(c, c.at(adverb.begin)) || modifiesTheObject(c.at(object.begin)))
            continue;
        c.find(QStringLiteral("%1 fiille nesnesi arasına girmez: %2.")
                   .arg(quoted(c.typed(adverb.begin)),
                        quoted(c.typed(group.verb) + u' ' + object.text + u' ' + c.typed(adverb.begin))));
        c.mend.moveAfter(adverb.begin, object.end - 1);
        return;
    }
}

}  // namespace english
