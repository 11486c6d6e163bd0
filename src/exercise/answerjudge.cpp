// The judge: the sentence check first (so that a grammar mistake is named as one and a wrong
// answer is never taken for its words), then the tense and form, then the Turkish; what
// differs is shown as the stretch of words between the longest common beginning and end.
#include "answerjudge.h"

#include "sentencecheck.h"
#include "verbforms.h"
#include "verbgroupfeedback.h"
#include "wordlookup.h"

namespace exercise {

namespace {

QString tenseName(english::Tense tense)
{
    const core::TensePageSpec &page = core::kTensePages[std::size_t(tense)];
    return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(page.caption), QString::fromUtf8(page.hint));
}

// A wrong tense or form, said in Turkish; empty when both are the exercise's.
QStringList formMismatches(const english::SentenceAnalysis &wanted, const english::SentenceAnalysis &answer)
{
    QStringList found;
    if (answer.tense != wanted.tense)
        found << QStringLiteral("Bu alıştırmanın zamanı %1; cevabınız %2 zamanında.")
                     .arg(quoted(tenseName(wanted.tense)), quoted(tenseName(answer.tense)));
    if (answer.negative != wanted.negative)
        found << (wanted.negative ? QStringLiteral("Bu alıştırmada cümle olumsuz olmalı.")
                                  : QStringLiteral("Bu alıştırmada cümle olumlu olmalı."));
    if (answer.question != wanted.question)
        found << (wanted.question ? QStringLiteral("Bu alıştırmada cümle soru olmalı.")
                                  : QStringLiteral("Bu alıştırmada cümle soru değil."));
    return found;
}

// Whether every word of the answer that the target lacks is a word the dictionary knows in
// that form ("cleanned" gives the same Turkish as "cleaned", but is no word), and every
// article of the target is there.
bool allKnown(const QStringList &words, const QStringList &target, const english::WordLookup &lookup)
{
    for (const QString &word : words)
        if (!target.contains(word) && !lookup.known(word) && speltVerbForm(lookup, word).isEmpty() &&
            lookup.singularOf(word).isEmpty() && !english::pronounInfo(word))
            return false;
    // Turkish has no word for "a" or "the": an article left out leaves the Turkish as it was.
    for (const QString article : {"a", "an", "the"})
        if (words.count(article) < target.count(article))
            return false;
    return true;
}

bool inTense(const QString &text, english::Tense tense, const english::RowsFor &rowsFor)
{
    return english::analyseSentence(text, rowsFor).tense == tense;
}

// Whether the answer's finite word is one the target's tense uses for some subject: "read"
// on the Simple Present page (I read, she reads) is a mistake of agreement, which the check
// on the page names; "had" there is another tense.
bool finiteWordOfTheTense(const english::SentenceAnalysis &wanted, const english::SentenceAnalysis &answer)
{
    const qsizetype typedFinite = answer.finiteWord();
    if (typedFinite < 0 || wanted.finiteWord() < 0)
        return false;
    const QString written = answer.lower(typedFinite);
    const bool past = english::isPastTense(wanted.tense);
    if (wanted.tense == english::Tense::SimplePresent && wanted.verbGroup.auxiliaries.isEmpty())
        return answer.verbGroup.lemma == wanted.verbGroup.lemma &&
            (written == wanted.verbGroup.lemma || written == english::thirdPersonSingular(wanted.verbGroup.lemma));
    const QString wantedFinite = wanted.lower(wanted.finiteWord());
    for (const english::Person person : {english::Person::First, english::Person::Second, english::Person::Third})
        for (const english::Number number : {english::Number::Singular, english::Number::Plural})
            if (english::agreeingForm(wantedFinite, person, number, past) == written)
                return true;
    return false;
}

// The words of the target that the answer's differ from, with the answer's own subject
// when both are he, she or it (which the Turkish cannot tell apart).
QString difference(QStringList target, const QStringList &answer)
{
    static const QStringList o = {"he", "she", "it"};
    for (qsizetype i = 0; i < target.size(); ++i)
        if (o.contains(target[i]) && i < answer.size() && o.contains(answer[i]))
            target[i] = answer[i];
    qsizetype begin = 0;
    while (begin < target.size() && begin < answer.size() && target[begin] == answer[begin])
        ++begin;
    qsizetype end = 0;
    while (end < target.size() - begin && end < answer.size() - begin &&
           target[target.size() - 1 - end] == answer[answer.size() - 1 - end])
        ++end;
    const QString wanted = target.mid(begin, target.size() - begin - end).join(u' ');
    const QString written = answer.mid(begin, answer.size() - begin - end).join(u' ');
    if (written.isEmpty())
        return QStringLiteral("Eksik: %1.").arg(quoted(wanted));
    if (wanted.isEmpty())
        return QStringLiteral("Fazla: %1.").arg(quoted(written));
    return QStringLiteral("Farklı olan: %1 yerine %2 olmalı.").arg(quoted(written), quoted(wanted));
}

}  // namespace

QStringList comparedWords(const QString &text) { return english::comparableWords(text); }

Judgement judgeAnswer(const Exercise &exercise, const QString &answer, const english::RowsFor &rowsFor)
{
    Judgement judgement;
    const QStringList words = comparedWords(answer);
    if (words.isEmpty()) {
        judgement.empty = true;
        judgement.findings << QStringLiteral("Önce cevabınızı yazın.");
        return judgement;
    }
    // The answer read as any sentence: a grammar mistake is one whatever the exercise.
    const english::SentenceAnalysis typed = english::analyseSentence(answer, rowsFor);
    const english::SentenceCheck free = english::checkSentence(answer, typed, nullptr, rowsFor);
    judgement.findings = free.findings;
    // The target read as typed: what the answer's verb group is measured against.
    const english::SentenceAnalysis wanted = english::analyseSentence(exercise.english, rowsFor);
    const QStringList target = comparedWords(exercise.english);
    const english::WordLookup lookup(rowsFor);
    // A mistake the exercise's tense explains better: "Why is she close the box?" on the
    // Simple Present's page lacks "does", not an -ing.
    if (!free.findings.isEmpty()) {
        const english::SentenceCheck onThePage = english::checkSentence(answer, typed, &exercise.reading, rowsFor);
        if (!onThePage.findings.isEmpty() && inTense(onThePage.mended, exercise.reading.tense, rowsFor) &&
            !inTense(free.mended, exercise.reading.tense, rowsFor))
            judgement.findings = onThePage.findings;
        // "Did Zeynep writing?" for "Was Zeynep writing?": the auxiliary is wrong, not the
        // verb the check would mend; unless the check's mend is the target's verb group.
        QStringList mismatch = verbWordOff(wanted, target, words, lookup);
        if (mismatch.isEmpty())
            mismatch = verbGroupMismatch(wanted, typed, false);
        if (!mismatch.isEmpty() && !sameVerbGroup(wanted, english::analyseSentence(free.mended, rowsFor)))
            judgement.findings = mismatch;
    }
    // "has wait", "was writting": the right auxiliaries with another form of the verb.
    if (judgement.findings.isEmpty())
        judgement.findings = verbWordOff(wanted, target, words, lookup);
    if (judgement.findings.isEmpty())
        judgement.findings = passiveMismatch(wanted, typed);
    if (judgement.findings.isEmpty())
        judgement.findings = verbGroupMismatch(wanted, typed, !typed.verbGroup.passive);
    if (judgement.findings.isEmpty()) {
        judgement.findings = formMismatches(exercise.reading, typed);
        // Read on the exercise's page, "She read the book" lacks its -s.
        if (typed.tense != exercise.reading.tense && finiteWordOfTheTense(wanted, typed)) {
            const QStringList onThePage = english::checkSentence(answer, typed, &exercise.reading, rowsFor).findings;
            if (!onThePage.isEmpty())
                judgement.findings = onThePage;
        }
    }
    if (!judgement.findings.isEmpty())
        return judgement;
    // The same Turkish, with the same verb: "doing a cake" is "yapıyor" too, and still wrong.
    if (words == target ||
        (allKnown(words, target, lookup) && typed.verbGroup.lemma == wanted.verbGroup.lemma &&
         turkish::renderTurkish(typed, rowsFor).text == exercise.turkish.text)) {
        judgement.right = true;
        return judgement;
    }
    judgement.difference = difference(target, words);
    return judgement;
}

}  // namespace exercise
