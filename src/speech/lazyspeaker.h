// The tutor's voice, loaded when it is first asked to speak: the speech module is looked
// for beside the program, then where it is installed.
#pragma once

#include "language.h"

#include <QLibrary>
#include <QObject>
#include <memory>

namespace speech {

class SpeechBackend;

class LazySpeaker : public QObject {
    Q_OBJECT

public:
    explicit LazySpeaker(QObject *parent = nullptr);
    ~LazySpeaker() override;

    void speak(const QString &text, Language language);
    void stop();

    // Where the module is looked for; tests point at the one they built.
    static QString defaultModulePath();
    static void setModulePath(const QString &path);

signals:
    // What went wrong, in Turkish, for the status line.
    void problem(const QString &message);

private:
    bool load();

    QLibrary m_library;
    std::unique_ptr<SpeechBackend> m_backend;
    QString m_loadProblem;  // why the module could not be loaded, once tried
};

}  // namespace speech
