// Reading noun phrases: determiners, adjectives, the head with its number, "X and Y", and the
// subject with what stands after its noun.
#include "sentencereader.h"

#include "irregularverbs.h"

namespace english {

qsizetype SentenceReader::nounGroupEnd(qsizetype begin, bool subject) const
{
    NounGroup group;
    return readNounGroup(begin, group, subject);
}

qsizetype SentenceReader::readNounGroup(qsizetype begin, NounGroup &group, bool subject) const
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
        if (first == QLatin1String("her") && i < m_end &&
            (is(i, DictionaryClass::Noun) || !m_lookup.singularOf(at(i)).isEmpty() || isModifier(i)) &&
            !isVerbGroupWord(i) && !inList(WordList::Preposition, at(i)))
            return readNounGroup(begin, group, subject, true);
    } else {
        return readNounGroup(begin, group, subject, false);
    }
    group.end = i;
    return coordinated(group, subject);
}

qsizetype SentenceReader::readNounGroup(qsizetype begin, NounGroup &group, bool subject, bool herAsDeterminer) const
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
            determined = Number::Plural;
        else if (word == QLatin1String("a") || word == QLatin1String("an") || word == QLatin1String("this") ||
                 word == QLatin1String("that") || word == QLatin1String("every") || word == QLatin1String("each") ||
                 word == QLatin1String("one") || word == QLatin1String("another"))
            determined = Number::Singular;
        ++i;
        if (at(i) == QLatin1String("of") && (at(i - 1) == QLatin1String("all") || at(i - 1) == QLatin1String("both")))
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

bool SentenceReader::canContinueNounGroup(qsizetype i, bool subject) const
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

void SentenceReader::fillHead(NounGroup &group, Number determined) const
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
        group.number = head.endsWith(u's') && !head.endsWith(QLatin1String("ss")) ? Number::Plural : Number::Singular;
}

qsizetype SentenceReader::coordinated(NounGroup &group, bool subject) const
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

void SentenceReader::readSubject()
{
    const qsizetype begin = m_next;
    // "There is", and in a question "Are there": the existential "there".
    const bool beBefore =
        m_s.inverted && !m_s.verbGroup.auxiliaries.isEmpty() && isBeForm(at(m_s.verbGroup.auxiliaries.back()));
    // "There will be", "There has been", "There used to be", "Will there be": be ends the
    // auxiliaries after "there".
    const auto beAhead = [&](qsizetype i) {
        for (; i < m_end; ++i) {
            const QString word = at(i);
            if (isBeForm(word) || word == QLatin1String("be") || word == QLatin1String("been"))
                return true;
            if (!isAuxiliaryWord(word) && word != QLatin1String("not") && word != QLatin1String("used") &&
                word != QLatin1String("to") && word != QLatin1String("going"))
                return false;
        }
        return false;
    };
    if (at(begin) == QLatin1String("there") && (beAhead(begin + 1) || beBefore)) {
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
    const bool verbFirst =
        m_lookup.verbForm(at(begin)).form == Form::ThirdSingular && !isName(begin) && startsNounGroupOnly(begin + 1);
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
            group.number = at(begin) == QLatin1String("one") || at(begin) == QLatin1String("each") ? Number::Singular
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

qsizetype SentenceReader::relativeClauseEnd(qsizetype end) const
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

}  // namespace english
