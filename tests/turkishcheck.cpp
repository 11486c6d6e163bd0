// Test support: the Turkish checkers, each run as one process for a whole batch of words.
#include "turkishcheck.h"

#include "npmtool.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QtTest>

namespace turkishcheck {

namespace {

const QString kAnalyserPackage = QStringLiteral("nlptoolkit-morphologicalanalysis");
const QString kAnalyserVersion = QStringLiteral("1.0.20");
const QString kScript = QStringLiteral("analyse.mjs");

bool holdsLineBreak(const QString &word, QString &error)
{
    if (!word.contains('\n'))
        return false;
    error = QStringLiteral("the word \"%1\" holds a line break, so it cannot be checked").arg(word);
    return true;
}

const testsupport::NpmTool &analyserTool()
{
    static const testsupport::NpmTool tool{QStringLiteral(CUMLEKUR_TEST_BINARY_DIR "/turkish-analyser"),
                                           kAnalyserPackage,
                                           kAnalyserVersion,
                                           QStringLiteral(CUMLEKUR_TEST_SOURCE_DIR "/turkish/") + kScript,
                                           QStringLiteral("the analyser"),
                                           QStringLiteral("generated Turkish was not checked")};
    return tool;
}

}  // namespace

QString analyserFolder(QString &why) { return testsupport::installedNpmTool(analyserTool(), why); }

std::vector<AnalyserVerdict>
analyse(const QString &folder, const std::vector<std::pair<QString, QString>> &wordsAndExpectedParses, QString &error)
{
    QByteArray input;
    for (const auto &[word, expected] : wordsAndExpectedParses) {
        if (holdsLineBreak(word, error))
            return {};
        input += word.toUtf8() + '\n';
    }
    // Starting takes a second or two, an item a few milliseconds; the timeout leaves plenty.
    QString runError;
    const QByteArray output =
        testsupport::runToolScript(folder, analyserTool(), input, 60000 + 20 * int(wordsAndExpectedParses.size()),
                                   QStringLiteral("%1 words").arg(wordsAndExpectedParses.size()), runError);
    if (output.isEmpty() && !runError.isEmpty()) {
        error = runError;
        return {};
    }

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(output, &parseError);
    const QJsonArray answers = document.array();
    if (parseError.error != QJsonParseError::NoError || !document.isArray() ||
        answers.size() != qsizetype(wordsAndExpectedParses.size())) {
        error = QStringLiteral("the analyser answered %1 of %2 words (%3)")
                    .arg(answers.size())
                    .arg(wordsAndExpectedParses.size())
                    .arg(parseError.errorString());
        return {};
    }
    std::vector<AnalyserVerdict> verdicts;
    verdicts.reserve(wordsAndExpectedParses.size());
    for (qsizetype i = 0; i < answers.size(); ++i) {
        const auto &[word, expected] = wordsAndExpectedParses[std::size_t(i)];
        const QJsonArray answer = answers[i].toArray();
        // The word comes back as the analyser read it: a Turkish letter lost on the way in
        // would make it analyse another word.
        if (answer.at(0).toString() != word) {
            error = QStringLiteral("the analyser read the word \"%1\" as \"%2\"").arg(word, answer.at(0).toString());
            return {};
        }
        AnalyserVerdict verdict{word, expected, false, {}};
        for (const auto &parse : answer.at(1).toArray())
            verdict.parses << parse.toString();
        verdict.accepted = verdict.parses.contains(expected);
        verdicts.push_back(std::move(verdict));
    }
    return verdicts;
}

QStringList misspelledWords(const QStringList &words, QString &why)
{
    const QString hunspell = QStandardPaths::findExecutable("hunspell");
    if (hunspell.isEmpty()) {
        why = QStringLiteral("hunspell is not installed (Debian package hunspell), so generated Turkish was not "
                             "spell-checked");
        return {};
    }
    QByteArray input;
    for (const QString &word : words) {
        if (holdsLineBreak(word, why))
            return {};
        input += word.toUtf8() + '\n';
    }

    // One word a line, read as UTF-8 whatever the locale; -L prints each line that holds a
    // word the dictionary does not accept, unchanged.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    process.setProcessEnvironment(environment);
    process.start(hunspell, {"-d", "tr_TR", "-i", "UTF-8", "-L"});
    if (!process.waitForStarted(30000)) {
        why = "hunspell could not be started: " + process.errorString();
        return {};
    }
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000 + 10 * int(words.size())) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        process.kill();
        process.waitForFinished(10000);
        why = "hunspell could not check with its Turkish dictionary tr_TR (Debian package hunspell-tr): " +
            testsupport::standardError(process);
        return {};
    }
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    const QSet<QString> rejected(lines.begin(), lines.end());
    QStringList misspelled;
    for (const QString &word : words)
        if (rejected.contains(word))
            misspelled << word;
    return misspelled;
}

}  // namespace turkishcheck
