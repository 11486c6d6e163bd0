// The judge: the sentence check first (so that a grammar mistake is named as one), then the
// tense and form, then the Turkish; what differs is shown as the stretch of words between
// the longest common beginning and end.
#include "answerjudge.h"

#include "sentencecheck.h"

namespace exercise {

namespace {

QString quoted(const QString &text) { return QStringLiteral("“") + text + QStringLiteral("”"); }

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
        judgement.findings << QStringLiteral(
            "Cevap boş: cümlenin İngilizcesini yazın ya da sayfada kurup birleştirin.");
        return judgement;
    }
    const QStringList target = comparedWords(exercise.english);
    if (words == target) {
        judgement.right = true;
        return judgement;
    }
    // The check reads the answer as if on the exercise's page: its tense and form count.
    const english::SentenceAnalysis typed = english::analyseSentence(answer, rowsFor);
    judgement.findings = english::checkSentence(answer, typed, &exercise.reading, rowsFor).findings;
    if (!judgement.findings.isEmpty())
        return judgement;
    judgement.findings = formMismatches(exercise.reading, typed);
    if (!judgement.findings.isEmpty())
        return judgement;
    if (turkish::renderTurkish(typed, rowsFor).text == exercise.turkish.text) {
        judgement.right = true;
        return judgement;
    }
    judgement.difference = difference(target, words);
    return judgement;
}

}  // namespace exercise
