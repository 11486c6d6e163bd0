// The verb of a read sentence in Turkish: its frame and object, the infinitive after "to",
// and the conjugated verb.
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

}  // namespace

// "a book" → "book".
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
        static const QSet<QString> people = {"everyone", "everybody", "someone", "somebody",
                                             "anyone",   "anybody",   "nobody"};
        if (const auto info = english::pronounInfo(lower);
            (info && lower != QLatin1String("it")) || people.contains(lower))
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
    const bool questionObject = m_questionWord == QLatin1String("who") || m_questionWord == QLatin1String("whom") ||
        m_questionWord == QLatin1String("what");
    if (m_frameObject < 0 && questionObject && !m_questionWordIsSubject)
        // "Who did you help?": the question word takes the frame's object's case.
        m_frame = findVerbFrame(m_verbBase, m_framePreposition, QString(),
                                m_questionWord == QLatin1String("what") ? QString() : QStringLiteral("person"), true)
                      .value_or(*m_frame);
    // "The bus leaves at six": a vehicle that leaves sets off, kalkar.
    if ((m_verbBase == QLatin1String("leave") || m_verbBase == QLatin1String("depart")) && m_frameObject < 0 &&
        nounKind(m_sentence.subjectGroup.lemma) == QLatin1String("vehicle"))
        m_frame->turkish = QStringLiteral("kalkmak");
    // "takes the bus to work": goes to work by bus, işe otobüsle gider.
    const bool toPlace = std::any_of(m_phrases.begin(), m_phrases.end(), [](const english::Phrase &phrase) {
        return phrase.preposition == QLatin1String("to");
    });
    if (m_verbBase == QLatin1String("take") && m_frame->turkish == QStringLiteral("binmek") && toPlace) {
        m_frame->turkish = QStringLiteral("gitmek");
        m_frame->marking = ObjectMarking::Instrumental;
    }
    // "Have you ever met …?", "met her before": meeting someone for the first time is tanışmak.
    const bool firstMeeting = m_verbBase == QLatin1String("meet") && m_frame->turkish == QStringLiteral("buluşmak") &&
        (m_ever || m_never || std::any_of(m_phrases.begin(), m_phrases.end(), [](const english::Phrase &phrase) {
                                  return phrase.text.compare(QLatin1String("before"), Qt::CaseInsensitive) == 0 ||
                                      phrase.preposition == QLatin1String("before");
                              }));
    if (firstMeeting)
        m_frame->turkish = QStringLiteral("tanışmak");
    m_lexicon.choose(m_verbBase, m_frame->turkish, QStringLiteral("fiil"));
}

// Nouns whose learner's sense the verb shows: watch the match → maçı izle (not kibrit).
void SentenceRenderer::chooseNounSenses()
{
    static const QHash<QString, QStringList> sportsVerbs = {{"match", {"watch", "win", "lose", "play", "see"}},
                                                            {"final", {"watch", "win", "lose", "play", "see"}},
                                                            {"season", {"score", "win", "lose", "play"}}};
    static const QHash<QString, QString> senses = {{"match", "maç"}, {"final", "final"}, {"season", "sezon"}};
    for (auto it = sportsVerbs.cbegin(); it != sportsVerbs.cend(); ++it)
        if (it.value().contains(m_verbBase) ||
            std::any_of(m_phrases.begin(), m_phrases.end(), [&](const english::Phrase &phrase) {
                return phrase.preposition == QLatin1String("after") || phrase.preposition == QLatin1String("before");
            }))
            m_lexicon.prefer(it.key(), senses.value(it.key()));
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

// A second object the verb links with a preposition of its own frames: "help me with my
// homework" → bana ödevimde yardım et; "talk to him about the film" → onunla film hakkında.
bool SentenceRenderer::renderSecondObject(const english::Phrase &phrase)
{
    if (phrase.preposition.isEmpty() || phrase.preposition == m_framePreposition ||
        !takesPreposition(m_verbBase, phrase.preposition) || startsWithCompoundPreposition(phrase.text) ||
        hasFixedTurkish(phrase.text))
        return false;
    const QString noun = headNoun(phrase);
    const std::optional<VerbFrame> frame =
        findVerbFrame(m_verbBase, phrase.preposition, noun, objectKind(phrase, noun), true);
    // Only an object of the same Turkish verb: "got on the train in Konya" is no "get in".
    const QString mainVerb = m_frame ? m_frame->turkish : m_lexicon.verbMeaning(m_verbBase, m_hasObject);
    if (frame && frame->turkish != mainVerb)
        return false;
    static const QHash<ObjectMarking, Case> cases = {{ObjectMarking::Dative, Case::Dative},
                                                     {ObjectMarking::Locative, Case::Locative},
                                                     {ObjectMarking::Ablative, Case::Ablative},
                                                     {ObjectMarking::Instrumental, Case::Instrumental}};
    if (!frame ||
        (!cases.contains(frame->marking) && frame->marking != ObjectMarking::For &&
         frame->marking != ObjectMarking::About))
        return false;
    // It stands among the objects, a pronoun first (ona kitabı veriyorum, bana ödevimde
    // yardım et), before a bare object (annesine bir mektup yazdı); a means after the goal
    // (okula otobüsle gider).
    const QString text = afterPreposition(phrase);
    const bool postposition = frame->marking == ObjectMarking::For || frame->marking == ObjectMarking::About;
    const QString turkish = postposition
        ? adverbial((frame->marking == ObjectMarking::For ? QStringLiteral("for ") : QStringLiteral("about ")) + text,
                    false, m_lexicon)
        : nounPhrase(text, cases.value(frame->marking), false, m_lexicon).text;
    if (frame->marking == ObjectMarking::Instrumental)
        m_manners << turkish;
    else if (english::pronounInfo(text.toLower()))
        m_objects.prepend(turkish);
    else
        m_objects << turkish;
    return true;
}

// "want to go home", "would like to come to our house on Sunday": the verb after "to" is
// the object, in its infinitive (eve gitmek ister), read as a clause of its own with its
// own objects and times (pazar günü bizim evimize gelmek).
bool SentenceRenderer::isInfinitivePhrase(const english::Phrase &phrase) const
{
    return !verbPhraseWords(phrase).isEmpty();
}

// The words of a verb phrase that is the main verb's object, its verb in the base: "to come
// to our house" → come to our house; "washing the dishes" after hate → wash the dishes.
// Empty for any other phrase.
QStringList SentenceRenderer::verbPhraseWords(const english::Phrase &phrase) const
{
    QStringList words = english::sentenceWords(phrase.text);
    const bool wouldLike = m_sentence.verbGroup.modal == QLatin1String("would") && m_verbBase == QLatin1String("like");
    if (phrase.preposition == QLatin1String("to") &&
        (wouldLike || english::inList(english::WordList::ToInfinitiveVerb, m_verbBase))) {
        // After want, like, try, … "to" + a verb's base is the infinitive, a noun too or not
        // ("to swim", "to work").
        if (words.size() < 2 || m_lookup.verbForm(words[1].toLower()).form != english::WordLookup::Form::Base)
            return {};
        return words.mid(1);
    }
    const english::WordLookup::VerbForm form =
        words.isEmpty() ? english::WordLookup::VerbForm{} : m_lookup.verbForm(words[0].toLower());
    if (phrase.role != english::Role::Object || !english::inList(english::WordList::GerundVerb, m_verbBase) ||
        form.form != english::WordLookup::Form::Ing)
        return {};
    words[0] = form.base;
    return words;
}

bool SentenceRenderer::renderInfinitive(const english::Phrase &phrase)
{
    const QStringList words = verbPhraseWords(phrase);
    if (words.isEmpty())
        return false;
    const english::SentenceAnalysis clause =
        english::analyseSentence(QStringLiteral("they ") + words.join(u' '), m_rowsFor);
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
    m_infinitives << parts.join(u' ');  // after the main verb's other objects: bir masa ayırtmak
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
    // "anything", "anyone" in a negative: hiçbir şey, kimse.
    if (m_sentence.negative) {
        static const QHash<QString, QString> none = {
            {"anything", "hiçbir şey"}, {"anyone", "kimse"}, {"anybody", "kimse"}};
        if (const auto word = none.constFind(phrase.text.toLower()); word != none.cend()) {
            m_bareObjects << *word;
            m_lexicon.choose(phrase.text.toLower(), *word, QStringLiteral("zamir"));
            return;
        }
    }
    // After "ever" and "never" an indefinite object goes bare: hiç aslan gördün mü.
    QString text = (m_ever || m_never) ? withoutIndefiniteArticle(phrase.text) : phrase.text;
    // "any medicine" in a negative or a question: hiç ilaç, bare.
    if ((m_sentence.negative || m_sentence.question) && withoutAny(text) != text) {
        const QString noun = withoutAny(text);
        const NounPhrase object = nounPhrase(noun, Case::Accusative, !noun.contains(u' '), m_lexicon);
        m_bareObjects << (m_sentence.negative ? QStringLiteral("hiç ") : QString()) + object.text;
        return;
    }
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
    // An indefinite object stands right before the verb too: annesine bir mektup yazdı.
    (!object.definite ? m_bareObjects : m_objects) << object.text;
}

void SentenceRenderer::renderVerb()
{
    Conjugation &conjugation = m_result.conjugation;
    conjugation.tense = turkishTense(m_sentence.tense, m_forOrSince && m_perfect);
    conjugation.modality = modalityOf(m_sentence.verbGroup);
    // "I would like a coffee": bir kahve istiyorum, as Turkish asks for what it wants now.
    const bool wouldLike = m_sentence.verbGroup.modal == QLatin1String("would") && m_verbBase == QLatin1String("like");
    // Offered, it is asked in the aorist: Bir çay ister misin?
    if (wouldLike && m_sentence.question)
        conjugation.tense = Tense::Aorist;
    else if (wouldLike || (m_sentence.tense == english::Tense::SimplePresent && isStativeVerb(m_verbBase)))
        conjugation.tense = Tense::Progressive;
    conjugation.person = m_subject.person;
    if (m_sentence.imperative && m_sentence.subject.isEmpty()) {
        conjugation.tense = Tense::Imperative;
        // "Turn off your phones": more than one are told, kapatın.
        const bool many = std::any_of(m_phrases.begin(), m_phrases.end(), [&](const english::Phrase &phrase) {
            const QStringList words = english::sentenceWords(phrase.text);
            const qsizetype your = words.indexOf(QStringLiteral("your"));
            return your >= 0 && your + 2 == words.size() && !m_lookup.singularOf(words.back().toLower()).isEmpty();
        });
        conjugation.person = many ? Person::SecondPlural : Person::SecondSingular;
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

}  // namespace turkish
