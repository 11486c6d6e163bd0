// The synthesis thread and the playback.
#include "speaker.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace speech {

// Lives on the synthesis thread; each request runs there in turn.
class SynthesisWorker : public QObject {
    Q_OBJECT

public:
    explicit SynthesisWorker(std::shared_ptr<std::atomic<int>> generation)
        : m_generation(std::move(generation))
    {
    }

    void synthesize(int generation, const QString &text, Language language)
    {
        const auto current = [this, generation] { return m_generation->load() == generation; };
        if (!current())
            return emit done(generation, Synthesis{{}, 0, {}, true});
        bool first = true;
        const Synthesis result =
            Synthesizer::instance().synthesize(text, language, current, [&](const std::int16_t *, int) {
                if (std::exchange(first, false))
                    emit firstSamples(generation);
            });
        emit done(generation, result);
    }

signals:
    void firstSamples(int generation);
    void done(int generation, const speech::Synthesis &result);

private:
    std::shared_ptr<std::atomic<int>> m_generation;
};

Speaker::Speaker(QObject *parent)
    : QObject(parent)
    , m_generation(std::make_shared<std::atomic<int>>(0))
    , m_worker(new SynthesisWorker(m_generation))
{
    qRegisterMetaType<speech::Synthesis>();
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &SynthesisWorker::firstSamples, this, [this](int generation) {
        if (generation == m_generation->load())
            emit firstSamples();
    });
    connect(m_worker, &SynthesisWorker::done, this, &Speaker::play);
    m_thread.start();
}

Speaker::~Speaker()
{
    ++*m_generation;  // a synthesis under way stops at its next piece
    m_thread.quit();
    m_thread.wait();
}

void Speaker::speak(const QString &text, Language language)
{
    stop();
    if (!Synthesizer::instance().available()) {
        emit problem(Synthesizer::instance().problem());
        return;
    }
    const int generation = m_generation->load();
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, generation, text, language] { worker->synthesize(generation, text, language); },
        Qt::QueuedConnection);
}

void Speaker::stop()
{
    ++*m_generation;
    if (m_sink)
        m_sink->stop();
    m_sink.reset();
    m_buffer.close();
}

void Speaker::play(int generation, const Synthesis &synthesis)
{
    emit synthesised(int(synthesis.samples.size()), synthesis.cancelled);
    if (generation != m_generation->load() || synthesis.cancelled || synthesis.samples.empty())
        return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    QAudioFormat format;
    format.setSampleRate(synthesis.sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (device.isNull() || !device.isFormatSupported(format)) {
        emit problem(QStringLiteral("Ses çıkışı bulunamadı"));
        return;
    }
    m_buffer.setData(reinterpret_cast<const char *>(synthesis.samples.data()),
                     qsizetype(synthesis.samples.size() * sizeof(std::int16_t)));
    m_buffer.open(QIODevice::ReadOnly);
    m_sink = std::make_unique<QAudioSink>(device, format);
    m_sink->start(&m_buffer);
}

}  // namespace speech

#include "speaker.moc"
