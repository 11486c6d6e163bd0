// Putting the parts of a read sentence together in Turkish.
#include "sentence.h"

#include "phonology.h"
#include "sentencerenderer.h"
#include "times.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace turkish {

namespace {

// Verbs of motion ask "nereye" (where to), not "nerede" (where).
bool isMotionVerb(const QString &base)
{
    static const QSet<QString> verbs = {QStringLiteral("go"),     QStringLiteral("come"),  QStringLiteral("run"),
                                        QStringLiteral("walk"),   QStringLiteral("drive"), QStringLiteral("fly"),
                                        QStringLiteral("travel"), QStringLiteral("move"),  QStringLiteral("arrive"),
                                        QStringLiteral("put"),    QStringLiteral("send"),  QStringLiteral("throw")};
    return verbs.contains(base);
}

// The verb's person from the English reading of the subject (a joined sentence's subject is
// read here): I → ben, you → sen, "my sister and I" → biz, "the children" → onlar.
Person subjectPerson(const english::SentenceAnalysis &sentence, const english::RowsFor &rowsFor, Person fallback)
{
    if (sentence.subject.isEmpty() || sentence.existential)
        return fallback;
    const english::NounGroup group = sentence.subjectGroup.empty()
        ? english::analyseSentence(sentence.subject, rowsFor).subjectGroup
        : sentence.subjectGroup;
    if (group.empty() || group.number == english::Number::Unknown)
        return fallback;
    const bool plural = group.number == english::Number::Plural;
    switch (group.person) {
    case english::Person::First: return plural ? Person::FirstPlural : Person::FirstSingular;
    case english::Person::Second: return group.coordinated ? Person::SecondPlural : Person::SecondSingular;
    case english::Person::Third: return plural ? Person::ThirdPlural : Person::ThirdSingular;
    }
    return fallback;
}

}  // namespace

namespace {

std::vector<english::Phrase> phrasesForTurkish(const std::vector<english::Phrase> &phrases, const QString &verb)
{
    std::vector<english::Phrase> result;
    for (const english::Phrase &phrase : phrases) {
        const QString lower = phrase.text.toLower();
        if (!result.empty()) {
            english::Phrase &last = result.back();
            // "in front" + "of the hospital", "because" + "of the rain": one preposition.
            const QString lastLower = last.text.toLower();
            const bool compoundPreposition =
                (phrase.preposition == QLatin1String("of") &&
                 (lastLower == QLatin1String("in front") || lastLower == QLatin1String("instead") ||
                  lastLower == QLatin1String("because") || lastLower == QLatin1String("on top"))) ||
                (phrase.preposition == QLatin1String("to") &&
                 (lastLower == QLatin1String("next") || lastLower == QLatin1String("close")));
            if (compoundPreposition) {
                last.text += u' ' + phrase.text;
                last.end = phrase.end;
                last.role = english::Role::PlaceAdverb;
                continue;
            }
            const bool ofPhrase = phrase.preposition == QLatin1String("of") && last.role == english::Role::Object &&
                isQuantity(lastLower);
            // "too" + "much sugar": çok fazla şeker.
            const bool tooMuch = lastLower == QLatin1String("too") && phrase.role == english::Role::Object &&
                phrase.text.section(u' ', 0, 0).compare(QLatin1String("much"), Qt::CaseInsensitive) == 0;
            const bool intensified = !tooMuch && isIntensifier(lastLower) &&
                (phrase.role == english::Role::Object || phrase.role == english::Role::MannerAdverb ||
                 phrase.text.compare(QLatin1String("late"), Qt::CaseInsensitive) == 0 ||
                 phrase.text.compare(QLatin1String("early"), Qt::CaseInsensitive) == 0);
            // "hates washing" + "the dishes", "getting" + "up early": one verb phrase.
            const bool gerund = english::inList(english::WordList::GerundVerb, verb) &&
                last.role == english::Role::Object && !lastLower.contains(u' ') &&
                lastLower.endsWith(QLatin1String("ing")) && phrase.role != english::Role::TimeAdverb;
            if (gerund) {
                last.text += u' ' + phrase.text;
                last.end = phrase.end;
                continue;
            }
            // "twenty-five" + "students": one object.
            const bool counted = last.role == english::Role::Object && phrase.role == english::Role::Object &&
                !turkishNumber(lastLower).isEmpty();
            if (ofPhrase || intensified || tooMuch || counted) {
                last.text += u' ' + phrase.text;
                last.end = phrase.end;
                last.role = ofPhrase ? english::Role::Object : phrase.role;
                last.predicate = last.predicate || phrase.predicate;
                continue;
            }
        }
        result.push_back(phrase);
        // "please", "(very) well": adverbs the reading may take for objects.
        if (lower == QLatin1String("please") || lower == QLatin1String("well") ||
            lower.endsWith(QLatin1String(" well")))
            result.back().role = english::Role::MannerAdverb;
    }
    return result;
}

}  // namespace

SentenceRenderer::SentenceRenderer(const english::SentenceAnalysis &sentence, const english::RowsFor &rowsFor,
                                   std::optional<ClauseKind> clause, bool nested)
    : m_sentence(sentence)
    , m_phrases(phrasesForTurkish(sentence.phrases, sentence.verbGroup.lemma))
    , m_rowsFor(rowsFor)
    , m_lookup(rowsFor)
    , m_lexicon(rowsFor)
    , m_questionWord(sentence.questionWord)
    , m_clause(clause)
    , m_nested(nested || clause.has_value())
{
    // The English reading gives the verb's base; a sentence joined from slots is read here.
    m_verbBase =
        sentence.verbGroup.lemma.isEmpty() ? english::verbBase(sentence.verb, rowsFor) : sentence.verbGroup.lemma;
    m_questionWordIsSubject = sentence.questionWordIsSubject ||
        (sentence.subject.isEmpty() &&
         (m_questionWord == QLatin1String("who") || m_questionWord == QLatin1String("what")));
}

TurkishSentence SentenceRenderer::render()
{
    if (!m_nested && renderThought())
        return m_result;
    readVerbModifiers();
    renderSubject();
    chooseNounSenses();
    chooseFrame();
    renderPhrases();
    // A clause after the first: "… when we arrived", "… because I was tired".
    const qsizetype words = qsizetype(m_sentence.text.words.size());
    if (!m_nested && m_sentence.clauseEnd >= 0 && m_sentence.clauseEnd < words)
        renderRest(m_sentence.textOf(m_sentence.clauseEnd, words));
    // "what are you eating": the question word is the object.
    m_objectPhrase = m_hasObject;
    if (!m_questionWordIsSubject &&
        (m_questionWord == QLatin1String("what") || m_questionWord == QLatin1String("who") ||
         m_questionWord == QLatin1String("whom")))
        m_hasObject = true;
    renderVerb();
    return assembled();
}

namespace {

// A typed phrase carries its time value; a joined one is read here.
english::TimeExpression timeOf(const english::Phrase &phrase)
{
    return phrase.time.kind != english::TimeKind::None ? phrase.time : english::timeExpressionOf(phrase.text);
}

}  // namespace

// What changes the verb: a time counted up to now (for two years, since 2010), never
// (negative and hiç), ever (hiç).
void SentenceRenderer::readVerbModifiers()
{
    for (const english::Phrase &phrase : m_phrases) {
        const english::TimeExpression time = timeOf(phrase);
        m_forOrSince =
            m_forOrSince || time.kind == english::TimeKind::Duration || time.kind == english::TimeKind::Since;
        const QStringList words = english::comparableWords(phrase.text);
        m_never = m_never || words.contains(QStringLiteral("never"));
        m_ever = m_ever || words.contains(QStringLiteral("ever"));
    }
    // "How long have you lived here?" asks for a time up to now too.
    m_forOrSince = m_forOrSince || m_questionWord == QLatin1String("how long");
    // "for two years" with a perfect tense counts the time up to then: iki yıldır.
    const english::Tense tense = m_sentence.tense;
    m_perfect = tense == english::Tense::PresentPerfect || tense == english::Tense::PresentPerfectContinuous ||
        tense == english::Tense::PastPerfectContinuous || tense == english::Tense::FuturePerfectContinuous;
}

// The subject, with a place after its noun before it (the people in this city → bu
// şehirdeki insanlar); weather "it" and "there" have none in Turkish (yağmur yağıyor).
void SentenceRenderer::renderSubject()
{
    const english::NounGroup &group = m_sentence.subjectGroup;
    if (m_sentence.subject.isEmpty() || m_sentence.weatherIt || m_sentence.existential) {
        m_subject.person = subjectPerson(m_sentence, m_rowsFor, Person::ThirdSingular);
        return;
    }
    QString core = m_sentence.subject;
    // The first word of a sentence is written with a capital anyway: a name only when it is
    // one ("John doesn't like cats"), else the word ("Children play" → çocuklar).
    if (group.begin == 0 && group.end == 1 && !core.isEmpty() && core.front().isUpper() && !group.pronoun) {
        const QString lower = core.toLower();
        const bool known = m_lookup.known(lower) || !m_lookup.singularOf(lower).isEmpty();
        const bool name = group.name || isNameToo(core) || !known || m_lexicon.hasCapitalisedRow(core);
        if (!name)
            core = lower;
    }
    QString modifier;
    if (group.modifierBegin > group.begin) {
        core = m_sentence.textOf(group.begin, group.modifierBegin);
        const QString preposition = m_sentence.lower(group.modifierBegin);
        // Only a place says where the noun is: -DAki. A relative clause is left out.
        if (preposition == QLatin1String("in") || preposition == QLatin1String("at") ||
            preposition == QLatin1String("on"))
            modifier = adverbial(m_sentence.textOf(group.modifierBegin, group.end), false, m_lexicon);
    }
    m_subject = nounPhrase(core, Case::Nominative, false, m_lexicon);
    if (!modifier.isEmpty())
        m_subject.text = modifier + QStringLiteral("ki ") + turkishLower(m_subject.text);
    m_subject.person = subjectPerson(m_sentence, m_rowsFor, m_subject.person);
}

// The phrases in Turkish order: time, place, object, manner. A bare object stands right
// before the verb (O çabuk mektup yazar), a definite one before the manner (O mektubu
// çabuk yazar). The verb's framed object takes the case its frame asks.
void SentenceRenderer::renderPhrases()
{
    for (qsizetype i = 0; i < qsizetype(m_phrases.size()); ++i) {
        const english::Phrase &phrase = m_phrases[std::size_t(i)];
        if (i == m_particle) {
            // "got up early": the adverb after the particle stays.
            const QStringList words = english::sentenceWords(phrase.text);
            if (words.size() > 1) {
                english::Phrase rest = phrase;
                rest.text = words.mid(1).join(u' ');
                rest.preposition.clear();
                rest.time = english::timeExpressionOf(rest.text);
                if (rest.time.kind != english::TimeKind::None)
                    renderTime(rest);
                else
                    m_manners << adverbial(rest.text, m_perfect, m_lexicon);
            }
            continue;
        }
        if (i == m_frameObject) {
            renderFramedObject(phrase);
            continue;
        }
        if (phrase.fronted && !m_nested && renderClause(phrase.text))
            continue;
        if (i == m_indirectObject) {
            m_objects << nounPhrase(phrase.text, Case::Dative, false, m_lexicon).text;
            continue;
        }
        switch (phrase.role) {
        case english::Role::Object:
            if (!renderInfinitive(phrase))
                renderObject(phrase);
            break;
        case english::Role::TimeAdverb: renderTime(phrase); break;
        case english::Role::PlaceAdverb:
            if (renderSecondObject(phrase))
                break;
            if (timeOf(phrase).kind != english::TimeKind::None)
                renderTime(phrase);  // "on Sundays" after a predicate
            else if (!renderInfinitive(phrase))
                m_places << adverbial(phrase.text, m_perfect, m_lexicon);
            break;
        case english::Role::MannerAdverb:
            if (renderSecondObject(phrase))
                break;
            // "by six" is a time when the reading could not tell.
            if (const english::TimeExpression time = timeOf(phrase); time.kind != english::TimeKind::None)
                renderTime(phrase);
            else
                m_manners << adverbial(phrase.text, m_perfect, m_lexicon);
            break;
        }
    }
    m_times.removeAll(QString());
    m_places.removeAll(QString());
    m_manners.removeAll(QString());
    // The day before the hour: dün gece saat sekizde.
    // The day, then the hour, then a length counted up to it: dün gece saat sekizde; saat onda
    // on iki saattir.
    const auto rank = [](const QString &time) {
        static const QRegularExpression counted(QStringLiteral("[dt][ıiuü]r$"));
        if (counted.match(time).hasMatch())
            return 2;
        return time.contains(QStringLiteral("saat ")) || time == QStringLiteral("bu saatte") ? 1 : 0;
    };
    std::stable_sort(m_times.begin(), m_times.end(),
                     [&](const QString &a, const QString &b) { return rank(a) < rank(b); });
    // "had already started": çoktan başlamıştı.
    if (m_sentence.tense == english::Tense::PastPerfect || m_sentence.tense == english::Tense::FuturePerfect)
        m_times.replaceInStrings(QRegularExpression(QStringLiteral("^zaten$")), QStringLiteral("çoktan"));
    // "used to" says "once, no longer": eskiden, when no other time says when.
    if (m_sentence.verbGroup.usedTo && m_times.isEmpty())
        m_times << QStringLiteral("eskiden");
}

void SentenceRenderer::renderTime(const english::Phrase &phrase)
{
    english::TimeExpression time = timeOf(phrase);
    // "By June she will have been living here for a year": a deadline with a length counted
    // up to it is the point it is counted to (haziranda … bir yıldır).
    if (time.kind == english::TimeKind::Deadline && m_forOrSince && m_perfect) {
        const QStringList words = english::sentenceWords(phrase.text);
        english::TimeExpression clock, point;
        clock.kind = english::TimeKind::Clock;
        point.kind = english::TimeKind::Point;
        const QString rest = words.mid(1).join(u' ');
        QString text = timeAdverbial(QStringLiteral("at ") + rest, clock, false, m_lexicon);
        if (text.isEmpty())
            text = timeAdverbial(QStringLiteral("in ") + rest, point, false, m_lexicon);
        if (!text.isEmpty()) {
            m_times << text;
            return;
        }
    }
    QString text = timeAdverbial(phrase.text, time, m_perfect, m_lexicon);
    if (text.isEmpty())
        text = adverbial(phrase.text, m_perfect, m_lexicon);
    if (!text.isEmpty() && !m_times.contains(text))
        m_times << text;
}

// The question word as it stands before the verb: "Who did you help?" → kime (help takes
// the dative), "What are you looking at?" → neye; which book → hangi kitabı.
QString SentenceRenderer::questionWordText() const
{
    static const QHash<QString, QStringList> inCase = {
        // accusative, dative, locative, ablative, instrumental
        {"who", {"kimi", "kime", "kimde", "kimden", "kiminle"}},
        {"whom", {"kimi", "kime", "kimde", "kimden", "kiminle"}},
        {"what", {"neyi", "neye", "neyde", "neden", "neyle"}},
    };
    const bool questionIsObject = m_frame && m_frameObject < 0 && !m_objectPhrase && inCase.contains(m_questionWord);
    if (questionIsObject) {
        const QStringList forms = inCase.value(m_questionWord);
        switch (m_frame->marking) {
        case ObjectMarking::Dative: return forms[1];
        case ObjectMarking::Locative: return forms[2];
        case ObjectMarking::Ablative: return forms[3];
        case ObjectMarking::Instrumental: return forms[4];
        case ObjectMarking::For:
            return m_questionWord == QLatin1String("what") ? QStringLiteral("ne için") : QStringLiteral("kimin için");
        case ObjectMarking::About:
            return m_questionWord == QLatin1String("what") ? QStringLiteral("ne hakkında")
                                                           : QStringLiteral("kimin hakkında");
        default: break;
        }
    }
    const bool asObject =
        (m_questionWord == QLatin1String("who") || m_questionWord == QLatin1String("whom")) && !m_objectPhrase;
    if (m_questionNoun == QStringLiteral("saat kaçta"))
        return m_questionNoun;  // what time
    const QString word = questionWord(m_questionWord, isMotionVerb(m_verbBase), asObject);
    return m_questionNoun.isEmpty() ? word : word + u' ' + m_questionNoun;
}

TurkishSentence SentenceRenderer::assembled()
{
    QStringList parts;
    // "please" opens a request to do something (Lütfen kapıyı kapa) and closes one for
    // something (Bir kilo domates istiyorum, lütfen).
    const bool please = m_manners.removeAll(QStringLiteral("lütfen")) > 0;
    const bool pleaseFirst = please && m_result.conjugation.tense == Tense::Imperative;
    if (pleaseFirst)
        parts << QStringLiteral("lütfen");
    parts << m_leadingClause;
    // The weather comes after its time: bugün hava soğuk.
    const bool timeFirst = m_sentence.weatherIt;
    if (timeFirst)
        parts << m_times << m_places;
    if (m_questionWordIsSubject)
        parts << questionWord(m_questionWord, false, false);
    else if (!m_subject.text.isEmpty())
        parts << m_subject.text;
    if (!timeFirst)
        parts << m_times << m_places;
    const bool whyEarly = m_questionWord == QLatin1String("why") && !m_questionWordIsPredicate;
    parts << m_objects;
    if (whyEarly)
        parts << questionWordText();  // before how: bana neden öyle bakıyorsun
    parts << m_manners;
    // The question word before the verb, and before a bare object that goes with the verb.
    if (!m_questionWord.isEmpty() && !m_questionWordIsSubject && !m_questionWordIsPredicate && !whyEarly)
        parts << questionWordText();
    // "hiç" (never, ever) stands right before what it says never of: o yazdan önce denizi
    // hiç görmemiştim.
    if (m_times.contains(QStringLiteral("hiç"))) {
        parts.removeAll(QStringLiteral("hiç"));
        parts << QStringLiteral("hiç");
    }
    parts << m_bareObjects << m_infinitives;
    if (!m_verbText.isEmpty())
        parts << m_verbText;
    parts << m_becauseClause;
    parts.removeAll(QString());
    if (please && !pleaseFirst && !parts.isEmpty()) {
        parts.back() += u',';
        parts << QStringLiteral("lütfen");
    }
    if (!m_joinedClause.isEmpty() && !parts.isEmpty() && !m_joinedClause.startsWith(QStringLiteral("ve ")))
        parts.back() += u',';
    parts << m_joinedClause;
    parts.removeAll(QString());
    if (m_clause) {
        // A clause whose verb names its person drops a pronoun subject (geldiğimizde,
        // gelirsen); one whose verb does not keeps it (sen gelene kadar).
        const bool personInVerb = m_clause == ClauseKind::When || m_clause == ClauseKind::Since ||
            m_clause == ClauseKind::That || m_clause == ClauseKind::ThatFuture || m_clause == ClauseKind::If;
        if (personInVerb && !m_sentence.subjectGroup.empty() && m_sentence.subjectGroup.pronoun && !parts.isEmpty() &&
            parts.front() == m_subject.text)
            parts.removeFirst();
        m_result.text = parts.join(u' ');
        m_result.words = m_lexicon.chosen();
        return m_result;
    }
    m_result.text = capitalised(parts.join(u' '));
    if (!m_result.text.isEmpty())
        m_result.text += m_sentence.question ? u'?' : u'.';
    m_result.words = m_lexicon.chosen();
    return m_result;
}

Tense turkishTense(english::Tense tense, bool forOrSince)
{
    switch (tense) {
    case english::Tense::SimplePresent: return Tense::Aorist;
    case english::Tense::PresentContinuous: return Tense::Progressive;
    case english::Tense::SimplePast: return Tense::Past;
    case english::Tense::PastContinuous: return Tense::PastProgressive;
    case english::Tense::PresentPerfect: return forOrSince ? Tense::Progressive : Tense::Past;
    case english::Tense::PresentPerfectContinuous: return Tense::Progressive;
    case english::Tense::PastPerfect: return Tense::PastPerfect;
    case english::Tense::PastPerfectContinuous: return Tense::PastProgressive;
    case english::Tense::Future: return Tense::Future;
    case english::Tense::FutureContinuous: return Tense::FutureProgressive;
    case english::Tense::FuturePerfect: return Tense::FuturePerfect;
    case english::Tense::FuturePerfectContinuous: return Tense::FutureProgressive;
    }
    return Tense::Aorist;
}

TurkishSentence renderTurkish(const english::SentenceAnalysis &sentence, const english::RowsFor &rowsFor)
{
    return SentenceRenderer(sentence, rowsFor).render();
}

}  // namespace turkish
