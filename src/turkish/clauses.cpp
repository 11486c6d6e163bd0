// The clauses of a sentence beyond its first, in Turkish: a clause on it (when, if, before,
// after, while, until, since, because), one joined to it (and, but, so, a semicolon), what
// is said or thought (kaybettiğini söyledi, Sanırım …).
#include "sentencerenderer.h"

#include "phonology.h"

#include <QHash>
#include <QSet>

namespace turkish {

namespace {

// A sentence's Turkish continuing another: its first letter in lower case, unless the
// English word it starts from is a name typed with its capital (Türkiye, Ali).
QString continuing(const QString &turkish, const QString &firstEnglishWord)
{
    const QString lower = firstEnglishWord.toLower();
    const bool name = !firstEnglishWord.isEmpty() && firstEnglishWord.front().isUpper() &&
        !english::pronounInfo(lower) && !english::inList(english::WordList::Determiner, lower) &&
        lower != QLatin1String("there");
    return name ? turkish : turkishLower(turkish.left(1)) + turkish.mid(1);
}

const QHash<QString, ClauseKind> &clauseKinds()
{
    static const QHash<QString, ClauseKind> kinds = {
        {"when", ClauseKind::When},   {"if", ClauseKind::If},       {"before", ClauseKind::Before},
        {"after", ClauseKind::After}, {"while", ClauseKind::While}, {"until", ClauseKind::Until},
        {"till", ClauseKind::Until},  {"since", ClauseKind::Since},
    };
    return kinds;
}

}  // namespace

// A clause led by when, if, before, after, while, until or because, in Turkish: its verb in
// the clause's form (vardığımızda, gelirse, gelmeden önce); because gives a sentence after
// çünkü. False when `english` is no such clause.
bool SentenceRenderer::renderClause(const QString &english)
{
    const QStringList words = english::sentenceWords(english);
    if (words.size() < 3)
        return false;
    QString lead = words.front().toLower();
    qsizetype leadWords = 1;
    // "By the time you arrive": until you arrive, sen gelene kadar.
    if (lead == QLatin1String("by") && words.size() > 4 && words[1].toLower() == QLatin1String("the") &&
        words[2].toLower() == QLatin1String("time")) {
        lead = QStringLiteral("until");
        leadWords = 3;
    }
    const bool because = lead == QLatin1String("because");
    if (!because && !clauseKinds().contains(lead))
        return false;
    const english::SentenceAnalysis clause = english::analyseSentence(words.mid(leadWords).join(u' '), m_rowsFor);
    if (clause.subject.isEmpty() || clause.verbGroup.verb < 0)
        return false;
    const std::optional<ClauseKind> kind =
        because ? std::nullopt : std::optional<ClauseKind>(clauseKinds().value(lead));
    // "since I was born" counts the main verb's time up to now: doğduğumdan beri burada yaşıyorum.
    m_forOrSince = m_forOrSince || kind == ClauseKind::Since;
    // A clause of its own is rendered without its end; its words join the word table.
    SentenceRenderer renderer(clause, m_rowsFor, kind, true);
    TurkishSentence turkish = renderer.render();
    for (const ChosenWord &word : turkish.words)
        m_lexicon.choose(word.english, word.turkish, word.wordClass);
    QString text = turkish.text;
    // The main clause's own pronoun says who: ödevimi bitirdikten sonra (ben) televizyon izledim.
    const QString clausePronoun = clause.subjectGroup.pronoun ? clause.subject.toLower() : QString();
    if (!clausePronoun.isEmpty() && clausePronoun == m_sentence.subject.toLower() &&
        turkishLower(text.section(u' ', 0, 0)) == pronoun(m_subject.person, Case::Nominative))
        text = text.section(u' ', 1);
    if (because) {
        text.chop(1);  // its full stop
        m_becauseClause = QStringLiteral("çünkü ") + continuing(text, words.value(1));
    } else {
        m_leadingClause = text;
    }
    return true;
}

// "I think Turkey will win the match": Sanırım Türkiye maçı kazanacak; "I hope you are
// well": Umarım iyisin. A thought without "that" is read from the object on as a sentence
// of its own.
bool SentenceRenderer::renderThought()
{
    static const QHash<QString, QString> leads = {
        {"think", "Sanırım"}, {"believe", "Sanırım"}, {"suppose", "Sanırım"}, {"guess", "Sanırım"}, {"hope", "Umarım"}};
    const qsizetype words = qsizetype(m_sentence.text.words.size());
    if (!leads.contains(m_verbBase) || m_sentence.subject.toLower() != QLatin1String("i") || m_sentence.negative ||
        m_sentence.question || m_sentence.tense != english::Tense::SimplePresent || m_sentence.clauseEnd < 0 ||
        m_sentence.clauseEnd >= words)
        return false;
    qsizetype begin = m_sentence.clauseEnd;
    if (m_sentence.lower(begin) != QLatin1String("that")) {
        // The object before the rest is the thought's subject: "I think [Turkey] will win".
        const auto object = std::find_if(m_phrases.begin(), m_phrases.end(), [&](const english::Phrase &phrase) {
            return phrase.role == english::Role::Object && phrase.end == m_sentence.clauseEnd;
        });
        if (object == m_phrases.end())
            return false;
        begin = object->begin;
    } else {
        ++begin;
    }
    const english::SentenceAnalysis thought = english::analyseSentence(m_sentence.textOf(begin, words), m_rowsFor);
    if (thought.subject.isEmpty() || thought.verbGroup.verb < 0)
        return false;
    m_result = SentenceRenderer(thought, m_rowsFor, std::nullopt, true).render();
    m_result.text = leads.value(m_verbBase) + u' ' + continuing(m_result.text, m_sentence.textOf(begin, begin + 1));
    return true;
}

// What follows the first clause: a clause on it (when, if, because …), a clause joined to
// it (and, but, so, or one after a semicolon: "…; it's going to rain"), "because of …", or
// what is said or thought ("told me that he had lost his wallet"). A tag question is left.
void SentenceRenderer::renderRest(const QString &english)
{
    if (renderClause(english))
        return;
    QStringList words = english::sentenceWords(english);
    if (words.isEmpty())
        return;
    const QString lead = words.front().toLower();
    if (lead == QLatin1String("because") && words.value(1).toLower() == QLatin1String("of")) {
        m_places << adverbial(english, false, m_lexicon);
        return;
    }
    static const QSet<QString> sayOrThink = {"say", "tell", "think", "know", "believe", "hope", "hear", "feel", "see"};
    const bool that = lead == QLatin1String("that");
    static const QHash<QString, QString> connectors = {
        {"and", "ve"}, {"but", "ama"}, {"so", "bu yüzden"}, {"or", "ya da"}};
    const QString connector = connectors.value(lead);
    if (that || !connector.isEmpty())
        words.removeFirst();
    const english::SentenceAnalysis clause = english::analyseSentence(words.join(u' '), m_rowsFor);
    if (clause.subject.isEmpty() || clause.verbGroup.verb < 0 || (clause.inverted && words.size() <= 3))
        return;  // no clause, or a tag question ("…, isn't it?")
    if (that && sayOrThink.contains(m_verbBase)) {
        // What is said: its verb as an object before the main verb (kaybettiğini söyledi).
        const bool future = clause.tense >= english::Tense::Future || clause.verbGroup.modal == QLatin1String("would");
        SentenceRenderer renderer(clause, m_rowsFor, future ? ClauseKind::ThatFuture : ClauseKind::That, true);
        const TurkishSentence turkish = renderer.render();
        for (const ChosenWord &word : turkish.words)
            m_lexicon.choose(word.english, word.turkish, word.wordClass);
        m_bareObjects.prepend(turkish.text);
        m_hasObject = true;
        return;
    }
    // A sentence of its own after a comma (none before ve), with its connector; its subject
    // pronoun goes when it is the first clause's.
    TurkishSentence turkish = SentenceRenderer(clause, m_rowsFor, std::nullopt, true).render();
    const QString ownPronoun = english::pronounInfo(clause.subject.toLower()) ? clause.subject.toLower() : QString();
    if (!ownPronoun.isEmpty() && ownPronoun == m_sentence.subject.toLower() &&
        turkishLower(turkish.text.section(u' ', 0, 0)) == pronoun(m_subject.person, Case::Nominative))
        turkish.text = turkish.text.section(u' ', 1);
    for (const ChosenWord &word : turkish.words)
        m_lexicon.choose(word.english, word.turkish, word.wordClass);
    QString text = turkish.text;
    text.chop(1);
    m_joinedClause = (connector.isEmpty() ? QString() : connector + u' ') + continuing(text, words.front());
}

}  // namespace turkish
