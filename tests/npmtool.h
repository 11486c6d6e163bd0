// Test support: a checker from the npm registry, installed on first use into the build
// folder, with the node script that drives it placed beside it. Test programs run in
// parallel; one installs while the others wait for it.
#pragma once

#include <QString>

class QProcess;

namespace testsupport {

struct NpmTool {
    QString folder;  // where it goes: the build folder's "turkish-analyser"
    QString package;  // "harper.js"
    QString version;  // "2.10.0"
    QString scriptSource;  // the script's path in the source tree
    QString name;  // for messages: "the linter", "the analyser"
    QString checked;  // for messages: "English was not checked"
};

// The tool's folder, installed and with its script in place, or an empty string with `why`
// set to a sentence that says what is missing.
QString installedNpmTool(const NpmTool &tool, QString &why);

// What a finished process wrote on its standard error, for a message.
QString standardError(QProcess &process);

// Runs the tool's script in `folder` (where installedNpmTool put it) with `input` on its
// standard input and gives what it printed; empty, with `error` set, when node cannot start
// it, it fails, or it takes longer than `timeout` ms. `what` names the input for messages:
// "12 sentences".
QByteArray runToolScript(const QString &folder, const NpmTool &tool, const QByteArray &input, int timeout,
                         const QString &what, QString &error);

}  // namespace testsupport
