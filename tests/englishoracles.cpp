// Test support: the English oracles, harper.js run as one process for a whole batch.
#include "englishoracles.h"

#include "linkparser.h"
#include "npmtool.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace englishoracles {

namespace {

const QString kHarperPackage = QStringLiteral("harper.js");
const QString kHarperVersion = QStringLiteral("2.10.0");
const QString kScript = QStringLiteral("harper-lint.mjs");

// Built on the first call and kept, so the folder lookup and the script run work from the same
// tool description.
const testsupport::NpmTool &harperTool()
{
    static const testsupport::NpmTool tool{QStringLiteral(CUMLEKUR_TEST_BINARY_DIR "/harper-linter"),
                                           kHarperPackage,
                                           kHarperVersion,
                                           QStringLiteral(CUMLEKUR_TEST_SOURCE_DIR "/") + kScript,
                                           QStringLiteral("the linter"),
                                           QStringLiteral("English was not checked")};
    return tool;
}

}  // namespace

QString harperFolder(QString &why) { return testsupport::installedNpmTool(harperTool(), why); }

// Keeps only the reason harperFolder gives and drops the folder itself.
QString harperUnavailable()
{
    QString why;
    harperFolder(why);
    return why;
}

// An empty string means the dictionary loaded; otherwise the text is the reason to report.
QString linkGrammarUnavailable()
{
    if (english::linkGrammarAvailable())
        return {};
    return QStringLiteral("Link Grammar could not load its English dictionary (Debian package "
                          "link-grammar-dictionaries-en), so English was not checked with it");
}

// Runs a batch of one. After a failed run value(0) also yields an empty list, so look at the error
// before taking empty to mean no lints.
QStringList harperGrammarLints(const QString &sentence, QString &error)
{
    const QList<QStringList> lints = harperGrammarLints(QStringList{sentence}, error);
    return lints.value(0);
}

// Sends one sentence per line and expects one JSON object per line back, in the same order. Entry
// i of the result belongs to sentence i; a failure drops the whole batch and returns no entries.
QList<QStringList> harperGrammarLints(const QStringList &sentences, QString &error)
{
    QByteArray input;
    for (const QString &sentence : sentences) {
        // A line break would turn one sentence into two input lines and shift the later answers
        // off their sentences.
        if (sentence.contains('\n')) {
            error = QStringLiteral("the sentence \"%1\" holds a line break, so it cannot be linted").arg(sentence);
            return {};
        }
        input += sentence.toUtf8() + '\n';
    }
    const QString folder = harperFolder(error);
    if (folder.isEmpty())
        return {};
    // Starting takes a second or two, an item a few milliseconds; the timeout leaves plenty.
    QString runError;
    // The limit grows with the batch: 50 sentences give 60000 + 200 * 50 = 70000.
    const QByteArray output =
        testsupport::runToolScript(folder, harperTool(), input, 60000 + 200 * int(sentences.size()),
                                   QStringLiteral("%1 sentences").arg(sentences.size()), runError);
    // A run error ends the batch here only if nothing was printed; any output goes on to the
    // checks below.
    if (output.isEmpty() && !runError.isEmpty()) {
        error = runError;
        return {};
    }

    const QList<QByteArray> lines = output.split('\n');
    QList<QStringList> answers;
    for (const QByteArray &line : lines) {
        // The newline after the last answer leaves an empty piece in the split, which is no
        // answer.
        if (line.isEmpty())
            continue;
        // Each accepted line appends one entry, so the count so far is the index of the sentence
        // this line must answer.
        const qsizetype i = answers.size();
        QJsonParseError parseError;
        const QJsonObject answer = QJsonDocument::fromJson(line, &parseError).object();
        // The sentence comes back as the linter read it: a letter lost on the way in would
        // make it lint another sentence.
        if (parseError.error != QJsonParseError::NoError || i >= sentences.size() ||
            answer.value("sentence").toString() != sentences[i]) {
            error = QStringLiteral("the linter answered \"%1\" for sentence %2 (%3)")
                        .arg(QString::fromUtf8(line))
                        .arg(i + 1)
                        .arg(parseError.errorString());
            return {};
        }
        QStringList grammar;
        for (const QJsonValue &value : answer.value("lints").toArray()) {
            const QJsonObject lint = value.toObject();
            // A spelling lint on a capitalised word is mostly a name the linter does not know.
            if (lint.value("name").toBool())
                continue;
            // The three-argument arg() fills all places in one pass, so a "%2" inside a lint's
            // message stays as it is.
            grammar << QStringLiteral("%1: %2 [%3]")
                           .arg(lint.value("kind").toString(), lint.value("message").toString(),
                                lint.value("text").toString());
        }
        // Appended even when empty, to keep answers and sentences in step.
        answers << grammar;
    }
    // Surplus answers were stopped in the loop, so this catches missing ones, such as 2 answers
    // for 3 sentences.
    if (answers.size() != sentences.size()) {
        error = QStringLiteral("the linter answered %1 of %2 sentences").arg(answers.size()).arg(sentences.size());
        return {};
    }
    return answers;
}

}  // namespace englishoracles
