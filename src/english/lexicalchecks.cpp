// The checks of word choice that the grammar of one word decides: nouns without a plural,
// "much" and "many", the preposition a verb takes, "say" and "tell", and the article a
// singular noun needs after "be".
#include "checkrules.h"
#include "sentencecheck.h"

#include "verbforms.h"

#include <QHash>
#include <QSet>

namespace english {

namespace {

bool isPlural(const CheckContext &c, const QString &lower)
{
    return !c.lookup.singularOf(lower).isEmpty() || !irregularSingular(lower).isEmpty();
}

// Whether the sentence's main verb stands at `i`: the nouns' checks leave it alone.
bool isVerbWord(const CheckContext &c, qsizetype i)
{
    return i == c.s.verbGroup.verb || c.s.verbGroup.auxiliaries.contains(i);
}

}  // namespace

// "informations", "advices": a noun without a plural; "much students", "many money".
void checkUncountables(CheckContext &c)
{
    // The words of noun phrases: the subject's, and those of the phrases after the verb.
    QList<qsizetype> nounWords;
    for (qsizetype i = c.s.subjectGroup.begin; i >= 0 && i < c.s.subjectGroup.end; ++i)
        nounWords << i;
    for (const Phrase &phrase : c.s.phrases)
        for (qsizetype i = phrase.begin; !phrase.fronted && i >= 0 && i < phrase.end; ++i)
            nounWords << i;
    if (c.s.questionWord == QLatin1String("how much") || c.s.questionWord == QLatin1String("how many"))
        nounWords << c.s.questionWordIndex + 1;  // "How much students …?"
    for (const qsizetype i : nounWords) {
        const QString word = c.at(i);
        if (isVerbWord(c, i) || c.mend.touched(i))
            continue;
        const QString singular = word.endsWith(u's') ? word.chopped(1) : QString();
        if (!singular.isEmpty() && inList(WordList::Uncountable, singular) &&
            !c.lookup.is(word, DictionaryClass::Noun)) {
            c.find(QStringLiteral("%1 sayılamayan bir isimdir, çoğul eki almaz: %2.")
                       .arg(quoted(singular), quoted(singular)));
            c.mend.replaceWord(i, singular);
            if (c.at(i - 1) == QLatin1String("many"))
                c.mend.replaceWord(i - 1, QStringLiteral("much"));  // many advices → much advice
            continue;
        }
        const QString next = c.at(i + 1);
        // "Most of people": "of" only before a determiner (most of the people).
        static const QSet<QString> quantities = {"most", "some", "many", "all", "few"};
        if (quantities.contains(word) && next == QLatin1String("of") && isPlural(c, c.at(i + 2)) &&
            !c.typed(i + 2).front().isUpper()) {
            c.find(QStringLiteral("%1 ile çoğul isim arasına “of” ancak bir belirleyiciyle gelir: %2.")
                       .arg(quoted(c.typed(i)), quoted(c.typed(i) + u' ' + c.typed(i + 2))));
            c.mend.removeWord(i + 1);
            continue;
        }
        if (word == QLatin1String("much") && isPlural(c, next)) {
            c.find(QStringLiteral("Sayılabilen çoğul isimden önce “much” değil “many” gelir: %1.")
                       .arg(quoted(QStringLiteral("many ") + c.typed(i + 1))));
            c.mend.replaceWord(i, QStringLiteral("many"));
        } else if (word == QLatin1String("many") && inList(WordList::Uncountable, next)) {
            c.find(QStringLiteral("Sayılamayan isimden önce “many” değil “much” gelir: %1.")
                       .arg(quoted(QStringLiteral("much ") + c.typed(i + 1))));
            c.mend.replaceWord(i, QStringLiteral("much"));
        }
    }
}

// "listen music", "wait the bus": verbs that take their object after a preposition.
void checkVerbPreposition(CheckContext &c)
{
    const VerbGroup &group = c.s.verbGroup;
    const QString preposition = prepositionOfVerb(group.lemma);
    if (group.verb < 0 || preposition.isEmpty())
        return;
    for (const Phrase &phrase : c.s.phrases) {
        if (phrase.begin != group.verb + 1)
            continue;
        // Only what follows the verb directly: "Look, the children …" is another clause.
        if (c.s.words()[std::size_t(phrase.begin)].token != c.s.words()[std::size_t(group.verb)].token + 1)
            return;
        const QString first = c.at(phrase.begin);
        const std::optional<PronounInfo> pronoun = pronounInfo(first);
        const bool object = phrase.role == Role::Object && !phrase.predicate &&
            (inList(WordList::Determiner, first) || (pronoun && pronoun->objective) || first == QLatin1String("you") ||
             first == QLatin1String("it") || c.lookup.is(first, DictionaryClass::Noun) || isPlural(c, first));
        // "waiting quiet": a word another check made an adverb is no object.
        if (!object || c.lookup.verbForm(first).form == WordLookup::Form::Ing || c.mend.touched(phrase.begin))
            return;
        c.find(QStringLiteral("%1 fiili nesnesini %2 edatıyla alır: %3.")
                   .arg(quoted(group.lemma), quoted(preposition),
                        quoted(c.typed(group.verb) + u' ' + preposition + u' ' + phrase.text)));
        c.mend.insertBefore(phrase.begin, preposition);
        return;
    }
}

// "I called to my mother", "We discussed about it", "They went to home", "We arrived to the
// airport": a preposition the verb does not take.
void checkWrongPreposition(CheckContext &c)
{
    const VerbGroup &group = c.s.verbGroup;
    // A participle after be is an adjective here ("has been married with" wants "to", not
    // the active verb's direct object): the rule for the verb's own prepositions is not it.
    if (group.verb < 0 || group.passive)
        return;
    for (const Phrase &phrase : c.s.phrases) {
        if (phrase.begin != group.verb + 1 || phrase.preposition.isEmpty())
            continue;
        std::optional<QString> right = rightPrepositionOfVerb(group.lemma, phrase.preposition);
        // "arrive in" a city or a country, "arrive at" a place in it.
        if (right == QLatin1String("at") && c.typed(phrase.begin + 1).front().isUpper())
            right = QStringLiteral("in");
        // "go to home", "come to home": home is a place of its own.
        if (!right && phrase.preposition == QLatin1String("to") && phrase.end == phrase.begin + 2 &&
            c.at(phrase.begin + 1) == QLatin1String("home"))
            right = QString();
        if (!right)
            return;
        const QString rest = phrase.text.section(u' ', 1);
        c.find(right->isEmpty() ? QStringLiteral("%1 fiilinden sonra %2 gelmez: %3.")
                                      .arg(quoted(group.lemma), quoted(phrase.preposition),
                                           quoted(c.typed(group.verb) + u' ' + rest))
                                : QStringLiteral("%1 fiilinden sonra %2 değil %3 gelir: %4.")
                                      .arg(quoted(group.lemma), quoted(phrase.preposition), quoted(*right),
                                           quoted(c.typed(group.verb) + u' ' + *right + u' ' + rest)));
        if (right->isEmpty())
            c.mend.removeWord(phrase.begin);
        else
            c.mend.replaceWord(phrase.begin, *right);
        return;
    }
}

// "He said me the truth", "Can you borrow me your pen?": the verb that takes the person.
void checkSayTell(CheckContext &c)
{
    static const QHash<QString, QString> withThePerson = {{"say", "tell"}, {"borrow", "lend"}};
    const VerbGroup &group = c.s.verbGroup;
    const QString right = withThePerson.value(group.lemma);
    if (group.verb < 0 || right.isEmpty() || c.mend.touched(group.verb))
        return;
    const std::optional<PronounInfo> pronoun = pronounInfo(c.at(group.verb + 1));
    if (!pronoun || !pronoun->objective)
        return;
    QString form = right;
    switch (c.lookup.verbForm(c.at(group.verb)).form) {
    case WordLookup::Form::ThirdSingular: form = thirdPersonSingular(right); break;
    case WordLookup::Form::Past:
    case WordLookup::Form::PastOrParticiple:
    case WordLookup::Form::Participle: form = verbForm(right, VerbForm::Past); break;
    case WordLookup::Form::Ing: form = verbForm(right, VerbForm::Ing); break;
    default: break;
    }
    c.find(QStringLiteral("Bir kişiye yönelen bu iş %1 ile anlatılır: %2 değil %3.")
               .arg(quoted(right), quoted(c.typed(group.verb) + u' ' + c.typed(group.verb + 1)),
                    quoted(form + u' ' + c.typed(group.verb + 1))));
    c.mend.replaceWord(group.verb, form);
}

// Whether the words [begin, end) are adjectives and then a singular noun that can be counted
// and so needs an article: "teacher", "good teacher", not "water", "French" or "teachers".
bool needsArticle(const CheckContext &c, qsizetype begin, qsizetype end)
{
    const qsizetype head = end - 1;
    const QString first = c.at(begin);
    const QString noun = c.at(head);
    if (begin >= end || inList(WordList::Determiner, first) || pronounInfo(first) || numberValue(first) ||
        c.s.words()[std::size_t(begin)].possessive || c.typed(head).front().isUpper() ||
        !c.lookup.is(noun, DictionaryClass::Noun) || c.lookup.is(noun, DictionaryClass::Adjective) ||
        c.lookup.is(noun, DictionaryClass::Adverb) || c.lookup.is(noun, DictionaryClass::Pronoun) ||
        isPlural(c, noun) || inList(WordList::Uncountable, noun) || inList(WordList::PossessivePronoun, noun) ||
        noun.endsWith(QLatin1String("ing")))
        return false;
    for (qsizetype i = begin; i < head; ++i)
        if (!c.lookup.is(c.at(i), DictionaryClass::Adjective))
            return false;
    return true;
}

// "She works as nurse": a role after "as" is counted like any noun.
void checkArticleAfterAs(CheckContext &c)
{
    for (const Phrase &phrase : c.s.phrases) {
        if (phrase.preposition != QLatin1String("as") || phrase.begin < 0 ||
            !needsArticle(c, phrase.begin + 1, phrase.end))
            continue;
        const QString article = articleFor(c.typed(phrase.begin + 1));
        c.find(
            QStringLiteral("Tekil bir isim “as” edatından sonra %1 ile gelir: %2.")
                .arg(quoted(article), quoted(QStringLiteral("as ") + article + u' ' + phrase.text.section(u' ', 1))));
        c.mend.insertBefore(phrase.begin + 1, article);
        return;
    }
}

// "We are having a lunch", "He plays the football": meals after "have" and games after
// "play" take no article (but "a big lunch" may).
void checkArticleBeforeMealOrGame(CheckContext &c)
{
    struct BareObjects {
        const char *verb;
        const char *article;
        QSet<QString> nouns;
        const char *finding;
    };
    static const BareObjects kinds[] = {
        {"have",
         "a",
         {"breakfast", "lunch", "dinner", "supper"},
         "Yemek adları “have” fiilinden sonra artikelsiz gelir: %1."},
        {"play",
         "the",
         {"football", "basketball", "volleyball", "tennis", "golf", "chess", "baseball", "cricket", "rugby", "hockey",
          "handball", "cards"},
         "Spor ve oyun adları “play” fiilinden sonra artikelsiz gelir: %1."},
    };
    const VerbGroup &group = c.s.verbGroup;
    if (group.verb < 0)
        return;
    for (const BareObjects &kind : kinds) {
        if (group.lemma != QLatin1String(kind.verb) || c.at(group.verb + 1) != QLatin1String(kind.article) ||
            !kind.nouns.contains(c.at(group.verb + 2)))
            continue;
        c.find(QString::fromUtf8(kind.finding).arg(quoted(c.typed(group.verb) + u' ' + c.typed(group.verb + 2))));
        c.mend.removeWord(group.verb + 1);
        return;
    }
}

// "She is teacher": a singular noun after "be" needs "a" or "an".
void checkPredicateArticle(CheckContext &c)
{
    const bool becomes = c.s.verbGroup.lemma == QLatin1String("become");
    if ((!c.s.verbGroup.linking && !becomes) || c.s.existential || c.number == Number::Plural)
        return;
    for (const Phrase &phrase : c.s.phrases) {
        if ((!phrase.predicate && !becomes) || phrase.role != Role::Object || phrase.begin < 0)
            continue;
        if (!needsArticle(c, phrase.begin, phrase.end))
            return;
        const QString article = articleFor(c.typed(phrase.begin));
        c.find(QStringLiteral("Tekil bir isim “be” fiilinden sonra %1 ile gelir: %2.")
                   .arg(quoted(article), quoted(article + u' ' + phrase.text)));
        c.mend.insertBefore(phrase.begin, article);
        return;
    }
}

}  // namespace english
