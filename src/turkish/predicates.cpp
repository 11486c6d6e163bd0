// The predicate of a read sentence in Turkish: the copula (öğretmenim, evdeydiler, mutlu
// olacaksın), an adjective with its object (köpeklerden korkar), be late, the passive
// (boyandı, doğdu), and "there is" and "have" as var/yok.
#include "sentencerenderer.h"

#include "phonology.h"
#include "times.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace turkish {

namespace {

// How the copula's tense goes: present (öğretmenim), past (öğretmendim), or with olmak
// (öğretmen olacağım, öğretmen olmalısın).
enum class CopulaTime { Present, Past, WithOlmak };

CopulaTime copulaTime(english::Tense tense, Modality modality)
{
    if (modality == Modality::Habit)
        return CopulaTime::Past;  // "used to be happy": mutluydu
    if (modality != Modality::None)
        return CopulaTime::WithOlmak;
    switch (tense) {
    case english::Tense::SimplePresent:
    case english::Tense::PresentContinuous: return CopulaTime::Present;
    case english::Tense::SimplePast:
    case english::Tense::PastContinuous:
    case english::Tense::PresentPerfect:
    case english::Tense::PresentPerfectContinuous:
    case english::Tense::PastPerfect:
    case english::Tense::PastPerfectContinuous: return CopulaTime::Past;
    default: return CopulaTime::WithOlmak;
    }
}

// The passive infinitive: yazmak → yazılmak, okumak → okunmak, almak → alınmak, yardım
// etmek → yardım edilmek.
QString passiveInfinitive(const QString &infinitive)
{
    const QString stem = verbStem(infinitive);
    if (stem.isEmpty())
        return infinitive;
    const QString leading = infinitive.left(infinitive.lastIndexOf(u' ') + 1);
    QString passive;
    if (endsWithVowel(stem))
        passive = stem + u'n';
    else if (stem.endsWith(u'l'))
        passive = stem + fourWayVowel(stem) + u'n';
    else
        passive = (stem == QLatin1String("et") || stem == QLatin1String("git") ? softened(stem) : stem) +
            fourWayVowel(stem) + u'l';
    return leading + passive + (twoWayVowel(passive) == u'a' ? QStringLiteral("mak") : QStringLiteral("mek"));
}

// The -mIş participle of an infinitive: boyanmak → boyanmış.
QString participleOf(const QString &infinitive)
{
    const QString stem = infinitive.chopped(3);
    return stem.isEmpty() ? stem : stem + u'm' + fourWayVowel(stem) + u'ş';
}

}  // namespace

// The predicate after "be": the phrases the reading marked as predicate (or, in a joined
// sentence, its objects, places and manners), a predicate noun without "bir" (öğretmen
// değilim). Other phrases stay before it: "Onlar dün evdeydiler".
QString SentenceRenderer::predicateOfPhrases(Person &predicatePerson)
{
    const bool marked =
        std::any_of(m_phrases.begin(), m_phrases.end(), [](const english::Phrase &phrase) { return phrase.predicate; });
    QStringList parts;
    predicatePerson = Person::ThirdSingular;
    // With a noun or an adjective as the predicate, a phrase after it says when or where:
    // "very tired after the trip" → geziden sonra çok yorgun.
    const bool nominal = std::any_of(m_phrases.begin(), m_phrases.end(), [&](const english::Phrase &phrase) {
        return phrase.role == english::Role::Object && (phrase.predicate || !marked);
    });
    for (const english::Phrase &phrase : m_phrases) {
        if (phrase.role == english::Role::TimeAdverb ||
            english::timeExpressionOf(phrase.text).kind != english::TimeKind::None || (marked && !phrase.predicate) ||
            (nominal && phrase.role != english::Role::Object))
            continue;
        if (phrase.role == english::Role::Object) {
            // "I was five": beş yaşındaydım.
            const QString number = turkishNumber(phrase.text.toLower());
            const QString subject = m_sentence.subjectGroup.lemma;
            if (!number.isEmpty() && subject != QLatin1String("it") && subject != QLatin1String("this") &&
                subject != QLatin1String("that")) {
                parts << number + QStringLiteral(" yaşında");
                continue;
            }
            // A word that is an adjective too is the adjective after be: "she is right" → haklı.
            const QString lower = phrase.text.toLower();
            if (!lower.contains(u' ') && m_lexicon.hasClass(lower, QStringLiteral("sıfat"))) {
                parts << turkishLower(m_lexicon.meaning(lower, {QStringLiteral("sıfat")}));
                continue;
            }
            const NounPhrase noun =
                nounPhrase(withoutIndefiniteArticle(phrase.text), Case::Nominative, false, m_lexicon);
            predicatePerson = noun.person;
            parts << noun.text;
        } else {
            parts << adverbial(phrase.text, m_perfect, m_lexicon);
        }
    }
    if (!marked && !nominal) {
        m_objects.clear();
        m_bareObjects.clear();
        m_places.clear();
        m_manners.clear();
    } else {
        // What the predicate is not stays where it is; what it is leaves the lists.
        for (const QString &part : parts) {
            m_objects.removeAll(part);
            m_places.removeAll(part);
            m_manners.removeAll(part);
        }
        m_objects.clear();
        m_bareObjects.clear();
    }
    parts.removeAll(QString());
    return parts.join(u' ');
}

// "She is a teacher", "They were at home", "It is cold" (hava soğuk), "You will be late":
// the predicate with the copula, or with olmak where the copula has no form.
namespace {

// Adjectives with the preposition of their object, and what Turkish makes of them: a verb
// (afraid of dogs → köpeklerden korkar) or the adjective with its object's case (good at
// maths → matematikte iyi).
struct AdjectiveFrame {
    QString turkish;
    bool verb;
    Case objectCase;
};

const QHash<QString, AdjectiveFrame> &adjectiveFrames()
{
    static const QHash<QString, AdjectiveFrame> table = {
        {"afraid of", {"korkmak", true, Case::Ablative}},
        {"scared of", {"korkmak", true, Case::Ablative}},
        {"frightened of", {"korkmak", true, Case::Ablative}},
        {"interested in", {"ilgilenmek", true, Case::Instrumental}},
        {"tired of", {"bıkmış", false, Case::Ablative}},
        {"bored with", {"sıkılmak", true, Case::Ablative}},
        {"proud of", {"gurur duymak", true, Case::Instrumental}},
        {"late for", {"geç kalmak", true, Case::Dative}},
        {"good at", {"iyi", false, Case::Locative}},
        {"bad at", {"kötü", false, Case::Locative}},
        {"angry with", {"kızgın", false, Case::Dative}},
        {"angry at", {"kızgın", false, Case::Dative}},
        {"married to", {"evli", false, Case::Instrumental}},
        {"different from", {"farklı", false, Case::Ablative}},
        {"famous for", {"ünlü", false, Case::Instrumental}},
        {"ready for", {"hazır", false, Case::Dative}},
        {"similar to", {"benzer", false, Case::Dative}},
        {"full of", {"dolu", false, Case::Nominative}},
    };
    return table;
}

}  // namespace

// "She is afraid of dogs": köpeklerden korkar. True when the predicate is an adjective with
// the preposition of its object.
bool SentenceRenderer::renderAdjectiveFrame()
{
    const auto &phrases = m_phrases;
    // The adjective is a predicate phrase, or the participle a passive reading took for the
    // verb ("is interested in music").
    const bool participle = m_sentence.verbGroup.passive;
    for (std::size_t i = 0; i + (participle ? 0 : 1) < phrases.size(); ++i) {
        const QString adjective = participle ? m_sentence.verb.toLower() : phrases[i].text.toLower();
        const english::Phrase &object = phrases[participle ? i : i + 1];
        const auto frame = adjectiveFrames().constFind(adjective + u' ' + object.preposition);
        if (object.preposition.isEmpty() || frame == adjectiveFrames().cend())
            continue;
        const QString noun = nounPhrase(afterPreposition(object), frame->objectCase, false, m_lexicon).text;
        m_lexicon.choose(adjective, frame->turkish, frame->verb ? QStringLiteral("fiil") : QStringLiteral("sıfat"));
        // The adjective and its object leave the phrases rendered before; time and place stay.
        const QString rendered = adverbial(object.text, m_perfect, m_lexicon);
        m_objects.clear();
        m_bareObjects.clear();
        m_places.removeAll(rendered);
        m_manners.removeAll(rendered);
        m_times.removeAll(rendered);
        Conjugation conjugation = m_result.conjugation;
        if (frame->verb) {
            // A state now is the aorist (köpeklerden korkar), then the past's -Iyordu.
            const bool future = m_sentence.tense >= english::Tense::Future;
            conjugation.tense = isPastTense(m_sentence.tense) ? Tense::PastProgressive
                : future                                      ? Tense::Future
                                                              : Tense::Aorist;
            m_objects << noun;
            m_result.verb = conjugate(frame->turkish, conjugation);
        } else {
            const CopulaTime time = copulaTime(m_sentence.tense, conjugation.modality);
            const QString predicate = noun + u' ' + frame->turkish;
            m_result.verb = time == CopulaTime::WithOlmak
                ? conjugate(predicate + QStringLiteral(" olmak"),
                            {Tense::Future, conjugation.person, conjugation.negative, conjugation.question,
                             conjugation.modality})
                : copula(predicate, conjugation.person, time == CopulaTime::Past, conjugation.negative,
                         conjugation.question);
        }
        m_verbText = m_result.verb.text;
        return true;
    }
    return false;
}

void SentenceRenderer::renderCopula()
{
    if (!m_clause && renderAdjectiveFrame())
        return;
    const Conjugation &conjugation = m_result.conjugation;
    Person predicatePerson = Person::ThirdSingular;
    QString predicate = predicateOfPhrases(predicatePerson);
    if (predicate.isEmpty() && renderBeLate())
        return;
    // "Where were you?": neredeydin; "How was the film?": nasıldı. The question word is the
    // predicate and takes the copula.
    static const QSet<QString> predicateQuestions = {"where", "how", "who", "what", "whose", "how old"};
    if (predicate.isEmpty() && predicateQuestions.contains(m_questionWord) && !m_questionWordIsSubject) {
        predicate = m_questionNoun.isEmpty() ? questionWord(m_questionWord, false, false) : questionWordText();
        m_questionWordIsPredicate = true;
    }
    if (predicate.isEmpty())
        return;
    // Weather "it" is the weather: hava soğuk.
    if (m_sentence.weatherIt)
        m_subject.text = QStringLiteral("hava");
    // A plural predicate is plural already: onlar arkadaşlarım, not arkadaşlarımlar; and
    // things take no -lAr: dükkanlar açık değil.
    Person person = conjugation.person;
    const english::NounGroup &subject = m_sentence.subjectGroup;
    const bool things = !subject.empty() && !subject.pronoun && nounKind(subject.lemma) != QLatin1String("person") &&
        nounKind(subject.lemma) != QLatin1String("animal") && !subject.name && !subject.coordinated;
    if (person == Person::ThirdPlural && (predicatePerson == Person::ThirdPlural || things))
        person = Person::ThirdSingular;
    if (m_clause == ClauseKind::When || m_clause == ClauseKind::While) {
        // "when I was young": gençken; "when I was five": beş yaşındayken.
        m_result.verb = {
            predicate + suffix(predicate, QStringLiteral("(y)ken")),
            {{predicate, QString()},
             {QStringLiteral("-") + suffix(predicate, QStringLiteral("(y)ken")), QStringLiteral("zarf-fiil")}}};
        m_verbText = m_result.verb.text;
        return;
    }
    if (m_clause) {
        // "if you are tired": yorgun olursan.
        m_result.verb = subordinateVerb(predicate + QStringLiteral(" olmak"), *m_clause, person, conjugation.negative);
        m_verbText = m_result.verb.text;
        return;
    }
    switch (copulaTime(m_sentence.tense, conjugation.modality)) {
    case CopulaTime::Present:
    case CopulaTime::Past:
        m_result.verb =
            copula(predicate, person, copulaTime(m_sentence.tense, conjugation.modality) == CopulaTime::Past,
                   conjugation.negative, conjugation.question);
        break;
    case CopulaTime::WithOlmak: {
        Conjugation withOlmak = conjugation;
        withOlmak.person = person;
        if (withOlmak.modality == Modality::None)
            withOlmak.tense = isPastTense(m_sentence.tense) ? Tense::PastPerfect : Tense::Future;
        m_result.verb = conjugate(predicate + QStringLiteral(" olmak"), withOlmak);
        break;
    }
    }
    m_verbText = m_result.verb.text;
}

// "You will be late": geç kalacaksın. "late" after be, which the reading takes for a time,
// is the verb geç kalmak.
bool SentenceRenderer::renderBeLate()
{
    const auto late = std::find_if(m_phrases.begin(), m_phrases.end(), [](const english::Phrase &phrase) {
        return phrase.text.compare(QLatin1String("late"), Qt::CaseInsensitive) == 0;
    });
    if (late == m_phrases.end())
        return false;
    m_times.removeAll(QStringLiteral("geç"));
    Conjugation conjugation = m_result.conjugation;
    conjugation.tense = turkishTense(m_sentence.tense, false);
    m_result.verb = conjugate(QStringLiteral("geç kalmak"), conjugation);
    m_verbText = m_result.verb.text;
    return true;
}

// Whether the sentence says when the action happened or who did it: a time phrase or "by".
bool SentenceRenderer::namesTheEvent() const
{
    return std::any_of(m_phrases.cbegin(), m_phrases.cend(), [](const english::Phrase &phrase) {
        return phrase.role == english::Role::TimeAdverb || phrase.text.startsWith(QLatin1String("by "));
    });
}

// be + a past participle: an adjective the dictionary has (tired → yorgun) takes the
// copula; any other is the Turkish passive (was painted → boyandı; was born → doğdu). An
// adjective that is the result of the action (painted: boyalı, boyanmış) is the passive too
// when the sentence names the event: "The house was painted last year." → Ev geçen yıl
// boyandı; "The house was painted." → Ev boyalıydı.
void SentenceRenderer::renderPassive()
{
    if (!m_clause && renderAdjectiveFrame())
        return;  // "interested in music": müzikle ilgilenir
    const QString participle = m_sentence.verb.toLower();
    // An adjective that is itself a participle (born: doğmuş) says no state of its own.
    static const QRegularExpression participleEnding(QStringLiteral("m[ıiuü]ş$"));
    const QString passive = passiveInfinitive(m_lexicon.verbMeaning(m_verbBase));
    const bool resultOfTheAction = !passive.isEmpty() &&
        m_lexicon.meaningItems(participle, QStringLiteral("sıfat")).contains(participleOf(passive));
    const QString adjective = m_verbBase == QLatin1String("bear") ||
            !m_lexicon.hasClass(participle, QStringLiteral("sıfat")) || (resultOfTheAction && namesTheEvent())
        ? QString()
        : m_lexicon.meaning(participle, {QStringLiteral("sıfat")});
    if (!adjective.isEmpty() && !participleEnding.match(adjective).hasMatch()) {
        Person predicatePerson = Person::ThirdSingular;
        const QString rest = predicateOfPhrases(predicatePerson);
        const Conjugation &conjugation = m_result.conjugation;
        const QString predicate = rest.isEmpty() ? adjective : rest + u' ' + adjective;
        if (copulaTime(m_sentence.tense, conjugation.modality) == CopulaTime::WithOlmak) {
            Conjugation withOlmak = conjugation;
            if (withOlmak.modality == Modality::None)
                withOlmak.tense = Tense::Future;
            m_result.verb = conjugate(predicate + QStringLiteral(" olmak"), withOlmak);
        } else {
            m_result.verb = copula(predicate, conjugation.person,
                                   copulaTime(m_sentence.tense, conjugation.modality) == CopulaTime::Past,
                                   conjugation.negative, conjugation.question);
        }
        m_verbText = m_result.verb.text;
        return;
    }
    const QString infinitive = m_verbBase == QLatin1String("bear") ? QStringLiteral("doğmak") : passive;
    if (infinitive.isEmpty()) {
        m_verbText = m_lexicon.missing(m_sentence.verb);
        return;
    }
    m_result.verb = m_clause
        ? subordinateVerb(infinitive, *m_clause, m_result.conjugation.person, m_result.conjugation.negative)
        : conjugate(infinitive, m_result.conjugation);
    m_verbText = m_result.verb.text;
}

// var / yok and their tenses: var, vardı, var mı, yoktu; olacak, olmayacak; olabilir.
ConjugatedVerb SentenceRenderer::existenceVerb(bool negative) const
{
    Conjugation conjugation = m_result.conjugation;
    conjugation.person = Person::ThirdSingular;
    // "She has had a dog since last year": still so, var.
    const bool upToNow = m_forOrSince && m_sentence.tense == english::Tense::PresentPerfect;
    const CopulaTime time = upToNow ? CopulaTime::Present : copulaTime(m_sentence.tense, conjugation.modality);
    if (time != CopulaTime::WithOlmak)
        return copula(negative ? QStringLiteral("yok") : QStringLiteral("var"), Person::ThirdSingular,
                      time == CopulaTime::Past, false, conjugation.question);
    conjugation.negative = negative;
    if (conjugation.modality == Modality::None)
        conjugation.tense = Tense::Future;
    return conjugate(QStringLiteral("olmak"), conjugation);
}

// "There are two cats in the kitchen": mutfakta iki kedi var. "She has two children":
// onun iki çocuğu var. The thing is indefinite and in the nominative; the owner in the
// genitive.
void SentenceRenderer::renderExistence()
{
    const bool negative = m_sentence.negative || m_never;
    if (m_sentence.existential) {
        for (const english::Phrase &phrase : m_phrases)
            if (phrase.role == english::Role::Object && m_questionNoun.isEmpty()) {
                // "There aren't any taxis": hiç taksi yok, the noun bare and singular.
                const bool any =
                    phrase.text.section(u' ', 0, 0).compare(QLatin1String("any"), Qt::CaseInsensitive) == 0;
                const bool negativeOrQuestion = negative || m_sentence.question;
                const QString text =
                    negativeOrQuestion ? withoutAny(withoutIndefiniteArticle(phrase.text)) : phrase.text;
                m_possessed =
                    nounPhrase(text, Case::Nominative, negativeOrQuestion && !text.contains(u' '), m_lexicon).text;
                if (any && negative)
                    m_possessed = QStringLiteral("hiç ") + m_possessed;
            }
        m_objects.clear();
        m_bareObjects.clear();
    } else if (!m_subject.text.isEmpty()) {
        const NounPhrase owner = nounPhrase(m_sentence.subject, Case::Genitive, false, m_lexicon);
        m_subject.text = owner.text;
    }
    if (!m_possessed.isEmpty())
        m_bareObjects << m_possessed;
    m_result.verb = existenceVerb(negative);
    m_verbText = m_result.verb.text;
}

}  // namespace turkish
