// Reading typed English from left to right: fronted adverbials, the question word, the
// subject, the verb group, the complements, up to the end of the first clause.
#include "sentenceanalysis.h"

#include "irregularverbs.h"
#include "timeexpressions.h"
#include "translation.h"

namespace english {

bool isPastTense(Tense tense)
{
    return tense == Tense::SimplePast || tense == Tense::PastContinuous || tense == Tense::PastPerfect ||
        tense == Tense::PastPerfectContinuous;
}

bool isPerfectTense(Tense tense)
{
    return tense == Tense::PresentPerfect || tense == Tense::PresentPerfectContinuous || tense == Tense::PastPerfect ||
        tense == Tense::PastPerfectContinuous || tense == Tense::FuturePerfect ||
        tense == Tense::FuturePerfectContinuous;
}

QString SentenceAnalysis::textOf(qsizetype begin, qsizetype end) const
{
    QString joined;
    for (qsizetype i = std::max<qsizetype>(begin, 0); i < end && i < qsizetype(text.words.size()); ++i) {
        const Word &word = text.words[std::size_t(i)];
        if (i > begin && text.words[std::size_t(i - 1)].token != word.token)
            joined += u' ';
        joined += word.typed;
    }
    return joined;
}

std::vector<TimeExpression> SentenceAnalysis::times() const
{
    std::vector<TimeExpression> found;
    for (const Phrase &phrase : phrases)
        if (phrase.role == Role::TimeAdverb && phrase.time.kind != TimeKind::None)
            found.push_back(phrase.time);
    return found;
}

namespace {

using Form = WordLookup::Form;

// A clause of a learner's sentence is never this long; what follows is left as typed.
constexpr qsizetype kMaxClauseWords = 80;

// Reads one sentence's first clause.
class Reader {
public:
    Reader(SentenceAnalysis &sentence, const WordLookup &lookup)
        : m_s(sentence)
        , m_words(sentence.text.words)
        , m_lookup(lookup)
        , m_end(std::min(qsizetype(m_words.size()), kMaxClauseWords))
    {
        markClauseEnds();
    }

    void read()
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

private:
    // ---- words ----
    QString at(qsizetype i) const { return i >= 0 && i < m_end ? m_words[std::size_t(i)].lower : QString(); }
    const QString &typed(qsizetype i) const { return m_words[std::size_t(i)].typed; }
    bool is(qsizetype i, DictionaryClass c) const { return i < m_end && m_lookup.is(at(i), c); }
    bool commaAfter(qsizetype i) const { return m_commaAfter.contains(i); }

    // A capitalised word that is no pronoun "I" and, at the start of the sentence, no word
    // the dictionary knows: Ahmet, Zeynep, London.
    bool isName(qsizetype i) const
    {
        if (i >= m_end)
            return false;
        const Word &word = m_words[std::size_t(i)];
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

    bool isVerbGroupWord(qsizetype i) const
    {
        const QString word = at(i);
        return isAuxiliaryWord(word) || word == QLatin1String("not");
    }

    // Whether a noun phrase can start at `i`.
    bool startsNounGroup(qsizetype i) const
    {
        const QString word = at(i);
        if (word.isEmpty() || word == QLatin1String("not") || isAuxiliaryWord(word) ||
            inList(WordList::Preposition, word) || inList(WordList::QuestionWord, word))
            return false;
        if (pronounInfo(word) || inList(WordList::Determiner, word) || numberValue(word) || isName(i))
            return true;
        if (word == QLatin1String("there") || word == QLatin1String("everyone") || word == QLatin1String("everybody") ||
            word == QLatin1String("someone") || word == QLatin1String("somebody") || word == QLatin1String("nobody") ||
            word == QLatin1String("everything") || word == QLatin1String("nothing") ||
            word == QLatin1String("something") || word == QLatin1String("anyone") || word == QLatin1String("anything"))
            return true;
        return is(i, DictionaryClass::Noun) || is(i, DictionaryClass::Adjective) || is(i, DictionaryClass::Pronoun) ||
            !m_lookup.singularOf(word).isEmpty() ||
            (!m_lookup.known(word) && m_lookup.verbForm(word).form == Form::None);
    }

    // A word that may stand inside a noun phrase before its head.
    bool isModifier(qsizetype i) const
    {
        return is(i, DictionaryClass::Adjective) || is(i, DictionaryClass::Noun) || m_words[std::size_t(i)].possessive;
    }

    // A noun of the dictionary or a plural of one.
    bool isNounWord(qsizetype i) const
    {
        return i < m_end && (is(i, DictionaryClass::Noun) || !m_lookup.singularOf(at(i)).isEmpty());
    }

    // Whether `i` may be the verb after a subject: a form of a dictionary verb.
    bool mayBeVerb(qsizetype i) const
    {
        const QString word = at(i);
        return isAuxiliaryWord(word) || m_lookup.verbForm(word).form != Form::None ||
            !m_lookup.regularisedIrregular(word).base.isEmpty();
    }

    // ---- clauses ----
    void markClauseEnds()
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

    // Whether a second clause starts at `i`, after the first clause's verb: a subordinator
    // ("when", "because"), a conjunction or "before" with a subject, a tag question after a
    // comma ("…, isn't she?").
    bool startsClause(qsizetype i) const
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

    // A subject pronoun with its verb after the first clause's verb: "I think she knows".
    bool startsSubjectOfClause(qsizetype i) const
    {
        const std::optional<PronounInfo> pronoun = pronounInfo(at(i));
        return pronoun && !pronoun->objective && at(i) != QLatin1String("you") && at(i) != QLatin1String("it") &&
            mayBeVerb(i + 1);
    }

    // ---- fronted adverbials ----
    void readFronted()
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
            if (end == start && inList(WordList::Preposition, at(start)) &&
                !inList(WordList::QuestionWord, at(start))) {
                end = nounGroupEnd(start + 1);
                // "By the end of this month", "At the start of the lesson"
                while (at(end) == QLatin1String("of") && startsNounGroup(end + 1) && !commaAfter(end - 1))
                    end = nounGroupEnd(end + 1);
                role = prepositionRole(at(start), end);
            } else if (end == start &&
                       (is(start, DictionaryClass::Adverb) || at(start).endsWith(QLatin1String("ly"))) &&
                       !startsNounGroup(start) && (commaAfter(start) || startsNounGroup(start + 1))) {
                end = start + 1;
                role = adverbRole(start);
            }
            if (end == start || end > m_end)
                return;
            // What follows must be a subject (or another fronted phrase), not a verb:
            // "Yesterday was cold" has "Yesterday" as its subject.
            const bool comma = commaAfter(end - 1);
            if (!comma && (!startsNounGroup(end) || isVerbGroupWord(end)))
                return;
            if (comma && isVerbGroupWord(end) && !isQuestionStart(end))
                return;
            Phrase &phrase = addPhrase(role, start, end, true);
            phrase.time = time;
            m_next = end;
        }
    }

    QList<qsizetype> commaPositions() const
    {
        QList<qsizetype> list(m_commaAfter.begin(), m_commaAfter.end());
        std::sort(list.begin(), list.end());
        return list;
    }

    bool isQuestionStart(qsizetype i) const { return isAuxiliaryWord(at(i)) && startsNounGroup(i + 1); }
    bool mayBeInvertedAfterQuestionWord() const { return isAuxiliaryWord(at(1)); }

    Role prepositionRole(const QString &preposition, qsizetype end) const
    {
        static const QSet<QString> manner = {"with", "by", "without", "like"};
        static const QSet<QString> time = {"for", "since", "until", "till", "during", "after", "before"};
        if (time.contains(preposition) || inList(WordList::TimeUnit, at(end - 1)) ||
            inList(WordList::Weekday, at(end - 1)))
            return Role::TimeAdverb;
        return manner.contains(preposition) ? Role::MannerAdverb : Role::PlaceAdverb;
    }

    Role adverbRole(qsizetype i) const
    {
        const QString word = at(i);
        const QChar kind = m_lookup.adverbKind(word);
        if (inList(WordList::PlaceAdverb, word) || kind == u'y')
            return Role::PlaceAdverb;
        if (inList(WordList::FrequencyAdverb, word) || kind == u'z')
            return Role::TimeAdverb;
        return Role::MannerAdverb;
    }

    Phrase &addPhrase(Role role, qsizetype begin, qsizetype end, bool fronted = false)
    {
        Phrase phrase;
        phrase.role = role;
        phrase.begin = begin;
        phrase.end = end;
        phrase.fronted = fronted;
        QStringList texts;
        for (qsizetype i = begin; i < end; ++i)
            texts << typed(i);
        phrase.text = joinedTyped(begin, end);
        if (inList(WordList::Preposition, at(begin)) && end > begin + 1)
            phrase.preposition = at(begin);
        phrase.head = end - 1;
        m_s.phrases.push_back(phrase);
        return m_s.phrases.back();
    }

    QString joinedTyped(qsizetype begin, qsizetype end) const { return m_s.textOf(begin, end); }

    // ---- the question word ----
    void readQuestionStart()
    {
        const qsizetype start = m_next;
        if (inList(WordList::QuestionWord, at(start)) && !m_startsSubordinateClause) {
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
        if (isAuxiliaryWord(at(start)) && startsNounGroup(after) && !isVerbAfterAuxiliary(after)) {
            m_s.question = true;
            m_s.inverted = true;
            takeAuxiliary();
        }
    }

    // A finite verb form (lives, goes, happened) followed by what may come after a verb, not
    // by a verb of its own: "Who lives here?", not "What books do you read?".
    bool verbBeforeItsComplement(qsizetype i) const
    {
        const Form form = m_lookup.verbForm(at(i)).form;
        if (form != Form::ThirdSingular && form != Form::Past && form != Form::PastOrParticiple)
            return false;
        return !isAuxiliaryWord(at(i + 1)) &&
            !(startsNounGroup(i + 1) && mayBeVerb(i + 2) && !startsNounGroupOnly(i + 2));
    }

    // A word after an auxiliary that is the verb, not a subject: "Who is reading", "Who
    // will help".
    bool isVerbAfterAuxiliary(qsizetype i) const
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

    void takeAuxiliary()
    {
        m_s.verbGroup.auxiliaries << m_next++;
        while (at(m_next) == QLatin1String("not"))
            m_s.verbGroup.negations << m_next++;
    }

    // "Which book", "How many apples", "What kind of music", "Whose car": the noun the
    // question word asks with.
    void readQuestionNoun()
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

    // ---- noun groups ----
    // The end of the noun phrase that starts at `begin` (begin itself when none does).
    qsizetype nounGroupEnd(qsizetype begin, bool subject = false) const
    {
        NounGroup group;
        return readNounGroup(begin, group, subject);
    }

    qsizetype readNounGroup(qsizetype begin, NounGroup &group, bool subject) const
    {
        group = {};
        group.begin = begin;
        qsizetype i = begin;
        const QString first = at(i);
        if (first.isEmpty() || !startsNounGroup(i)) {
            group.end = begin;
            return begin;
        }
        if (const std::optional<PronounInfo> pronoun = pronounInfo(first)) {
            group.pronoun = true;
            group.objectivePronoun = pronoun->objective;
            group.person = pronoun->person;
            group.number = pronoun->number;
            group.head = i;
            group.lemma = first;
            ++i;
            // "her" before a noun is a determiner: "her brother".
            if (first == QLatin1String("her") && i < m_end && (is(i, DictionaryClass::Noun) || isModifier(i)) &&
                !isVerbGroupWord(i) && !inList(WordList::Preposition, at(i)))
                return readNounGroup(begin, group, subject, true);
        } else {
            return readNounGroup(begin, group, subject, false);
        }
        group.end = i;
        return coordinated(group, subject);
    }

    qsizetype readNounGroup(qsizetype begin, NounGroup &group, bool subject, bool herAsDeterminer) const
    {
        qsizetype i = begin;
        group = {};
        group.begin = begin;
        Number determined = Number::Unknown;
        // Determiners and numbers: "all the", "my two", "a few".
        while (i < m_end && (inList(WordList::Determiner, at(i)) || numberValue(at(i)) || herAsDeterminer) &&
               !(at(i) == QLatin1String("that") && i > begin)) {
            herAsDeterminer = false;
            const QString word = at(i);
            if (inList(WordList::CountDeterminer, word) || (numberValue(word) && *numberValue(word) > 1))
                group.countWord = i, determined = Number::Plural;
            else if (word == QLatin1String("a") || word == QLatin1String("an") || word == QLatin1String("this") ||
                     word == QLatin1String("that") || word == QLatin1String("every") || word == QLatin1String("each") ||
                     word == QLatin1String("one") || word == QLatin1String("another"))
                determined = Number::Singular;
            ++i;
            if (at(i) == QLatin1String("of") &&
                (at(i - 1) == QLatin1String("all") || at(i - 1) == QLatin1String("both")))
                ++i;  // all of the, both of my
        }
        // "a lot of", "lots of"
        if ((at(i) == QLatin1String("lot") || at(i) == QLatin1String("lots")) && at(i + 1) == QLatin1String("of"))
            i += 2, determined = Number::Unknown;
        // Modifiers while a further noun-phrase word follows; the last is the head.
        qsizetype head = -1;
        while (i < m_end) {
            const QString word = at(i);
            if (isVerbGroupWord(i) || inList(WordList::Preposition, word) || inList(WordList::QuestionWord, word) ||
                (inList(WordList::Subordinator, word) && head >= 0) || word == QLatin1String("and") ||
                word == QLatin1String("or") || word == QLatin1String("but"))
                break;
            TimeExpression time;
            if (head >= 0 && readTimeExpression(m_words, i, m_end, time) > i)
                break;
            if (head >= 0 && !canContinueNounGroup(i, subject))
                break;
            if (head < 0 && !startsNounGroup(i) && !is(i, DictionaryClass::Verb))
                break;
            // "more" and "most" before an adjective belong to it.
            head = i++;
            if (m_words[std::size_t(head)].possessive)
                head = -1;  // Ahmet's car: the head is still to come
            if (commaAfter(head))
                break;
        }
        // A number alone is its own head: "Two and two make four".
        if (head < 0 && i > begin && numberValue(at(i - 1)) && !startsNounGroup(i))
            head = i - 1;
        if (head < 0) {
            group.end = i;
            group.head = i > begin ? i - 1 : -1;
            group.number = determined;
            return i;
        }
        group.end = head + 1;
        group.head = head;
        fillHead(group, determined);
        return coordinated(group, subject);
    }

    // Whether the word at `i` goes on the noun phrase whose head so far is `i - 1`: a noun
    // after a modifier ("the school bus", "my little brother"); in a subject, not a word that
    // may be its verb ("The children play").
    bool canContinueNounGroup(qsizetype i, bool subject) const
    {
        const QString word = at(i);
        if (!isModifier(i - 1) && !numberValue(at(i - 1)))
            return false;
        // A determiner or a pronoun starts a phrase of its own ("the" is an adjective in the dictionary).
        if (inList(WordList::Determiner, word) || pronounInfo(word))
            return false;
        if (word.endsWith(QLatin1String("ly")) && is(i, DictionaryClass::Adverb))
            return false;
        if (m_lookup.adverbKind(word) != QChar() && !is(i, DictionaryClass::Noun))
            return false;
        if (inList(WordList::PlaceAdverb, word) || inList(WordList::MidAdverb, word))
            return false;
        const bool nominal = isNounWord(i) ||
            (is(i, DictionaryClass::Adjective) && (isNounWord(i + 1) || is(i + 1, DictionaryClass::Adjective)));
        if (!nominal)
            return !m_lookup.known(word) && !mayBeVerb(i) && word.front().isLetter() && isName(i);
        // Before an auxiliary the word is still the subject's: "The new shopping centre will open".
        if (subject && isAuxiliaryWord(at(i + 1)) && nominal)
            return true;
        if (subject && mayBeVerb(i) && !inList(WordList::Determiner, at(i - 1))) {
            // A subject's noun followed by a word that may be its verb: the verb wins when the
            // earlier word can be a head ("The children play"), unless an -s plural follows a
            // modifier ("the school buses").
            const bool earlierIsHead = is(i - 1, DictionaryClass::Noun) || !m_lookup.singularOf(at(i - 1)).isEmpty() ||
                isName(i - 1) || m_words[std::size_t(i - 1)].possessive == false;
            if (earlierIsHead && !is(i - 1, DictionaryClass::Adjective))
                return false;
            if (earlierIsHead && is(i - 1, DictionaryClass::Adjective) && !isVerbGroupWord(i + 1) &&
                m_lookup.verbForm(word).form != Form::Base && m_lookup.verbForm(word).form != Form::ThirdSingular)
                return true;
            if (earlierIsHead && is(i - 1, DictionaryClass::Adjective))
                return isVerbGroupWord(i + 1) || mayBeVerb(i + 1);
        }
        return true;
    }

    void fillHead(NounGroup &group, Number determined) const
    {
        const QString head = at(group.head);
        group.name = isName(group.head);
        group.lemma = head;
        if (group.name) {
            group.number = Number::Singular;
            return;
        }
        static const QSet<QString> pluralWords = {"people",  "police",   "cattle",  "clothes", "jeans", "trousers",
                                                  "glasses", "scissors", "pyjamas", "parents", "others"};
        static const QSet<QString> singularWords = {"news",      "everyone", "everybody", "someone",    "somebody",
                                                    "nobody",    "anyone",   "anybody",   "everything", "nothing",
                                                    "something", "anything", "maths",     "physics",    "economics"};
        const QString singular = m_lookup.singularOf(head);
        if (inList(WordList::PossessivePronoun, head)) {
            group.number = Number::Unknown;  // "Which car is yours?": as the thing it stands for
        } else if (singularWords.contains(head)) {
            group.number = Number::Singular;
        } else if (pluralWords.contains(head) || (!singular.isEmpty() && singular != head)) {
            group.number = Number::Plural;
            if (!singular.isEmpty())
                group.lemma = singular;
        } else if (m_lookup.known(head) || m_lookup.verbForm(head).form == Form::Ing) {
            group.number = Number::Singular;  // a dictionary noun or a gerund
        } else {
            group.number = determined;  // a word the dictionary does not know keeps what its determiner says
        }
        if (group.number == Number::Unknown && m_lookup.hasDictionary() == false)
            group.number =
                head.endsWith(u's') && !head.endsWith(QLatin1String("ss")) ? Number::Plural : Number::Singular;
    }

    // "X and Y" as one plural group, its person the lowest of its parts (you and I: we).
    qsizetype coordinated(NounGroup &group, bool subject) const
    {
        if ((at(group.end) != QLatin1String("and") && at(group.end) != QLatin1String("or")) ||
            !startsNounGroup(group.end + 1))
            return group.end;
        NounGroup second;
        const qsizetype end = readNounGroup(group.end + 1, second, subject);
        if (end == group.end + 1)
            return group.end;
        // "and" before a subject and its verb starts a clause, not a longer subject.
        if (!subject && second.pronoun && !second.objectivePronoun && mayBeVerb(end))
            return group.end;
        const bool firstPerson = group.person == Person::First || second.person == Person::First;
        const bool secondPerson = group.person == Person::Second || second.person == Person::Second;
        if (at(group.end) == QLatin1String("and")) {
            group.number = Number::Plural;
            group.person = firstPerson ? Person::First : secondPerson ? Person::Second : Person::Third;
        } else {
            group.number = second.number;  // "Ahmet or his sisters are": the nearer decides
            group.person = second.person;
        }
        group.coordinated = true;
        group.objectivePronoun = group.objectivePronoun || second.objectivePronoun;
        group.pronoun = group.pronoun && second.pronoun;
        group.end = end;
        return end;
    }

    // ---- the subject ----
    void readSubject()
    {
        const qsizetype begin = m_next;
        // "There is", and in a question "Are there": the existential "there".
        const bool beBefore =
            m_s.inverted && !m_s.verbGroup.auxiliaries.isEmpty() && isBeForm(at(m_s.verbGroup.auxiliaries.back()));
        if (at(begin) == QLatin1String("there") && (isBeForm(at(begin + 1)) || beBefore)) {
            // "There are two cats": the noun phrase after "be" is what the verb agrees with.
            m_s.existential = true;
            m_s.subjectGroup.begin = begin;
            m_s.subjectGroup.end = begin + 1;
            m_s.subjectGroup.head = begin;
            m_s.subjectGroup.lemma = QStringLiteral("there");
            m_s.subject = typed(begin);
            m_next = begin + 1;
            return;
        }
        // A base verb right before a determiner or an object pronoun is a command's verb:
        // "Close the window.", "Help me."
        const std::optional<PronounInfo> objectNext = pronounInfo(at(begin + 1));
        const bool commandVerb = m_lookup.verbForm(at(begin)).form == Form::Base && is(begin, DictionaryClass::Verb) &&
            !isName(begin) && !pronounInfo(at(begin)) &&
            ((inList(WordList::Determiner, at(begin + 1)) && at(begin + 1) != QLatin1String("that")) ||
             (objectNext && objectNext->objective));
        // "Wait for the bus.": before a preposition, when no other verb follows.
        bool laterVerb = false;
        for (qsizetype i = begin + 1; i < m_end && !laterVerb; ++i)
            laterVerb = isAuxiliaryWord(at(i));
        const bool onlyPleaseBefore = begin == 0 || (begin == 1 && at(0) == QLatin1String("please"));
        const bool commandBeforePreposition = m_lookup.verbForm(at(begin)).form == Form::Base &&
            is(begin, DictionaryClass::Verb) && !isName(begin) && inList(WordList::Preposition, at(begin + 1)) &&
            !laterVerb && onlyPleaseBefore;
        // "Look!", "Stop!": a verb alone.
        const bool verbAlone = begin + 1 == m_end && m_lookup.verbForm(at(begin)).form == Form::Base &&
            is(begin, DictionaryClass::Verb) && !isName(begin) && !pronounInfo(at(begin));
        // "Reads the book.": a verb with -s before its object, its subject left out.
        const bool verbFirst = m_lookup.verbForm(at(begin)).form == Form::ThirdSingular && !isName(begin) &&
            startsNounGroupOnly(begin + 1);
        if (!startsNounGroup(begin) || commandVerb || commandBeforePreposition || verbAlone || verbFirst ||
            (mayBeVerb(begin) && !isNounWord(begin) && !pronounInfo(at(begin)) && !isName(begin) &&
             !inList(WordList::Determiner, at(begin)))) {
            m_s.subjectGroup.begin = m_s.subjectGroup.end = begin;
            return;
        }
        NounGroup group;
        qsizetype end = readNounGroup(begin, group, true);
        const qsizetype coreEnd = end;
        // A prepositional phrase inside the subject: "The people in this city are", "One of
        // my friends is". Its noun is not what the verb agrees with.
        while (inList(WordList::Preposition, at(end)) && startsNounGroup(end + 1) && !group.pronoun) {
            TimeExpression time;
            if (readTimeExpression(m_words, end, m_end, time) > end)
                break;
            const qsizetype after = nounGroupEnd(end + 1);
            if (after == end + 1 || !mayBeVerb(after))
                break;
            if (at(end) == QLatin1String("of") &&
                (numberValue(at(begin)) || at(begin) == QLatin1String("one") || at(begin) == QLatin1String("each")))
                group.number = at(begin) == QLatin1String("one") || at(begin) == QLatin1String("each")
                    ? Number::Singular
                    : Number::Plural;
            end = after;
        }
        end = relativeClauseEnd(end);
        group.end = end;
        group.modifierBegin = coreEnd < end && at(coreEnd) != QLatin1String("of") ? coreEnd : -1;
        m_s.subjectGroup = group;
        m_s.subject = joinedTyped(begin, end);
        m_next = end;
    }

    // A relative clause after the subject's noun belongs to the subject: "The man who lives
    // next door is", "The book that I read was". It ends before the main clause's auxiliary.
    qsizetype relativeClauseEnd(qsizetype end) const
    {
        const QString word = at(end);
        if (word != QLatin1String("who") && word != QLatin1String("that") && word != QLatin1String("which"))
            return end;
        constexpr qsizetype kLongest = 8;
        bool ownVerb = false;
        for (qsizetype i = end + 1; i < m_end && i <= end + kLongest; ++i) {
            if (ownVerb && (isBeForm(at(i)) || inList(WordList::Modal, at(i)) || isHaveForm(at(i)) || isDoForm(at(i))))
                return i;
            ownVerb = ownVerb || (mayBeVerb(i) && !startsNounGroupOnly(i));
        }
        return end;
    }

    // ---- the verb group ----
    void readVerbGroup()
    {
        VerbGroup &group = m_s.verbGroup;
        while (m_next < m_end) {
            const QString word = at(m_next);
            const QString following = at(m_next + 1);
            if (word == QLatin1String("not")) {
                group.negations << m_next;
            } else if (isMidAdverb(m_next) && m_next + 1 < m_end && continuesVerbGroup(m_next + 1)) {
                group.midAdverbs << m_next;
                // The Turkish takes it as one of the adverbs: "has never seen" → hiç görmedi.
                TimeExpression time;
                readTimeExpression(m_words, m_next, m_next + 1, time);
                addPhrase(time.kind != TimeKind::None ? Role::TimeAdverb : adverbRole(m_next), m_next, m_next + 1)
                    .time = time;
            } else if (word == QLatin1String("going") && following == QLatin1String("to") &&
                       !group.auxiliaries.isEmpty() && isBeWord(at(group.auxiliaries.back())) &&
                       mayBeVerb(m_next + 2) && !startsNounGroupOnly(m_next + 2)) {
                group.goingTo = true;
                m_next += 2;
                continue;
            } else if ((word == QLatin1String("used") || word == QLatin1String("use")) &&
                       following == QLatin1String("to") && mayBeVerb(m_next + 2) && !startsNounGroupOnly(m_next + 2)) {
                group.usedTo = true;
                group.usedToWord = m_next;
                m_next += 2;
                continue;
            } else if (isChainAuxiliary(m_next)) {
                group.auxiliaries << m_next;
                if (inList(WordList::Modal, word) && word != QLatin1String("will") && word != QLatin1String("shall"))
                    group.modal = word;
            } else if (word == QLatin1String("to") && !group.auxiliaries.isEmpty() &&
                       (inList(WordList::Modal, at(group.auxiliaries.back())) ||
                        isDoForm(at(group.auxiliaries.back()))) &&
                       mayBeVerb(m_next + 1)) {
                group.strayTo = m_next;  // "will to go": a mistake the check names
            } else {
                return;
            }
            ++m_next;
        }
    }

    bool isBeWord(const QString &word) const
    {
        return isBeForm(word) || word == QLatin1String("be") || word == QLatin1String("been");
    }

    bool startsNounGroupOnly(qsizetype i) const
    {
        return inList(WordList::Determiner, at(i)) || pronounInfo(at(i)).has_value();
    }

    bool isMidAdverb(qsizetype i) const
    {
        const QString word = at(i);
        if (word == QLatin1String("not") || pronounInfo(word))
            return false;
        if (inList(WordList::MidAdverb, word) && word != QLatin1String("all") && word != QLatin1String("both"))
            return true;
        return word.endsWith(QLatin1String("ly")) && (is(i, DictionaryClass::Adverb) || !m_lookup.known(word)) &&
            !is(i, DictionaryClass::Adjective);
    }

    // Whether the verb group goes on at `i`: another auxiliary, "not", an adverb or a verb.
    bool continuesVerbGroup(qsizetype i) const
    {
        const QString word = at(i);
        if (word.isEmpty())
            return false;
        return isVerbGroupWord(i) || isMidAdverb(i) || word == QLatin1String("been") || word == QLatin1String("be") ||
            word == QLatin1String("going") || word == QLatin1String("used") || mayBeVerb(i);
    }

    // Whether an auxiliary's word stands as one here, not as the main verb ("I have a car",
    // "I had had breakfast", "Has he ever been to London?").
    bool isChainAuxiliary(qsizetype i) const
    {
        const QString word = at(i);
        if (!isAuxiliaryWord(word) && word != QLatin1String("be") && word != QLatin1String("been") &&
            word != QLatin1String("have") && word != QLatin1String("being"))
            return false;
        qsizetype next = i + 1;
        while (at(next) == QLatin1String("not") ||
               (isMidAdverb(next) && next + 1 < m_end && continuesVerbGroup(next + 1)))
            ++next;
        const QString following = at(next);
        if (following.isEmpty())
            return false;
        if (inList(WordList::Modal, word))
            return true;
        if (isHaveForm(word)) {
            // have + to: "I have to go" is a modal of its own.
            if (following == QLatin1String("to"))
                return false;
            if (following == QLatin1String("been") || following == QLatin1String("got"))
                return true;
            // "They have being playing", "They had working all day": "been" is missing or
            // misspelt; "I have swimming lessons" is an object.
            if (following == QLatin1String("being") ||
                (m_lookup.verbForm(following).form == Form::Ing && !isNounWord(next + 1)))
                return true;
            // After a modal, have before a verb is the perfect's: "will have finish" wants finished.
            const bool afterModal =
                !m_s.verbGroup.auxiliaries.isEmpty() && inList(WordList::Modal, at(m_s.verbGroup.auxiliaries.back()));
            if (afterModal && !startsNounGroupOnly(next) && m_lookup.verbForm(following).form != Form::None &&
                !(is(next, DictionaryClass::Noun) && !is(next, DictionaryClass::Verb)))
                return true;
            // A noun after have is its object ("I have work", "We had lunch").
            if (startsNounGroupOnly(next))
                return false;
            const WordLookup::VerbForm form = m_lookup.verbForm(following);
            // An irregular participle (read, put, come, seen) after have is its perfect.
            if (IrregularVerbTables::BaseOf(following) ||
                (m_lookup.isParticiple(following) && !(is(next, DictionaryClass::Noun) && form.form == Form::Base)))
                return true;
            // A past form or a bare verb after have is a wrong participle (have went, have
            // write): have is still its auxiliary.
            if (form.form == Form::Base && is(next, DictionaryClass::Verb) && startsNounGroupOnly(next + 1))
                return true;  // "I have finish my homework": a verb with its own object
            // "The film had start.": a verb that is a noun too, last, is no object have takes bare.
            if (form.form == Form::Base && is(next, DictionaryClass::Verb) && next + 1 >= m_end &&
                !inList(WordList::BareObjectOfHave, following))
                return true;
            return form.form == Form::Past || !m_lookup.regularisedIrregular(following).base.isEmpty() ||
                (form.form == Form::Base && !is(next, DictionaryClass::Noun) &&
                 !is(next, DictionaryClass::Adjective)) ||
                (form.form == Form::ThirdSingular && !is(next, DictionaryClass::Noun));
        }
        if (isDoForm(word))
            return following == QLatin1String("not") || (mayBeVerb(next) && !startsNounGroupOnly(next)) ||
                (following == QLatin1String("to") && at(i + 1) == QLatin1String("not") && mayBeVerb(next + 1));
        // A form of be: before -ing, "going", a participle (a passive) or, as a mistake, a
        // bare verb ("is read", "am agree"); before anything else it is the main verb.
        const WordLookup::VerbForm form = m_lookup.verbForm(following);
        if (form.form == Form::Ing || following == QLatin1String("going") || following == QLatin1String("been") ||
            following == QLatin1String("being") || following == QLatin1String("used"))
            return !inList(WordList::IngAdjective, following);
        if (word == QLatin1String("be") || word == QLatin1String("been"))
            return form.form != Form::None && !(word == QLatin1String("been") && following == QLatin1String("to"));
        return isVerbAfterBe(next);
    }

    // A word after am, is, are, was or were that is a verb (and so wants -ing or is a
    // passive), not a predicate: "is read", "were play", "am agree"; "is free", "is home"
    // and "is right" are predicates.
    bool isVerbAfterBe(qsizetype i) const
    {
        const QString word = at(i);
        if (!m_lookup.hasDictionary() || startsNounGroupOnly(i) || isName(i) || inList(WordList::Preposition, word) ||
            inList(WordList::PossessivePronoun, word))
            return false;
        if (IrregularVerbTables::BaseOfPast(word) || IrregularVerbTables::BaseOf(word))
            return !is(i, DictionaryClass::Adjective) || !is(i, DictionaryClass::Verb) ||
                m_lookup.verbForm(word).form != Form::Base;
        const WordLookup::VerbForm form = m_lookup.verbForm(word);
        if (form.form == Form::PastOrParticiple)
            return true;  // a passive: "was painted", "is tired" (both read the same way)
        // A verb that is no adjective or adverb (is play); a noun may be one too (is work).
        // With -s it is a verb of the Simple Present: "She is works in a hospital".
        if (form.form == Form::ThirdSingular && !is(i, DictionaryClass::Adjective))
            return true;
        // A noun for a person that is a verb too (doctor, cook, nurse) is a predicate with its
        // article left out: "He is doctor".
        if (form.form == Form::Base && is(i, DictionaryClass::Noun) && isPersonNoun(word) &&
            !startsNounGroupOnly(i + 1))
            return false;
        return form.form == Form::Base && !is(i, DictionaryClass::Adjective) && !is(i, DictionaryClass::Adverb) &&
            !(is(i, DictionaryClass::Noun) && startsNounGroupOnly(i - 1));
    }

    static bool isPersonNoun(const QString &word)
    {
        static const QSet<QString> people = {"nurse",  "cook",   "judge",  "guide", "coach",    "pilot",     "host",
                                             "model",  "spy",    "guard",  "star",  "champion", "volunteer", "chef",
                                             "mother", "father", "parent", "nanny", "butcher",  "witness"};
        for (const char *ending : {"or", "er", "eer", "ee", "ist", "ian"})
            if (word.endsWith(QLatin1String(ending)))
                return true;
        return people.contains(word);
    }

    void decideMainVerb()
    {
        VerbGroup &group = m_s.verbGroup;
        const bool endsWithBe = !group.auxiliaries.isEmpty() && isBeWord(at(group.auxiliaries.back()));
        const bool endsWithHave = !group.auxiliaries.isEmpty() && isHaveForm(at(group.auxiliaries.back()));
        // "Do you like it?": a preposition that is a verb too may be the verb after do or a modal.
        const bool doOrModal = !group.auxiliaries.isEmpty() &&
            (isDoForm(at(group.auxiliaries.back())) || inList(WordList::Modal, at(group.auxiliaries.back())));
        const bool verbFollows = m_next < m_end && (mayBeVerb(m_next) || !m_lookup.hasDictionary()) &&
            !startsNounGroupOnly(m_next) && !isName(m_next) &&
            (!inList(WordList::Preposition, at(m_next)) || (doOrModal && is(m_next, DictionaryClass::Verb)));
        if (group.goingTo || group.usedTo ||
            (!group.auxiliaries.isEmpty() && verbFollows && !endsWithBeBeforePredicate())) {
            if (m_next < m_end) {
                group.verb = m_next++;
            } else if (!group.auxiliaries.isEmpty()) {
                group.verb = group.auxiliaries.takeLast();  // "I do.", "She has."
            }
        } else if (!group.auxiliaries.isEmpty() &&
                   (endsWithBe || endsWithHave || m_next >= m_end || isDoForm(at(group.auxiliaries.back())))) {
            // "I am happy", "She had a car", "He does his homework": the auxiliary is the verb.
            group.verb = group.auxiliaries.takeLast();
        } else if (group.auxiliaries.isEmpty() && m_next < m_end && isNoAuxiliaryVerb(m_next)) {
            group.verb = m_next++;
        } else if (!group.auxiliaries.isEmpty()) {
            group.verb = group.auxiliaries.takeLast();
        }
        if (group.verb >= 0) {
            m_s.verb = typed(group.verb);
            const QString verb = at(group.verb);
            group.lemma = m_lookup.verbForm(verb).base;
            if (group.lemma.isEmpty())
                group.lemma = m_lookup.regularisedIrregular(verb).base;
            if (group.lemma.isEmpty())
                group.lemma = verb;
            group.linking = group.lemma == QLatin1String("be");
        }
        if (!group.modal.isEmpty() && group.auxiliaries.isEmpty())
            group.modal.clear();
    }

    bool endsWithBeBeforePredicate() const
    {
        const VerbGroup &group = m_s.verbGroup;
        if (group.auxiliaries.isEmpty())
            return false;
        const QString last = at(group.auxiliaries.back());
        return isBeForm(last) && !isVerbAfterBe(m_next) && m_lookup.verbForm(at(m_next)).form != Form::Ing &&
            at(m_next) != QLatin1String("going");
    }

    // The finite verb of a sentence without an auxiliary: any verb form, or an unknown word
    // where the verb should stand.
    bool isNoAuxiliaryVerb(qsizetype i) const
    {
        if (mayBeVerb(i))
            return !startsNounGroupOnly(i) || !m_lookup.hasDictionary();
        if (!m_lookup.hasDictionary())
            return true;
        // A word the dictionary does not know after a subject: "She blorps."; not an
        // adjective or a place ("She happy", "They at home").
        return !m_lookup.known(at(i)) && !numberValue(at(i)) && !isName(i) && !inList(WordList::Preposition, at(i)) &&
            !inList(WordList::PlaceAdverb, at(i));
    }

    // ---- complements ----
    void readComplements()
    {
        if (m_questionNoun.first >= 0) {
            Phrase &phrase = addPhrase(Role::Object, m_questionNoun.first, m_questionNoun.second);
            phrase.preposition.clear();
        }
        while (m_next < m_end) {
            if (secondClauseStarts()) {
                m_end = m_next;
                break;
            }
            m_next = readComplement(m_next);
        }
    }

    // Whether a second clause starts at the next word: after a comma a subject with its verb
    // ("Look, the children playing"), "when she came", "I think he is", "…, isn't it?".
    bool secondClauseStarts() const
    {
        if (commaAfter(m_next - 1) && startsNounGroup(m_next) && !isAuxiliaryWord(at(m_next))) {
            const qsizetype verb = nounGroupEnd(m_next, true);
            const Form form = m_lookup.verbForm(at(verb)).form;
            if (verb > m_next &&
                (isAuxiliaryWord(at(verb)) || form == Form::Ing || form == Form::ThirdSingular || form == Form::Past))
                return true;
        }
        return m_next > 0 && (startsClause(m_next) || isAuxiliaryWord(at(m_next)) || startsSubjectOfClause(m_next));
    }

    // Reads the complement that starts at `start` and gives where it ends.
    qsizetype readComplement(qsizetype start)
    {
        const QString word = at(start);
        const bool linking = m_s.verbGroup.linking;
        TimeExpression time;
        if (const qsizetype end = readTimeExpression(m_words, start, m_end, time); end > start) {
            addPhrase(Role::TimeAdverb, start, end).time = time;
            return end;
        }
        if (inList(WordList::Preposition, word) && word != QLatin1String("to")) {
            qsizetype end = nounGroupEnd(start + 1);
            if (end == start + 1 && startsNounGroup(start + 1))
                end = start + 2;
            end = std::max(end, start + 1);
            addPhrase(prepositionRole(word, end), start, end).predicate = linking;
            return end;
        }
        if (word == QLatin1String("to"))
            return readToPhrase(start);
        if (inList(WordList::PlaceAdverb, word) || m_lookup.adverbKind(word) == u'y') {
            addPhrase(Role::PlaceAdverb, start, start + 1).predicate = linking;
            return start + 1;
        }
        if (isAdverbHere(start)) {
            addPhrase(adverbRole(start), start, start + 1);
            return start + 1;
        }
        // "more beautiful", "more better": an adjective phrase.
        NounGroup group;
        qsizetype end = start;
        if ((word == QLatin1String("more") || word == QLatin1String("most")) &&
            is(start + 1, DictionaryClass::Adjective))
            end = start + 2;
        else
            end = std::max(readNounGroup(start, group, false), start + 1);
        Phrase &phrase = addPhrase(Role::Object, start, end);
        phrase.predicate = linking;
        phrase.number = group.number;
        return end;
    }

    // "to school" is a place; "to go home" is an infinitive, read to its end.
    qsizetype readToPhrase(qsizetype start)
    {
        qsizetype end = start + 2;
        if (mayBeVerb(start + 1) && !startsNounGroupOnly(start + 1) && !is(start + 1, DictionaryClass::Noun)) {
            while (end < m_end && !startsClause(end) && !commaAfter(end - 1))
                ++end;
            addPhrase(Role::Object, start, end);
        } else {
            end = std::max(nounGroupEnd(start + 1), start + 1);
            addPhrase(Role::PlaceAdverb, start, end).predicate = m_s.verbGroup.linking;
        }
        return end;
    }

    bool isAdverbHere(qsizetype i) const
    {
        const QString word = at(i);
        if (inList(WordList::FrequencyAdverb, word) || inList(WordList::MidAdverb, word))
            return word != QLatin1String("all") && word != QLatin1String("both");
        const QChar kind = m_lookup.adverbKind(word);
        if (kind.isNull() && !(word.endsWith(QLatin1String("ly")) && !m_lookup.known(word)))
            return false;
        // A word that is an adjective or a noun too stands as one after "be" or before a noun.
        if (m_s.verbGroup.linking && is(i, DictionaryClass::Adjective))
            return false;
        return !(is(i, DictionaryClass::Noun) && is(i + 1, DictionaryClass::Noun)) &&
            !(is(i, DictionaryClass::Adjective) && is(i + 1, DictionaryClass::Noun));
    }

    // ---- tense ----
    Tense tenseOf() const
    {
        const VerbGroup &group = m_s.verbGroup;
        QStringList a;
        for (const qsizetype i : group.auxiliaries)
            a << at(i);
        auto has = [&](const char *word) { return a.contains(QString::fromLatin1(word)); };
        const QString verb = at(group.verb);
        const bool ing = m_lookup.verbForm(verb).form == Form::Ing || verb.endsWith(QLatin1String("ing"));
        const bool been = has("been");
        if (has("will") || has("shall") || group.goingTo) {
            if (has("have"))
                return been ? Tense::FuturePerfectContinuous : Tense::FuturePerfect;
            return has("be") && ing ? Tense::FutureContinuous : Tense::Future;
        }
        if (has("had"))
            return been && ing ? Tense::PastPerfectContinuous : Tense::PastPerfect;
        if (has("have") || has("has"))
            return been && ing ? Tense::PresentPerfectContinuous : Tense::PresentPerfect;
        if (has("was") || has("were"))
            return ing ? Tense::PastContinuous : Tense::SimplePast;
        if (has("am") || has("is") || has("are"))
            return ing || !a.isEmpty() ? Tense::PresentContinuous : Tense::SimplePresent;
        if (group.usedTo || has("did") || verb == QLatin1String("was") || verb == QLatin1String("were") ||
            (verb == QLatin1String("had") && a.isEmpty()))
            return Tense::SimplePast;
        if (has("do") || has("does") || !a.isEmpty())
            return Tense::SimplePresent;
        // No auxiliary: a past form makes the simple past (went, walked). A past that is also
        // its base (read, put) is past after a third person singular subject, which would
        // otherwise say "reads", or with a word of past time.
        const WordLookup::VerbForm form = m_lookup.verbForm(verb);
        if (form.form == Form::Base && IrregularVerbTables::BaseOfPast(verb) == verb)
            return thirdSingularSubject() || pastTimeWord() ? Tense::SimplePast : Tense::SimplePresent;
        if (form.form == Form::Past || form.form == Form::PastOrParticiple ||
            !m_lookup.regularisedIrregular(verb).base.isEmpty())
            return Tense::SimplePast;
        if (form.form == Form::Participle)
            return Tense::SimplePast;  // "I seen it": a participle without its auxiliary
        if (form.form == Form::None && verb.endsWith(QLatin1String("ed")) && verb.size() > 3)
            return Tense::SimplePast;
        return Tense::SimplePresent;
    }

    bool thirdSingularSubject() const
    {
        const NounGroup &s = m_s.subjectGroup;
        return !s.empty() && s.person == Person::Third && s.number == Number::Singular;
    }

    bool pastTimeWord() const
    {
        for (const Phrase &phrase : m_s.phrases)
            if (phrase.time.reference == TimeReference::Past)
                return true;
        return false;
    }

    // A command: no subject, and the sentence starts with a base verb, "please", "let's",
    // or "do" or "don't" before one ("Don't be late!").
    bool isImperative() const
    {
        if (!m_s.subjectGroup.empty() || m_s.question || !m_s.questionWord.isEmpty() || m_s.verbGroup.verb < 0)
            return false;
        qsizetype first = 0;
        while (first < m_end && (at(first) == QLatin1String("please") || at(first) == QLatin1String("just")))
            ++first;
        for (const Phrase &phrase : m_s.phrases)
            if (phrase.fronted && phrase.begin == first)
                first = phrase.end;
        const VerbGroup &group = m_s.verbGroup;
        if (!group.auxiliaries.isEmpty() && group.auxiliaries.front() == first && isDoForm(at(first)) &&
            at(first) != QLatin1String("did") && at(first) != QLatin1String("does"))
            return m_lookup.verbForm(at(group.verb)).form == Form::Base || at(group.verb) == QLatin1String("be");
        if (at(first) == QLatin1String("let's") || at(first) == QLatin1String("let"))
            return true;
        return group.auxiliaries.isEmpty() && group.verb == first &&
            (m_lookup.verbForm(at(first)).form == Form::Base || at(first) == QLatin1String("be"));
    }

    bool isWeatherIt() const
    {
        if (m_s.subjectGroup.lemma != QLatin1String("it"))
            return false;
        if (inList(WordList::WeatherVerb, m_s.verbGroup.lemma))
            return true;
        for (const Phrase &phrase : m_s.phrases)
            if (phrase.predicate && phrase.begin + 1 == phrase.end &&
                inList(WordList::WeatherAdjective, at(phrase.begin)))
                return true;
        return false;
    }

    SentenceAnalysis &m_s;
    const std::vector<Word> &m_words;
    const WordLookup &m_lookup;
    qsizetype m_end;
    qsizetype m_next = 0;
    QSet<qsizetype> m_commaAfter;
    QSet<qsizetype> m_startsAfterComma;
    std::pair<qsizetype, qsizetype> m_questionNoun{-1, -1};
    bool m_startsSubordinateClause = false;
};

}  // namespace

// A capitalised modal that is a name (Can, May, Will): inside the sentence, or first before
// another auxiliary or a verb that has taken an ending ("Can never drinks coffee"). Its
// lower-case form stays capitalised, so that no list takes it for the modal.
void markModalNames(std::vector<Word> &words, const WordLookup &lookup)
{
    for (std::size_t i = 0; i < words.size(); ++i) {
        Word &word = words[i];
        if (word.contracted || word.typed.size() < 2 || !word.typed.front().isUpper() ||
            word.typed == word.typed.toUpper() || !inList(WordList::Modal, word.lower))
            continue;
        std::size_t next = i + 1;
        while (next < words.size() && inList(WordList::MidAdverb, words[next].lower))
            ++next;
        const QString following = next < words.size() ? words[next].lower : QString();
        const std::optional<PronounInfo> pronoun = pronounInfo(following);
        const WordLookup::Form form = lookup.verbForm(following).form;
        const bool name = i > 0
            ? !(pronoun && !pronoun->objective) && !inList(WordList::Determiner, following)
            : isAuxiliaryWord(following) || form == WordLookup::Form::ThirdSingular || form == WordLookup::Form::Past;
        if (name)
            word.lower = word.typed;
    }
}

SentenceAnalysis analyseSentence(const QString &text, const RowsFor &rowsFor)
{
    const WordLookup lookup(rowsFor);
    SentenceAnalysis sentence;
    sentence.text = tokenise(text, lookup);
    markModalNames(sentence.text.words, lookup);
    sentence.dictionaryMissing = !rowsFor;
    Reader reader(sentence, lookup);
    reader.read();
    return sentence;
}

QString describe(const SentenceAnalysis &s)
{
    static const char *const tenses[] = {"SimplePresent",    "PresentContinuous",     "SimplePast",
                                         "PastContinuous",   "PresentPerfect",        "PresentPerfectContinuous",
                                         "PastPerfect",      "PastPerfectContinuous", "Future",
                                         "FutureContinuous", "FuturePerfect",         "FuturePerfectContinuous"};
    static const char *const roles[] = {"O", "M", "P", "T"};
    static const char *const kinds[] = {"", "point", "duration", "since", "deadline", "frequency", "clock", "whole"};
    static const char *const references[] = {"", "/past", "/present", "/future"};
    auto words = [&](const QList<qsizetype> &indexes) {
        QStringList list;
        for (const qsizetype i : indexes)
            list << s.lower(i);
        return list.join(u',');
    };
    QStringList parts;
    if (!s.questionWord.isEmpty())
        parts << QStringLiteral("q=") + s.questionWord +
                (s.questionWordIsSubject ? QStringLiteral("(subject)") : QString());
    const NounGroup &g = s.subjectGroup;
    const char person = g.person == Person::First ? '1' : g.person == Person::Second ? '2' : '3';
    const QString number = g.number == Number::Singular ? QStringLiteral("sg")
        : g.number == Number::Plural                    ? QStringLiteral("pl")
                                                        : QStringLiteral("?");
    if (!g.empty())
        parts << QStringLiteral("subject=%1(%2%3)").arg(s.subject).arg(person).arg(number);
    if (s.existential)
        parts << QStringLiteral("there");
    if (!s.verbGroup.auxiliaries.isEmpty())
        parts << QStringLiteral("aux=") + words(s.verbGroup.auxiliaries);
    if (s.verbGroup.verb >= 0)
        parts << QStringLiteral("verb=%1(%2)").arg(s.lower(s.verbGroup.verb), s.verbGroup.lemma);
    if (!s.verbGroup.midAdverbs.isEmpty())
        parts << QStringLiteral("mid=") + words(s.verbGroup.midAdverbs);
    parts << QStringLiteral("tense=") + QLatin1String(tenses[int(s.tense)]);
    if (s.negative)
        parts << QStringLiteral("negative");
    if (s.question)
        parts << (s.inverted ? QStringLiteral("question") : QStringLiteral("question(not inverted)"));
    for (const Phrase &phrase : s.phrases) {
        QString text = QLatin1String(roles[int(phrase.role)]) + u':' + phrase.text;
        if (phrase.time.kind != TimeKind::None)
            text += u'[' + QLatin1String(kinds[int(phrase.time.kind)]) +
                QLatin1String(references[int(phrase.time.reference)]) + (phrase.time.lengthOfTime ? "/length" : "") +
                u']';
        if (phrase.fronted)
            text += u'^';
        parts << text;
    }
    if (s.clauseEnd < qsizetype(s.words().size()))
        parts << QStringLiteral("rest=") + s.words()[std::size_t(s.clauseEnd)].typed + QStringLiteral("…");
    return parts.join(u' ');
}

QStringList comparableWords(const QString &text)
{
    const WordLookup lookup{RowsFor()};
    QStringList words;
    for (const Word &word : tokenise(text, lookup).words)
        words << word.lower;
    return words;
}

QStringList sentenceWords(const QString &text)
{
    const WordLookup lookup{RowsFor()};
    QStringList words;
    for (const Word &word : tokenise(text, lookup).words)
        words << (word.contracted ? word.lower : word.typed);
    return words;
}

QString verbBase(const QString &written, const RowsFor &rowsFor)
{
    const WordLookup lookup(rowsFor);
    const QString word = written.toLower();
    if (!rowsFor)
        return word;
    const QString base = lookup.verbForm(word).base;
    return base.isEmpty() ? word : base;
}

}  // namespace english
