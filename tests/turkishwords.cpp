// Checking that the Turkish of correct sentences is Turkish.
#include "turkishwords.h"

#include "bundledrows.h"
#include "turkishcheck.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

namespace turkishwords {

namespace {

// Every word of every Turkish meaning of the bundled dictionary, in lower case.
const QSet<QString> &dictionaryWords()
{
    static const QSet<QString> words = [] {
        QSet<QString> all;
        static const QRegularExpression separators(QStringLiteral("[^\\p{L}]+"));
        for (const english::WordRow &row : testsupport::bundled().rows())
            for (const QString &word : row.turkce.toString().toLower().split(separators, Qt::SkipEmptyParts))
                all.insert(word);
        return all;
    }();
    return words;
}

}  // namespace

Report check(const std::vector<std::pair<QString, QString>> &sentences)
{
    Report report;
    QHash<QString, QString> toAsk;  // word → the first sentence it came from
    QSet<QString> seen;
    static const QRegularExpression wordSeparators(QStringLiteral("[ .?!,]+"));
    for (const auto &[english, turkish] : sentences) {
        const QString shown = english + QStringLiteral("  →  ") + turkish;
        if (turkish.contains(u'['))
            report.untranslated << shown;
        for (const QString &word : turkish.split(wordSeparators, Qt::SkipEmptyParts)) {
            if (word.startsWith(u'['))
                continue;
            // A name or number taken over keeps its English spelling before the apostrophe.
            const QString taken = word.section(u'\'', 0, 0);
            if (word.contains(u'\'') || (word.front().isUpper() && english.contains(taken)) || word.front().isDigit())
                continue;
            const QString lower = QLocale(QLocale::Turkish).toLower(word);
            if (seen.contains(lower))
                continue;
            seen.insert(lower);
            if (dictionaryWords().contains(lower))
                continue;
            toAsk.insert(lower, shown);
        }
    }
    const QStringList asked = toAsk.keys();
    report.distinctWords = int(seen.size());
    report.askedHunspell = int(asked.size());
    const QStringList misspelt = turkishcheck::misspelledWords(asked, report.why);
    if (!report.why.isEmpty() || misspelt.isEmpty())
        return report;
    // hunspell-tr lacks some right forms; the analyser is the second opinion.
    const QString folder = turkishcheck::analyserFolder(report.why);
    if (folder.isEmpty())
        return report;
    std::vector<std::pair<QString, QString>> words;
    for (const QString &word : misspelt)
        words.push_back({word, QString()});
    QString error;
    const auto verdicts = turkishcheck::analyse(folder, words, error);
    if (!error.isEmpty()) {
        report.why = error;
        return report;
    }
    for (const auto &verdict : verdicts)
        if (verdict.parses.isEmpty())
            report.notTurkish << verdict.word + QStringLiteral("  (") + toAsk.value(verdict.word) + u')';
    return report;
}

}  // namespace turkishwords
