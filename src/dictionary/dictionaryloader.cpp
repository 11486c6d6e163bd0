// Running the reading helper and watching it.
#include "dictionaryloader.h"

#include "dataerror.h"
#include "rowstream.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <optional>
#include <thread>
#include <unistd.h>

namespace dictionary {

namespace {

// Stops the helper's process group: the helper and everything it started.
void stopGroup(qint64 leader)
{
    if (leader > 0)
        ::kill(-pid_t(leader), SIGKILL);
}

void stopHelper(QProcess &process)
{
    stopGroup(process.processId());
    process.kill();
    process.waitForFinished(2000);
}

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

struct EarlyLoad::State {
    QString path;
    std::atomic<bool> cancelled = false;
    std::atomic<std::size_t> rowsRead = 0, rowsExpected = 0;
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;  // under the mutex, as are the two below
    std::optional<IndexedRows> rows;
    std::exception_ptr error;
    std::thread thread;
};

namespace {

// The early load that load() may take, if any.
std::mutex pendingMutex;
std::shared_ptr<EarlyLoad::State> pendingLoad;

}  // namespace

EarlyLoad::EarlyLoad(const QString &path)
    : m_state(std::make_shared<State>())
{
    m_state->path = path;
    m_state->thread = std::thread([state = m_state.get()] {
        std::optional<IndexedRows> rows;
        std::exception_ptr error;
        try {
            rows = DictionaryLoader::loadNow(
                state->path,
                [state](LoadProgress step) {
                    state->rowsRead = step.rowsRead;
                    state->rowsExpected = step.rowsExpected;
                },
                state->cancelled);
        } catch (...) {
            error = std::current_exception();
        }
        const std::lock_guard lock(state->mutex);
        state->rows = std::move(rows);
        state->error = error;
        state->done = true;
        state->finished.notify_all();
    });
    const std::lock_guard lock(pendingMutex);
    pendingLoad = m_state;
}

EarlyLoad::~EarlyLoad()
{
    {
        const std::lock_guard lock(pendingMutex);
        if (pendingLoad == m_state)
            pendingLoad.reset();
    }
    m_state->cancelled = true;
    if (m_state->thread.joinable())
        m_state->thread.join();
}

IndexedRows DictionaryLoader::load(const QString &path, const std::function<void(LoadProgress)> &onProgress,
                                   const std::function<void()> &whileWaiting)
{
    std::shared_ptr<EarlyLoad::State> early;
    {
        const std::lock_guard lock(pendingMutex);
        if (pendingLoad && pendingLoad->path == path)
            early = std::exchange(pendingLoad, nullptr);
    }
    if (!early) {
        const std::atomic<bool> never = false;
        return loadNow(path, onProgress, never);
    }
    // Its progress is shown from here, as that of a load of our own.
    std::unique_lock lock(early->mutex);
    if (!early->done && whileWaiting) {
        lock.unlock();
        whileWaiting();
        lock.lock();
    }
    while (!early->finished.wait_for(lock, std::chrono::milliseconds(50), [&] { return early->done; }))
        if (onProgress) {
            lock.unlock();
            onProgress({early->rowsRead, early->rowsExpected});
            lock.lock();
        }
    lock.unlock();
    early->thread.join();
    if (early->error)
        std::rethrow_exception(early->error);
    return std::move(*early->rows);
}

IndexedRows DictionaryLoader::loadNow(const QString &path, const std::function<void(LoadProgress)> &onProgress,
                                      const std::atomic<bool> &cancelled)
{
    const QString helper = helperPathOverride().isEmpty() ? defaultHelperPath() : helperPathOverride();
    QProcess process;
    process.setProgram(helper);
    process.setArguments({path});
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(10000))
        throw LoadError(
            QStringLiteral("Sözlük okuyucu program (%1) çalıştırılamadı: %2").arg(helper, process.errorString()));
    const qint64 helperGroup = process.processId();  // the helper leads a process group of its own

    // A row takes at least a few bytes of the file: more rows than that means a loop. And
    // a file holds no more text than a few times its size (compressed text doubles at most
    // in UTF-8, each row adds a few bytes of lengths): more than that is stopped long before
    // memory runs short.
    const qint64 fileSize = QFileInfo(path).size();
    const qint64 rowLimit = std::max<qint64>(1000, fileSize / 8);
    const qint64 byteLimit = 8 * fileSize + (1 << 20);
    qint64 bytesReceived = 0;
    RowStreamDecoder decoder;
    std::optional<IndexSorter> sorter;  // made when the row count is known; ends before the rows
    QElapsedTimer sinceLastData;
    sinceLastData.start();
    auto drain = [&] {
        const QByteArray bytes = process.readAllStandardOutput();
        if (bytes.isEmpty())
            return;
        sinceLastData.restart();
        bytesReceived += bytes.size();
        if (bytesReceived > byteLimit) {
            stopHelper(process);
            throw LoadError(QStringLiteral("Sözlük dosyası okunurken okuyucu %1 baytlık bir dosyada olamayacak kadar "
                                           "çok metin gönderdi; dosya bozuk olabilir. Okuma durduruldu.")
                                .arg(fileSize));
        }
        try {
            decoder.feed(bytes);
        } catch (const LoadError &) {
            stopHelper(process);
            throw;
        }
        if (qint64(decoder.rows().size()) > rowLimit) {
            stopHelper(process);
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
        if (cancelled) {
            stopHelper(process);
            throw LoadError(QStringLiteral("Sözlük okuması durduruldu."));
        }
        process.waitForReadyRead(100);
        drain();
        if (process.state() != QProcess::NotRunning && sinceLastData.elapsed() > kStallMilliseconds) {
            stopHelper(process);
            throw LoadError(QStringLiteral("Sözlük dosyası okunurken okuyucu %1 saniyedir ilerlemiyor; dosya bozuk "
                                           "olabilir. Okuma durduruldu.")
                                .arg(kStallMilliseconds / 1000));
        }
    }
    drain();
    stopGroup(helperGroup);  // whatever the helper left behind goes with it

    if (decoder.error())
        throw LoadError(QStringLiteral("Sözlük dosyası okunamadı: %1.").arg(*decoder.error()));
    if (process.exitStatus() == QProcess::CrashExit)
        throw LoadError(QStringLiteral("Sözlük dosyası okunurken okuyucu program çöktü; dosya bozuk olabilir."));
    if (!decoder.finishedCount())
        throw LoadError(QStringLiteral("Sözlük okuyucu program yarıda kaldı (çıkış kodu %1); dosya bozuk olabilir.")
                            .arg(process.exitCode()));
    // A table that declares more rows than could be read is damaged (cut short, or
    // overwritten): the learner is told, and the dictionary stays closed.
    if (decoder.announcedCount() && qint64(*decoder.announcedCount()) != qint64(decoder.rows().size()))
        throw LoadError(QStringLiteral("Sözlük dosyası bozuk: tablodaki %1 kaydın yalnızca %2 tanesi okunabildi. "
                                       "Eksik bir sözlük açılmadı; dosyayı yeniden kurun ya da kopyalayın.")
                            .arg(*decoder.announcedCount())
                            .arg(decoder.rows().size()));
    FieldIndexes indexes = sorter ? sorter->finish() : FieldIndexes{};
    return {std::move(decoder.rows()), std::move(indexes)};
}

}  // namespace dictionary
