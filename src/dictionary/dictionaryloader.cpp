// Running the reading helper and watching it.
#include "dictionaryloader.h"

#include "dataerror.h"
#include "rowstream.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

namespace dictionary {

namespace {

QString &helperPathOverride()
{
    static QString path;
    return path;
}

}  // namespace

QString DictionaryLoader::defaultHelperPath()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    for (const QString &candidate :
         {QStringLiteral("cumlekur-reader"), QStringLiteral("../libexec/cumlekur/cumlekur-reader")})
        if (QFileInfo(programDir.filePath(candidate)).isExecutable())
            return QDir::cleanPath(programDir.filePath(candidate));
    return programDir.filePath(QStringLiteral("cumlekur-reader"));
}

void DictionaryLoader::setHelperPath(const QString &path) { helperPathOverride() = path; }

IndexedRows DictionaryLoader::load(const QString &path, const std::function<void(LoadProgress)> &onProgress)
{
    const QString helper = helperPathOverride().isEmpty() ? defaultHelperPath() : helperPathOverride();
    QProcess process;
    process.setProgram(helper);
    process.setArguments({path});
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(10000))
        throw LoadError(
            QStringLiteral("Sözlük okuyucu program (%1) çalıştırılamadı: %2").arg(helper, process.errorString()));

    // A row takes at least a few bytes of the file: more rows than that means a loop.
    const qint64 rowLimit = std::max<qint64>(1000, QFileInfo(path).size() / 8);
    RowStreamDecoder decoder;
    std::optional<IndexSorter> sorter;  // made when the row count is known; ends before the rows
    QElapsedTimer sinceLastData;
    sinceLastData.start();
    auto drain = [&] {
        const QByteArray bytes = process.readAllStandardOutput();
        if (bytes.isEmpty())
            return;
        sinceLastData.restart();
        try {
            decoder.feed(bytes);
        } catch (const LoadError &) {
            process.kill();
            process.waitForFinished(2000);
            throw;
        }
        if (qint64(decoder.rows().size()) > rowLimit) {
            process.kill();
            process.waitForFinished(2000);
            throw LoadError(QStringLiteral("Sözlük dosyası okunurken okuyucu dosyada olamayacak kadar çok satır "
                                           "gönderdi; dosya bozuk olabilir."));
        }
        if (!sorter)
            sorter.emplace(decoder.rows(), decoder.announcedCount().value_or(0));
        sorter->rowsAdded();
        if (onProgress)
            onProgress({std::size_t(decoder.rows().size()), decoder.announcedCount().value_or(0)});
    };

    while (process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(100);
        drain();
        if (process.state() != QProcess::NotRunning && sinceLastData.elapsed() > kStallMilliseconds) {
            process.kill();
            process.waitForFinished(2000);
            throw LoadError(QStringLiteral("Sözlük dosyası okunurken okuyucu %1 saniyedir ilerlemiyor; dosya bozuk "
                                           "olabilir. Okuma durduruldu.")
                                .arg(kStallMilliseconds / 1000));
        }
    }
    drain();

    if (decoder.error())
        throw LoadError(QStringLiteral("Sözlük dosyası okunamadı: %1.").arg(*decoder.error()));
    if (process.exitStatus() == QProcess::CrashExit)
        throw LoadError(QStringLiteral("Sözlük dosyası okunurken okuyucu program çöktü; dosya bozuk olabilir."));
    if (!decoder.finishedCount())
        throw LoadError(QStringLiteral("Sözlük okuyucu program yarıda kaldı (çıkış kodu %1); dosya bozuk olabilir.")
                            .arg(process.exitCode()));
    FieldIndexes indexes = sorter ? sorter->finish() : FieldIndexes{};
    return {std::move(decoder.rows()), std::move(indexes)};
}

}  // namespace dictionary
