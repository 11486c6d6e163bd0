// Putting the parts of a read sentence together in Turkish.
#include "sentence.h"

#include "phonology.h"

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

bool isBe(const QString &word)
{
    static const QSet<QString> forms = {QStringLiteral("be"),  QStringLiteral("am"),  QStringLiteral("is"),
                                        QStringLiteral("are"), QStringLiteral("was"), QStringLiteral("were"),
                                        QStringLiteral("been")};
    return forms.contains(word);
}

QString withoutIndefiniteArticle(const QString &text)
{
    const QString first = text.section(u' ', 0, 0).toLower();
    return first == QLatin1String("a") || first == QLatin1String("an") ? text.section(u' ', 1) : text;
}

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
    Lexicon lexicon(rowsFor);
    TurkishSentence result;
    const QString verbBase = english::verbBase(sentence.verb, rowsFor);

    // Words that change the verb: for/since (a time counted up to now), never (negative and
    // hiç), ever (hiç).
    bool forOrSince = false, never = false, ever = false;
    for (const english::Phrase &phrase : sentence.phrases) {
        for (const QString &word : english::sentenceWords(phrase.text)) {
            const QString lower = word.toLower();
            forOrSince = forOrSince || lower == QLatin1String("for") || lower == QLatin1String("since");
            never = never || lower == QLatin1String("never");
            ever = ever || lower == QLatin1String("ever");
        }
    }
    // "for two years" with a perfect tense counts the time up to then: iki yıldır.
    const bool perfect = sentence.tense == english::Tense::PresentPerfect ||
        sentence.tense == english::Tense::PresentPerfectContinuous ||
        sentence.tense == english::Tense::PastPerfectContinuous ||
        sentence.tense == english::Tense::FuturePerfectContinuous;

    // The subject, or the question word standing for it ("who reads books").
    const QString questionWordText = sentence.questionWord;
    const bool questionWordIsSubject = sentence.subject.isEmpty() && !questionWordText.isEmpty() &&
        (questionWordText == QLatin1String("who") || questionWordText == QLatin1String("what"));
    NounPhrase subject;
    if (!sentence.subject.isEmpty())
        subject = nounPhrase(sentence.subject, Case::Nominative, false, lexicon);

    // The phrases in Turkish order: time, place, object, manner.
    // A bare object stands right before the verb (O çabuk mektup yazar), a definite one
    // before the manner (O mektubu çabuk yazar).
    QStringList times, places, objects, manners, bareObjects;
    bool hasObject = false;
    QString questionNoun;  // which book → hangi kitabı
    const bool questionTakesNoun = questionWordText == QLatin1String("which") ||
        questionWordText == QLatin1String("whose") || questionWordText == QLatin1String("how many");
    for (const english::Phrase &phrase : sentence.phrases) {
        switch (phrase.role) {
        case english::Role::Object: {
            if (questionTakesNoun && questionNoun.isEmpty()) {
                const bool counted = questionWordText == QLatin1String("how many");
                hasObject = true;
                // A counted noun stays bare and singular: kaç elma.
                const NounPhrase noun = nounPhrase(phrase.text, Case::Nominative, counted, lexicon);
                // The question word makes the object definite (hangi kitabı), a count bare (kaç kitap).
                questionNoun = counted ? turkishLower(noun.text)
                                       : inflect(turkishLower(noun.text), {Case::Accusative, false, {}, false});
                if (questionWordText == QLatin1String("whose"))
                    questionNoun =
                        inflect(turkishLower(noun.text), {Case::Accusative, false, Person::ThirdSingular, false});
                continue;
            }
            hasObject = true;
            // After "ever" and "never" an indefinite object goes bare: hiç aslan gördün mü.
            const QString text = (ever || never) ? withoutIndefiniteArticle(phrase.text) : phrase.text;
            const NounPhrase object = nounPhrase(text, Case::Accusative, true, lexicon);
            (object.bare && !object.definite ? bareObjects : objects) << object.text;
            break;
        }
        case english::Role::TimeAdverb: {
            const QString text = adverbial(phrase.text, perfect, lexicon);
            if (!text.isEmpty() && !times.contains(text))
                times << text;
            break;
        }
        case english::Role::PlaceAdverb: places << adverbial(phrase.text, perfect, lexicon); break;
        case english::Role::MannerAdverb: manners << adverbial(phrase.text, perfect, lexicon); break;
        }
    }
    times.removeAll(QString());
    places.removeAll(QString());
    manners.removeAll(QString());

    // "what are you eating": the question word is the object.
    const bool objectPhrase = hasObject;
    if (!questionWordIsSubject &&
        (questionWordText == QLatin1String("what") || questionWordText == QLatin1String("who") ||
         questionWordText == QLatin1String("whom")))
        hasObject = true;

    // The verb.
    Conjugation conjugation;
    conjugation.tense = turkishTense(sentence.tense, forOrSince && perfect);
    if (sentence.tense == english::Tense::SimplePresent && isStativeVerb(verbBase))
        conjugation.tense = Tense::Progressive;
    conjugation.person = subject.person;
    conjugation.negative = sentence.negative || never;
    conjugation.question = sentence.question && questionWordText.isEmpty();
    result.conjugation = conjugation;
    QString verbText;
    // "been to London": gone to London.
    const bool beenTo = isBe(verbBase) &&
        std::any_of(sentence.phrases.begin(), sentence.phrases.end(), [](const english::Phrase &phrase) {
                            return phrase.text.startsWith(QLatin1String("to "), Qt::CaseInsensitive);
                        });
    if (isBe(verbBase) && !beenTo) {
        // "She is a teacher", "They were at home": the predicate with the copula.
        QString predicate = (objects + bareObjects + places + manners).join(u' ');
        const bool pastCopula = sentence.tense == english::Tense::SimplePast;
        if (!objects.isEmpty() || !bareObjects.isEmpty()) {
            predicate.clear();
            for (const english::Phrase &phrase : sentence.phrases)
                if (phrase.role == english::Role::Object)
                    // A predicate noun goes without "bir": öğretmen değilim.
                    predicate =
                        nounPhrase(withoutIndefiniteArticle(phrase.text), Case::Nominative, false, lexicon).text;
            predicate = (QStringList{predicate} + places + manners).join(u' ');
        }
        objects.clear();
        bareObjects.clear();
        places.clear();
        manners.clear();
        if (!predicate.isEmpty()) {
            result.verb = copula(predicate, conjugation.person, pastCopula, conjugation.negative, conjugation.question);
            verbText = result.verb.text;
        }
    } else if (!verbBase.isEmpty()) {
        const QString infinitive = lexicon.verbMeaning(beenTo ? QStringLiteral("go") : verbBase, hasObject);
        if (infinitive.isEmpty()) {
            verbText = lexicon.missing(sentence.verb);
        } else {
            result.verb = conjugate(infinitive, conjugation);
            verbText = result.verb.text;
        }
    }

    QStringList parts;
    if (questionWordIsSubject)
        parts << questionWord(questionWordText, false, false);
    else if (!subject.text.isEmpty())
        parts << subject.text;
    parts << times << places << objects << manners;
    // The question word before the verb, and before a bare object that goes with the verb.
    if (!questionWordText.isEmpty() && !questionWordIsSubject) {
        const bool asObject = questionWordText == QLatin1String("who") && !objectPhrase;
        const QString word = questionWord(questionWordText, isMotionVerb(verbBase), asObject);
        parts << (questionNoun.isEmpty() ? word : word + u' ' + questionNoun);
    }
    parts << bareObjects;
    if (!verbText.isEmpty())
        parts << verbText;
    parts.removeAll(QString());
    result.text = capitalised(parts.join(u' '));
    if (!result.text.isEmpty())
        result.text += sentence.question ? u'?' : u'.';
    result.words = lexicon.chosen();
    return result;
}

}  // namespace turkish
