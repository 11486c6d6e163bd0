// Drawing the words of an exercise and keeping only what the check and the Turkish accept.
#include "exercisemaker.h"

#include "browsingrules.h"
#include "exercisewords.h"
#include "joinedsentence.h"
#include "seededdraws.h"
#include "sentenceassembly.h"
#include "sentencecheck.h"
#include "verbforms.h"
#include "wordclasses.h"
#include "wordlists.h"

#include <QStringList>
#include <algorithm>

namespace exercise {

namespace {

// Attempts for each verb before the next is tried: most draws are kept, so this many fail
// only on a dictionary that lacks the everyday words.
constexpr int kAttemptsPerVerb = 40;
// The draws of the set's order of verbs, apart from each exercise's own.
constexpr std::uint32_t kVerbOrderStream = 1000;
// Exercises in a row that never share a verb, when the dictionary has enough of them.
constexpr std::uint32_t kVerbsApart = 10;

// What the subject's verb agrees with, from the one reading of English.
struct Agreement {
    english::Person person = english::Person::Third;
    english::Number number = english::Number::Singular;  // "who" asks as a singular
};

Agreement agreementOf(const QString &subject, const english::RowsFor &rowsFor)
{
    const english::NounGroup group = english::analyseSentence(subject, rowsFor).subjectGroup;
    return {group.person, group.number == english::Number::Unknown ? english::Number::Singular : group.number};
}

// Whether an auxiliary toggle's text goes with the subject: does with she, am with I.
bool agrees(const QString &auxiliary, Agreement agreement)
{
    const QString word = auxiliary.endsWith(QLatin1String("n't")) ? auxiliary.chopped(3) : auxiliary;
    const bool past = word == QLatin1String("was") || word == QLatin1String("were") || word == QLatin1String("did") ||
        word == QLatin1String("had");
    return english::agreeingForm(word, agreement.person, agreement.number, past) == word;
}

// The text of an auxiliary slot for the subject: the first of its toggle's cycle that agrees;
// the default for a slot without a toggle and for will/shall.
QString auxiliaryText(const core::SlotSpec &slot, Agreement agreement)
{
    QString text = QString::fromUtf8(slot.defaultText);
    if (!core::isToggle(slot.action))
        return text;
    for (int step = 0; step < 3 && !agrees(text, agreement); ++step)
        text = core::toggledText(slot.action, text);
    return agrees(text, agreement) ? text : QString::fromUtf8(slot.defaultText);
}

// The slot texts of `pattern` for the words drawn: the verb in the slot's form, the
// auxiliaries agreeing with the subject; none when they make no sentence.
QHash<int, QString> slotTexts(const core::PatternSpec &pattern, const DrawnWords &words, const UsableVerb &verb,
                              const english::RowsFor &rowsFor)
{
    const bool subjectSlot = hasRole(pattern, core::SlotRole::Subject);
    const Agreement agreement = subjectSlot ? agreementOf(words.subject, rowsFor) : Agreement();
    const bool simplePresentStatement = !hasRole(pattern, core::SlotRole::Auxiliary);
    QHash<int, QString> texts;
    for (int id = pattern.firstSlot; id < pattern.firstSlot + pattern.slotCount; ++id) {
        const core::SlotSpec &slot = core::slotSpec(id);
        QString text;
        switch (slot.role) {
        case core::SlotRole::Subject: text = words.subject; break;
        case core::SlotRole::Verb:
            text = english::verbForm(verb.base, slot.verbForm.value_or(english::VerbForm::Base));
            // Simple Present without an auxiliary: she reads.
            if (simplePresentStatement && pattern.tense == 0 && agreement.person == english::Person::Third &&
                agreement.number == english::Number::Singular)
                text = english::thirdPersonSingular(verb.base);
            break;
        case core::SlotRole::Object: text = words.object; break;
        case core::SlotRole::MannerAdverb: text = words.manner; break;
        case core::SlotRole::PlaceAdverb: text = words.place; break;
        case core::SlotRole::TimeAdverb: text = words.time; break;
        case core::SlotRole::QuestionWord: text = words.questionWord; break;
        case core::SlotRole::Negation: text = QString::fromUtf8(slot.defaultText); break;
        case core::SlotRole::Auxiliary: text = auxiliaryText(slot, agreement); break;
        }
        if (!text.isEmpty())
            texts.insert(id, text);
    }
    // A negative question's "not" before the subject goes into its auxiliary: "Isn't it
    // raining?", not "Is not it raining?". "Am not I" has no such form, so it is drawn again.
    for (int id = pattern.firstSlot + 1; id < pattern.firstSlot + pattern.slotCount; ++id) {
        if (core::slotSpec(id).role != core::SlotRole::Negation || !subjectSlot ||
            core::slotSpec(id - 1).role != core::SlotRole::Auxiliary ||
            core::slotSpec(id + 1).role != core::SlotRole::Subject)
            continue;
        const QString auxiliary = texts.value(id - 1);
        if (auxiliary == QLatin1String("am"))
            return {};
        texts[id - 1] = auxiliary + QStringLiteral("n't");
        texts.remove(id);
    }
    return texts;
}

bool sameForm(const english::SentenceAnalysis &a, const english::SentenceAnalysis &b)
{
    return a.tense == b.tense && a.negative == b.negative && a.question == b.question &&
        a.questionWord == b.questionWord;
}

// The exercise of `texts`, when everything about it holds.
std::optional<Exercise> kept(const core::PatternSpec &pattern, QHash<int, QString> texts,
                             const english::RowsFor &rowsFor)
{
    const auto slotText = [&texts](int id) { return texts.value(id); };
    Exercise exercise;
    exercise.pattern = &pattern;
    exercise.reading = core::readJoinedSentence(pattern, slotText);
    const QString joined = core::joinPattern(pattern, slotText);
    const english::SentenceCheck check = english::checkSentence(joined, &exercise.reading, rowsFor);
    if (!check.findings.isEmpty() || check.mended.isEmpty())
        return std::nullopt;
    exercise.english = check.mended;
    exercise.turkish = turkish::renderTurkish(exercise.reading, rowsFor);
    if (exercise.turkish.verb.morphemes.empty() || exercise.turkish.text.contains(u'['))
        return std::nullopt;
    // Typed back, the target must read as the same sentence: else the judge could not
    // accept the target itself.
    const english::SentenceAnalysis typed = english::analyseSentence(exercise.english, rowsFor);
    if (!sameForm(typed, exercise.reading) || turkish::renderTurkish(typed, rowsFor).text != exercise.turkish.text ||
        !english::checkSentence(exercise.english, typed, &exercise.reading, rowsFor).findings.isEmpty())
        return std::nullopt;
    exercise.slotTexts = std::move(texts);
    return exercise;
}

}  // namespace

std::optional<Exercise> makeExercise(std::uint32_t seed, std::uint32_t number, const core::PatternSpec *pattern,
                                     const english::RowsFor &rowsFor)
{
    const Vocabulary vocabulary(rowsFor);
    if (vocabulary.verbs.empty() || vocabulary.subjects.isEmpty())
        return std::nullopt;
    // The verbs this exercise may take, in the set's order: on a page, those that fit it, in
    // an order of that page's own.
    std::vector<const UsableVerb *> verbs;
    for (const UsableVerb &verb : vocabulary.verbs)
        if (!pattern || fits(verb, *pattern))
            verbs.push_back(&verb);
    if (verbs.empty())
        return std::nullopt;
    const std::uint32_t page = pattern ? std::uint32_t(core::patternNumber(*pattern)) : 0;
    const std::vector<std::uint32_t> order =
        SeededDraws(seed, 0, kVerbOrderStream + page).shuffled(std::uint32_t(verbs.size()));
    SeededDraws draws(seed, number, page);
    // Exercise n takes the verb at n in that order, so that ten in a row share none; when its
    // words make no exercise, one ten or more places on, which its neighbours do not take.
    const std::uint32_t count = std::uint32_t(verbs.size());
    for (std::uint32_t step = 0; step < count; ++step) {
        const std::uint32_t offset = step == 0 ? 0 : std::min(count - 1, kVerbsApart - 1 + step);
        const UsableVerb &verb = *verbs[order[(number + offset) % count]];
        const core::PatternSpec *made = pattern;
        if (!made) {
            std::vector<const core::PatternSpec *> fitting;
            for (const core::PatternSpec &candidate : core::kPatterns)
                if (fits(verb, candidate))
                    fitting.push_back(&candidate);
            made = fitting[draws.below(std::uint32_t(fitting.size()))];
        }
        for (int attempt = 0; attempt < kAttemptsPerVerb; ++attempt) {
            const std::optional<DrawnWords> words = drawWords(*made, vocabulary, verb, draws);
            if (!words)
                continue;
            QHash<int, QString> texts = slotTexts(*made, *words, verb, rowsFor);
            if (texts.isEmpty())
                continue;
            if (std::optional<Exercise> exercise = kept(*made, std::move(texts), rowsFor)) {
                exercise->seed = seed;
                exercise->number = number;
                return exercise;
            }
        }
    }
    return std::nullopt;
}

std::optional<Exercise> exerciseFromSlots(const core::PatternSpec &pattern, const QHash<int, QString> &texts,
                                          const english::RowsFor &rowsFor)
{
    return kept(pattern, texts, rowsFor);
}

QString patternCaption(const core::PatternSpec &pattern)
{
    const core::TensePageSpec &page = core::kTensePages[std::size_t(pattern.tense)];
    const char *form = page.forms == 5 ? core::kFormCaptionsFive[std::size_t(pattern.form)]
                                       : core::kFormCaptionsFour[std::size_t(pattern.form)];
    return QStringLiteral("%1, %2").arg(QString::fromUtf8(page.caption), QString::fromUtf8(form));
}

}  // namespace exercise
