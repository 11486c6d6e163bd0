// Putting the parts of a read sentence together in Turkish.
#include "sentence.h"

#include "phonology.h"
#include "times.h"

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

// Verbs of state: their simple present is a present state, which Turkish says with -Iyor
// (nerede yaşıyorsun, beni sevmiyor, biliyorum), not with the aorist.
bool isStativeVerb(const QString &base)
{
    static const QSet<QString> verbs = {QStringLiteral("live"),    QStringLiteral("love"),       QStringLiteral("know"),
                                        QStringLiteral("want"),    QStringLiteral("understand"), QStringLiteral("need"),
                                        QStringLiteral("believe"), QStringLiteral("remember"),   QStringLiteral("hate"),
                                        QStringLiteral("mean"),    QStringLiteral("belong"),     QStringLiteral("own")};
    return verbs.contains(base);
}

QString withoutIndefiniteArticle(const QString &text)
{
    const QString first = text.section(u' ', 0, 0).toLower();
    return first == QLatin1String("a") || first == QLatin1String("an") ? text.section(u' ', 1) : text;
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

// Builds the Turkish of one read sentence: the words that change the verb, the phrases in
// Turkish order, the verb or the copula, and the parts put together.
class SentenceRenderer {
public:
    SentenceRenderer(const english::SentenceAnalysis &sentence, const english::RowsFor &rowsFor)
        : m_sentence(sentence)
        , m_rowsFor(rowsFor)
        , m_lexicon(rowsFor)
        , m_questionWord(sentence.questionWord)
    {
        // The English reading gives the verb's base; a sentence joined from slots is read here.
        m_verbBase =
            sentence.verbGroup.lemma.isEmpty() ? english::verbBase(sentence.verb, rowsFor) : sentence.verbGroup.lemma;
        m_questionWordIsSubject = sentence.questionWordIsSubject ||
            (sentence.subject.isEmpty() &&
             (m_questionWord == QLatin1String("who") || m_questionWord == QLatin1String("what")));
    }

    TurkishSentence render()
    {
        readVerbModifiers();
        renderSubject();
        renderPhrases();
        // "what are you eating": the question word is the object.
        m_objectPhrase = m_hasObject;
        if (!m_questionWordIsSubject &&
            (m_questionWord == QLatin1String("what") || m_questionWord == QLatin1String("who") ||
             m_questionWord == QLatin1String("whom")))
            m_hasObject = true;
        renderVerb();
        return assembled();
    }

private:
    // What changes the verb: a time counted up to now (for two years, since 2010), never
    // (negative and hiç), ever (hiç).
    // A typed phrase carries its time value; a joined one is read here.
    static english::TimeExpression timeOf(const english::Phrase &phrase)
    {
        return phrase.time.kind != english::TimeKind::None ? phrase.time : english::timeExpressionOf(phrase.text);
    }

    void readVerbModifiers()
    {
        for (const english::Phrase &phrase : m_sentence.phrases) {
            const english::TimeExpression time = timeOf(phrase);
            m_forOrSince =
                m_forOrSince || time.kind == english::TimeKind::Duration || time.kind == english::TimeKind::Since;
            const QStringList words = english::comparableWords(phrase.text);
            m_never = m_never || words.contains(QStringLiteral("never"));
            m_ever = m_ever || words.contains(QStringLiteral("ever"));
        }
        // "for two years" with a perfect tense counts the time up to then: iki yıldır.
        const english::Tense tense = m_sentence.tense;
        m_perfect = tense == english::Tense::PresentPerfect || tense == english::Tense::PresentPerfectContinuous ||
            tense == english::Tense::PastPerfectContinuous || tense == english::Tense::FuturePerfectContinuous;
    }

    // The subject, with a place after its noun before it (the people in this city → bu
    // şehirdeki insanlar); weather "it" has none in Turkish (yağmur yağıyor).
    void renderSubject()
    {
        const english::NounGroup &group = m_sentence.subjectGroup;
        if (m_sentence.subject.isEmpty() || m_sentence.weatherIt) {
            m_subject.person = subjectPerson(m_sentence, m_rowsFor, Person::ThirdSingular);
            return;
        }
        QString core = m_sentence.subject;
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
    // çabuk yazar).
    void renderPhrases()
    {
        for (const english::Phrase &phrase : m_sentence.phrases) {
            switch (phrase.role) {
            case english::Role::Object: renderObject(phrase); break;
            case english::Role::TimeAdverb: {
                QString text = timeAdverbial(phrase.text, timeOf(phrase), m_perfect, m_lexicon);
                if (text.isEmpty())
                    text = adverbial(phrase.text, m_perfect, m_lexicon);
                if (!text.isEmpty() && !m_times.contains(text))
                    m_times << text;
                break;
            }
            case english::Role::PlaceAdverb: m_places << adverbial(phrase.text, m_perfect, m_lexicon); break;
            case english::Role::MannerAdverb: m_manners << adverbial(phrase.text, m_perfect, m_lexicon); break;
            }
        }
        m_times.removeAll(QString());
        m_places.removeAll(QString());
        m_manners.removeAll(QString());
    }

    void renderObject(const english::Phrase &phrase)
    {
        m_hasObject = true;
        const bool questionTakesNoun = m_questionWord == QLatin1String("which") ||
            m_questionWord == QLatin1String("whose") || m_questionWord == QLatin1String("how many");
        if (questionTakesNoun && m_questionNoun.isEmpty()) {
            // A counted noun stays bare and singular (kaç elma); the question word makes the
            // object definite (hangi kitabı).
            const bool counted = m_questionWord == QLatin1String("how many");
            const NounPhrase noun = nounPhrase(phrase.text, Case::Nominative, counted, m_lexicon);
            m_questionNoun = counted ? turkishLower(noun.text)
                                     : inflect(turkishLower(noun.text), {Case::Accusative, false, {}, false});
            if (m_questionWord == QLatin1String("whose"))
                m_questionNoun =
                    inflect(turkishLower(noun.text), {Case::Accusative, false, Person::ThirdSingular, false});
            return;
        }
        // After "ever" and "never" an indefinite object goes bare: hiç aslan gördün mü.
        const QString text = (m_ever || m_never) ? withoutIndefiniteArticle(phrase.text) : phrase.text;
        const NounPhrase object = nounPhrase(text, Case::Accusative, true, m_lexicon);
        (object.bare && !object.definite ? m_bareObjects : m_objects) << object.text;
    }

    void renderVerb()
    {
        Conjugation &conjugation = m_result.conjugation;
        conjugation.tense = turkishTense(m_sentence.tense, m_forOrSince && m_perfect);
        if (m_sentence.tense == english::Tense::SimplePresent && isStativeVerb(m_verbBase))
            conjugation.tense = Tense::Progressive;
        conjugation.person = m_subject.person;
        conjugation.negative = m_sentence.negative || m_never;
        conjugation.question = m_sentence.question && m_questionWord.isEmpty();
        const bool isBe = m_verbBase == QLatin1String("be");
        // "been to London": gone to London.
        const bool beenTo = isBe &&
            std::any_of(m_sentence.phrases.begin(), m_sentence.phrases.end(), [](const english::Phrase &phrase) {
                                return phrase.text.startsWith(QLatin1String("to "), Qt::CaseInsensitive);
                            });
        if (isBe && !beenTo) {
            renderCopula();
        } else if (!m_verbBase.isEmpty()) {
            const QString infinitive = m_lexicon.verbMeaning(beenTo ? QStringLiteral("go") : m_verbBase, m_hasObject);
            if (infinitive.isEmpty()) {
                m_verbText = m_lexicon.missing(m_sentence.verb);
            } else {
                m_result.verb = conjugate(infinitive, conjugation);
                m_verbText = m_result.verb.text;
            }
        }
    }

    // "She is a teacher", "They were at home": the predicate with the copula.
    void renderCopula()
    {
        const Conjugation &conjugation = m_result.conjugation;
        QString predicate = (m_objects + m_bareObjects + m_places + m_manners).join(u' ');
        const bool pastCopula = m_sentence.tense == english::Tense::SimplePast;
        if (!m_objects.isEmpty() || !m_bareObjects.isEmpty()) {
            predicate.clear();
            for (const english::Phrase &phrase : m_sentence.phrases)
                if (phrase.role == english::Role::Object)
                    // A predicate noun goes without "bir": öğretmen değilim.
                    predicate =
                        nounPhrase(withoutIndefiniteArticle(phrase.text), Case::Nominative, false, m_lexicon).text;
            predicate = (QStringList{predicate} + m_places + m_manners).join(u' ');
        }
        m_objects.clear();
        m_bareObjects.clear();
        m_places.clear();
        m_manners.clear();
        if (!predicate.isEmpty()) {
            m_result.verb =
                copula(predicate, conjugation.person, pastCopula, conjugation.negative, conjugation.question);
            m_verbText = m_result.verb.text;
        }
    }

    TurkishSentence assembled()
    {
        QStringList parts;
        if (m_questionWordIsSubject)
            parts << questionWord(m_questionWord, false, false);
        else if (!m_subject.text.isEmpty())
            parts << m_subject.text;
        parts << m_times << m_places << m_objects << m_manners;
        // The question word before the verb, and before a bare object that goes with the verb.
        if (!m_questionWord.isEmpty() && !m_questionWordIsSubject) {
            const bool asObject = m_questionWord == QLatin1String("who") && !m_objectPhrase;
            const QString word = questionWord(m_questionWord, isMotionVerb(m_verbBase), asObject);
            parts << (m_questionNoun.isEmpty() ? word : word + u' ' + m_questionNoun);
        }
        parts << m_bareObjects;
        if (!m_verbText.isEmpty())
            parts << m_verbText;
        parts.removeAll(QString());
        m_result.text = capitalised(parts.join(u' '));
        if (!m_result.text.isEmpty())
            m_result.text += m_sentence.question ? u'?' : u'.';
        m_result.words = m_lexicon.chosen();
        return m_result;
    }

    const english::SentenceAnalysis &m_sentence;
    const english::RowsFor &m_rowsFor;
    Lexicon m_lexicon;
    const QString m_questionWord;
    QString m_verbBase;
    bool m_questionWordIsSubject = false;
    bool m_forOrSince = false, m_never = false, m_ever = false, m_perfect = false;
    NounPhrase m_subject;
    QStringList m_times, m_places, m_objects, m_manners, m_bareObjects;
    bool m_hasObject = false, m_objectPhrase = false;
    QString m_questionNoun;  // which book → hangi kitabı
    QString m_verbText;
    TurkishSentence m_result;
};

}  // namespace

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
