// Reading a sentence: its words, where its clauses end, the adverbials before the subject
// and the question word.
#include "sentencereader.h"

#include "irregularverbs.h"

namespace english {

SentenceReader::SentenceReader(SentenceAnalysis &sentence, const WordLookup &lookup)
    : m_s(sentence)
    , m_words(sentence.text.words)
    , m_lookup(lookup)
    , m_end(std::min(qsizetype(m_words.size()), kMaxClauseWords))
{
    markClauseEnds();
}

void SentenceReader::read()
{
    readFronted();
    readQuestionStart();
    if (!m_s.questionWordIsSubject && m_s.subjectGroup.empty())
        readSubject();
    readVerbGroup();
    decideMainVerb();
    readComplements();
    m_s.tense = tenseOf();
    m_s.negative = !m_s.verbGroup.negations.isEmpty();
    m_s.clauseEnd = m_end;
    m_s.weatherIt = isWeatherIt();
    m_s.imperative = isImperative();
}

QString SentenceReader::at(qsizetype i) const
{
    return i >= 0 && i < m_end ? m_words[std::size_t(i)].lower : QString();
}

const QString &SentenceReader::typed(qsizetype i) const { return m_words[std::size_t(i)].typed; }

bool SentenceReader::is(qsizetype i, DictionaryClass c) const { return i < m_end && m_lookup.is(at(i), c); }

bool SentenceReader::commaAfter(qsizetype i) const { return m_commaAfter.contains(i); }

bool SentenceReader::isName(qsizetype i) const
{
    if (i >= m_end)
        return false;
    const Word &word = m_words[std::size_t(i)];
    // "Can is talking", "Peter has given", "Can got on the bus": first, a capitalised word that
    // is no noun, before a finite verb, can only be the subject's name.
    if (i == 0 && !word.typed.isEmpty() && word.typed.front().isUpper() && word.lower != QLatin1String("i") &&
        !pronounInfo(word.lower) && !inList(WordList::Determiner, word.lower) &&
        !inList(WordList::QuestionWord, word.lower) && !pronounInfo(at(1))) {
        const QString next = at(1);
        const Form form = m_lookup.verbForm(next).form;
        const bool finite = isBeForm(next) || isHaveForm(next) || isDoForm(next) ||
            (inList(WordList::Modal, next) && next != word.lower) || form == Form::Past ||
            form == Form::PastOrParticiple || form == Form::ThirdSingular;
        const bool verbOnly = !is(0, DictionaryClass::Noun) && m_lookup.verbForm(word.lower).form == Form::Base;
        if (finite && (isAuxiliaryWord(word.lower) || verbOnly))
            return true;
    }
    if (word.typed.isEmpty() || !word.typed.front().isUpper() || word.lower == QLatin1String("i") ||
        pronounInfo(word.lower) || inList(WordList::Determiner, word.lower) ||
        inList(WordList::QuestionWord, word.lower) || isAuxiliaryWord(word.lower) ||
        inList(WordList::Preposition, word.lower))
        return false;
    if (word.lower != word.lower.toLower())
        return true;  // a name that looks like a modal
    // Only the sentence's first word has a capital for its place; after a comma it is a
    // name's ("By next June, Peter will…").
    if (i != 0)
        return true;
    // At the start, a form of a dictionary word is that word: "Reads the book", "Books are".
    if (!m_lookup.known(word.lower))
        return m_lookup.verbForm(word.lower).form == Form::None && m_lookup.singularOf(word.lower).isEmpty() &&
            m_lookup.regularisedIrregular(word.lower).base.isEmpty();
    return false;
}

bool SentenceReader::isVerbGroupWord(qsizetype i) const
{
    const QString word = at(i);
    return (isAuxiliaryWord(word) && !(i == 0 && isName(i))) || word == QLatin1String("not");
}

bool SentenceReader::startsNounGroup(qsizetype i) const
{
    const QString word = at(i);
    if (isAuxiliaryWord(word) && isName(i))
        return true;  // "Can got on the bus": Can
    if (word.isEmpty() || word == QLatin1String("not") || isAuxiliaryWord(word) ||
        inList(WordList::Preposition, word) || inList(WordList::QuestionWord, word))
        return false;
    if (pronounInfo(word) || inList(WordList::Determiner, word) || numberValue(word) || isName(i))
        return true;
    if (word == QLatin1String("there") || word == QLatin1String("everyone") || word == QLatin1String("everybody") ||
        word == QLatin1String("someone") || word == QLatin1String("somebody") || word == QLatin1String("nobody") ||
        word == QLatin1String("everything") || word == QLatin1String("nothing") || word == QLatin1String("something") ||
        word == QLatin1String("anyone") || word == QLatin1String("anything"))
        return true;
    return is(i, DictionaryClass::Noun) || is(i, DictionaryClass::Adjective) || is(i, DictionaryClass::Pronoun) ||
        !m_lookup.singularOf(word).isEmpty() || (!m_lookup.known(word) && m_lookup.verbForm(word).form == Form::None);
}

bool SentenceReader::isModifier(qsizetype i) const
{
    return is(i, DictionaryClass::Adjective) || is(i, DictionaryClass::Noun) || m_words[std::size_t(i)].possessive;
}

bool SentenceReader::isNounWord(qsizetype i) const
{
    return i < m_end && (is(i, DictionaryClass::Noun) || !m_lookup.singularOf(at(i)).isEmpty());
}

bool SentenceReader::mayBeVerb(qsizetype i) const
{
    const QString word = at(i);
    return isAuxiliaryWord(word) || m_lookup.verbForm(word).form != Form::None ||
        !m_lookup.regularisedIrregular(word).base.isEmpty();
}

void SentenceReader::markClauseEnds()
{
    const std::vector<Token> &tokens = m_s.text.tokens;
    qsizetype word = 0;
    for (std::size_t t = 0; t < tokens.size(); ++t) {
        if (tokens[t].isWord) {
            while (word < m_end && m_words[std::size_t(word)].token == qsizetype(t))
                ++word;
            continue;
        }
        const QString mark = tokens[t].text;
        if (word == 0 || word >= m_end)
            continue;
        if (mark == QLatin1String(","))
            m_commaAfter.insert(word - 1), m_startsAfterComma.insert(word);
        else if (mark == QLatin1String(";") || mark == QLatin1String(".") || mark == QLatin1String("?") ||
                 mark == QLatin1String("!") || mark == QLatin1String(":"))
            m_end = std::min(m_end, word);
    }
}

bool SentenceReader::startsClause(qsizetype i) const
{
    const QString word = at(i);
    const std::optional<PronounInfo> nextPronoun = pronounInfo(at(i + 1));
    // A name, but not a day or a month: "until Friday" is a time.
    const bool subjectFollows = (nextPronoun && !nextPronoun->objective) ||
        (isName(i + 1) && !inList(WordList::Weekday, at(i + 1))) || at(i + 1) == QLatin1String("there");
    static const QSet<QString> always = {"when",    "because",  "if",       "while", "although", "though", "unless",
                                         "whereas", "whenever", "wherever", "who",   "which",    "whom",   "whose"};
    if (always.contains(word))
        return true;
    if (word == QLatin1String("that") && subjectFollows)
        return true;
    // A question inside the sentence: "tell me where the station is", "know what time it is".
    if (inList(WordList::QuestionWord, word) && i > 0 &&
        (subjectFollows || isAuxiliaryWord(at(i + 1)) || startsNounGroup(i + 1)))
        return true;
    if (inList(WordList::Subordinator, word) && subjectFollows)
        return true;
    // A tag question: ", isn't she", ", do you".
    if (commaAfter(i - 1) && isAuxiliaryWord(word) &&
        (pronounInfo(at(i + 1)) || (at(i + 1) == QLatin1String("not") && pronounInfo(at(i + 2)))))
        return true;
    return false;
}

bool SentenceReader::startsSubjectOfClause(qsizetype i) const
{
    const std::optional<PronounInfo> pronoun = pronounInfo(at(i));
    return pronoun && !pronoun->objective && at(i) != QLatin1String("you") && at(i) != QLatin1String("it") &&
        mayBeVerb(i + 1);
}

void SentenceReader::readFronted()
{
    // A clause before the main one: "When I was young, I played football."
    static const QSet<QString> leadingSubordinators = {"when",  "if",     "because", "while", "although",
                                                       "after", "before", "as",      "once",  "until"};
    const bool longSubordinator =
        (at(0) == QLatin1String("by") && at(1) == QLatin1String("the") && at(2) == QLatin1String("time")) ||
        (at(0) == QLatin1String("as") && at(1) == QLatin1String("soon") && at(2) == QLatin1String("as"));
    if ((leadingSubordinators.contains(at(0)) || longSubordinator) && !isAuxiliaryWord(at(1)) &&
        !commaPositions().isEmpty() && (at(0) != QLatin1String("when") || !mayBeInvertedAfterQuestionWord())) {
        const qsizetype comma = commaPositions().front();
        if (comma + 1 < m_end) {
            addPhrase(Role::TimeAdverb, 0, comma + 1, true);
            m_next = comma + 1;
        }
    }
    while (m_next < m_end) {
        const qsizetype start = m_next;
        if (inList(WordList::QuestionWord, at(start)))
            return;
        if (at(start) == QLatin1String("please") && start + 1 < m_end) {
            addPhrase(Role::MannerAdverb, start, start + 1, true);  // "Please close the door."
            m_next = start + 1;
            continue;
        }
        TimeExpression time;
        qsizetype end = readTimeExpression(m_words, start, m_end, time);
        Role role = Role::TimeAdverb;
        if (end == start && inList(WordList::Preposition, at(start)) && !inList(WordList::QuestionWord, at(start))) {
            end = nounGroupEnd(start + 1);
            // "By the end of this month", "At the start of the lesson"
            while (at(end) == QLatin1String("of") && startsNounGroup(end + 1) && !commaAfter(end - 1))
                end = nounGroupEnd(end + 1);
            role = prepositionRole(at(start), end);
        } else if (end == start && (is(start, DictionaryClass::Adverb) || at(start).endsWith(QLatin1String("ly"))) &&
                   !startsNounGroup(start) && (commaAfter(start) || startsNounGroup(start + 1))) {
            end = start + 1;
            role = adverbRole(start);
        }
        if (end == start || end > m_end)
            return;
        // What follows must be a subject (or another fronted phrase), not a verb:
        // "Yesterday was cold" has "Yesterday" as its subject.
        const bool comma = commaAfter(end - 1);
        // A question may follow without a comma: "Yesterday did you go?", "Now is she reading?".
        // ("Yesterday was cold" has nothing after its "subject": a statement about yesterday.)
        const bool questionFollows = role == Role::TimeAdverb && isQuestionStart(end) && nounGroupEnd(end + 1) < m_end;
        if (!comma && !questionFollows && (!startsNounGroup(end) || isVerbGroupWord(end)))
            return;
        if (comma && isVerbGroupWord(end) && !isQuestionStart(end))
            return;
        Phrase &phrase = addPhrase(role, start, end, true);
        phrase.time = time;
        m_next = end;
    }
}

QList<qsizetype> SentenceReader::commaPositions() const
{
    QList<qsizetype> list(m_commaAfter.begin(), m_commaAfter.end());
    std::sort(list.begin(), list.end());
    return list;
}

bool SentenceReader::isQuestionStart(qsizetype i) const
{
    // "didn't I": the n't stands between the auxiliary and the subject.
    const qsizetype subject =
        at(i + 1) == QLatin1String("not") && m_words[std::size_t(i + 1)].contracted ? i + 2 : i + 1;
    return isAuxiliaryWord(at(i)) && startsNounGroup(subject);
}

bool SentenceReader::mayBeInvertedAfterQuestionWord() const { return isAuxiliaryWord(at(1)); }

Role SentenceReader::prepositionRole(const QString &preposition, qsizetype end) const
{
    static const QSet<QString> manner = {"with", "by", "without", "like"};
    static const QSet<QString> time = {"for", "since", "until", "till", "during", "after", "before"};
    if (time.contains(preposition) || inList(WordList::TimeUnit, at(end - 1)) || inList(WordList::Weekday, at(end - 1)))
        return Role::TimeAdverb;
    return manner.contains(preposition) ? Role::MannerAdverb : Role::PlaceAdverb;
}

Role SentenceReader::adverbRole(qsizetype i) const
{
    const QString word = at(i);
    const QChar kind = m_lookup.adverbKind(word);
    if (inList(WordList::PlaceAdverb, word) || kind == u'y')
        return Role::PlaceAdverb;
    if (inList(WordList::FrequencyAdverb, word) || kind == u'z')
        return Role::TimeAdverb;
    return Role::MannerAdverb;
}

Phrase &SentenceReader::addPhrase(Role role, qsizetype begin, qsizetype end, bool fronted)
{
    Phrase phrase;
    phrase.role = role;
    phrase.begin = begin;
    phrase.end = end;
    phrase.fronted = fronted;
    phrase.text = joinedTyped(begin, end);
    if (inList(WordList::Preposition, at(begin)) && end > begin + 1)
        phrase.preposition = at(begin);
    m_s.phrases.push_back(phrase);
    return m_s.phrases.back();
}

QString SentenceReader::joinedTyped(qsizetype begin, qsizetype end) const { return m_s.textOf(begin, end); }

void SentenceReader::readQuestionStart()
{
    const qsizetype start = m_next;
    if (inList(WordList::QuestionWord, at(start))) {
        m_s.question = true;
        m_s.questionWordIndex = start;
        m_s.questionWord = at(start);
        m_next = start + 1;
        static const QSet<QString> seconds = {"many", "much", "often", "long", "old", "far", "big", "tall"};
        if (m_s.questionWord == QLatin1String("how") && seconds.contains(at(m_next)))
            m_s.questionWord += u' ' + at(m_next++);
        readQuestionNoun();
        if (isAuxiliaryWord(at(m_next))) {
            // "What are you reading?" or "Who is reading?": a subject after the auxiliary
            // makes the question inverted; without one the question word is the subject.
            qsizetype after = m_next + 1;
            while (at(after) == QLatin1String("not"))
                ++after;
            if (startsNounGroup(after) && !isVerbAfterAuxiliary(after)) {
                takeAuxiliary();
                m_s.inverted = true;
            } else if (at(m_next) != QLatin1String("not")) {
                m_s.questionWordIsSubject = true;
            }
        } else if (mayBeVerb(m_next) && (!startsNounGroup(m_next) || verbBeforeItsComplement(m_next))) {
            // "Who wants tea?", "What happened?", "Who lives here?", "Which bus goes there?"
            m_s.questionWordIsSubject = true;
            if (m_questionNoun.first >= 0) {
                readNounGroup(m_questionNoun.first, m_s.subjectGroup, true);
                m_s.subjectGroup.end = m_questionNoun.second;
                m_s.subject = joinedTyped(m_questionNoun.first, m_questionNoun.second);
                m_questionNoun = {-1, -1};
            }
        }
        return;
    }
    // "Do you like it?", "Isn't she coming?"
    qsizetype after = start + 1;
    while (at(after) == QLatin1String("not"))
        ++after;
    if (isAuxiliaryWord(at(start)) && !isName(start) && startsNounGroup(after) && !isVerbAfterAuxiliary(after)) {
        m_s.question = true;
        m_s.inverted = true;
        takeAuxiliary();
    }
}

bool SentenceReader::verbBeforeItsComplement(qsizetype i) const
{
    const Form form = m_lookup.verbForm(at(i)).form;
    if (form != Form::ThirdSingular && form != Form::Past && form != Form::PastOrParticiple)
        return false;
    return !isAuxiliaryWord(at(i + 1)) && !(startsNounGroup(i + 1) && mayBeVerb(i + 2) && !startsNounGroupOnly(i + 2));
}

bool SentenceReader::isVerbAfterAuxiliary(qsizetype i) const
{
    const QString word = at(i);
    if (pronounInfo(word) || inList(WordList::Determiner, word) || isName(i) || numberValue(word))
        return false;
    const WordLookup::VerbForm form = m_lookup.verbForm(word);
    if (form.form == Form::Ing || word == QLatin1String("been") || word == QLatin1String("be"))
        return true;
    if (form.form == Form::None)
        return false;
    // A word that is a verb and no noun: "seen", "write"; a bare noun that is a verb too
    // is the subject only when a verb follows it ("Does water boil?", not "Who will help you?").
    if (!is(i, DictionaryClass::Noun) && !is(i, DictionaryClass::Adjective))
        return true;
    return form.form == Form::Base && is(i, DictionaryClass::Verb) &&
        !(mayBeVerb(i + 1) && !startsNounGroupOnly(i + 1));
}

void SentenceReader::takeAuxiliary()
{
    m_s.verbGroup.auxiliaries << m_next++;
    while (at(m_next) == QLatin1String("not"))
        m_s.verbGroup.negations << m_next++;
}

void SentenceReader::readQuestionNoun()
{
    static const QSet<QString> withNoun = {"which", "whose", "what", "how many", "how much"};
    if (!withNoun.contains(m_s.questionWord) || pronounInfo(at(m_next)) || isAuxiliaryWord(at(m_next)) ||
        !startsNounGroup(m_next))
        return;
    const qsizetype begin = m_next;
    qsizetype end = nounGroupEnd(begin, true);  // a verb may follow: "Which bus goes there?"
    if (at(end) == QLatin1String("of") && startsNounGroup(end + 1))
        end = nounGroupEnd(end + 1, true);  // what kind of music
    // The noun ends where the auxiliary, the verb or (in a question typed in statement
    // order, "What time you get up?") the subject starts.
    const std::optional<PronounInfo> pronoun = pronounInfo(at(end));
    const bool subjectFollows =
        (pronoun && !pronoun->objective) || isName(end) || (inList(WordList::Determiner, at(end)) && end > begin);
    if (end == begin || (!isAuxiliaryWord(at(end)) && !mayBeVerb(end) && !subjectFollows))
        return;
    m_questionNoun = {begin, end};
    m_next = end;
}

}  // namespace english
