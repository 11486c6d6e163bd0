// Drawing the words of an exercise: what the dictionary has of the everyday words, and the
// rules of which fit a tense, a form and each other.
#include "exercisewords.h"

#include "everydaywords.h"
#include "joinedsentence.h"
#include "wordlists.h"

#include <algorithm>

namespace exercise {

namespace {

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

// The words of a table's "|" list that `known` has.
QStringList listed(const char *list, const QStringList &known)
{
    QStringList words;
    for (const QString &word : QString::fromLatin1(list).split(u'|', Qt::SkipEmptyParts))
        if (known.contains(word))
            words << word;
    return words;
}

QString drawn(SeededDraws &draws, const QStringList &words)
{
    return words.isEmpty() ? QString() : words[qsizetype(draws.below(std::uint32_t(words.size())))];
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

// The question word drawn for a page with a subject slot. A perfect asks only what ("when"
// asks for a point, which a perfect has not; "why" of a perfect is asked of no one); "how"
// asks of the simple tenses, of a verb that a manner adverb fits. Empty when none fits.
QString drawnQuestionWord(const core::PatternSpec &pattern, const UsableVerb &verb, SeededDraws &draws)
{
    const english::Tense tense = tenseOf(pattern);
    const bool simple = tense == english::Tense::SimplePresent || tense == english::Tense::SimplePast ||
        tense == english::Tense::Future;
    QStringList words;
    for (const char *word : kExerciseQuestionWords) {
        const QLatin1String candidate(word);
        // "Why had we bought a book before?", "Why will they have cooked the chicken by
        // tomorrow?" are asked of no one.
        const bool asksOfAPerfect = candidate == QLatin1String("what");
        if ((english::isPerfectTense(tense) && !asksOfAPerfect) ||
            (candidate == QLatin1String("how") && (verb.manners.isEmpty() || !simple)))
            continue;
        words << candidate;
    }
    return drawn(draws, words);
}

}  // namespace

Vocabulary::Vocabulary(const english::RowsFor &rowsFor)
{
    for (const char *adverb : kEverydayMannerAdverbs)
        if (inDictionary(rowsFor, QString::fromLatin1(adverb), "zarf", "h"))
            manners << QString::fromLatin1(adverb);
    for (const char *adverb : kEverydayPlaceAdverbs)
        if (inDictionary(rowsFor, QString::fromLatin1(adverb), "zarf", "y"))
            places << QString::fromLatin1(adverb);
    for (const EverydayVerb &verb : kEverydayVerbs) {
        const QString base = QString::fromLatin1(verb.base);
        if (!inDictionary(rowsFor, base, "fiil"))
            continue;
        QStringList objects;
        for (const QString &object : QString::fromLatin1(verb.objects).split(u'|', Qt::SkipEmptyParts))
            if (inDictionary(rowsFor, object, "isim"))
                objects << object;
        if (verb.alone || !objects.isEmpty())
            verbs.push_back({base, objects, verb.alone, verb.continuous, verb.lasting, verb.momentary,
                             listed(verb.manners, manners), listed(verb.places, places)});
    }
    for (const char *listed : core::kListozne) {
        const QString subject = QString::fromUtf8(listed);
        const bool person = std::none_of(kSubjectsNotPeople.begin(), kSubjectsNotPeople.end(),
                                         [&](const char *other) { return subject == QString::fromUtf8(other); });
        if (person && !rowsFor(subject).empty())
            subjects << subject;
    }
}

bool hasRole(const core::PatternSpec &pattern, core::SlotRole role)
{
    for (int id = pattern.firstSlot; id < pattern.firstSlot + pattern.slotCount; ++id)
        if (core::slotSpec(id).role == role)
            return true;
    return false;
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

std::optional<DrawnWords> drawWords(const core::PatternSpec &pattern, const Vocabulary &vocabulary,
                                    const UsableVerb &verb, SeededDraws &draws)
{
    const english::Tense tense = tenseOf(pattern);
    const english::SentenceAnalysis form = core::readJoinedSentence(pattern, [](int) { return QString(); });
    const bool subjectSlot = hasRole(pattern, core::SlotRole::Subject);
    const QString subject = subjectSlot ? drawn(draws, vocabulary.subjects) : QString();
    // "Was I swimming?", "When did we sleep?": one does not ask about oneself.
    if (form.question && (subject == QLatin1String("I") || subject == QLatin1String("we")))
        return std::nullopt;
    // A perfect says what was done: "has cleaned the room", not "has sat".
    const bool objectNeeded =
        !verb.alone || (english::isPerfectTense(tense) && !english::isPerfectContinuousTense(tense));
    if (objectNeeded && verb.objects.isEmpty())
        return std::nullopt;
    QString object =
        verb.objects.isEmpty() || (!objectNeeded && draws.chance(30)) ? QString() : drawn(draws, verb.objects);
    // What goes on for two hours is an activity: "has been cleaning the room", "has been
    // reading", not "has been eating an orange".
    if (english::isPerfectContinuousTense(tense) && (verb.alone || !object.startsWith(QLatin1String("the "))))
        object.clear();
    if (objectNeeded && !verb.alone && object.isEmpty())
        return std::nullopt;
    // How a thing is done is told of it in a simple or continuous statement or yes/no
    // question; not of what is not done, nor in a perfect's summing up, nor of what one will be
    // in the middle of. Before "a book" the Turkish would read it as the book's ("çabuk bir
    // kitap").
    const bool mannerFits = !form.negative && !english::isPerfectTense(tense) &&
        tense != english::Tense::FutureContinuous && !hasRole(pattern, core::SlotRole::QuestionWord) &&
        !object.startsWith(QLatin1String("a "));
    QString manner = mannerFits && draws.chance(25) ? drawn(draws, verb.manners) : QString();
    // A place is where something goes on, not where a state holds nor in a perfect's summing up.
    const bool placeFits = verb.continuous && !english::isPerfectTense(tense);
    QString place = placeFits && draws.chance(20) ? drawn(draws, verb.places) : QString();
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
                    return std::nullopt;
                object.clear();
            }
            if (questionWord.isEmpty())
                return std::nullopt;
            if (questionWord == QLatin1String("where"))
                place.clear();
            if (questionWord == QLatin1String("when"))
                time.clear();
            if (questionWord == QLatin1String("how"))
                manner.clear();
        }
    }
    return DrawnWords{subject, object, manner, place, time, questionWord};
}

}  // namespace exercise
