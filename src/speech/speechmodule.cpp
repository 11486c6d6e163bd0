// The speech module's entry point: a Speaker behind the backend interface.
#include "speechmodule.h"
#include "speaker.h"

namespace speech {

namespace {

class SpeakerBackend : public SpeechBackend {
public:
    explicit SpeakerBackend(std::function<void(const QString &)> onProblem)
    {
        QObject::connect(&m_speaker, &Speaker::problem, &m_speaker,
                         [onProblem = std::move(onProblem)](const QString &message) { onProblem(message); });
    }
    void speak(const QString &text, Language language) override { m_speaker.speak(text, language); }
    void stop() override { m_speaker.stop(); }

private:
    Speaker m_speaker;
};

}  // namespace

}  // namespace speech

extern "C" Q_DECL_EXPORT speech::SpeechBackend *cumlekur_open_speech(std::function<void(const QString &)> onProblem)
{
    return new speech::SpeakerBackend(std::move(onProblem));
}
