// Loading the speech module on the first "Dinle".
#include "lazyspeaker.h"

#include "speechmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace speech {

namespace {

const QString kModuleName = QStringLiteral("cumlekur-speech.so");

QString &modulePathOverride()
{
    static QString path;
    return path;
}

}  // namespace

LazySpeaker::LazySpeaker(QObject *parent)
    : QObject(parent)
{
}

LazySpeaker::~LazySpeaker() = default;  // the module stays loaded until the program ends

QString LazySpeaker::defaultModulePath()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    for (const QString &candidate :
         {kModuleName, QStringLiteral(CUMLEKUR_SPEECH_FROM_BIN) + QLatin1Char('/') + kModuleName})
        if (QFileInfo::exists(programDir.filePath(candidate)))
            return QDir::cleanPath(programDir.filePath(candidate));
    return programDir.filePath(kModuleName);
}

void LazySpeaker::setModulePath(const QString &path) { modulePathOverride() = path; }

bool LazySpeaker::load()
{
    if (!m_backend && m_loadProblem.isEmpty()) {  // not tried yet
        m_library.setFileName(modulePathOverride().isEmpty() ? defaultModulePath() : modulePathOverride());
        if (const auto open = reinterpret_cast<OpenSpeechModule>(m_library.resolve(kOpenSpeechModule)))
            m_backend.reset(open([this](const QString &message) { emit problem(message); }));
        else
            m_loadProblem = QStringLiteral("Konuşma modülü (%1) yüklenemedi.").arg(m_library.fileName());
    }
    if (!m_backend)
        emit problem(m_loadProblem);  // at every "Dinle", as a missing output is
    return m_backend != nullptr;
}

void LazySpeaker::speak(const QString &text, Language language)
{
    if (load())
        m_backend->speak(text, language);
}

void LazySpeaker::stop()
{
    if (m_backend)
        m_backend->stop();
}

}  // namespace speech
