// Drawing the words of an exercise and keeping only what the check and the Turkish accept.
#include "exercisemaker.h"

#include "browsingrules.h"
#include "everydaywords.h"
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

struct UsableVerb {
    QString base;
    QStringList objects;
    bool alone;
    bool continuous;
    bool lasting;
    bool momentary;
    QStringList manners;  // the manner adverbs that fit it
};

// Whether the dictionary has the head word of `phrase` (its last word) in `wordClass`, and
// for an adverb of the kind `kind`.
bool inDictionary(const english::RowsFor &rowsFor, const QString &phrase, const char *wordClass,
                  const char *kind = nullptr)
{
    const QString head = phrase.section(u' ', -1);
    if (!kind)
        return english::hasWordClass(rowsFor, head, wordClass);
    for (const english::WordRow &row : rowsFor(head))
        if (row.deyim.compare(head, Qt::CaseInsensitive) == 0 && row.tur.toString() == QString::fromUtf8(wordClass) &&
            row.genis.toString() == QLatin1String(kind))
            return true;
    return false;
}

// The everyday words that the dictionary has, each list in its table's order.
struct Vocabulary {
    std::vector<UsableVerb> verbs;
    QStringList subjects, manners, places;

    explicit Vocabulary(const english::RowsFor &rowsFor)
    {
        for (const char *adverb : kEverydayMannerAdverbs)
            if (inDictionary(rowsFor, QString::fromLatin1(adverb), "zarf", "h"))
                manners << QString::fromLatin1(adverb);
        for (const EverydayVerb &verb : kEverydayVerbs) {
            const QString base = QString::fromLatin1(verb.base);
            if (!inDictionary(rowsFor, base, "fiil"))
                continue;
            QStringList objects;
            for (const QString &object : QString::fromLatin1(verb.objects).split(u'|', Qt::SkipEmptyParts))
                if (inDictionary(rowsFor, object, "isim"))
                    objects << object;
            QStringList fitting;
            for (const QString &manner : QString::fromLatin1(verb.manners).split(u'|', Qt::SkipEmptyParts))
                if (manners.contains(manner))
                    fitting << manner;
            if (verb.alone || !objects.isEmpty())
                verbs.push_back({base, objects, verb.alone, verb.continuous, verb.lasting, verb.momentary, fitting});
        }
        for (const char *listed : core::kListozne) {
            const QString subject = QString::fromUtf8(listed);
            const bool person = std::none_of(kSubjectsNotPeople.begin(), kSubjectsNotPeople.end(),
                                             [&](const char *other) { return subject == QString::fromUtf8(other); });
            if (person && !rowsFor(subject).empty())
                subjects << subject;
        }
        for (const char *adverb : kEverydayPlaceAdverbs)
            if (inDictionary(rowsFor, QString::fromLatin1(adverb), "zarf", "y"))
                places << QString::fromLatin1(adverb);
    }
};

QString drawn(SeededDraws &draws, const QStringList &words)
{
    return words.isEmpty() ? QString() : words[qsizetype(draws.below(std::uint32_t(words.size())))];
}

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

bool hasRole(const core::PatternSpec &pattern, core::SlotRole role)
{
    for (int id = pattern.firstSlot; id < pattern.firstSlot + pattern.slotCount; ++id)
        if (core::slotSpec(id).role == role)
            return true;
    return false;
}

// Whether the pattern's verb takes -ing.
bool wantsIng(const core::PatternSpec &pattern)
{
    for (int id = pattern.firstSlot; id < pattern.firstSlot + pattern.slotCount; ++id)
        if (core::slotSpec(id).role == core::SlotRole::Verb)
            return core::slotSpec(id).verbForm == english::VerbForm::Ing;
    return false;
}

english::Tense tenseOf(const core::PatternSpec &pattern) { return english::Tense(pattern.tense); }

bool perfectContinuous(english::Tense tense)
{
    return tense == english::Tense::PresentPerfectContinuous || tense == english::Tense::PastPerfectContinuous ||
        tense == english::Tense::FuturePerfectContinuous;
}

// Whether `verb` can fill the pattern's verb. The -ing tenses want a verb that takes them,
// and but for the Present Continuous ("is opening the door") one that lasts; the Simple
// Present a habit or a state; a perfect no thing done in a moment.
bool fits(const UsableVerb &verb, const core::PatternSpec &pattern)
{
    const english::Tense tense = tenseOf(pattern);
    if (wantsIng(pattern) && (!verb.continuous || (!verb.lasting && tense != english::Tense::PresentContinuous)))
        return false;
    if (tense == english::Tense::SimplePresent &&
        !(verb.lasting || english::inList(english::WordList::Stative, verb.base)))
        return false;
    // Nor is a state reached by a deadline: not "had understood the letter by six o'clock".
    const bool deadline = tense == english::Tense::PastPerfect || tense == english::Tense::FuturePerfect;
    return !(english::isPerfectTense(tense) && verb.momentary) &&
        !(deadline && english::inList(english::WordList::Stative, verb.base));
}

// The question word drawn for a page with a subject slot. A perfect asks what or why ("when"
// asks for a point, which a perfect has not), a future perfect only what; "how" asks of the
// simple tenses, of a verb that a manner adverb fits. Empty when none fits.
QString drawnQuestionWord(const core::PatternSpec &pattern, const UsableVerb &verb, SeededDraws &draws)
{
    const english::Tense tense = tenseOf(pattern);
    const bool simple = tense == english::Tense::SimplePresent || tense == english::Tense::SimplePast ||
        tense == english::Tense::Future;
    QStringList words;
    for (const char *word : kExerciseQuestionWords) {
        const QLatin1String candidate(word);
        // "Why will they have cooked the chicken by tomorrow?" is asked of no one.
        const bool futurePerfect =
            tense == english::Tense::FuturePerfect || tense == english::Tense::FuturePerfectContinuous;
        const bool asksOfAPerfect =
            candidate == QLatin1String("what") || (candidate == QLatin1String("why") && !futurePerfect);
        if ((english::isPerfectTense(tense) && !asksOfAPerfect) ||
            (candidate == QLatin1String("how") && (verb.manners.isEmpty() || !simple)))
            continue;
        words << candidate;
    }
    return drawn(draws, words);
}

// One draw of the words for `pattern` around `verb`; its slot texts, none when the draw does
// not fit it.
QHash<int, QString> drawSlots(const core::PatternSpec &pattern, const Vocabulary &vocabulary, const UsableVerb &verb,
                              SeededDraws &draws, const english::RowsFor &rowsFor)
{
    const english::Tense tense = tenseOf(pattern);
    const english::SentenceAnalysis form = core::readJoinedSentence(pattern, [](int) { return QString(); });
    const bool subjectSlot = hasRole(pattern, core::SlotRole::Subject);
    const QString subject = subjectSlot ? drawn(draws, vocabulary.subjects) : QString();
    // A perfect says what was done: "has cleaned the room", not "has sat".
    const bool objectNeeded = !verb.alone || (english::isPerfectTense(tense) && !perfectContinuous(tense));
    if (objectNeeded && verb.objects.isEmpty())
        return {};
    QString object =
        verb.objects.isEmpty() || (!objectNeeded && draws.chance(30)) ? QString() : drawn(draws, verb.objects);
    // What goes on for two hours is an activity: "has been cleaning the room", "has been
    // reading", not "has been eating an orange".
    if (perfectContinuous(tense) && (verb.alone || !object.startsWith(QLatin1String("the "))))
        object.clear();
    if (objectNeeded && !verb.alone && object.isEmpty())
        return {};
    // How a thing is done is told of it in a simple or continuous statement or yes/no
    // question; not of what is not done, nor in a perfect's summing up, nor of what one will be
    // in the middle of. Before "a book" the Turkish would read it as the book's ("çabuk bir
    // kitap").
    const bool mannerFits = !form.negative && !english::isPerfectTense(tense) &&
        tense != english::Tense::FutureContinuous && !hasRole(pattern, core::SlotRole::QuestionWord) &&
        !object.startsWith(QLatin1String("a "));
    QString manner = mannerFits && draws.chance(25) ? drawn(draws, verb.manners) : QString();
    // A place is where something goes on, not where a state holds or a thing will be done by.
    const bool placeFits = verb.continuous && !(english::isPerfectTense(tense) && !perfectContinuous(tense));
    QString place = placeFits && draws.chance(20) ? drawn(draws, vocabulary.places) : QString();
    const QStringList times = QString::fromLatin1(kTimesByTense[std::size_t(pattern.tense)]).split(u'|');
    QString time = drawn(draws, times);
    // "I won't close the box soon": what is not done is not done soon.
    if (form.negative && time == QLatin1String("soon"))
        time.clear();
    // The Simple Present of a doing is a habit, with its frequency; of a state, without.
    if (tense == english::Tense::SimplePresent && english::inList(english::WordList::Stative, verb.base))
        time.clear();
    // One adverb of manner or place at most: "washing the car quickly outdoors" is one too many.
    if (!manner.isEmpty())
        place.clear();

    QString questionWord;
    if (hasRole(pattern, core::SlotRole::QuestionWord)) {
        if (!subjectSlot) {
            questionWord = QStringLiteral("who");
        } else {
            questionWord = drawnQuestionWord(pattern, verb, draws);
            // The question word stands for the part it asks about; "what" asks for an object.
            if (questionWord == QLatin1String("what")) {
                if (verb.objects.isEmpty())
                    return {};
                object.clear();
            }
            if (questionWord.isEmpty())
                return {};
            if (questionWord == QLatin1String("where"))
                place.clear();
            if (questionWord == QLatin1String("when"))
                time.clear();
            if (questionWord == QLatin1String("how"))
                manner.clear();
        }
    }

    const Agreement agreement = subjectSlot ? agreementOf(subject, rowsFor) : Agreement();
    const bool simplePresentStatement = !hasRole(pattern, core::SlotRole::Auxiliary);
    QHash<int, QString> texts;
    for (int id = pattern.firstSlot; id < pattern.firstSlot + pattern.slotCount; ++id) {
        const core::SlotSpec &slot = core::slotSpec(id);
        QString text;
        switch (slot.role) {
        case core::SlotRole::Subject: text = subject; break;
        case core::SlotRole::Verb:
            text = english::verbForm(verb.base, slot.verbForm.value_or(english::VerbForm::Base));
            // Simple Present without an auxiliary: she reads.
            if (simplePresentStatement && pattern.tense == 0 && agreement.person == english::Person::Third &&
                agreement.number == english::Number::Singular)
                text = english::thirdPersonSingular(verb.base);
            break;
        case core::SlotRole::Object: text = object; break;
        case core::SlotRole::MannerAdverb: text = manner; break;
        case core::SlotRole::PlaceAdverb: text = place; break;
        case core::SlotRole::TimeAdverb: text = time; break;
        case core::SlotRole::QuestionWord: text = questionWord; break;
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
            QHash<int, QString> texts = drawSlots(*made, vocabulary, verb, draws, rowsFor);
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
