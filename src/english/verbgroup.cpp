// Reading the verb group: auxiliaries, modals, "going to", "used to", adverbs inside it, the
// main verb, and the tense they make.
#include "sentencereader.h"

#include "irregularverbs.h"

namespace english {

void SentenceReader::readVerbGroup()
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
            addPhrase(time.kind != TimeKind::None ? Role::TimeAdverb : adverbRole(m_next), m_next, m_next + 1).time =
                time;
        } else if (word == QLatin1String("going") && following == QLatin1String("to") && !group.auxiliaries.isEmpty() &&
                   isBeWord(at(group.auxiliaries.back())) && mayBeVerb(m_next + 2) &&
                   !startsNounGroupOnly(m_next + 2)) {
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
        } else if (word == QLatin1String("to") && !group.auxiliaries.isEmpty() &&
                   (inList(WordList::Modal, at(group.auxiliaries.back())) || isDoForm(at(group.auxiliaries.back()))) &&
                   mayBeVerb(m_next + 1)) {
            group.strayTo = m_next;  // "will to go": a mistake the check names
        } else {
            return;
        }
        ++m_next;
    }
}

bool SentenceReader::isBeWord(const QString &word) const
{
    return isBeForm(word) || word == QLatin1String("be") || word == QLatin1String("been");
}

bool SentenceReader::startsNounGroupOnly(qsizetype i) const
{
    return inList(WordList::Determiner, at(i)) || pronounInfo(at(i)).has_value();
}

bool SentenceReader::isMidAdverb(qsizetype i) const
{
    const QString word = at(i);
    if (word == QLatin1String("not") || pronounInfo(word))
        return false;
    if (inList(WordList::MidAdverb, word) && word != QLatin1String("all") && word != QLatin1String("both"))
        return true;
    return word.endsWith(QLatin1String("ly")) && (is(i, DictionaryClass::Adverb) || !m_lookup.known(word)) &&
        !is(i, DictionaryClass::Adjective);
}

bool SentenceReader::continuesVerbGroup(qsizetype i) const
{
    const QString word = at(i);
    if (word.isEmpty())
        return false;
    return isVerbGroupWord(i) || isMidAdverb(i) || word == QLatin1String("been") || word == QLatin1String("be") ||
        word == QLatin1String("going") || word == QLatin1String("used") || mayBeVerb(i);
}

bool SentenceReader::isChainAuxiliary(qsizetype i) const
{
    const QString word = at(i);
    if (!isAuxiliaryWord(word) && word != QLatin1String("be") && word != QLatin1String("been") &&
        word != QLatin1String("have") && word != QLatin1String("being"))
        return false;
    qsizetype next = i + 1;
    while (at(next) == QLatin1String("not") || (isMidAdverb(next) && next + 1 < m_end && continuesVerbGroup(next + 1)))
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
            !(is(next, DictionaryClass::Noun) && !is(next, DictionaryClass::Verb)) &&
            !inList(WordList::BareObjectOfHave, following))  // "we'll have lunch"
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
            (form.form == Form::Base && !is(next, DictionaryClass::Noun) && !is(next, DictionaryClass::Adjective)) ||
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

bool SentenceReader::isVerbAfterBe(qsizetype i) const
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
    if (form.form == Form::Base && is(i, DictionaryClass::Noun) && isPersonNoun(word) && !startsNounGroupOnly(i + 1))
        return false;
    // A verb that is an adjective too, before a noun phrase, is the verb: "Why is she close
    // the box?" (an adjective takes no object).
    TimeExpression time;
    if (form.form == Form::Base && is(i, DictionaryClass::Verb) && startsNounGroupOnly(i + 1) &&
        readTimeExpression(m_s.words(), i + 1, m_end, time) <= i + 1)
        return true;
    return form.form == Form::Base && !is(i, DictionaryClass::Adjective) && !is(i, DictionaryClass::Adverb) &&
        !(is(i, DictionaryClass::Noun) && startsNounGroupOnly(i - 1));
}

bool SentenceReader::isPersonNoun(const QString &word)
{
    static const QSet<QString> people = {"nurse",  "cook",   "judge",  "guide", "coach",    "pilot",     "host",
                                         "model",  "spy",    "guard",  "star",  "champion", "volunteer", "chef",
                                         "mother", "father", "parent", "nanny", "butcher",  "witness"};
    for (const char *ending : {"or", "er", "eer", "ee", "ist", "ian"})
        if (word.endsWith(QLatin1String(ending)))
            return true;
    return people.contains(word);
}

void SentenceReader::decideMainVerb()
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
        // "I am not a doctor", "She was not at home": the "not" of a linking be.
        while (isBeForm(at(group.verb)) && at(m_next) == QLatin1String("not"))
            group.negations << m_next++;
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
        group.passive = !group.auxiliaries.isEmpty() && isBeWord(at(group.auxiliaries.back())) && !group.linking &&
            m_lookup.isParticiple(verb);
    }
    // The modal is the first auxiliary, also when it stands before the subject ("Can you swim?").
    group.modal.clear();
    if (!group.auxiliaries.isEmpty()) {
        const QString first = at(group.auxiliaries.front());
        if (inList(WordList::Modal, first) && first != QLatin1String("will") && first != QLatin1String("shall"))
            group.modal = first;
    }
}

bool SentenceReader::endsWithBeBeforePredicate() const
{
    const VerbGroup &group = m_s.verbGroup;
    if (group.auxiliaries.isEmpty())
        return false;
    const QString last = at(group.auxiliaries.back());
    return isBeForm(last) && !isVerbAfterBe(m_next) && m_lookup.verbForm(at(m_next)).form != Form::Ing &&
        at(m_next) != QLatin1String("going");
}

bool SentenceReader::isNoAuxiliaryVerb(qsizetype i) const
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

Tense SentenceReader::tenseOf() const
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

bool SentenceReader::thirdSingularSubject() const
{
    const NounGroup &s = m_s.subjectGroup;
    return !s.empty() && s.person == Person::Third && s.number == Number::Singular;
}

bool SentenceReader::pastTimeWord() const
{
    for (const Phrase &phrase : m_s.phrases)
        if (phrase.time.reference == TimeReference::Past)
            return true;
    return false;
}

bool SentenceReader::isImperative() const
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

bool SentenceReader::isWeatherIt() const
{
    if (m_s.subjectGroup.lemma != QLatin1String("it"))
        return false;
    if (inList(WordList::WeatherVerb, m_s.verbGroup.lemma))
        return true;
    // "It started to rain", "It stopped snowing": the weather verb is the object.
    static const QSet<QString> aspectVerbs = {"start", "begin", "stop", "continue", "keep"};
    if (aspectVerbs.contains(m_s.verbGroup.lemma) && !m_s.phrases.empty()) {
        const Phrase &next = m_s.phrases.front();
        const QString last = next.end > next.begin ? at(next.end - 1) : QString();
        if (inList(WordList::WeatherVerb, m_lookup.verbForm(last).base))
            return true;
    }
    // "It is cold", "It was very hot", "It is cold and windy": a weather adjective as the predicate.
    for (const Phrase &phrase : m_s.phrases) {
        if (!phrase.predicate || phrase.role != Role::Object)
            continue;
        for (qsizetype i = phrase.begin; i < phrase.end; ++i) {
            const QString word = at(i);
            if (inList(WordList::WeatherAdjective, word))
                return true;
            if (word != QLatin1String("very") && word != QLatin1String("so") && word != QLatin1String("too") &&
                word != QLatin1String("and") && word != QLatin1String("really") && word != QLatin1String("quite"))
                break;
        }
    }
    return false;
}

}  // namespace english
