// Reading what follows the verb: objects, predicates, prepositional phrases, adverbs and
// time expressions, up to the end of the first clause.
#include "sentencereader.h"

#include "irregularverbs.h"

namespace english {

void SentenceReader::readComplements()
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

bool SentenceReader::secondClauseStarts() const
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

qsizetype SentenceReader::readComplement(qsizetype start)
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
    if ((word == QLatin1String("more") || word == QLatin1String("most")) && is(start + 1, DictionaryClass::Adjective))
        end = start + 2;
    else
        end = std::max(readNounGroup(start, group, false), start + 1);
    Phrase &phrase = addPhrase(Role::Object, start, end);
    phrase.predicate = linking;
    phrase.number = group.number;
    return end;
}

qsizetype SentenceReader::readToPhrase(qsizetype start)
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

bool SentenceReader::isAdverbHere(qsizetype i) const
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

}  // namespace english
