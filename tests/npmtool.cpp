// Installing an npm checker once for all the tests.
#include "npmtool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace testsupport {

namespace {

QString installedVersion(const QString &packageJson)
{
    QFile file(packageJson);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value("version").toString();
}

// Puts the script into the folder unless it is there already: replaced atomically, so that
// a test that is running it meanwhile still reads a whole script.
bool placeScript(const QString &source, const QString &folder)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray script = in.readAll();
    const QString path = folder + '/' + QFileInfo(source).fileName();
    if (QFile placed(path); placed.open(QIODevice::ReadOnly) && placed.readAll() == script)
        return true;
    QSaveFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(script) == script.size() && out.commit();
}

}  // namespace

QString standardError(QProcess &process) { return QString::fromUtf8(process.readAllStandardError()).trimmed(); }

QString installedNpmTool(const NpmTool &tool, QString &why)
{
    const QString packageJson = tool.folder + "/node_modules/" + tool.package + "/package.json";
    if (QStandardPaths::findExecutable("node").isEmpty()) {
        why = "node is not installed, so " + tool.checked + " with " + tool.name + ' ' + tool.package;
        return {};
    }
    // A lock left by a program that died is taken over (QLockFile sees that its process is gone).
    QDir().mkpath(tool.folder);
    QLockFile lock(tool.folder + "/install.lock");
    lock.setStaleLockTime(0);
    if (!lock.tryLock(300000)) {
        why = "another test kept " + tool.name + "'s folder locked for five minutes, so " + tool.checked;
        return {};
    }
    if (installedVersion(packageJson) != tool.version) {
        const QString npm = QStandardPaths::findExecutable("npm");
        if (npm.isEmpty()) {
            why = "npm is not installed, so " + tool.checked + " with " + tool.name + ' ' + tool.package;
            return {};
        }
        QProcess install;
        install.start(npm,
                      {"install", "--no-audit", "--no-fund", "--no-save", "--prefix", tool.folder,
                       tool.package + '@' + tool.version});
        if (!install.waitForFinished(240000) || install.exitStatus() != QProcess::NormalExit ||
            install.exitCode() != 0) {
            why = "npm could not install " + tool.package + " (" + standardError(install) + "), so " + tool.checked +
                " with it";
            return {};
        }
        if (installedVersion(packageJson) != tool.version) {
            why = "npm did not install " + tool.package + ' ' + tool.version + " into " + tool.folder + ", so " +
                tool.checked + " with it";
            return {};
        }
    }
    if (!placeScript(tool.scriptSource, tool.folder)) {
        why = tool.name + "'s script " + QFileInfo(tool.scriptSource).fileName() + " could not be put into " +
            tool.folder + ", so " + tool.checked;
        return {};
    }
    return tool.folder;
}

QByteArray runToolScript(const QString &folder, const NpmTool &tool, const QByteArray &input, int timeout,
                         const QString &what, QString &error)
{
    const QString node = QStandardPaths::findExecutable("node");
    if (node.isEmpty()) {
        error = QStringLiteral("node is not installed");
        return {};
    }
    // All input is queued before waiting, and QProcess writes it while reading the answer,
    // so neither pipe can fill up and stall the other.
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(node, {folder + '/' + QFileInfo(tool.scriptSource).fileName()});
    if (!process.waitForStarted(30000)) {
        error = "node could not be started: " + process.errorString();
        return {};
    }
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(timeout)) {
        process.kill();
        process.waitForFinished(10000);
        error = QStringLiteral("%1 did not finish %2 within %3 s").arg(tool.name, what).arg(timeout / 1000);
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error = QStringLiteral("%1 failed (exit code %2): %3")
                    .arg(tool.name)
                    .arg(process.exitCode())
                    .arg(standardError(process));
        return {};
    }
    return process.readAllStandardOutput();
}

}  // namespace testsupport
