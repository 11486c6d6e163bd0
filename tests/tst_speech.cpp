// Speech, synthesised for real without an audio device: English and Turkish samples that are
// not silent, grow with the text and come from the right voice; a newer text cancels the
// one under way; without an output, or without the speech module, the Turkish message, and
// no hang.
#include "lazyspeaker.h"
#include "speaker.h"
#include "synthesizer.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QtTest>

using speech::Language;
using speech::Synthesizer;

namespace {

int loudest(const std::vector<std::int16_t> &samples)
{
    int peak = 0;
    for (const std::int16_t sample : samples)
        peak = std::max(peak, std::abs(int(sample)));
    return peak;
}

}  // namespace

class TestSpeech : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void synthesis_data();
    void synthesis();
    void stoppingPartWay();
    void aNewerTextCancelsTheOneUnderWay();
    void withoutAnOutput();
    void withoutTheModule();
};

void TestSpeech::initTestCase()
{
    QVERIFY2(Synthesizer::instance().available(), qPrintable(Synthesizer::instance().problem()));
}

void TestSpeech::synthesis_data()
{
    QTest::addColumn<QString>("shorter");
    QTest::addColumn<QString>("longer");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("voice");
    QTest::newRow("English") << "She reads."
                             << "She is reading a book." << int(Language::English) << "en";
    QTest::newRow("Turkish") << "Kitap."
                             << "Kitap okuyorum." << int(Language::Turkish) << "tr";
}

void TestSpeech::synthesis()
{
    QFETCH(QString, shorter);
    QFETCH(QString, longer);
    QFETCH(int, language);
    QFETCH(QString, voice);
    const speech::Synthesis small = Synthesizer::instance().synthesize(shorter, Language(language));
    const speech::Synthesis large = Synthesizer::instance().synthesize(longer, Language(language));
    QVERIFY(large.sampleRate >= 8000);
    QVERIFY2(large.voice.startsWith(voice), qPrintable(large.voice));
    QVERIFY(!large.cancelled);
    QVERIFY2(loudest(large.samples) > 2000, "the samples are silent");
    QVERIFY(large.samples.size() > small.samples.size() + std::size_t(large.sampleRate) / 4);
    // British English: the tutor spells the British way.
    if (Language(language) == Language::English)
        QCOMPARE(large.voice, QStringLiteral("en-gb"));
    QVERIFY(Synthesizer::instance().synthesize("   ", Language(language)).samples.empty());
}

void TestSpeech::stoppingPartWay()
{
    const QString text = QStringLiteral("She is reading a book in the garden now, and he is writing a letter.");
    const std::size_t whole = Synthesizer::instance().synthesize(text, Language::English).samples.size();
    int pieces = 0;
    const speech::Synthesis stopped =
        Synthesizer::instance().synthesize(text, Language::English, [&] { return ++pieces < 3; });
    QVERIFY(stopped.cancelled);
    QVERIFY(stopped.samples.size() < whole / 2);
}

void TestSpeech::aNewerTextCancelsTheOneUnderWay()
{
    speech::Speaker speaker;
    QSignalSpy synthesised(&speaker, &speech::Speaker::synthesised);
    QSignalSpy first(&speaker, &speech::Speaker::firstSamples);
    // Long enough (about eight minutes of speech) that the second text comes while it is made.
    speaker.speak(QStringLiteral("She is reading a book in the garden now. ").repeated(200), Language::English);
    QVERIFY(first.wait(5000));
    speaker.speak(QStringLiteral("Kitap okuyorum."), Language::Turkish);
    QTRY_COMPARE_WITH_TIMEOUT(synthesised.size(), 2, 10000);
    QCOMPARE(synthesised[0][1].toBool(), true);  // the long text was cut short
    QCOMPARE(synthesised[1][1].toBool(), false);
    QVERIFY(synthesised[1][0].toInt() > 0);
}

void TestSpeech::withoutAnOutput()
{
    if (!QMediaDevices::audioOutputs().isEmpty())
        QSKIP("this machine has an audio output; the message for none is not shown here");
    speech::Speaker speaker;
    QSignalSpy problem(&speaker, &speech::Speaker::problem);
    speaker.speak(QStringLiteral("She is reading a book."), Language::English);
    QVERIFY(problem.wait(10000));
    QCOMPARE(problem[0][0].toString(), QStringLiteral("Ses çıkışı bulunamadı"));
}

void TestSpeech::withoutTheModule()
{
    // The tutor loads its voice on the first "Dinle": a module that is not there is named
    // in Turkish at every "Dinle", and nothing else happens.
    const QString missing = QDir(QDir::tempPath()).filePath(QStringLiteral("no-such-folder/cumlekur-speech.so"));
    speech::LazySpeaker::setModulePath(missing);
    speech::LazySpeaker speaker;
    QSignalSpy problem(&speaker, &speech::LazySpeaker::problem);
    speaker.speak(QStringLiteral("She is reading a book."), Language::English);
    speaker.speak(QStringLiteral("Kitap okuyor."), Language::Turkish);
    speaker.stop();
    QCOMPARE(problem.size(), 2);
    QCOMPARE(problem[1][0].toString(), QStringLiteral("Konuşma modülü (%1) yüklenemedi.").arg(missing));
    speech::LazySpeaker::setModulePath(QString());
}

QTEST_MAIN(TestSpeech)
#include "tst_speech.moc"
