// Exercises without widgets: 200 made from fixed seeds over every tense and form, each target
// right by the sentence check, the target and its he/she/it and written variants accepted; a
// sweep of 2,000 from any tense and form, each target linked by Link Grammar, its Turkish verb
// accepted by the independent analyser, its manner adverb one that fits its verb, no "when"
// with a perfect and no verb twice in ten exercises; typical wrong answers each rejected with
// the finding that names the mistake; and the draws the same for the same seed.
#include "answerjudge.h"
#include "bundledrows.h"
#include "englishoracles.h"
#include "everydaywords.h"
#include "exercisemaker.h"
#include "linkparser.h"
#include "seededdraws.h"
#include "sentencecheck.h"
#include "turkishcheck.h"
#include "verbforms.h"
#include "verbparses.h"

#include <QRegularExpression>
#include <QtTest>

using exercise::Exercise;
using testsupport::bundled;

namespace {

constexpr std::uint32_t kSeed = 20261221;
constexpr int kExercises = 200;

// The 200 exercises: exercise i of the set on pattern i mod 51, so every form gets three or four.
const std::vector<Exercise> &seededExercises()
{
    static const std::vector<Exercise> exercises = [] {
        std::vector<Exercise> made;
        for (int i = 0; i < kExercises; ++i) {
            const core::PatternSpec &pattern = core::kPatterns[std::size_t(i) % core::kPatterns.size()];
            if (auto exercise = exercise::makeExercise(kSeed, std::uint32_t(i), &pattern, bundled().lookup()))
                made.push_back(*exercise);
        }
        return made;
    }();
    return exercises;
}

// The sweep: exercises 0–1,999 of one set, each on a pattern drawn from all of them.
const std::vector<Exercise> &sweptExercises()
{
    static const std::vector<Exercise> exercises = [] {
        std::vector<Exercise> made;
        for (std::uint32_t i = 0; i < 2000; ++i)
            if (auto exercise = exercise::makeExercise(20270101, i, nullptr, bundled().lookup()))
                made.push_back(*exercise);
        return made;
    }();
    return exercises;
}

// The slot text of the exercise's slot in `role`; empty when none.
QString slotOfRole(const Exercise &exercise, core::SlotRole role)
{
    for (auto it = exercise.slotTexts.begin(); it != exercise.slotTexts.end(); ++it)
        if (core::slotSpec(it.key()).role == role)
            return it.value();
    return {};
}

// The verb's base, from the table of everyday verbs.
QString verbOf(const Exercise &exercise)
{
    return english::verbBase(slotOfRole(exercise, core::SlotRole::Verb), bundled().lookup());
}

// The target as a learner might write it and still be right: lower case, no end mark, blanks
// around the words; with its contractions written out or made.
QStringList writtenVariants(const QString &target)
{
    QString bare = target.toLower();
    bare.chop(1);
    // A question's "not" written out stands after the subject: "Does he not read…?".
    QString expanded = target;
    static const QRegularExpression beforeSubject(QStringLiteral("\\b(\\w+)n't (I|you|he|she|it|we|they|[A-Z]\\w*) "));
    expanded.replace(QStringLiteral("Won't"), QStringLiteral("Willn't"));
    expanded.replace(QStringLiteral("won't"), QStringLiteral("willn't"));
    expanded.replace(beforeSubject, QStringLiteral("\\1 \\2 not "));
    expanded.replace(QStringLiteral("n't"), QStringLiteral(" not"));
    QString contracted = target;
    for (const char *full : {"does not", "do not", "did not", "is not", "are not", "was not", "were not", "has not",
                             "have not", "had not", "will not"}) {
        const QString form = QString::fromLatin1(full);
        contracted.replace(form, form == QLatin1String("will not") ? QStringLiteral("won't") : form.chopped(4) + "n't");
    }
    return {"  " + bare.replace(u' ', QStringLiteral("   ")) + " ", expanded, contracted};
}

// An exercise set by hand: the slots of the pattern on `tense` and `form` in order, "-" for
// an empty one; nullopt when the texts do not fit the pattern or make no exercise.
std::optional<Exercise> handMade(int tense, int form, const QStringList &texts)
{
    const core::PatternSpec *pattern = core::findPattern(tense, form);
    if (!pattern || texts.size() != pattern->slotCount)
        return std::nullopt;
    QHash<int, QString> byId;
    for (int i = 0; i < pattern->slotCount; ++i)
        if (texts[i] != QLatin1String("-"))
            byId.insert(pattern->firstSlot + i, texts[i]);
    return exercise::exerciseFromSlots(*pattern, byId, bundled().lookup());
}

}  // namespace

class TestExercise : public QObject {
    Q_OBJECT

private slots:
    void everyTenseAndFormIsMade();
    void targetsAreRightAndAccepted();
    void turkishVerbsPassTheAnalyser();
    void sweepTargetsLinkAndFit();
    void sameSeedSameExercise();
    void drawsAreUniform();
    void wrongAnswers_data();
    void wrongAnswers();
    void rightAnswersInOtherWords_data();
    void rightAnswersInOtherWords();
    void comparedWords_data();
    void comparedWords();
};

void TestExercise::everyTenseAndFormIsMade()
{
    const std::vector<Exercise> &exercises = seededExercises();
    QCOMPARE(int(exercises.size()), kExercises);
    QSet<int> patterns, tenses;
    for (const Exercise &exercise : exercises) {
        patterns.insert(core::patternNumber(*exercise.pattern));
        tenses.insert(exercise.pattern->tense);
        QCOMPARE(exercise.reading.tense, english::Tense(exercise.pattern->tense));
        QVERIFY(!exercise.turkish.text.isEmpty());
        if (qEnvironmentVariableIsSet("CUMLEKUR_SHOW_EXERCISES"))
            qInfo("%s | %s | %s", qPrintable(exercise::patternCaption(*exercise.pattern)), qPrintable(exercise.english),
                  qPrintable(exercise.turkish.text));
    }
    QCOMPARE(patterns.size(), int(core::kPatterns.size()));
    QCOMPARE(tenses.size(), 12);
}

void TestExercise::targetsAreRightAndAccepted()
{
    const english::RowsFor rows = bundled().lookup();
    for (const Exercise &exercise : seededExercises()) {
        const QString &target = exercise.english;
        // Right on its page and as typed text.
        QVERIFY2(english::checkSentence(target, &exercise.reading, rows).findings.isEmpty(), qPrintable(target));
        QVERIFY2(english::checkSentence(target, nullptr, rows).findings.isEmpty(), qPrintable(target));
        QStringList accepted = writtenVariants(target);
        accepted << target;
        // Turkish "o" is he, she or it.
        const QString subject = exercise.reading.subject;
        if (exercise.turkish.text.startsWith(QLatin1String("O ")) &&
            QStringList({"he", "she", "it"}).contains(subject)) {
            for (const QString other : {"he", "she", "it"}) {
                QString variant = target;
                const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(subject),
                                              QRegularExpression::CaseInsensitiveOption);
                const qsizetype at = variant.indexOf(word);
                variant.replace(at, subject.size(), at == 0 ? other.at(0).toUpper() + other.mid(1) : other);
                accepted << variant;
            }
        }
        for (const QString &answer : accepted) {
            const exercise::Judgement judgement = exercise::judgeAnswer(exercise, answer, rows);
            QVERIFY2(
                judgement.right,
                qPrintable(answer + " for " + target + ": " + judgement.findings.join("; ") + judgement.difference));
        }
    }
}

void TestExercise::turkishVerbsPassTheAnalyser()
{
    QString why;
    const QString folder = turkishcheck::analyserFolder(why);
    REQUIRE_TURKISH_CHECKER(!folder.isEmpty(), why);
    std::vector<std::pair<QString, QString>> words;
    std::vector<Exercise> exercises = seededExercises();
    exercises.insert(exercises.end(), sweptExercises().begin(), sweptExercises().end());
    for (const Exercise &exercise : exercises) {
        const turkish::ConjugatedVerb &verb = exercise.turkish.verb;
        // The words before the last of a phrasal verb (satın almak) come first, with no
        // meaning of their own; then the stem, whose meaning is the infinitive.
        qsizetype leading = 0;
        while (leading < qsizetype(verb.morphemes.size()) && verb.morphemes[std::size_t(leading)].meaning.isEmpty())
            ++leading;
        QVERIFY2(leading < qsizetype(verb.morphemes.size()), qPrintable(verb.text));
        const QString infinitive = verb.morphemes[std::size_t(leading)].meaning;
        const QStringList written = verb.text.split(u' ');
        const QStringList expected =
            turkishcheck::expectedVerbParses(turkish::verbStem(infinitive), exercise.turkish.conjugation);
        QVERIFY2(written.size() - leading == expected.size(), qPrintable(verb.text + " / " + infinitive));
        for (qsizetype i = 0; i < expected.size(); ++i)
            words.push_back({written[leading + i], expected[i]});
    }
    QString error;
    const auto verdicts = turkishcheck::analyse(folder, words, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(verdicts.size(), words.size());
    QStringList rejected;
    for (const auto &verdict : verdicts)
        if (!verdict.accepted)
            rejected << verdict.word + " (" + verdict.expected + "; " + verdict.parses.join(" | ") + ")";
    QVERIFY2(rejected.isEmpty(), qPrintable(rejected.join("\n")));
}

void TestExercise::sweepTargetsLinkAndFit()
{
    const QString why = englishoracles::linkGrammarUnavailable();
    REQUIRE_ENGLISH_ORACLE(why.isEmpty(), why);
    const std::vector<Exercise> &exercises = sweptExercises();
    QCOMPARE(int(exercises.size()), 2000);
    QHash<QString, QStringList> fitting;
    for (const exercise::EverydayVerb &verb : exercise::kEverydayVerbs)
        fitting.insert(QString::fromLatin1(verb.base), QString::fromLatin1(verb.manners).split(u'|'));
    QStringList failures;
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        const Exercise &exercise = exercises[i];
        const QString &target = exercise.english;
        if (!english::checkSentence(target, nullptr, bundled().lookup()).findings.isEmpty())
            failures << target + ": the check finds a mistake";
        if (!english::linkParse(target).complete)
            failures << target + ": no complete linkage";
        const QString manner = slotOfRole(exercise, core::SlotRole::MannerAdverb);
        if (!manner.isEmpty() && !fitting.value(verbOf(exercise)).contains(manner))
            failures << target + ": " + manner + " does not fit " + verbOf(exercise);
        if (exercise.reading.questionWord == QLatin1String("when") && english::isPerfectTense(exercise.reading.tense))
            failures << target + ": when with a perfect";
        // Ten in a row share no verb.
        for (std::size_t before = i >= 9 ? i - 9 : 0; before < i; ++before)
            if (verbOf(exercises[before]) == verbOf(exercise))
                failures << QStringLiteral("%1 and %2: the same verb %3 apart")
                                .arg(exercises[before].english, target)
                                .arg(i - before);
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 40).join(u'\n')));
}

void TestExercise::sameSeedSameExercise()
{
    const english::RowsFor rows = bundled().lookup();
    QSet<QString> targets;
    for (std::uint32_t number = 0; number < 20; ++number) {
        const auto first = exercise::makeExercise(7, number, nullptr, rows);
        const auto again = exercise::makeExercise(7, number, nullptr, rows);
        QVERIFY(first && again);
        QCOMPARE(again->english, first->english);
        QCOMPARE(again->pattern, first->pattern);
        QCOMPARE(again->turkish.text, first->turkish.text);
        targets.insert(first->english);
    }
    // A set is not one sentence over and over, and another seed gives another set.
    QVERIFY(targets.size() >= 15);
    int differing = 0;
    for (std::uint32_t number = 0; number < 20; ++number)
        differing += !targets.contains(exercise::makeExercise(8, number, nullptr, rows)->english);
    QVERIFY(differing >= 15);
}

void TestExercise::drawsAreUniform()
{
    exercise::SeededDraws draws(1, 0), same(1, 0), other(2, 0);
    int counts[3] = {};
    bool differs = false;
    for (int i = 0; i < 30000; ++i) {
        const std::uint32_t value = draws.below(3);
        QCOMPARE(same.below(3), value);
        differs = differs || other.below(3) != value;
        QVERIFY(value < 3);
        ++counts[value];
    }
    QVERIFY(differs);
    for (const int count : counts)
        QVERIFY2(count > 9500 && count < 10500, qPrintable(QString::number(count)));
    QCOMPARE(draws.below(0), 0u);
    QCOMPARE(draws.below(1), 0u);
}

void TestExercise::wrongAnswers_data()
{
    QTest::addColumn<int>("tense");
    QTest::addColumn<int>("form");
    QTest::addColumn<QStringList>("texts");  // the pattern's slots in order, "-" for an empty one
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("finding");  // a part of the finding, or of the difference
    const QStringList simplePresent = {"she", "reads", "the book", "-", "-", "-"};
    const QStringList presentContinuous = {"she", "is", "reading", "the book", "-", "-", "-"};
    QTest::newRow("missing -s") << 0 << 0 << simplePresent << "She read the book."
                                << "Geniş zamanda “She” öznesiyle fiil “reads” olur, “read” değil.";
    QTest::newRow("wrong tense") << 1 << 0 << presentContinuous << "She reads the book."
                                 << "Bu alıştırmanın zamanı “Present Continuous (Şimdiki Zaman)”; cevabınız "
                                    "“Simple Present (Geniş Zaman)” zamanında.";
    QTest::newRow("wrong tense, past") << 0 << 0 << simplePresent << "She has read the book."
                                       << "zamanı “Simple Present (Geniş Zaman)”";
    QTest::newRow("wrong auxiliary, do") << 0 << 1 << QStringList{"she", "doesn't", "read", "the book", "-", "-", "-"}
                                         << "She don't read the book."
                                         << "“She” öznesiyle “do” değil “does” kullanılır.";
    QTest::newRow("wrong auxiliary, be") << 1 << 0 << presentContinuous << "She are reading the book."
                                         << "“She” öznesiyle “are” değil “is” kullanılır.";
    QTest::newRow("wrong auxiliary, have")
        << 4 << 0 << QStringList{"he", "has", "written", "a letter", "-", "-", "-"} << "He have written a letter."
        << "“He” öznesiyle “have” değil “has” kullanılır.";
    QTest::newRow("wrong form after did")
        << 2 << 1 << QStringList{"they", "did", "not", "open", "the door", "-", "-", "-"}
        << "They did not opened the door."
        << "“did” yardımcı fiilinden sonra fiil yalın hâliyle gelir";
    QTest::newRow("wrong participle") << 4 << 0 << QStringList{"he", "has", "written", "a letter", "-", "-", "-"}
                                      << "He has wrote a letter."
                                      << "“has” yardımcı fiilinden sonra fiilin üçüncü biçimi gelir: “written”";
    QTest::newRow("word order in a question")
        << 0 << 2 << QStringList{"does", "she", "read", "the book", "-", "-", "-"} << "She does read the book?"
        << "Soru cümlesi yardımcı fiille başlar: “does” öznenin önüne gelir.";
    QTest::newRow("word order, continuous")
        << 1 << 2 << QStringList{"is", "she", "reading", "the book", "-", "-", "-"} << "She is reading the book?"
        << "Soru cümlesi yardımcı fiille başlar: “is” öznenin önüne gelir.";
    QTest::newRow("question without an auxiliary")
        << 0 << 2 << QStringList{"does", "she", "read", "the book", "-", "-", "-"} << "She reads the book?"
        << "Soru cümlesi yardımcı fiille başlar: “does” öznenin önüne gelir.";
    QTest::newRow("positive for negative")
        << 1 << 1 << QStringList{"she", "is", "not", "reading", "the book", "-", "-", "-"} << "She is reading the book."
        << "Bu alıştırmada cümle olumsuz olmalı.";
    QTest::newRow("another object") << 0 << 0 << simplePresent << "She reads the letter."
                                    << "Farklı olan: “letter” yerine “book” olmalı.";
    QTest::newRow("another subject") << 0 << 0 << simplePresent << "Zeynep reads the book."
                                     << "Farklı olan: “zeynep” yerine “she” olmalı.";
    QTest::newRow("a word missing") << 0 << 0 << simplePresent << "She reads book."
                                    << "Eksik: “the”.";
    QTest::newRow("no subject") << 0 << 0 << simplePresent << "Reads the book."
                                << "Cümlede özne yok.";
    QTest::newRow("100,000 letters") << 0 << 0 << simplePresent << QString(100000, u'a') << "Cümlede fiil yok.";
    QTest::newRow("empty") << 0 << 0 << simplePresent << " . "
                           << "Önce cevabınızı yazın.";
    // The mistakes learners make, each named for what it is: never a made-up form, never the
    // subject blamed for a tense.
    QTest::newRow("not before the subject")
        << 1 << 3 << QStringList{"isn't", "-", "he", "throwing", "the ball", "-", "-", "now"}
        << "Is not he throwing the ball now?"
        << "Soruda “not” öznenin önüne gelmez: “isn't he”, ya da “is he not”.";
    QTest::newRow("not before the subject, does")
        << 0 << 3 << QStringList{"doesn't", "she", "read", "the book", "-", "-", "every day"}
        << "Does not she read the book every day?"
        << "Soruda “not” öznenin önüne gelmez: “doesn't she”, ya da “does she not”.";
    QTest::newRow("not with no auxiliary, past")
        << 2 << 1 << QStringList{"Ahmet", "did", "not", "walk", "-", "-", "-", "yesterday"}
        << "Ahmet not walked yesterday."
        << "“not” yardımcı fiil olmadan kullanılmaz: “did not walk”.";
    QTest::newRow("not with no auxiliary, present")
        << 0 << 1 << QStringList{"she", "doesn't", "read", "the book", "-", "-", "every day"}
        << "She not read the book every day."
        << "“not” yardımcı fiil olmadan kullanılmaz: “does not read”.";
    QTest::newRow("been with no passive")
        << 10 << 1 << QStringList{"she", "won't", "have", "worked", "-", "-", "-", "by tomorrow"}
        << "She won't have been worked by tomorrow."
        << "“been worked” edilgen bir yapıdır; bu alıştırmada fiil etkendir: “been” fazla.";
    QTest::newRow("have be") << 10 << 0
                             << QStringList{"he", "will", "have", "written", "a book", "-", "-", "by tomorrow"}
                             << "He will have be written a book by tomorrow."
                             << "“have” yardımcı fiilinden sonra “be” değil “been” gelir.";
    QTest::newRow("a doubled time") << 10 << 0
                                    << QStringList{"he", "will", "have", "written", "a book", "-", "-", "by tomorrow"}
                                    << "He will have written a book by tomorrow tomorrow."
                                    << "“tomorrow” iki kez yazılmış.";
    QTest::newRow("a doubled will") << 10 << 0
                                    << QStringList{"he", "will", "have", "written", "a book", "-", "-", "by tomorrow"}
                                    << "He will will have written a book by tomorrow."
                                    << "“will” iki kez yazılmış.";
    QTest::newRow("is missing") << 1 << 0 << QStringList{"he", "is", "throwing", "the ball", "carefully", "-", "now"}
                                << "He throwing the ball carefully now."
                                << "“is” eksik: -ing almış fiilden önce “be” gelir: “is throwing”.";
    QTest::newRow("be with a base verb in a question")
        << 0 << 4 << QStringList{"why", "does", "she", "close", "the box", "-", "-", "every day"}
        << "Why is she close the box every day?"
        << "“is she close” olmaz: “close” fiili “be” almadan kullanılır: “does she close”.";
    QTest::newRow("another tense's auxiliary")
        << 4 << 0 << QStringList{"he", "has", "written", "a letter", "-", "-", "today"}
        << "He had written a letter today."
        << "Bu alıştırmanın zamanı “Present Perfect (Şimdi öncesi Zaman)”; cevabınız “Past Perfect (Geçmiş Öncesi "
           "Zaman)” zamanında.";
    QTest::newRow("no apostrophe") << 0 << 1 << QStringList{"she", "doesn't", "read", "the book", "-", "-", "every day"}
                                   << "She doesnt read the book every day."
                                   << "“doesnt” kesme işaretiyle yazılır: “doesn't”.";
    QTest::newRow("a manner adverb before the object")
        << 2 << 0 << QStringList{"I", "cleaned", "the room", "quickly", "-", "yesterday"}
        << "I cleaned quickly the room yesterday."
        << "“quickly” fiille nesnesi arasına girmez: “cleaned the room quickly”.";
    QTest::newRow("a regularised past")
        << 2 << 0 << QStringList{"I", "bought", "a bag", "-", "-", "yesterday"} << "I buyed a bag yesterday."
        << "“buyed” diye bir biçim yok: “buy” düzensiz bir fiildir; burada “bought” olur.";
    QTest::newRow("will to") << 8 << 0 << QStringList{"we", "will", "understand", "the lesson", "-", "-", "tomorrow"}
                             << "We will to understand the lesson tomorrow."
                             << "“will” yardımcı fiilinden sonra “to” gelmez: fiil yalın hâliyle gelir.";
    QTest::newRow("will with -s")
        << 8 << 0 << QStringList{"we", "will", "understand", "the lesson", "-", "-", "tomorrow"}
        << "We will understands the lesson tomorrow."
        << "“will” yardımcı fiilinden sonra fiil yalın hâliyle gelir: “understand”, “understands” değil.";
    QTest::newRow("will with -ing") << 8 << 0
                                    << QStringList{"we", "will", "understand", "the lesson", "-", "-", "tomorrow"}
                                    << "We will understanding the lesson tomorrow."
                                    << "“will” ardından fiil “understand” olur, “understanding” değil.";
    QTest::newRow("question order") << 1 << 4 << QStringList{"why", "is", "she", "reading", "the book", "-", "-", "now"}
                                    << "Why she is reading the book now?"
                                    << "Soru sözcüğünden sonra yardımcı fiil gelir: “is” öznenin önüne gelir.";
    QTest::newRow("was with you") << 3 << 3
                                  << QStringList{"when", "were", "you", "writing", "the letter", "-", "-", "-"}
                                  << "When was you writing the letter?"
                                  << "“you” öznesiyle “was” değil “were” kullanılır.";
    QTest::newRow("don't with he") << 0 << 1 << QStringList{"he", "doesn't", "clean", "the room", "-", "-", "every day"}
                                   << "He don't clean the room every day."
                                   << "“He” öznesiyle “do” değil “does” kullanılır.";
    QTest::newRow("does with -s")
        << 0 << 1 << QStringList{"he", "doesn't", "clean", "the room", "-", "-", "every day"}
        << "He doesn't cleans the room every day."
        << "“does” yardımcı fiilinden sonra fiil yalın hâliyle gelir: “clean”, “cleans” değil.";
    QTest::newRow("been missing") << 5 << 0
                                  << QStringList{"they", "have", "been", "waiting", "-", "-", "-", "for an hour"}
                                  << "They have waiting for an hour."
                                  << "“have” ile -ing almış fiil arasına “been” gelir: “have been waiting”.";
    QTest::newRow("been with a participle")
        << 5 << 0 << QStringList{"he", "has", "been", "working", "-", "-", "-", "for two hours"}
        << "He has been worked for two hours."
        << "“been” yardımcı fiilinden sonra fiil -ing alır: “working”, “worked” değil.";
    QTest::newRow("has with a past")
        << 4 << 0 << QStringList{"she", "has", "written", "a letter", "-", "-", "today"}
        << "She has wrote a letter today."
        << "“has” yardımcı fiilinden sonra fiilin üçüncü biçimi gelir: “written”, “wrote” değil.";
    QTest::newRow("did with a past")
        << 2 << 1 << QStringList{"they", "did", "not", "open", "the door", "-", "-", "yesterday"}
        << "They did not opened the door yesterday."
        << "“did” yardımcı fiilinden sonra fiil yalın hâliyle gelir: “open”, “opened” değil.";
    QTest::newRow("a statement for a question")
        << 1 << 2 << QStringList{"is", "she", "reading", "the book", "-", "-", "now"} << "She is reading the book now."
        << "Bu alıştırmada cümle soru olmalı.";
    QTest::newRow("a statement with a question mark")
        << 1 << 2 << QStringList{"is", "she", "reading", "the book", "-", "-", "now"} << "She is reading the book now?"
        << "Soru cümlesi yardımcı fiille başlar: “is” öznenin önüne gelir.";
    QTest::newRow("is with a base verb") << 1 << 0 << QStringList{"she", "is", "reading", "the book", "-", "-", "now"}
                                         << "She is read the book now."
                                         << "“is” yardımcı fiilinden sonra fiil -ing alır: “reading”, “read” değil.";
    QTest::newRow("is on the Simple Present")
        << 0 << 0 << QStringList{"she", "reads", "the book", "-", "-", "every day"} << "She is read the book every day."
        << "“is” yardımcı fiilinden sonra fiil -ing alır: “reading”, “read” değil.";
    QTest::newRow("will has") << 10 << 2
                              << QStringList{"Will", "she", "have", "written", "a letter", "-", "-", "by Friday"}
                              << "Will she has written a letter by Friday?"
                              << "“will” yardımcı fiilinden sonra “has” değil “have” gelir.";
    QTest::newRow("did with found")
        << 2 << 2 << QStringList{"did", "she", "find", "the letter", "-", "-", "yesterday"}
        << "Did she found the letter yesterday?"
        << "“did” yardımcı fiilinden sonra fiil yalın hâliyle gelir: “find”, “found” değil.";
    QTest::newRow("had been with a participle")
        << 7 << 0 << QStringList{"she", "had", "been", "waiting", "-", "-", "-", "for an hour"}
        << "She had been waited for an hour."
        << "“been” yardımcı fiilinden sonra fiil -ing alır: “waiting”, “waited” değil.";
    QTest::newRow("the base for the past")
        << 2 << 0 << QStringList{"I", "cleaned", "the room", "quickly", "-", "yesterday"}
        << "I clean the room quickly yesterday."
        << "Geçmiş bir zamanda fiil geçmiş biçimde olur: “cleaned”, “clean” değil.";
    QTest::newRow("positive for negative, continuous")
        << 1 << 1 << QStringList{"she", "is", "not", "reading", "the book", "-", "-", "now"}
        << "She is reading the book now."
        << "Bu alıştırmada cümle olumsuz olmalı.";
    QTest::newRow("another object, every day")
        << 0 << 0 << QStringList{"she", "reads", "the book", "-", "-", "every day"} << "She reads the letter every day."
        << "Farklı olan: “letter” yerine “book” olmalı.";
    // Measured against the exercise's own verb group: the auxiliary of another tense, one
    // missing, the verb misspelt after the right auxiliary.
    QTest::newRow("another tense's auxiliary with the right verb")
        << 3 << 2 << QStringList{"was", "Zeynep", "writing", "a book", "-", "-", "-"} << "Did Zeynep writing a book?"
        << "Bu zamanda “did” değil “was” gelir: “Was … writing”.";
    QTest::newRow("have missing in a question")
        << 10 << 3 << QStringList{"what", "will", "she", "have", "found", "-", "-", "-", "by tomorrow"}
        << "What will she found by tomorrow?"
        << "“have” eksik: “will … have found”.";
    QTest::newRow("were missing before not")
        << 3 << 1 << QStringList{"they", "weren't", "throwing", "the ball", "-", "-", "yesterday"}
        << "They not throwing the ball yesterday."
        << "“were” eksik: “weren't throwing”.";
    QTest::newRow("a misspelt -ing after be")
        << 3 << 0 << QStringList{"he", "was", "reading", "the book", "-", "-", "yesterday"}
        << "He was readding the book yesterday."
        << "“readding” yanlış yazılmış: “reading”.";
    QTest::newRow("another verb after the right auxiliary")
        << 4 << 0 << QStringList{"she", "has", "closed", "the window", "-", "-", "today"}
        << "She has opened the window today."
        << "Farklı olan: “opened” yerine “closed” olmalı.";
    QTest::newRow("another verb with the same Turkish")
        << 1 << 4 << QStringList{"why", "are", "you", "making", "a cake", "-", "-", "now"}
        << "Why are you doing a cake now?"
        << "Farklı olan: “doing” yerine “making” olmalı.";
    QTest::newRow("a doubled phrase") << 0 << 0 << QStringList{"she", "runs", "-", "quickly", "-", "every day"}
                                      << "She runs quickly every day every day."
                                      << "“every day” iki kez yazılmış.";
    QTest::newRow("a misspelt past") << 2 << 0 << QStringList{"I", "cleaned", "the room", "quickly", "-", "yesterday"}
                                     << "I cleanned the room quickly yesterday."
                                     << "Farklı olan: “cleanned” yerine “cleaned” olmalı.";
    QTest::newRow("be missing after will")
        << 9 << 0 << QStringList{"she", "will be", "cleaning", "the house", "-", "-", "-"}
        << "She will cleaning the house."
        << "“be” eksik: “will be cleaning”.";
}

void TestExercise::wrongAnswers()
{
    QFETCH(int, tense);
    QFETCH(int, form);
    QFETCH(QStringList, texts);
    QFETCH(QString, answer);
    QFETCH(QString, finding);
    const english::RowsFor rows = bundled().lookup();
    const auto exercise = handMade(tense, form, texts);
    QVERIFY(exercise);
    const exercise::Judgement judgement = exercise::judgeAnswer(*exercise, answer, rows);
    QVERIFY(!judgement.right);
    const QString said = judgement.findings.join(u'\n') + judgement.difference;
    QVERIFY2(said.contains(finding), qPrintable(said));
    // A grammar mistake is named, never shown as a mere difference.
    QCOMPARE(judgement.difference.isEmpty(), !judgement.findings.isEmpty());
}

void TestExercise::rightAnswersInOtherWords_data()
{
    QTest::addColumn<int>("tense");
    QTest::addColumn<int>("form");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("answer");
    QTest::newRow("it for she") << 0 << 0 << QStringList{"she", "reads", "the book", "-", "-", "-"}
                                << "It reads the book";
    QTest::newRow("contracted") << 9 << 1 << QStringList{"I", "won't be", "reading", "the book", "-", "-", "-"}
                                << "i will not be reading the book";
    QTest::newRow("spaced and shouted") << 2 << 2 << QStringList{"did", "you", "open", "the door", "-", "-", "-"}
                                        << "  DID   you open the DOOR ?";
    QTest::newRow("he for she, negative")
        << 0 << 1 << QStringList{"she", "doesn't", "read", "the book", "-", "-", "-"} << "He does not read the book.";
    // The orders learners use: the time first, a manner adverb inside the verb group.
    QTest::newRow("time first") << 10 << 0
                                << QStringList{"he", "will", "have", "written", "a book", "-", "-", "tomorrow"}
                                << "Tomorrow he will have written a book.";
    QTest::newRow("time first, a comma") << 10 << 0
                                         << QStringList{"he", "will", "have", "written", "a book", "-", "-", "tomorrow"}
                                         << "Tomorrow, he will have written a book.";
    QTest::newRow("manner inside the verb group")
        << 1 << 0 << QStringList{"he", "is", "throwing", "the ball", "carefully", "-", "now"}
        << "He is carefully throwing the ball now.";
    QTest::newRow("'s as has") << 4 << 0 << QStringList{"Zeynep", "has", "read", "a book", "-", "-", "already"}
                               << "Zeynep's already read a book.";
    // Fronted times, mid adverbs, contractions made and undone, he/she/it for "o", names.
    QTest::newRow("by first") << 10 << 0
                              << QStringList{"he", "will", "have", "written", "a book", "-", "-", "by tomorrow"}
                              << "By tomorrow he will have written a book.";
    QTest::newRow("by first, a comma and 'll")
        << 10 << 0 << QStringList{"he", "will", "have", "written", "a book", "-", "-", "by tomorrow"}
        << "By tomorrow, he'll have written a book.";
    QTest::newRow("manner inside the group")
        << 1 << 0 << QStringList{"he", "is", "throwing", "the ball", "carefully", "-", "now"}
        << "He is carefully throwing the ball now.";
    QTest::newRow("now first and 's as is")
        << 1 << 0 << QStringList{"he", "is", "throwing", "the ball", "carefully", "-", "now"}
        << "Now he's throwing the ball carefully.";
    QTest::newRow("'s as has before its object")
        << 4 << 0 << QStringList{"Zeynep", "has", "read", "a book", "-", "-", "today"} << "Zeynep's read a book today.";
    QTest::newRow("today first") << 4 << 0 << QStringList{"Zeynep", "has", "read", "a book", "-", "-", "today"}
                                 << "Today Zeynep has read a book.";
    QTest::newRow("a name in lower case") << 4 << 0 << QStringList{"Zeynep", "has", "read", "a book", "-", "-", "today"}
                                          << "zeynep has read a book today";
    QTest::newRow("'s as is") << 1 << 0 << QStringList{"she", "is", "reading", "the book", "-", "-", "now"}
                              << "She's reading the book now.";
    QTest::newRow("'d not") << 6 << 1 << QStringList{"I", "hadn't", "worked", "-", "-", "-", "-"} << "I'd not worked.";
    QTest::newRow("had not written out") << 6 << 1 << QStringList{"I", "hadn't", "worked", "-", "-", "-", "-"}
                                         << "I had not worked.";
    QTest::newRow("'d as had") << 6 << 0 << QStringList{"I", "had", "opened", "the door", "-", "-", "-"}
                               << "I'd opened the door.";
    QTest::newRow("'ll") << 8 << 0 << QStringList{"we", "will", "understand", "the lesson", "-", "-", "tomorrow"}
                         << "We'll understand the lesson tomorrow.";
    QTest::newRow("tomorrow first") << 8 << 0
                                    << QStringList{"we", "will", "understand", "the lesson", "-", "-", "tomorrow"}
                                    << "Tomorrow we will understand the lesson.";
    QTest::newRow("'ve") << 4 << 0 << QStringList{"they", "have", "cleaned", "the room", "-", "-", "today"}
                         << "They've cleaned the room today.";
    QTest::newRow("won't written out") << 8 << 1 << QStringList{"you", "won't", "arrive", "-", "-", "here", "soon"}
                                       << "You will not arrive here soon.";
    QTest::newRow("soon first, a comma") << 8 << 1 << QStringList{"you", "won't", "arrive", "-", "-", "here", "soon"}
                                         << "Soon, you won't arrive here.";
    QTest::newRow("isn't") << 1 << 1 << QStringList{"she", "is", "not", "reading", "the book", "-", "-", "now"}
                           << "She isn't reading the book now.";
    QTest::newRow("'s not") << 1 << 1 << QStringList{"she", "is", "not", "reading", "the book", "-", "-", "now"}
                            << "She's not reading the book now.";
    QTest::newRow("does not written out")
        << 0 << 1 << QStringList{"she", "doesn't", "read", "the book", "-", "-", "every day"}
        << "She does not read the book every day.";
    QTest::newRow("every day first") << 0 << 1
                                     << QStringList{"she", "doesn't", "read", "the book", "-", "-", "every day"}
                                     << "Every day she doesn't read the book.";
    QTest::newRow("a question's not after the subject")
        << 0 << 3 << QStringList{"doesn't", "she", "read", "the book", "-", "-", "every day"}
        << "Does she not read the book every day?";
    QTest::newRow("is he not") << 1 << 3 << QStringList{"isn't", "-", "he", "throwing", "the ball", "-", "-", "now"}
                               << "Is he not throwing the ball now?";
    QTest::newRow("he for she") << 0 << 0 << QStringList{"she", "reads", "the book", "carefully", "-", "every day"}
                                << "He reads the book carefully every day.";
    QTest::newRow("manner before the verb")
        << 0 << 0 << QStringList{"she", "reads", "the book", "carefully", "-", "every day"}
        << "She carefully reads the book every day.";
    QTest::newRow("it for she") << 0 << 0 << QStringList{"she", "reads", "the book", "carefully", "-", "every day"}
                                << "It reads the book carefully every day.";
    QTest::newRow("manner before a past verb")
        << 2 << 0 << QStringList{"I", "cleaned", "the room", "quickly", "-", "yesterday"}
        << "I quickly cleaned the room yesterday.";
    QTest::newRow("yesterday first, a comma")
        << 2 << 0 << QStringList{"I", "cleaned", "the room", "quickly", "-", "yesterday"}
        << "Yesterday, I cleaned the room quickly.";
    QTest::newRow("'ll be") << 9 << 0 << QStringList{"she", "will be", "cleaning", "the house", "carefully", "-", "-"}
                            << "She'll be cleaning the house carefully.";
    QTest::newRow("'ll have been") << 11 << 0 << QStringList{"he", "will", "have", "been",         "working",
                                                             "-",  "-",    "-",    "for two hours"}
                                   << "He'll have been working for two hours.";
    QTest::newRow("'s been") << 5 << 0 << QStringList{"he", "has", "been", "working", "-", "-", "-", "for two hours"}
                             << "He's been working for two hours.";
    QTest::newRow("'d been") << 7 << 0
                             << QStringList{"they", "had", "been", "working", "-", "-", "-", "since the morning"}
                             << "They'd been working since the morning.";
    QTest::newRow("since first") << 7 << 0
                                 << QStringList{"they", "had", "been", "working", "-", "-", "-", "since the morning"}
                                 << "Since the morning they had been working.";
    QTest::newRow("what's") << 1 << 4 << QStringList{"what", "is", "she", "reading", "-", "-", "-", "now"}
                            << "What's she reading now?";
    QTest::newRow("where's … been") << 5 << 3 << QStringList{"where", "has", "she", "been",         "walking",
                                                             "-",     "-",   "-",   "for two hours"}
                                    << "Where's she been walking for two hours?";
    QTest::newRow("spaced and shouted, the door")
        << 2 << 2 << QStringList{"did", "you", "open", "the door", "-", "-", "-"} << "  DID   you open the DOOR ?";
    QTest::newRow("tonight first") << 9 << 0
                                   << QStringList{"she", "will be", "reading", "a letter", "-", "-", "tonight"}
                                   << "Tonight she will be reading a letter.";
    QTest::newRow("'ll have") << 10 << 0
                              << QStringList{"you", "will", "have", "cleaned", "the room", "-", "-", "by Friday"}
                              << "You'll have cleaned the room by Friday.";
    QTest::newRow("didn't") << 2 << 1 << QStringList{"Ahmet", "did", "not", "buy", "a bag", "-", "-", "yesterday"}
                            << "Ahmet didn't buy a bag yesterday.";
    QTest::newRow("'s as has before a participle that is an adjective too")
        << 4 << 0 << QStringList{"Ahmet", "has", "drunk", "a glass of water", "-", "-", "today"}
        << "Ahmet's drunk a glass of water today.";
    QTest::newRow("a name's 's as is before -ing")
        << 1 << 0 << QStringList{"Zeynep", "is", "reading", "a book", "-", "downstairs", "now"}
        << "Zeynep's reading a book downstairs now.";
    QTest::newRow("a time before a question")
        << 2 << 3 << QStringList{"Didn't", "-", "I", "drink", "water", "-", "-", "yesterday"}
        << "Yesterday, didn't I drink water?";
    QTest::newRow("did you not") << 2 << 3 << QStringList{"Didn't", "-", "you", "swim", "-", "-", "-", "yesterday"}
                                 << "Did you not swim yesterday?";
}

void TestExercise::rightAnswersInOtherWords()
{
    QFETCH(int, tense);
    QFETCH(int, form);
    QFETCH(QStringList, texts);
    QFETCH(QString, answer);
    const english::RowsFor rows = bundled().lookup();
    const auto exercise = handMade(tense, form, texts);
    QVERIFY(exercise);
    const exercise::Judgement judgement = exercise::judgeAnswer(*exercise, answer, rows);
    QVERIFY2(judgement.right, qPrintable(judgement.findings.join("; ") + judgement.difference));
}

void TestExercise::comparedWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("n't") << "She DOESN'T read." << QStringList{"she", "does", "not", "read"};
    QTest::newRow("won't") << "I won't go" << QStringList{"i", "will", "not", "go"};
    QTest::newRow("'s as has") << "He's gone home." << QStringList{"he", "has", "gone", "home"};
    QTest::newRow("'s as is") << "  she's   reading ?" << QStringList{"she", "is", "reading"};
    QTest::newRow("'d as had") << "I'd not worked." << QStringList{"i", "had", "not", "worked"};
    QTest::newRow("'m") << "I'm" << QStringList{"i", "am"};
    QTest::newRow("without the apostrophe") << "They dont swim" << QStringList{"they", "do", "not", "swim"};
}

void TestExercise::comparedWords()
{
    // The same words whichever way the learner writes them.
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(exercise::comparedWords(text), words);
}

QTEST_GUILESS_MAIN(TestExercise)
#include "tst_exercise.moc"
