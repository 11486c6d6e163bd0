// The correct-sentence corpus: each exercise target taken apart into its slots' words, so that
// a variant moves or changes a slot it knows the role of, by small word tables. A variant
// that is not surely right for the sentence at hand is left out.
#include "correctcorpus.h"

#include "catalogue.h"
#include "everydaywords.h"
#include "exercisemaker.h"
#include "verbforms.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>

namespace correctcorpus {

namespace {

using core::SlotRole;

// The sentence as its slots' words, in order; only "I" and names keep a capital.
struct Part {
    SlotRole role;
    QStringList words;
};

struct Parts {
    std::vector<Part> parts;
    bool question = false;
    bool commaAfterFirst = false;
};

QString written(const Parts &sentence)
{
    QStringList words;
    for (std::size_t i = 0; i < sentence.parts.size(); ++i) {
        words += sentence.parts[i].words;
        if (i == 0 && sentence.commaAfterFirst)
            words.last() += u',';
    }
    QString text = words.join(u' ');
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text + (sentence.question ? u'?' : u'.');
}

// The target split at its slots, or nothing when its words are not the slots' words.
std::optional<Parts> partsOf(const exercise::Exercise &exercise)
{
    const QString &target = exercise.english;
    if (!target.endsWith(u'.') && !target.endsWith(u'?'))
        return std::nullopt;
    const QStringList words = target.chopped(1).split(u' ', Qt::SkipEmptyParts);
    Parts sentence;
    sentence.question = target.endsWith(u'?');
    qsizetype next = 0;
    const core::PatternSpec &pattern = *exercise.pattern;
    for (int id = pattern.firstSlot; id < pattern.firstSlot + pattern.slotCount; ++id) {
        const QString text = exercise.slotTexts.value(id);
        if (text.isEmpty())
            continue;
        Part part{core::slotSpec(id).role, {}};
        for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
            if (next >= words.size() || words[next].compare(word, Qt::CaseInsensitive) != 0)
                return std::nullopt;
            const bool capital = part.role == SlotRole::Subject && word[0].isUpper();
            part.words << (capital ? word : word.toLower());
            ++next;
        }
        sentence.parts.push_back(std::move(part));
    }
    if (next != words.size())
        return std::nullopt;
    return sentence;
}

int partWith(const Parts &sentence, SlotRole role)
{
    for (std::size_t i = 0; i < sentence.parts.size(); ++i)
        if (sentence.parts[i].role == role)
            return int(i);
    return -1;
}

// The part whose first word agrees with the subject: the auxiliary before the subject in a
// question, the auxiliary or the verb after it in a statement.
int finitePart(const Parts &sentence, int subject)
{
    if (subject < 0)
        return -1;
    const int finite = sentence.question ? subject - 1 : subject + 1;
    if (finite < 0 || finite >= int(sentence.parts.size()))
        return -1;
    const SlotRole role = sentence.parts[std::size_t(finite)].role;
    return role == SlotRole::Auxiliary || (role == SlotRole::Verb && !sentence.question) ? finite : -1;
}

// --- Fronted time ---------------------------------------------------------------------

// Time adverbs that stand as well before the subject; "already" and "then" do not, or
// change their sense there.
constexpr std::array kFrontableTimes = {"yesterday", "today", "tomorrow", "tonight",
                                        "now",       "soon",  "nowadays", "lately"};

std::optional<Parts> timeFronted(const Parts &sentence, bool comma)
{
    const int time = partWith(sentence, SlotRole::TimeAdverb);
    if (sentence.question || time < 0 || sentence.parts[std::size_t(time)].words.size() != 1)
        return std::nullopt;
    const QString adverb = sentence.parts[std::size_t(time)].words.front();
    if (std::none_of(kFrontableTimes.begin(), kFrontableTimes.end(),
                     [&](const char *frontable) { return adverb == QLatin1String(frontable); }))
        return std::nullopt;
    Parts fronted = sentence;
    Part moved = fronted.parts[std::size_t(time)];
    fronted.parts.erase(fronted.parts.begin() + time);
    fronted.parts.insert(fronted.parts.begin(), std::move(moved));
    fronted.commaAfterFirst = comma;
    return fronted;
}

// Longer time phrases that fit each tense, in the order of the tense pages, for the one the
// exercise drew or at the end; those that are a point or a deadline also go in front.
struct TimePhrase {
    const char *text;
    bool frontable;
};
constexpr std::array<std::array<TimePhrase, 3>, 12> kTimePhrasesByTense = {{
    {{{"every day", true}, {"on Mondays", true}, {"at 6:30", true}}},
    {{{"at the moment", true}, {"this week", true}, {"at the moment", true}}},
    {{{"last week", true}, {"two days ago", true}, {"at 6:30", true}}},
    {{{"at 6:30", true}, {"at that time", true}, {"all day", false}}},
    {{{"this week", true}, {"this year", true}, {"this week", true}}},
    {{{"for 2 hours", false}, {"since Monday", true}, {"since 9 o'clock", false}}},
    {{{"by then", true}, {"before 2010", true}, {"by then", true}}},
    {{{"for 2 hours", false}, {"since 6:30", false}, {"all day", false}}},
    {{{"next week", true}, {"on Monday", true}, {"at 6:30", true}}},
    {{{"at 6:30 tomorrow", true}, {"this time tomorrow", true}, {"at 6:30 tomorrow", true}}},
    {{{"by Friday", true}, {"by 6:30", true}, {"by next year", true}}},
    {{{"for 2 hours", false}, {"for 20 minutes", false}, {"for an hour", false}}},
}};

// The exercise's time adverb, or none, made a longer phrase of its tense; in front, with a
// comma, when `fronted` and the phrase goes there. Not for a "when" question, which asks it.
std::optional<Parts> withTimePhrase(const Parts &sentence, const exercise::Exercise &exercise, bool fronted)
{
    if (exercise.reading.questionWord == QLatin1String("when") || (fronted && sentence.question))
        return std::nullopt;
    const auto &phrases = kTimePhrasesByTense[std::size_t(exercise.pattern->tense)];
    const TimePhrase &phrase = phrases[exercise.number % phrases.size()];
    if (fronted && !phrase.frontable)
        return std::nullopt;
    Parts result = sentence;
    const int time = partWith(result, SlotRole::TimeAdverb);
    if (time >= 0)
        result.parts.erase(result.parts.begin() + time);
    Part added{SlotRole::TimeAdverb, QString::fromLatin1(phrase.text).split(u' ')};
    if (fronted) {
        result.parts.insert(result.parts.begin(), std::move(added));
        result.commaAfterFirst = true;
    } else {
        result.parts.push_back(std::move(added));
    }
    return result;
}

// --- Contractions ---------------------------------------------------------------------

// An auxiliary with "not" and its contraction; "am not" has none.
constexpr std::array<std::pair<const char *, const char *>, 12> kNegations = {{
    {"do", "don't"},
    {"does", "doesn't"},
    {"did", "didn't"},
    {"is", "isn't"},
    {"are", "aren't"},
    {"was", "wasn't"},
    {"were", "weren't"},
    {"have", "haven't"},
    {"has", "hasn't"},
    {"had", "hadn't"},
    {"will", "won't"},
    {"shall", "shan't"},
}};

// A subject pronoun with the auxiliary after it and their contraction: I am → I'm. Only where
// the auxiliary is one (she's reading, she's finished), never for "be" or "have" as a verb.
struct SubjectContraction {
    const char *subjects;  // separated by "|"
    const char *auxiliary;
    const char *ending;
};
constexpr std::array<SubjectContraction, 7> kSubjectContractions = {{
    {"I", "am", "'m"},
    {"you|we|they", "are", "'re"},
    {"he|she|it", "is", "'s"},
    {"I|you|we|they", "have", "'ve"},
    {"he|she|it", "has", "'s"},
    {"I|you|he|she|it|we|they", "will", "'ll"},
    {"I|you|he|she|it|we|they", "had", "'d"},
}};

// "is not" → "isn't" in a statement, the "not" slot joined to its auxiliary.
std::optional<Parts> negationContracted(const Parts &sentence)
{
    if (sentence.question)
        return std::nullopt;
    for (std::size_t i = 1; i < sentence.parts.size(); ++i) {
        const Part &before = sentence.parts[i - 1];
        if (sentence.parts[i].role != SlotRole::Negation || sentence.parts[i].words != QStringList{"not"} ||
            before.role != SlotRole::Auxiliary)
            continue;
        for (const auto &[full, contracted] : kNegations) {
            if (before.words.last() != QLatin1String(full))
                continue;
            Parts result = sentence;
            result.parts[i - 1].words.last() = QString::fromLatin1(contracted);
            result.parts.erase(result.parts.begin() + qsizetype(i));
            return result;
        }
    }
    return std::nullopt;
}

// "won't" → "will not" in a statement. A negative question keeps its contraction: "Doesn't
// she …?", never "Does not she …?".
std::optional<Parts> negationWrittenOut(const Parts &sentence)
{
    if (sentence.question)
        return std::nullopt;
    for (std::size_t i = 0; i < sentence.parts.size(); ++i) {
        if (sentence.parts[i].role != SlotRole::Auxiliary)
            continue;
        const QStringList &words = sentence.parts[i].words;
        for (qsizetype w = 0; w < words.size(); ++w)
            for (const auto &[full, contracted] : kNegations)
                if (words[w] == QLatin1String(contracted)) {
                    Parts result = sentence;
                    QStringList &changed = result.parts[i].words;
                    changed[w] = QString::fromLatin1(full);
                    changed.insert(w + 1, QStringLiteral("not"));
                    return result;
                }
    }
    return std::nullopt;
}

// "Doesn't she read …?" → "Does she not read …?": the written-out negation of a question
// goes after the subject.
std::optional<Parts> negationAfterSubject(const Parts &sentence)
{
    const int subject = partWith(sentence, SlotRole::Subject);
    const int finite = finitePart(sentence, subject);
    if (!sentence.question || finite < 0)
        return std::nullopt;
    const QString &auxiliary = sentence.parts[std::size_t(finite)].words.front();
    for (const auto &[full, contracted] : kNegations) {
        if (auxiliary != QLatin1String(contracted))
            continue;
        Parts result = sentence;
        result.parts[std::size_t(finite)].words.front() = QString::fromLatin1(full);
        result.parts.insert(result.parts.begin() + subject + 1, Part{SlotRole::Negation, {QStringLiteral("not")}});
        return result;
    }
    return std::nullopt;
}

// "she is reading" → "she's reading", "I will" → "I'll": a pronoun subject of a statement
// with the auxiliary after it.
std::optional<Parts> subjectContracted(const Parts &sentence)
{
    const int subject = partWith(sentence, SlotRole::Subject);
    const int finite = finitePart(sentence, subject);
    if (sentence.question || finite < 0 || sentence.parts[std::size_t(finite)].role != SlotRole::Auxiliary ||
        sentence.parts[std::size_t(subject)].words.size() != 1)
        return std::nullopt;
    const QString pronoun = sentence.parts[std::size_t(subject)].words.front();
    const QString auxiliary = sentence.parts[std::size_t(finite)].words.front();
    for (const SubjectContraction &contraction : kSubjectContractions) {
        if (auxiliary != QLatin1String(contraction.auxiliary) ||
            !QString::fromLatin1(contraction.subjects).split(u'|').contains(pronoun))
            continue;
        Parts result = sentence;
        result.parts[std::size_t(subject)].words.front() += QString::fromLatin1(contraction.ending);
        QStringList &rest = result.parts[std::size_t(finite)].words;
        rest.removeFirst();
        if (rest.isEmpty())
            result.parts.erase(result.parts.begin() + finite);
        return result;
    }
    return std::nullopt;
}

// --- Another subject ------------------------------------------------------------------

enum class Agreement { FirstSingular, ThirdSingular, Other };

// The subjects swapped in: they need no dictionary row, and say nothing of the object.
constexpr std::array kNames = {"Ahmet", "Zeynep", "Mary"};
constexpr std::array kPlurals = {"the children", "my friends", "Ali and Ayşe"};

Agreement agreementOf(const QString &subject)
{
    if (subject == QLatin1String("I"))
        return Agreement::FirstSingular;
    if (subject == QLatin1String("you") || subject == QLatin1String("we") || subject == QLatin1String("they") ||
        std::any_of(kPlurals.begin(), kPlurals.end(),
                    [&](const char *plural) { return subject == QString::fromUtf8(plural); }))
        return Agreement::Other;
    return Agreement::ThirdSingular;
}

// The auxiliaries that agree, as I, she and they take them.
struct AgreeingForms {
    const char *first, *third, *other;  // nullptr: no such form ("I isn't")
};
constexpr std::array<AgreeingForms, 8> kAgreeingForms = {{
    {"am", "is", "are"},
    {nullptr, "isn't", "aren't"},
    {"was", "was", "were"},
    {"wasn't", "wasn't", "weren't"},
    {"do", "does", "do"},
    {"don't", "doesn't", "don't"},
    {"have", "has", "have"},
    {"haven't", "hasn't", "haven't"},
}};
// The auxiliaries that are the same for every subject.
constexpr std::array kInvariableAuxiliaries = {"did", "didn't", "will", "won't", "had", "hadn't"};

const char *formFor(const AgreeingForms &forms, Agreement agreement)
{
    switch (agreement) {
    case Agreement::FirstSingular: return forms.first;
    case Agreement::ThirdSingular: return forms.third;
    case Agreement::Other: break;
    }
    return forms.other;
}

// The Simple Present verb for `agreement`, from the everyday verbs the exercises use.
std::optional<QString> presentVerbFor(const QString &verb, Agreement agreement)
{
    for (const exercise::EverydayVerb &everyday : exercise::kEverydayVerbs) {
        const QString base = QString::fromLatin1(everyday.base);
        const QString third = english::thirdPersonSingular(base);
        if (verb == base || verb == third)
            return agreement == Agreement::ThirdSingular ? third : base;
    }
    return std::nullopt;
}

std::optional<Parts> withSubject(const Parts &sentence, const exercise::Exercise &exercise, const QString &subject)
{
    const int subjectPart = partWith(sentence, SlotRole::Subject);
    const int finite = finitePart(sentence, subjectPart);
    if (finite < 0)
        return std::nullopt;
    const QString current = sentence.parts[std::size_t(subjectPart)].words.join(u' ');
    const Agreement from = agreementOf(current), to = agreementOf(subject);
    Parts result = sentence;
    result.parts[std::size_t(subjectPart)].words = subject.split(u' ');
    QString &word = result.parts[std::size_t(finite)].words.front();
    const int tense = exercise.pattern->tense;
    if (sentence.parts[std::size_t(finite)].role == SlotRole::Verb) {
        if (tense == int(english::Tense::SimplePresent)) {
            const std::optional<QString> verb = presentVerbFor(word, to);
            if (!verb)
                return std::nullopt;
            word = *verb;
        } else if (tense != int(english::Tense::SimplePast)) {
            return std::nullopt;  // the past form agrees with every subject
        }
        return result;
    }
    if (std::any_of(kInvariableAuxiliaries.begin(), kInvariableAuxiliaries.end(),
                    [&](const char *auxiliary) { return word == QLatin1String(auxiliary); }))
        return result;
    for (const AgreeingForms &forms : kAgreeingForms) {
        const char *was = formFor(forms, from);
        if (!was || word != QLatin1String(was))
            continue;
        const char *now = formFor(forms, to);
        if (!now)
            return std::nullopt;
        word = QString::fromLatin1(now);
        return result;
    }
    return std::nullopt;
}

// --- Frequency adverbs ----------------------------------------------------------------

// The statements whose tense takes a frequency adverb naturally in the verb group (after the
// first auxiliary, before a verb without one), and the adverbs that fit there. Only for a
// sentence without a time adverb, which could clash with it ("always … yesterday"); the
// adverb then stands in the time adverb's role, so that nothing adds another.
struct FrequencyFit {
    english::Tense tense;
    bool negative;
    std::array<const char *, 5> adverbs;  // up to the first nullptr
};
constexpr std::array<FrequencyFit, 8> kFrequencyFits = {{
    {english::Tense::SimplePresent, false, {"always", "often", "usually", "sometimes", "never"}},
    {english::Tense::SimplePresent, true, {"always", "often", "usually"}},
    {english::Tense::PresentContinuous, false, {"always"}},
    {english::Tense::SimplePast, false, {"often", "sometimes", "never", "always"}},
    {english::Tense::PastContinuous, false, {"always"}},
    {english::Tense::PresentPerfect, false, {"already", "just", "never"}},
    {english::Tense::PastPerfect, false, {"already", "just", "never"}},
    {english::Tense::Future, false, {"always", "never"}},
}};

// A positive Simple Present question takes one after its subject: "Do you usually walk?",
// "Where does she often read the book?".
constexpr std::array kQuestionFrequencies = {"usually", "often"};

std::optional<Parts> withFrequencyAdverb(const Parts &sentence, const exercise::Exercise &exercise)
{
    const int subject = partWith(sentence, SlotRole::Subject);
    const int finite = finitePart(sentence, subject);
    if (finite < 0 || partWith(sentence, SlotRole::TimeAdverb) >= 0)
        return std::nullopt;
    if (sentence.question) {
        if (exercise.pattern->tense != int(english::Tense::SimplePresent) || exercise.reading.negative)
            return std::nullopt;
        Parts result = sentence;
        const char *adverb = kQuestionFrequencies[exercise.number % kQuestionFrequencies.size()];
        result.parts.insert(result.parts.begin() + subject + 1,
                            Part{SlotRole::TimeAdverb, {QString::fromLatin1(adverb)}});
        return result;
    }
    for (const FrequencyFit &fit : kFrequencyFits) {
        if (int(fit.tense) != exercise.pattern->tense || fit.negative != exercise.reading.negative)
            continue;
        const auto count =
            std::size_t(std::find(fit.adverbs.begin(), fit.adverbs.end(), nullptr) - fit.adverbs.begin());
        const QString adverb = QString::fromLatin1(fit.adverbs[exercise.number % count]);
        Parts result = sentence;
        if (sentence.parts[std::size_t(finite)].role == SlotRole::Verb)
            result.parts.insert(result.parts.begin() + finite, Part{SlotRole::TimeAdverb, {adverb}});
        else if (sentence.parts[std::size_t(finite)].words.size() == 1 &&
                 (finite + 1 == int(sentence.parts.size()) ||
                  sentence.parts[std::size_t(finite) + 1].role != SlotRole::Negation))
            result.parts.insert(result.parts.begin() + finite + 1, Part{SlotRole::TimeAdverb, {adverb}});
        else
            return std::nullopt;
        return result;
    }
    return std::nullopt;
}

// "She hasn't cleaned the room yet.": a negative Present Perfect statement, "yet" for its
// time adverb.
std::optional<Parts> withYet(const Parts &sentence, const exercise::Exercise &exercise)
{
    if (sentence.question || exercise.pattern->tense != int(english::Tense::PresentPerfect) ||
        !exercise.reading.negative)
        return std::nullopt;
    Parts result = sentence;
    std::erase_if(result.parts, [](const Part &part) { return part.role == SlotRole::TimeAdverb; });
    result.parts.push_back({SlotRole::TimeAdverb, {QStringLiteral("yet")}});
    return result;
}

// "Have you ever washed the car?": a yes/no Present Perfect question with an object, its time
// adverb left out.
std::optional<Parts> withEver(const Parts &sentence, const exercise::Exercise &exercise)
{
    const int subject = partWith(sentence, SlotRole::Subject);
    if (!sentence.question || exercise.pattern->tense != int(english::Tense::PresentPerfect) ||
        exercise.reading.negative || !exercise.reading.questionWord.isEmpty() || subject < 0 ||
        partWith(sentence, SlotRole::Object) < 0)
        return std::nullopt;
    Parts result = sentence;
    std::erase_if(result.parts, [](const Part &part) { return part.role == SlotRole::TimeAdverb; });
    result.parts.insert(result.parts.begin() + subject + 1, Part{SlotRole::TimeAdverb, {QStringLiteral("ever")}});
    return result;
}

// --- Hand-written ---------------------------------------------------------------------

struct HandWritten {
    const char *sentence;
    const char *about;
};

// clang-format off
constexpr std::array<HandWritten, 78> kHandWritten = {{
    {"She usually gets up at 6:30.", "Simple Present, a clock time"},
    {"My brother doesn't like coffee.", "Simple Present, Olumsuz"},
    {"Does your father work on Saturdays?", "Simple Present, Soru"},
    {"Doesn't he live in Ankara?", "Simple Present, Olumsuz Soru"},
    {"Where do your parents live?", "Simple Present, Soru Sözcüklü"},
    {"Who lives here?", "Simple Present, who as the subject"},
    {"Which bus goes to the station?", "Simple Present, which … as the subject"},
    {"Which car is yours?", "Simple Present, be with a possessive pronoun"},
    {"Every morning, I drink a glass of milk.", "Simple Present, fronted time + comma"},
    {"The children don't often play outside.", "Simple Present, frequency adverb"},
    {"At the moment, the children are playing in the garden.", "Present Continuous, fronted time + comma"},
    {"I'm not watching television now.", "Present Continuous, I'm not"},
    {"Are you listening to me?", "Present Continuous, Soru"},
    {"Isn't she studying for the exam?", "Present Continuous, Olumsuz Soru"},
    {"What are you doing tonight?", "Present Continuous, Soru Sözcüklü"},
    {"He's always losing his keys.", "Present Continuous, always"},
    {"Last week we visited our grandmother.", "Simple Past, fronted time"},
    {"Yesterday, I didn't go to school.", "Simple Past, fronted time + comma"},
    {"Did you see the film last night?", "Simple Past, Soru"},
    {"Didn't they call you yesterday?", "Simple Past, Olumsuz Soru"},
    {"Why did she leave so early?", "Simple Past, Soru Sözcüklü"},
    {"He bought three books on Monday.", "Simple Past, a number"},
    {"I was reading a book when the phone rang.", "Past Continuous, a when clause"},
    {"They weren't sleeping at midnight.", "Past Continuous, Olumsuz"},
    {"Were you waiting for the bus?", "Past Continuous, Soru"},
    {"What was he doing at 9 o'clock?", "Past Continuous, a clock time"},
    {"Ali and Ayşe were talking quietly.", "Past Continuous, two names"},
    {"She has been to London twice.", "Present Perfect, has been to"},
    {"I have never seen the sea.", "Present Perfect, never"},
    {"Have you ever been to Istanbul?", "Present Perfect, ever"},
    {"We haven't finished our homework yet.", "Present Perfect, yet"},
    {"How many books have you read this year?", "Present Perfect, how many"},
    {"They've lived here for 10 years.", "Present Perfect, a number"},
    {"She has already finished her homework.", "Present Perfect, already"},
    {"He's come home.", "Present Perfect, he's before a participle like the base"},
    {"I have been waiting for 2 hours.", "Present Perfect Continuous, a number"},
    {"She hasn't been sleeping well lately.", "Present Perfect Continuous, Olumsuz"},
    {"Have you been working since Monday?", "Present Perfect Continuous, Soru"},
    {"How long has it been raining?", "Present Perfect Continuous, weather it"},
    {"He had had breakfast before he left.", "Past Perfect, had had"},
    {"When we arrived, the film had already started.", "Past Perfect, a fronted when clause"},
    {"Had they eaten before the meeting?", "Past Perfect, Soru"},
    {"She hadn't seen the city before.", "Past Perfect, Olumsuz"},
    {"Why had he left so early?", "Past Perfect, Soru Sözcüklü"},
    {"They had been playing football for an hour.", "Past Perfect Continuous"},
    {"I had not been feeling well.", "Past Perfect Continuous, Olumsuz"},
    {"Had she been crying?", "Past Perfect Continuous, Soru"},
    {"How long had you been living there?", "Past Perfect Continuous, Soru Sözcüklü"},
    {"Tomorrow, he will write a letter.", "Future, fronted time + comma"},
    {"Who will help you?", "Future, who as the subject"},
    {"I won't be late.", "Future, Olumsuz"},
    {"Will you come to the party on Friday?", "Future, Soru"},
    {"We are going to visit Ankara next summer.", "Future, going to"},
    {"Where will you stay?", "Future, Soru Sözcüklü"},
    {"This time tomorrow, I will be flying to London.", "Future Continuous, fronted time + comma"},
    {"Will you be using the car tonight?", "Future Continuous, Soru"},
    {"She won't be working next week.", "Future Continuous, Olumsuz"},
    {"By next year, she will have finished school.", "Future Perfect, fronted time + comma"},
    {"Will they have arrived by eight o'clock?", "Future Perfect, Soru"},
    {"I won't have finished the report by Friday.", "Future Perfect, Olumsuz"},
    {"By June, I will have been working here for 5 years.", "Future Perfect Continuous, a number"},
    {"How long will you have been studying English?", "Future Perfect Continuous, Soru Sözcüklü"},
    {"You can use my pencil.", "can"},
    {"Can't you swim?", "can, Olumsuz Soru"},
    {"We must leave now.", "must"},
    {"You should see a doctor.", "should"},
    {"It may rain tomorrow.", "may, weather it"},
    {"She might come later.", "might"},
    {"Could you open the window?", "could"},
    {"I would like a cup of tea.", "would"},
    {"I used to play football every day.", "used to"},
    {"There is a cat under the table.", "there is"},
    {"There are two apples in the bag.", "there are"},
    {"Are there any apples in the bag?", "there are, Soru"},
    {"Were there many people at the party?", "there were, Soru"},
    {"Is there a bank near here?", "there is, Soru"},
    {"It was very cold yesterday.", "weather it, Simple Past"},
    {"The train leaves at 6:30.", "Simple Present, a clock time"},
}};
// clang-format on

}  // namespace

std::vector<CorpusSentence> correctCorpus(std::uint32_t seed, int count, const english::RowsFor &rowsFor)
{
    std::vector<CorpusSentence> corpus;
    for (int n = 0; n < count; ++n) {
        const core::PatternSpec *pattern = &core::kPatterns[std::size_t(n) % core::kPatterns.size()];
        const std::optional<exercise::Exercise> made = exercise::makeExercise(seed, std::uint32_t(n), pattern, rowsFor);
        if (!made)
            continue;
        const QString origin =
            QStringLiteral("exercise %1/%2 / %3").arg(seed).arg(n).arg(exercise::patternCaption(*pattern));
        const std::optional<Parts> sentence = partsOf(*made);
        // The maker draws "already" for a negative perfect too, where English wants "yet":
        // "They haven't bought a book already." is left out.
        const int time = sentence ? partWith(*sentence, SlotRole::TimeAdverb) : -1;
        if (made->reading.negative && time >= 0 && sentence->parts[std::size_t(time)].words == QStringList{"already"})
            continue;
        QSet<QString> seen{made->english};
        corpus.push_back({made->english, origin + QStringLiteral(" / target")});
        if (!sentence)
            continue;
        const auto add = [&](const std::optional<Parts> &variant, const QString &family) {
            if (!variant)
                return;
            const QString text = written(*variant);
            if (!seen.contains(text)) {
                seen.insert(text);
                corpus.push_back({text, origin + QStringLiteral(" / ") + family});
            }
        };
        add(timeFronted(*sentence, false), "fronted time");
        add(timeFronted(*sentence, true), "fronted time + comma");
        add(negationContracted(*sentence), "negation contracted");
        add(negationWrittenOut(*sentence), "negation written out");
        add(subjectContracted(*sentence), "subject contracted");
        add(negationAfterSubject(*sentence), "negation after the subject");
        // Each seed and each round over the patterns takes the next name and plural; a name is
        // never swapped for itself.
        const std::size_t pick = seed + std::size_t(n) / core::kPatterns.size();
        const int subject = partWith(*sentence, SlotRole::Subject);
        const QString current = subject < 0 ? QString() : sentence->parts[std::size_t(subject)].words.join(u' ');
        QString name = QString::fromUtf8(kNames[pick % kNames.size()]);
        if (name == current)
            name = QString::fromUtf8(kNames[(pick + 1) % kNames.size()]);
        add(withSubject(*sentence, *made, name), "name as subject");
        add(withSubject(*sentence, *made, QString::fromUtf8(kPlurals[pick % kPlurals.size()])), "plural subject");
        add(withFrequencyAdverb(*sentence, *made), "frequency adverb");
        add(withYet(*sentence, *made), "yet at the end");
        add(withEver(*sentence, *made), "ever in the question");
        add(withTimePhrase(*sentence, *made, false), "another time phrase");
        add(withTimePhrase(*sentence, *made, true), "another time phrase, fronted + comma");

        // Several changes at once, as a learner makes them: the subject, the negation, then a
        // frequency adverb or the time fronted.
        Parts mixed = *sentence;
        QStringList steps;
        const auto step = [&](const std::optional<Parts> &changed, const QString &family) {
            if (changed) {
                mixed = *changed;
                steps << family;
            }
        };
        if (pick % 2)
            step(withSubject(mixed, *made, QString::fromUtf8(kPlurals[(pick + 1) % kPlurals.size()])),
                 "plural subject");
        else
            step(subjectContracted(mixed), "subject contracted");
        if (const std::optional<Parts> contracted = negationContracted(mixed))
            step(contracted, "negation contracted");
        else
            step(sentence->question ? negationAfterSubject(mixed) : negationWrittenOut(mixed),
                 sentence->question ? "negation after the subject" : "negation written out");
        if (const std::optional<Parts> frequent = withFrequencyAdverb(mixed, *made))
            step(frequent, "frequency adverb");
        else
            step(timeFronted(mixed, pick % 3 != 0), pick % 3 != 0 ? "fronted time + comma" : "fronted time");
        if (steps.size() >= 2)
            add(mixed, QStringLiteral("combined: ") + steps.join(QStringLiteral(", ")));
    }
    return corpus;
}

bool linkGrammarKnownMiss(const QString &text)
{
    static const QRegularExpression contractedNot(QStringLiteral("\\b(he|she|it)'s not \\w+ing \\w"),
                                                  QRegularExpression::CaseInsensitiveOption);
    return contractedNot.match(text).hasMatch();
}

std::vector<CorpusSentence> handWrittenSentences()
{
    std::vector<CorpusSentence> sentences;
    for (const HandWritten &entry : kHandWritten)
        sentences.push_back(
            {QString::fromUtf8(entry.sentence), QStringLiteral("hand-written / ") + QString::fromUtf8(entry.about)});
    return sentences;
}

}  // namespace correctcorpus
