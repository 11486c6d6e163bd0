// What the speech module (cumlekur-speech.so) gives the tutor. The module holds eSpeak NG
// and Qt Multimedia, so that the tutor loads them only when it first speaks: they would
// add some thirty libraries to every start. Both sides are built together, so C++ passes
// between them.
#pragma once

#include "language.h"

#include <QString>
#include <functional>

namespace speech {

class SpeechBackend {
public:
    virtual ~SpeechBackend() = default;
    virtual void speak(const QString &text, Language language) = 0;
    virtual void stop() = 0;
};

// The module's one entry point: a backend that reports what goes wrong, in Turkish, to
// `onProblem` (on the thread that made it).
using OpenSpeechModule = SpeechBackend *(*)(std::function<void(const QString &)> onProblem);
inline constexpr const char *kOpenSpeechModule = "cumlekur_open_speech";

}  // namespace speech
