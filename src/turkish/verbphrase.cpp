// The verb of a read sentence in Turkish: its frame and object, the conjugated verb, the
// copula, the passive, and "there is" and "have" as var/yok.
#include "sentencerenderer.h"

#include "phonology.h"
#include "times.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace turkish {

namespace {

// Verbs of state: their simple present is a present state, which Turkish says with -Iyor
// (nerede yaşıyorsun, beni sevmiyor, biliyorum), not with the aorist.
bool isStativeVerb(const QString &base)
{
    static const QSet<QString> verbs = {"live",    "love",     "know", "want", "understand", "need",
                                        "believe", "remember", "hate", "mean", "belong",     "own"};
    return verbs.contains(base);
}

QString withoutIndefiniteArticle(const QString &text)
{
    const QString first = text.section(u' ', 0, 0).toLower();
    return first == QLatin1String("a") || first == QLatin1String("an") ? text.section(u' ', 1) : text;
}

// "any eggs" in a negative or a question: the noun alone (hiç of the negative is the verb's).
QString withoutAny(const QString &text)
{
    return text.section(u' ', 0, 0).compare(QLatin1String("any"), Qt::CaseInsensitive) == 0 ? text.section(u' ', 1)
                                                                                            : text;
}

// The phrase's words after its preposition ("the teacher" of "to the teacher").
QString afterPreposition(const english::Phrase &phrase)
{
    if (phrase.preposition.isEmpty())
        return phrase.text;
    return english::sentenceWords(phrase.text).mid(1).join(u' ');
}

// What a modal or "used to" makes of the verb.
Modality modalityOf(const english::VerbGroup &group)
{
    if (group.usedTo)
        return Modality::Habit;
    static const QHash<QString, Modality> modals = {
        {"can", Modality::Ability},       {"could", Modality::PastAbility}, {"may", Modality::Possibility},
        {"might", Modality::Possibility}, {"must", Modality::Necessity},    {"should", Modality::Necessity},
        {"ought", Modality::Necessity},
    };
    return modals.value(group.modal, Modality::None);
}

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

}  // namespace

// The singular of a phrase's last word, lower case: "children" of "the children" → child.
QString SentenceRenderer::headNoun(const english::Phrase &phrase) const
{
    const QStringList words = english::sentenceWords(phrase.text);
    if (words.isEmpty())
        return {};
    const QString last = words.back().toLower();
    const QString singular = m_lookup.singularOf(last);
    return singular.isEmpty() ? last : singular;
}

// The kind of the object for the frames: a person for a personal pronoun or a name the
// kinds do not know, else the kind of its noun.
QString SentenceRenderer::objectKind(const english::Phrase &phrase, const QString &noun) const
{
    const QStringList words = english::sentenceWords(afterPreposition(phrase));
    if (words.size() == 1) {
        const QString lower = words[0].toLower();
        if (const auto info = english::pronounInfo(lower); info && lower != QLatin1String("it"))
            return QStringLiteral("person");
        if (words[0].front().isUpper() && nounKind(lower).isEmpty() && !m_lookup.known(lower))
            return QStringLiteral("person");
    }
    return nounKind(noun);
}

// The verb's frame: with its direct object, else with the first phrase whose preposition
// the verb takes (listen to the teacher, wait for us), else the verb alone. A particle
// alone after the verb ("get up") is the frame's preposition.
void SentenceRenderer::chooseFrame()
{
    if (m_verbBase.isEmpty() || m_verbBase == QLatin1String("be") || m_sentence.existential)
        return;
    qsizetype direct = -1, prepositional = -1;
    const qsizetype count = qsizetype(m_phrases.size());
    for (qsizetype i = 0; i < count; ++i) {
        const english::Phrase &phrase = m_phrases[std::size_t(i)];
        const QStringList words = english::sentenceWords(phrase.text);
        // A time is no object; "for us" read as a time when the reading could not tell is.
        if (phrase.role == english::Role::TimeAdverb &&
            english::timeExpressionOf(phrase.text).kind != english::TimeKind::None)
            continue;
        const QString first = words.value(0).toLower();
        // A particle, alone or before an adverb ("got up early"): the verb's, when the verb
        // takes it with no object.
        const bool particle = m_particle < 0 && phrase.role != english::Role::Object &&
            takesPreposition(m_verbBase, first) &&
            (words.size() == 1 ||
             findVerbFrame(m_verbBase, first, QString(), QString(), false).value_or(VerbFrame{}).object ==
                 QLatin1String("-"));
        if (particle && (words.size() == 1 || m_lookup.is(words[1].toLower(), english::DictionaryClass::Adverb))) {
            m_particle = i;
            m_framePreposition = first;
        } else if (isQuestionTime(phrase) || isInfinitivePhrase(phrase)) {
            continue;  // "What time …?": the question's; "to go": the verb's, no frame object
        } else if (phrase.role == english::Role::Object && !phrase.predicate && direct < 0) {
            direct = i;
        } else if (phrase.role == english::Role::Object && !phrase.predicate && direct == i - 1 &&
                   m_indirectObject < 0 &&
                   objectKind(m_phrases[std::size_t(direct)], headNoun(m_phrases[std::size_t(direct)])) ==
                       QLatin1String("person")) {
            // "She told me a story", "He gave his sister a book": the first is to whom.
            m_indirectObject = direct;
            direct = i;
        } else if (prepositional < 0 && !phrase.preposition.isEmpty() && words.size() > 1 &&
                   takesPreposition(m_verbBase, phrase.preposition)) {
            prepositional = i;
        }
    }
    // "get home", "arrive home": a place adverb is the place a motion verb's frame asks for.
    if (m_particle < 0 && direct < 0 && prepositional < 0)
        for (qsizetype i = 0; i < count; ++i) {
            const english::Phrase &phrase = m_phrases[std::size_t(i)];
            const QString lower = phrase.text.toLower();
            const auto placeFrame = findVerbFrame(m_verbBase, QString(), QString(), QStringLiteral("place"), true);
            if (phrase.role == english::Role::PlaceAdverb && english::inList(english::WordList::PlaceAdverb, lower) &&
                placeFrame && placeFrame->object == QLatin1String("place")) {
                m_frame = placeFrame;
                m_frameObject = i;
                m_lexicon.choose(m_verbBase, m_frame->turkish, QStringLiteral("fiil"));
                return;
            }
        }
    if (m_particle < 0 && direct < 0 && prepositional >= 0) {
        m_frameObject = prepositional;
        m_framePreposition = m_phrases[std::size_t(prepositional)].preposition;
    } else {
        m_frameObject = direct;
    }
    QString noun, kind;
    if (m_frameObject >= 0) {
        const english::Phrase &object = m_phrases[std::size_t(m_frameObject)];
        noun = headNoun(object);
        kind = objectKind(object, noun);
    }
    m_frame = findVerbFrame(m_verbBase, m_framePreposition, noun, kind, m_frameObject >= 0);
    // The question word may be the object: "Who are you waiting for?", "Who did you help?"
    if (!m_frame && m_frameObject < 0 && !m_framePreposition.isEmpty())
        m_frame = findVerbFrame(m_verbBase, m_framePreposition, QString(), QString(), true);
    if (!m_frame) {
        m_frameObject = -1;
        return;
    }
    if (m_frameObject < 0 && !m_questionWord.isEmpty() && !m_questionWordIsSubject)
        // "Who did you help?": the question word takes the frame's object's case.
        m_frame = findVerbFrame(m_verbBase, m_framePreposition, QString(),
                                m_questionWord == QLatin1String("what") ? QString() : QStringLiteral("person"), true)
                      .value_or(*m_frame);
    m_lexicon.choose(m_verbBase, m_frame->turkish, QStringLiteral("fiil"));
}

void SentenceRenderer::renderFramedObject(const english::Phrase &phrase)
{
    const QString text = afterPreposition(phrase);
    m_hasObject = true;
    // "go swimming", "go shopping": the activity is where one goes (yüzmeye, alışverişe).
    if (m_verbBase == QLatin1String("go") && phrase.preposition.isEmpty() &&
        phrase.text.endsWith(QLatin1String("ing"))) {
        m_objects << nounPhrase(text, Case::Dative, false, m_lexicon).text;
        return;
    }
    switch (m_frame->marking) {
    case ObjectMarking::Accusative:
    case ObjectMarking::NoObject: {
        english::Phrase object = phrase;  // "listen to the teacher": öğretmeni dinlemek
        object.text = text;
        renderObject(object);
        return;
    }
    case ObjectMarking::Dative:
    case ObjectMarking::Locative:
    case ObjectMarking::Ablative:
    case ObjectMarking::Instrumental: {
        // "stay at home", "get home": a place adverb keeps its own Turkish (evde, eve).
        if (english::inList(english::WordList::PlaceAdverb, text.toLower())) {
            m_places << adverbial(phrase.text, false, m_lexicon);
            return;
        }
        static const QHash<ObjectMarking, Case> cases = {{ObjectMarking::Dative, Case::Dative},
                                                         {ObjectMarking::Locative, Case::Locative},
                                                         {ObjectMarking::Ablative, Case::Ablative},
                                                         {ObjectMarking::Instrumental, Case::Instrumental}};
        m_objects << nounPhrase(text, cases.value(m_frame->marking), false, m_lexicon).text;
        return;
    }
    case ObjectMarking::For: m_objects << adverbial(QStringLiteral("for ") + text, false, m_lexicon); return;
    case ObjectMarking::About: m_objects << adverbial(QStringLiteral("about ") + text, false, m_lexicon); return;
    case ObjectMarking::Absorbed: return;  // kahvaltı yapmak: the object is in the verb
    case ObjectMarking::Possession: {
        // "She has two children": (onun) iki çocuğu var; "I don't have a car": arabam yok.
        const bool negativeOrQuestion = m_sentence.negative || m_sentence.question;
        QString owned = negativeOrQuestion ? withoutAny(withoutIndefiniteArticle(text)) : text;
        const Person owner = m_subject.person == Person::ThirdPlural ? Person::ThirdSingular : m_subject.person;
        if (m_questionWord == QLatin1String("how many")) {
            // "How many brothers do you have?": kaç erkek kardeşin var, the noun counted.
            owned = QStringLiteral("one ") + owned;
            m_questionNoun = nounPhrase(owned, Case::Nominative, false, m_lexicon, owner).text.section(u' ', 1);
            return;
        }
        m_possessed = nounPhrase(owned, Case::Nominative, false, m_lexicon, owner).text;
        return;
    }
    }
}

// "want to go home", "would like to come to our house on Sunday": the verb after "to" is
// the object, in its infinitive (eve gitmek ister), read as a clause of its own with its
// own objects and times (pazar günü bizim evimize gelmek).
bool SentenceRenderer::isInfinitivePhrase(const english::Phrase &phrase) const
{
    const bool wouldLike = m_sentence.verbGroup.modal == QLatin1String("would") && m_verbBase == QLatin1String("like");
    if (phrase.preposition != QLatin1String("to") ||
        !(wouldLike || english::inList(english::WordList::ToInfinitiveVerb, m_verbBase)))
        return false;
    const QStringList words = english::sentenceWords(phrase.text);
    if (words.size() < 2)
        return false;
    // After want, like, try, … "to" + a verb's base is the infinitive, a noun too or not
    // ("to swim", "to work").
    const QString verb = words[1].toLower();
    return m_lookup.verbForm(verb).form == english::WordLookup::Form::Base;
}

bool SentenceRenderer::renderInfinitive(const english::Phrase &phrase)
{
    if (!isInfinitivePhrase(phrase))
        return false;
    const QStringList words = english::sentenceWords(phrase.text);
    const english::SentenceAnalysis clause =
        english::analyseSentence(QStringLiteral("they ") + words.mid(1).join(u' '), m_rowsFor);
    TurkishSentence turkish = SentenceRenderer(clause, m_rowsFor, ClauseKind::Infinitive, true).render();
    if (turkish.text.isEmpty())
        return false;
    for (const ChosenWord &word : turkish.words)
        m_lexicon.choose(word.english, word.turkish, word.wordClass);
    QStringList parts = turkish.text.split(u' ');
    if (parts.size() > 1 && parts.front() == QStringLiteral("onlar"))
        parts.removeFirst();
    parts.back() = verbalNoun(parts.back());
    m_hasObject = true;
    m_bareObjects << parts.join(u' ');
    return true;
}

// The verb after "to" as the main verb's object, in the case the main verb's frame asks:
// gitmek ister (istemek takes the bare infinitive), yağmaya başladı, yüzmeyi sever.
QString SentenceRenderer::verbalNoun(const QString &infinitive) const
{
    const std::optional<VerbFrame> frame = findVerbFrame(m_verbBase, QString(), QString(), QString(), true);
    const QString stem = infinitive.chopped(1);  // gitmek → gitme
    const bool wouldLike = m_sentence.verbGroup.modal == QLatin1String("would") && m_verbBase == QLatin1String("like");
    if (!frame || wouldLike || frame->turkish == QLatin1String("istemek") || verbStem(infinitive).isEmpty())
        return infinitive;
    switch (frame->marking) {
    case ObjectMarking::Accusative: return stem + suffix(stem, QStringLiteral("(y)I"));
    case ObjectMarking::Dative: return stem + suffix(stem, QStringLiteral("(y)A"));
    case ObjectMarking::Ablative: return infinitive + nounSuffix(infinitive, QStringLiteral("DAn"));
    default: return infinitive;
    }
}

// "What time do you get up?": the noun of "what time", which Turkish asks as saat kaçta.
bool SentenceRenderer::isQuestionTime(const english::Phrase &phrase) const
{
    return m_questionWord == QLatin1String("what") && phrase.role == english::Role::Object &&
        phrase.text.compare(QLatin1String("time"), Qt::CaseInsensitive) == 0;
}

void SentenceRenderer::renderObject(const english::Phrase &phrase)
{
    if (isQuestionTime(phrase)) {
        m_questionNoun = QStringLiteral("saat kaçta");
        return;
    }
    m_hasObject = true;
    const bool questionTakesNoun = m_questionWord == QLatin1String("which") ||
        m_questionWord == QLatin1String("whose") || m_questionWord == QLatin1String("how many");
    if (questionTakesNoun && m_questionNoun.isEmpty()) {
        // A counted noun stays bare and singular (kaç elma); the question word makes the
        // object definite (hangi kitabı).
        const bool counted = m_questionWord == QLatin1String("how many");
        const NounPhrase noun = nounPhrase(phrase.text, Case::Nominative, counted, m_lexicon);
        const bool definite = !counted && !m_sentence.existential;
        m_questionNoun =
            definite ? inflect(turkishLower(noun.text), {Case::Accusative, false, {}, false}) : turkishLower(noun.text);
        if (m_questionWord == QLatin1String("whose"))
            m_questionNoun = inflect(turkishLower(noun.text), {Case::Accusative, false, Person::ThirdSingular, false});
        return;
    }
    // After "ever" and "never" an indefinite object goes bare: hiç aslan gördün mü.
    QString text = (m_ever || m_never) ? withoutIndefiniteArticle(phrase.text) : phrase.text;
    // An instrument played and a language learnt or spoken stand bare: gitar çalmak,
    // İngilizce öğrenmek.
    const QString kind = nounKind(headNoun(phrase));
    const QStringList words = english::sentenceWords(text);
    if ((kind == QLatin1String("music") || kind == QLatin1String("language")) && !words.isEmpty() &&
        words.size() <= 2 && (words.size() == 1 || words[0].compare(QLatin1String("the"), Qt::CaseInsensitive) == 0)) {
        const QString word = words.back();
        QString meaning = m_lexicon.turkishName(word);
        if (meaning.isEmpty())
            meaning = turkishLower(m_lexicon.meaning(word.toLower(), {QStringLiteral("isim")}));
        if (!meaning.isEmpty()) {
            m_bareObjects << meaning;
            return;
        }
    }
    const NounPhrase object = nounPhrase(text, Case::Accusative, true, m_lexicon);
    (object.bare && !object.definite ? m_bareObjects : m_objects) << object.text;
}

void SentenceRenderer::renderVerb()
{
    Conjugation &conjugation = m_result.conjugation;
    conjugation.tense = turkishTense(m_sentence.tense, m_forOrSince && m_perfect);
    conjugation.modality = modalityOf(m_sentence.verbGroup);
    // "I would like a coffee": bir kahve isterim.
    const bool wouldLike = m_sentence.verbGroup.modal == QLatin1String("would") && m_verbBase == QLatin1String("like");
    if (wouldLike || (m_sentence.tense == english::Tense::SimplePresent && isStativeVerb(m_verbBase) && !wouldLike))
        conjugation.tense = wouldLike ? Tense::Aorist : Tense::Progressive;
    conjugation.person = m_subject.person;
    if (m_sentence.imperative && m_sentence.subject.isEmpty()) {
        conjugation.tense = Tense::Imperative;
        conjugation.person = Person::SecondSingular;
    }
    conjugation.negative = m_sentence.negative || m_never;
    conjugation.question = m_sentence.question && m_questionWord.isEmpty();
    if (m_sentence.existential || (m_frame && m_frame->marking == ObjectMarking::Possession && m_frameObject >= 0)) {
        renderExistence();
        return;
    }
    const bool isBe = m_verbBase == QLatin1String("be");
    // "been to London": gone to London.
    const bool beenTo = isBe && std::any_of(m_phrases.begin(), m_phrases.end(), [](const english::Phrase &phrase) {
                            return phrase.text.startsWith(QLatin1String("to "), Qt::CaseInsensitive);
                        });
    if (isBe && !beenTo) {
        renderCopula();
        return;
    }
    if (m_sentence.verbGroup.passive) {
        renderPassive();
        return;
    }
    if (m_verbBase.isEmpty())
        return;
    QString infinitive;
    if (wouldLike)
        infinitive = QStringLiteral("istemek");
    else if (m_frame && !beenTo)
        infinitive = m_frame->turkish;
    else
        infinitive = m_lexicon.verbMeaning(beenTo ? QStringLiteral("go") : m_verbBase, m_hasObject);
    if (infinitive.isEmpty()) {
        m_verbText = m_lexicon.missing(m_sentence.verb);
        return;
    }
    m_result.verb = m_clause ? subordinateVerb(infinitive, *m_clause, conjugation.person, conjugation.negative)
                             : conjugate(infinitive, conjugation);
    m_verbText = m_result.verb.text;
}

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
    // A plural predicate is plural already: onlar arkadaşlarım, not arkadaşlarımlar.
    Person person = conjugation.person;
    if (person == Person::ThirdPlural && predicatePerson == Person::ThirdPlural)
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

// be + a past participle: an adjective the dictionary has (tired → yorgun) takes the
// copula; any other is the Turkish passive (was painted → boyandı; was born → doğdu).
void SentenceRenderer::renderPassive()
{
    if (!m_clause && renderAdjectiveFrame())
        return;  // "interested in music": müzikle ilgilenir
    const QString participle = m_sentence.verb.toLower();
    // An adjective that is itself a participle (born: doğmuş) says no state of its own.
    static const QRegularExpression participleEnding(QStringLiteral("m[ıiuü]ş$"));
    const QString adjective =
        m_verbBase == QLatin1String("bear") || !m_lexicon.hasClass(participle, QStringLiteral("sıfat"))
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
    const QString infinitive = m_verbBase == QLatin1String("bear")
        ? QStringLiteral("doğmak")
        : passiveInfinitive(m_lexicon.verbMeaning(m_verbBase));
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
