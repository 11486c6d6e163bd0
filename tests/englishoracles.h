// Test support: judging English independently of the tutor's own check, with Link Grammar's
// parser (linkparser.h) and the grammar linter of the npm package harper.js. Neither knows
// the tutor's tenses and both are wrong sometimes: they confirm or doubt, never decide.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace englishoracles {

// The folder with harper.js installed (npm, on first use) and the script that drives it, or
// an empty string with `why` set to a sentence that says what is missing.
QString harperFolder(QString &why);

// Why an oracle cannot be asked, or an empty string when it can.
QString harperUnavailable();
QString linkGrammarUnavailable();

// harper.js's grammar lints on one sentence, each as "kind: message [flagged text]": every
// lint but the spelling ones on capitalised words, which are mostly names (Ayşe, Ankara).
// Empty, with `error` set, when harper.js cannot be run or fails.
QStringList harperGrammarLints(const QString &sentence, QString &error);
// The same for many sentences in one run of node (it takes a second to start), a list of
// lints a sentence, in the order given. A sentence may not hold a line break.
QList<QStringList> harperGrammarLints(const QStringList &sentences, QString &error);

// A test that needs an oracle is skipped, saying why, when the oracle is not there; under CI
// (the variable CI set) it fails instead, for CI must check.
#define REQUIRE_ENGLISH_ORACLE(ready, why)                                                                             \
    do {                                                                                                               \
        if (!(ready)) {                                                                                                \
            if (!qEnvironmentVariableIsEmpty("CI"))                                                                    \
                QFAIL(qPrintable((why) + QStringLiteral(", and CI must check English with its oracles")));             \
            QSKIP(qPrintable(why));                                                                                    \
        }                                                                                                              \
    } while (false)

}  // namespace englishoracles
