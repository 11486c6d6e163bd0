// The answer's verb group against the target's, both read by the one analysis of English.
#include "verbgroupfeedback.h"

#include "irregularverbs.h"
#include "verbforms.h"

namespace exercise {

QString quoted(const QString &text) { return QStringLiteral("“") + text + QStringLiteral("”"); }

namespace {

// The auxiliaries of a verb group in lower case, "not" left out: "hasn't been" → has, been.
QStringList auxiliaryWords(const english::SentenceAnalysis &sentence)
{
    QStringList words;
    for (const qsizetype i : sentence.verbGroup.auxiliaries)
        words << sentence.lower(i);
    return words;
}

}  // namespace

// "have been worked" where no passive is asked for: the "been" is too many, or the verb wants
// -ing.
QStringList passiveMismatch(const english::SentenceAnalysis &wanted, const english::SentenceAnalysis &answer)
{
    const english::VerbGroup &group = answer.verbGroup;
    if (!group.passive || wanted.verbGroup.passive || group.verb < 0 || group.auxiliaries.isEmpty() ||
        answer.lower(group.auxiliaries.back()) != QLatin1String("been"))
        return {};  // "are stayed" is an auxiliary's mistake
    const QString written = answer.textOf(group.auxiliaries.back(), group.verb + 1);
    const bool continuous = english::isPerfectContinuousTense(wanted.tense);
    if (continuous)
        return {QStringLiteral("“been” yardımcı fiilinden sonra fiil -ing alır: %1, %2 değil.")
                    .arg(quoted(QStringLiteral("been ") + english::verbForm(group.lemma, english::VerbForm::Ing)),
                         quoted(written))};
    return {QStringLiteral("%1 edilgen bir yapıdır; bu alıştırmada fiil etkendir: “been” fazla.").arg(quoted(written))};
}

// How the answer's verb group differs from the target's, said as the mistake it is: an
// auxiliary missing ("“have” eksik"), another auxiliary ("“did” değil “was”"), or the main
// verb in another form after the right auxiliaries. Empty when the groups are alike or too
// unlike to compare.
QStringList verbGroupMismatch(const english::SentenceAnalysis &wanted, const english::SentenceAnalysis &answer,
                              bool formOnly)
{
    const english::VerbGroup &want = wanted.verbGroup, &got = answer.verbGroup;
    if (want.verb < 0 || got.verb < 0 || want.auxiliaries.isEmpty())
        return {};
    const QStringList wantedAuxiliaries = auxiliaryWords(wanted), typedAuxiliaries = auxiliaryWords(answer);
    const QString wantedVerb = wanted.lower(want.verb), typedVerb = answer.lower(got.verb);
    const bool sameLemma = got.lemma == want.lemma || answer.verb.compare(wanted.verb, Qt::CaseInsensitive) == 0;
    if (typedAuxiliaries == wantedAuxiliaries) {
        if (typedVerb == wantedVerb || !sameLemma)
            return {};
        return {QStringLiteral("%1 ardından fiil %2 olur, %3 değil.")
                    .arg(quoted(wantedAuxiliaries.back()), quoted(wantedVerb), quoted(typedVerb))};
    }
    if (formOnly || (typedVerb != wantedVerb && !(typedAuxiliaries.isEmpty() && sameLemma)))
        return {};
    // The target's verb group as written: "weren't throwing", "will … have found".
    const qsizetype first = want.auxiliaries.front();
    const QString group = wanted.inverted ? wanted.textOf(first, first + 1) + QStringLiteral(" … ") +
            wanted.textOf(wanted.subjectGroup.end, want.verb + 1)
                                          : wanted.textOf(first, want.verb + 1);
    QStringList missing = wantedAuxiliaries;
    for (const QString &word : typedAuxiliaries)
        if (!missing.removeOne(word))
            missing.clear();
    if (!missing.isEmpty() && missing.size() + typedAuxiliaries.size() == wantedAuxiliaries.size())
        return {QStringLiteral("%1 eksik: %2.").arg(quoted(missing.join(u' ')), quoted(group))};
    qsizetype k = 0;
    while (k < typedAuxiliaries.size() && k < wantedAuxiliaries.size() && typedAuxiliaries[k] == wantedAuxiliaries[k])
        ++k;
    if (k >= typedAuxiliaries.size() || k >= wantedAuxiliaries.size())
        return {};
    return {QStringLiteral("Bu zamanda %1 değil %2 gelir: %3.")
                .arg(quoted(typedAuxiliaries[k]), quoted(wantedAuxiliaries[k]), quoted(group))};
}

bool sameVerbGroup(const english::SentenceAnalysis &a, const english::SentenceAnalysis &b)
{
    return auxiliaryWords(a) == auxiliaryWords(b) && a.lower(a.verbGroup.verb) == b.lower(b.verbGroup.verb);
}

// The answer is the target but for its main verb, in another form or misspelt ("has wait",
// "was writting"): said of the verb after its auxiliary. Empty otherwise.
QString speltVerbForm(const english::WordLookup &lookup, const QString &word)
{
    const QString base = lookup.verbForm(word).base;
    const bool spelt = !base.isEmpty() &&
        (word == base || word == english::thirdPersonSingular(base) ||
         word == english::verbForm(base, english::VerbForm::Past) ||
         word == english::verbForm(base, english::VerbForm::Participle) ||
         word == english::verbForm(base, english::VerbForm::Ing) || english::IrregularVerbTables::BaseOf(word) ||
         english::IrregularVerbTables::BaseOfPast(word));
    return spelt ? base : QString();
}

QStringList verbWordOff(const english::SentenceAnalysis &wanted, const QStringList &target, const QStringList &answer,
                        const english::WordLookup &lookup)
{
    const QStringList wantedAuxiliaries = auxiliaryWords(wanted);
    if (target.size() != answer.size() || wanted.verbGroup.verb < 0 || wantedAuxiliaries.isEmpty())
        return {};
    qsizetype differing = -1;
    for (qsizetype i = 0; i < target.size(); ++i)
        if (target[i] != answer[i]) {
            if (differing >= 0)
                return {};
            differing = i;
        }
    const QString verb = wanted.lower(wanted.verbGroup.verb);
    if (differing < 0 || target[differing] != verb)
        return {};
    const QString typedBase = speltVerbForm(lookup, answer[differing]);
    if (!typedBase.isEmpty() && typedBase != wanted.verbGroup.lemma)
        return {};
    // "writting" for "writing": the form is meant, its spelling is wrong.
    for (const char *ending : {"ing", "ed"})
        if (verb.endsWith(QLatin1String(ending)) && answer[differing].endsWith(QLatin1String(ending)))
            return {QStringLiteral("%1 yanlış yazılmış: %2.").arg(quoted(answer[differing]), quoted(verb))};
    return {QStringLiteral("%1 ardından fiil %2 olur, %3 değil.")
                .arg(quoted(wantedAuxiliaries.back()), quoted(verb), quoted(answer[differing]))};
}

}  // namespace exercise
