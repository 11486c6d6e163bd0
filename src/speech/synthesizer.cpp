// eSpeak NG in synchronous mode: espeak_Synth returns when the text is spoken, handing the
// samples to a callback on the way.
#include "synthesizer.h"

#include <espeak-ng/speak_lib.h>

namespace speech {

namespace {

// What the callback fills for the synthesis under way.
struct Request {
    Synthesis *result;
    const std::function<bool()> *keepGoing;
    const std::function<void(const std::int16_t *, int)> *onSamples;
};

int receiveSamples(short *samples, int count, espeak_EVENT *events)
{
    auto *request = static_cast<Request *>(events ? events->user_data : nullptr);
    if (!request || !samples || count <= 0)
        return 0;
    if (*request->keepGoing && !(*request->keepGoing)()) {
        request->result->cancelled = true;
        return 1;  // stop synthesising
    }
    request->result->samples.insert(request->result->samples.end(), samples, samples + count);
    if (*request->onSamples)
        (*request->onSamples)(samples, count);
    return 0;
}

}  // namespace

Synthesizer &Synthesizer::instance()
{
    static Synthesizer synthesizer;
    return synthesizer;
}

Synthesizer::Synthesizer()
{
    // Pieces of 50 ms, so that a stop is heard at once; DONT_EXIT: a missing voice file must
    // not end the tutor.
    m_sampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 50, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (m_sampleRate <= 0) {
        m_sampleRate = 0;
        m_problem = QStringLiteral("Konuşma sesleri bulunamadı (espeak-ng-data kurulu değil).");
        return;
    }
    espeak_SetSynthCallback(receiveSamples);
}

Synthesis Synthesizer::synthesize(const QString &text, Language language, const std::function<bool()> &keepGoing,
                                  const std::function<void(const std::int16_t *, int)> &onSamples)
{
    Synthesis result;
    if (!available() || text.trimmed().isEmpty())
        return result;
    // By language, as eSpeak NG's voices are found: British English, Turkish.
    espeak_VOICE wanted{};
    wanted.languages = language == Language::English ? "en-gb" : "tr";
    if (espeak_SetVoiceByProperties(&wanted) != EE_OK)
        return result;
    if (const espeak_VOICE *voice = espeak_GetCurrentVoice(); voice && voice->languages)
        result.voice = QString::fromLatin1(voice->languages + 1);  // after the priority byte
    result.sampleRate = m_sampleRate;
    Request request{&result, &keepGoing, &onSamples};
    const QByteArray utf8 = text.toUtf8();
    espeak_Synth(utf8.constData(), std::size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                 &request);
    return result;
}

}  // namespace speech
