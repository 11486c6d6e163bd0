// Speaking a text without making the window wait: synthesis on a thread of its own, then
// playback through Qt Multimedia on the desktop's default output. A new text stops the one
// that is spoken or synthesised.
#pragma once

#include "synthesizer.h"

#include <QBuffer>
#include <QObject>
#include <QThread>
#include <atomic>
#include <memory>

class QAudioSink;

namespace speech {

class SynthesisWorker;

class Speaker : public QObject {
    Q_OBJECT

public:
    explicit Speaker(QObject *parent = nullptr);
    ~Speaker() override;

    void speak(const QString &text, Language language);
    void stop();

signals:
    // What went wrong, in Turkish, for the status line: "Ses çıkışı bulunamadı".
    void problem(const QString &message);
    // The synthesis of the text last asked for gave its first samples.
    void firstSamples();
    // A synthesis ended, cancelled by a newer text or whole.
    void synthesised(int samples, bool cancelled);

private:
    void play(int generation, const Synthesis &synthesis);

    std::shared_ptr<std::atomic<int>> m_generation;
    QThread m_thread;
    SynthesisWorker *m_worker;
    std::unique_ptr<QAudioSink> m_sink;
    QBuffer m_buffer;
};

}  // namespace speech
