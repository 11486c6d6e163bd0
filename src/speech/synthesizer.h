// Speech synthesis with eSpeak NG into samples in memory: British English for the tutor's
// English, Turkish for its Turkish. eSpeak keeps one global state, so there is one
// synthesizer in the program, used from one thread at a time.
#pragma once

#include "language.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace speech {

struct Synthesis {
    std::vector<std::int16_t> samples;  // mono, 16-bit
    int sampleRate = 0;
    QString voice;  // the language of the voice that spoke: "en-gb", "tr"
    bool cancelled = false;
};

class Synthesizer {
public:
    static Synthesizer &instance();

    // False, with the reason, when eSpeak NG or its voice data cannot be loaded.
    bool available() const { return m_sampleRate > 0; }
    const QString &problem() const { return m_problem; }

    // Speaks `text` in `language`. `keepGoing` is asked as the samples come, and a false
    // answer stops the synthesis (the result is then marked cancelled); `onSamples`, when
    // given, gets each piece as it comes.
    Synthesis synthesize(const QString &text, Language language, const std::function<bool()> &keepGoing = {},
                         const std::function<void(const std::int16_t *samples, int count)> &onSamples = {});

private:
    Synthesizer();
    int m_sampleRate = 0;
    QString m_problem;
};

}  // namespace speech
