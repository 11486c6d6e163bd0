// Reading ET back through two independent readers.
#include "tablereaders.h"

#include "jetfile.h"
#include "jetreader.h"
#include "utf8.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>

namespace testsupport {

namespace {

const std::vector<std::string> kColumns = {"Deyim", "turkce", "tur", "genis"};

QString describe(const jetwriter::Field &field)
{
    return field ? QStringLiteral("\"%1\"").arg(QString::fromStdU16String(*field)) : QStringLiteral("NULL");
}

std::string repeated(const char *piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

}  // namespace

Rows awkwardRows()
{
    const std::string ascii255 = repeated("a", 255);
    const std::string turkish255 = repeated("ş", 255);
    const std::string mixed255 = repeated("aş", 127) + "ğ";
    return {
        row(nullptr, "boş İngilizce", "isim", ""),
        row("null meaning", nullptr, "isim", ""),
        row("null class", "sınıfsız", nullptr, ""),
        row("null kind", "tür", "zarf", nullptr),
        row(nullptr, nullptr, nullptr, nullptr),
        row("", "", "", ""),
        row("don't", "'yapma'", "''", "'"),
        row("çÇğĞıIİiöÖşŞüÜ", "ÜüŞşÖöİiIıĞğÇç", "sıfat", "h"),
        row(ascii255.c_str(), turkish255.c_str(), mixed255.c_str(), ascii255.c_str()),
        row(turkish255.c_str(), turkish255.c_str(), turkish255.c_str(), turkish255.c_str()),  // a full page
        row("  padded  ", " önde", "sonda ", "\t"),
        row("tab\there", "line\nbreak", "back\\slash", "cr\rlf"),
        row("\"quoted\", with commas", "a,b;c", "x", "y"),
        row("\uFEFFstarts with a byte-order mark", "ağaç", "isim", ""),
        row("Āā has a zero low byte", "Ğ", "ı", "İ"),
        row("Кириллица", "Ελληνικά", "漢字", "日本"),
        row("short", "ok", "zarf", "z"),
    };
}

Rows readWithLibmdb(const QString &path)
{
    Rows rows;
    dictionary::readJetTable(path.toStdString(), "ET", kColumns, [&](const std::vector<dictionary::JetValue> &values) {
        jetwriter::DictionaryRow r;
        for (std::size_t i = 0; i < values.size(); ++i)
            if (values[i])
                r.fields[i] = jetwriter::decodeUtf8(*values[i]).text;
        rows.push_back(r);
    });
    return rows;
}

QString mdbReaderFolder(QString &why)
{
    const QString folder = QStringLiteral(CUMLEKUR_TEST_BINARY_DIR "/mdb-reader");
    QDir().mkpath(folder);
    // Tests run in parallel: one installs, the others wait for it.
    QLockFile lock(folder + "/.install.lock");
    lock.setStaleLockTime(0);
    if (!lock.lock()) {
        why = "the mdb-reader folder could not be locked, so the independent reader was not checked";
        return {};
    }
    if (!QFile::exists(folder + "/node_modules/mdb-reader/package.json")) {
        const QString npm = QStandardPaths::findExecutable("npm");
        if (npm.isEmpty()) {
            why = "npm is not installed, so the independent reader mdb-reader was not checked";
            return {};
        }
        QProcess install;
        install.start(npm, {"install", "--no-audit", "--no-fund", "--no-save", "--prefix", folder, "mdb-reader@3.2.0"});
        if (!install.waitForFinished(240000) || install.exitCode() != 0) {
            why = "npm could not install mdb-reader (" + QString::fromUtf8(install.readAllStandardError()).trimmed() +
                "), so the independent reader was not checked";
            return {};
        }
    }
    const QString script = folder + "/read-et.mjs";
    QFile source(QStringLiteral(CUMLEKUR_TEST_SOURCE_DIR "/mdbreader/read-et.mjs"));
    QFile current(script);
    if (source.open(QIODevice::ReadOnly) &&
        !(current.open(QIODevice::ReadOnly) && current.readAll() == source.readAll())) {
        current.close();
        QFile::remove(script);
        QFile::copy(source.fileName(), script);
    }
    return folder;
}

bool readWithMdbReader(const QString &folder, const QString &path, Rows &rows)
{
    QProcess node;
    node.setWorkingDirectory(folder);
    node.start("node", {"read-et.mjs", path});
    if (!node.waitForFinished(60000) || node.exitCode() != 0) {
        qWarning("mdb-reader failed on %s: %s", qPrintable(path), node.readAllStandardError().constData());
        return false;
    }
    rows.clear();
    const QJsonArray array = QJsonDocument::fromJson(node.readAllStandardOutput()).array();
    for (const auto &value : array) {
        jetwriter::DictionaryRow r;
        const QJsonArray fields = value.toArray();
        for (int i = 0; i < 4; ++i)
            if (!fields[i].isNull())
                r.fields[std::size_t(i)] = fields[i].toString().toStdU16String();
        rows.push_back(r);
    }
    return true;
}

bool sameRows(const Rows &actual, const Rows &expected)
{
    if (actual.size() != expected.size()) {
        qWarning("read %zu rows, wrote %zu", actual.size(), expected.size());
        return false;
    }
    for (std::size_t r = 0; r < expected.size(); ++r)
        for (std::size_t c = 0; c < jetwriter::kColumnCount; ++c)
            if (actual[r].fields[c] != expected[r].fields[c]) {
                qWarning("row %zu column %s: read %s, wrote %s", r, kColumns[c].c_str(),
                         qPrintable(describe(actual[r].fields[c])), qPrintable(describe(expected[r].fields[c])));
                return false;
            }
    return true;
}

}  // namespace testsupport
