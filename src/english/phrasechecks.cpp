// The checks outside the verb group: apostrophes, since and for, nouns after a number,
// "more" before a comparative, pronoun case, a or an, negation and question order.
#include "checkrules.h"

#include "sentencecheck.h"
#include "timeexpressions.h"
#include "verbforms.h"

#include <QHash>
#include <QSet>

namespace english {

QString quoted(const QString &text) { return QStringLiteral("“") + text + QStringLiteral("”"); }

namespace {

bool isNominativePronoun(const QString &lower)
{
    const std::optional<PronounInfo> info = pronounInfo(lower);
    return info && !info->objective && lower != QLatin1String("you") && lower != QLatin1String("it");
}

// The base of a comparative or superlative adjective: taller → tall, bigger → big, easier
// → easy, nicer → nice; empty when `lower` is none.
QString comparedAdjective(const QString &lower, const WordLookup &lookup)
{
    if (isIrregularComparative(lower) || lower == QLatin1String("best") || lower == QLatin1String("worst"))
        return lower;
    for (const char *ending : {"er", "est"}) {
        const QLatin1String suffix(ending);
        if (!lower.endsWith(suffix) || lower.size() <= suffix.size() + 2)
            continue;
        const QString stem = lower.chopped(suffix.size());
        QStringList stems{stem, stem + u'e'};
        if (stem.endsWith(u'i'))
            stems << stem.chopped(1) + u'y';
        if (stem.size() > 2 && stem.back() == stem[stem.size() - 2])
            stems << stem.chopped(1);
        for (const QString &candidate : stems)
            if (lookup.is(candidate, DictionaryClass::Adjective) && !lookup.is(lower, DictionaryClass::Noun))
                return candidate;
    }
    return {};
}

}  // namespace

// "dont", "doesnt", "isnt": a contraction is written with its apostrophe; "willn't" is "won't".
void checkApostrophes(CheckContext &c)
{
    const std::vector<Word> &words = c.s.words();
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        if (!words[i].apostropheMissing || words[i + 1].token != words[i].token)
            continue;
        const QString right = contracted(words[i].lower, words[i + 1].lower);
        const QString typed = c.s.text.tokens[std::size_t(words[i].token)].text;
        // "willn't" has its apostrophe, and is still no contraction.
        if (typed.contains(u'\'') || typed.contains(u'’'))
            c.find(QStringLiteral("%1 diye bir kısaltma yok: %2.").arg(quoted(typed), quoted(right)));
        else
            c.find(QStringLiteral("%1 kesme işaretiyle yazılır: %2.").arg(quoted(typed), quoted(right)));
        c.mend.replaceToken(qsizetype(i), right);
    }
}

// "for" before a length of time, "since" before the point it started.
void checkSinceAndFor(CheckContext &c)
{
    for (const Phrase &phrase : c.s.phrases) {
        if (phrase.role != Role::TimeAdverb || phrase.begin < 0)
            continue;
        const TimeExpression &time = phrase.time;
        QString right;
        if (time.kind == TimeKind::Since && time.lengthOfTime)
            right = QStringLiteral("for");
        else if (time.kind == TimeKind::Duration && !time.lengthOfTime && time.reference != TimeReference::Future &&
                 c.at(phrase.begin + 1) != QLatin1String("a") && c.at(phrase.begin + 1) != QLatin1String("the"))
            right = QStringLiteral("since");
        if (right.isEmpty())
            continue;
        const QString rest = phrase.text.section(u' ', 1);
        c.find(right == QLatin1String("for") ? QStringLiteral("Bir süreden önce “for” gelir: %1 değil %2.")
                                                   .arg(quoted(phrase.text), quoted(QStringLiteral("for ") + rest))
                                             : QStringLiteral("Başlangıç anından önce “since” gelir: %1 değil %2.")
                                                   .arg(quoted(phrase.text), quoted(QStringLiteral("since ") + rest)));
        c.mend.replaceWord(phrase.begin, right);
    }
}

// "two book" → "two books": a noun after a number above one is plural.
void checkCountedNouns(CheckContext &c)
{
    for (qsizetype i = 0; i + 1 < c.s.clauseEnd; ++i) {
        const QString count = c.at(i);
        const std::optional<int> value = numberValue(count);
        if (!(value && *value > 1) && !inList(WordList::CountDeterminer, count))
            continue;
        if (count == QLatin1String("these") || count == QLatin1String("those") || c.at(i - 1) == QLatin1String("the"))
            continue;  // "these" before a singular is another mistake; "the two" stands alone
        const qsizetype nextToken = c.s.words()[std::size_t(i)].token + 1;
        const bool commaAfter = nextToken < qsizetype(c.s.text.tokens.size()) &&
            c.s.text.tokens[std::size_t(nextToken)].text == QLatin1String(",");
        if ((value && *value >= 1000) || commaAfter)
            continue;  // a year, or a number a comma ends: "By 2030, Can will"
        // A clock time: "at eight tomorrow", "by six tonight", "until five on Friday".
        static const QSet<QString> clockPrepositions = {"at", "by", "until", "till", "from", "before", "after"};
        if (value && *value <= 24 && clockPrepositions.contains(c.at(i - 1)))
            continue;
        qsizetype head = i + 1;
        while (head + 1 < c.s.clauseEnd && c.lookup.is(c.at(head), DictionaryClass::Adjective) &&
               c.lookup.is(c.at(head + 1), DictionaryClass::Noun) && !c.lookup.is(c.at(head), DictionaryClass::Noun))
            ++head;
        const QString noun = c.at(head);
        if (c.typed(head).front().isUpper())
            continue;  // a name
        if (head == c.s.verbGroup.verb || c.s.verbGroup.auxiliaries.contains(head))
            continue;  // "Two and two make four"
        if (noun.size() < 3 || !c.lookup.is(noun, DictionaryClass::Noun) || !c.lookup.singularOf(noun).isEmpty() ||
            numberValue(noun) || c.mend.touched(head) || c.s.words()[std::size_t(head)].possessive)
            continue;
        const QString after = c.at(head + 1);
        // "two o'clock", "two hundred", "five-minute", "two kilo apples", "twice a day"
        if (after == QLatin1String("o'clock") || after == QLatin1String("of") ||
            (c.lookup.is(after, DictionaryClass::Noun) && !c.lookup.is(after, DictionaryClass::Verb) &&
             c.lookup.singularOf(after).isEmpty() == false))
            continue;
        const QString plural = WordLookup::pluralOf(noun);
        if (plural == noun)
            continue;
        c.find(QStringLiteral("%1 sayısından sonra isim çoğul olur: %2 değil %3.")
                   .arg(quoted(c.typed(i)), quoted(c.typed(i) + u' ' + c.typed(head)),
                        quoted(c.typed(i) + u' ' + plural)));
        c.mend.replaceWord(head, plural);
    }
}

// "more better", "most biggest": the comparative needs no "more".
void checkMoreBeforeComparative(CheckContext &c)
{
    for (qsizetype i = 0; i + 1 < c.s.clauseEnd; ++i) {
        const QString word = c.at(i);
        if (word != QLatin1String("more") && word != QLatin1String("most"))
            continue;
        const QString next = c.at(i + 1);
        if (comparedAdjective(next, c.lookup).isEmpty() || next == QLatin1String("less"))
            continue;
        c.find(QStringLiteral("%1 zaten karşılaştırma biçimidir; önüne %2 gelmez.")
                   .arg(quoted(c.typed(i + 1)), quoted(word)));
        c.mend.removeWord(i);
    }
}

// "Me and him went" → "He and I went"; "between you and I" → "me"; "I saw he" → "him".
void checkPronounCase(CheckContext &c)
{
    const NounGroup &subject = c.s.subjectGroup;
    if (!subject.empty() && subject.objectivePronoun) {
        QStringList parts;  // the subject's words, object pronouns as subject ones
        bool first = false;
        for (qsizetype i = subject.begin; i < subject.end; ++i) {
            const QString word = c.at(i);
            if (word == QLatin1String("me") || word == QLatin1String("i")) {
                first = true;
                continue;
            }
            if (const std::optional<PronounInfo> info = pronounInfo(word))
                parts << QString::fromLatin1(info->nominative);
            else
                parts << c.typed(i);
        }
        if (first) {
            if (parts.value(0) == QLatin1String("and"))
                parts.removeFirst();
            if (!parts.isEmpty() && parts.back() != QLatin1String("and"))
                parts << QStringLiteral("and");
            parts << QStringLiteral("I");
        }
        QString right = parts.join(u' ');
        if (c.s.subject.front().isUpper())
            right.front() = right.front().toUpper();
        c.find(QStringLiteral("Özne olarak nesne zamiri kullanılmaz: %1 değil %2.")
                   .arg(quoted(c.s.subject), quoted(right)));
        c.mend.replaceToken(subject.begin, right);
        for (qsizetype i = subject.begin + 1; i < subject.end; ++i)
            c.mend.removeWord(i);
    }
    for (const Phrase &phrase : c.s.phrases) {
        const bool afterPreposition = !phrase.preposition.isEmpty();
        if (phrase.begin < 0 || phrase.fronted || (phrase.predicate && !afterPreposition))
            continue;
        if (!afterPreposition && (phrase.role != Role::Object || c.s.verbGroup.linking))
            continue;
        for (qsizetype i = phrase.begin; i < phrase.end; ++i) {
            const QString word = c.at(i);
            if (!isNominativePronoun(word))
                continue;
            const QString right = QString::fromLatin1(pronounInfo(word)->objectiveForm);
            c.find((afterPreposition ? QStringLiteral("Edattan sonra özne zamiri kullanılmaz: %1 değil %2.")
                                     : QStringLiteral("Nesne olarak özne zamiri kullanılmaz: %1 değil %2."))
                       .arg(quoted(c.typed(i)), quoted(right)));
            c.mend.replaceWord(i, right);
        }
    }
}

void checkArticles(CheckContext &c)
{
    for (qsizetype i = 0; i + 1 < c.s.clauseEnd; ++i) {
        const QString article = c.at(i);
        if (article != QLatin1String("a") && article != QLatin1String("an"))
            continue;
        const QString next = c.typed(i + 1);
        if (next.isEmpty() || !next.front().isLetter() || inList(WordList::Determiner, c.at(i + 1)))
            continue;
        const QString expected = articleFor(next);
        if (expected == article)
            continue;
        c.find(QStringLiteral("%1 değil %2: a ya da an, sonraki kelimenin okunuşuna göre seçilir.")
                   .arg(quoted(c.typed(i) + u' ' + next), quoted(expected + u' ' + next)));
        c.mend.replaceWord(i, expected);
    }
}

// One negation in a sentence: "I don't know nothing", "She doesn't not like it".
void checkNegation(CheckContext &c)
{
    const QList<qsizetype> &negations = c.s.verbGroup.negations;
    // "I won't never forget": "never" is the negation; the auxiliary goes back to its positive.
    const VerbGroup &group = c.s.verbGroup;
    const qsizetype firstAuxiliary = group.auxiliaries.isEmpty() ? -1 : group.auxiliaries.front();
    if (negations.size() == 1 && firstAuxiliary >= 0 && !isDoForm(c.at(firstAuxiliary)) &&
        std::any_of(group.midAdverbs.begin(), group.midAdverbs.end(),
                    [&](qsizetype i) { return c.at(i) == QLatin1String("never") && i > negations.front(); })) {
        c.find(QStringLiteral("İngilizcede bir cümlede tek olumsuzluk olur: “never” varken “not” kullanılmaz."));
        c.mend.removeWord(negations.front());
        return;
    }
    if (negations.size() > 1) {
        c.find(QStringLiteral("“not” iki kez yazılmış: bir cümlede tek olumsuzluk olur."));
        for (qsizetype k = 1; k < negations.size(); ++k)
            c.mend.removeWord(negations[k]);
        return;
    }
    static const QHash<QString, QString> positive = {
        {"nothing", "anything"}, {"nobody", "anybody"}, {"nowhere", "anywhere"}, {"none", "any"},
        {"no", "any"},           {"never", "ever"},     {"no one", "anyone"}};
    bool negated = false;
    for (qsizetype i = 0; i < c.s.clauseEnd; ++i) {
        const QString word = c.at(i);
        if (negated && positive.contains(word)) {
            c.find(QStringLiteral("İngilizcede bir cümlede tek olumsuzluk olur: %1 yerine %2.")
                       .arg(quoted(word), quoted(positive.value(word))));
            c.mend.replaceWord(i, positive.value(word));
            return;
        }
        negated = negated || word == QLatin1String("not") || word == QLatin1String("never");
    }
}

namespace {

// "He had been never to Paris": never, ever, always and just stand before the verb after
// its auxiliaries.
void checkAdverbAfterVerb(CheckContext &c)
{
    static const QSet<QString> beforeTheVerb = {"never", "ever", "always", "just", "seldom", "rarely"};
    // "already" may end the sentence, but not stand between the verb and its object.
    static const QSet<QString> notBeforeTheObject = {"already", "still", "often", "usually", "sometimes"};
    const VerbGroup &group = c.s.verbGroup;
    if (group.verb < 0 || group.auxiliaries.isEmpty() || c.s.inverted)
        return;
    for (const Phrase &phrase : c.s.phrases)
        if (phrase.begin == group.verb + 1 && phrase.end == phrase.begin + 1 &&
            (beforeTheVerb.contains(c.at(phrase.begin)) ||
             (notBeforeTheObject.contains(c.at(phrase.begin)) && phrase.end < c.s.clauseEnd &&
              inList(WordList::Determiner, c.at(phrase.end))))) {
            c.find(QStringLiteral("%1 yardımcı fiilden sonra, fiilden önce gelir: %2.")
                       .arg(quoted(c.typed(phrase.begin)), quoted(c.typed(phrase.begin) + u' ' + c.typed(group.verb))));
            c.mend.moveBefore(phrase.begin, group.verb);
            return;
        }
}

}  // namespace

// A frequency adverb stands after "be" ("He is always late") and before any other verb
// ("She often plays tennis").
void checkFrequencyAdverb(CheckContext &c)
{
    checkAdverbAfterVerb(c);
    const VerbGroup &group = c.s.verbGroup;
    if (group.verb < 0 || c.s.inverted || !group.auxiliaries.isEmpty() || c.mend.touched(group.verb))
        return;
    const bool be = isBeForm(c.at(group.verb));
    for (const qsizetype adverb : group.midAdverbs) {
        if (be && adverb + 1 == group.verb && inList(WordList::FrequencyAdverb, c.at(adverb))) {
            c.find(QStringLiteral("%1 gibi sıklık zarfları “be” fiilinden sonra gelir: %2.")
                       .arg(quoted(c.typed(adverb)), quoted(c.typed(group.verb) + u' ' + c.typed(adverb))));
            c.mend.moveBefore(group.verb, adverb);
            return;
        }
    }
    if (be)
        return;
    for (const Phrase &phrase : c.s.phrases) {
        if (phrase.begin != group.verb + 1 || phrase.end != phrase.begin + 1 ||
            !inList(WordList::FrequencyAdverb, c.at(phrase.begin)) || phrase.begin + 1 >= c.s.clauseEnd)
            continue;
        c.find(QStringLiteral("%1 gibi sıklık zarfları fiilden önce gelir: %2.")
                   .arg(quoted(c.typed(phrase.begin)), quoted(c.typed(phrase.begin) + u' ' + c.typed(group.verb))));
        c.mend.moveBefore(phrase.begin, group.verb);
        return;
    }
}

// The preposition of a point in time: on a day or a date, in a month, a year, a season or a
// part of the day, at a clock time, at night, at noon.
namespace {

// "all the night" → "all night"; "during two weeks" → "for two weeks".
void checkLengthWords(CheckContext &c)
{
    for (const Phrase &phrase : c.s.phrases) {
        if (phrase.begin < 0 || phrase.role != Role::TimeAdverb)
            continue;
        // "all the night" → "all night"
        if (phrase.time.kind == TimeKind::Whole && c.at(phrase.begin) == QLatin1String("all") &&
            c.at(phrase.begin + 1) == QLatin1String("the") && phrase.end == phrase.begin + 3 &&
            !c.at(phrase.begin + 2).endsWith(u's')) {
            c.find(QStringLiteral("“all” ile söylenen süreye “the” gelmez: %1.")
                       .arg(quoted(c.typed(phrase.begin) + u' ' + c.typed(phrase.begin + 2))));
            c.mend.removeWord(phrase.begin + 1);
        }
        // "during two weeks" → "for two weeks": a length of time takes "for".
        if (c.at(phrase.begin) == QLatin1String("during") &&
            isLengthOfTime(c.s.words(), phrase.begin + 1, phrase.end)) {
            c.find(QStringLiteral("Bir süre “during” ile değil “for” ile söylenir: %1.")
                       .arg(quoted(QStringLiteral("for ") + phrase.text.section(u' ', 1))));
            c.mend.replaceWord(phrase.begin, QStringLiteral("for"));
        }
    }
}

}  // namespace

void checkTimePreposition(CheckContext &c)
{
    checkLengthWords(c);
    static const QSet<QString> partsOfDay = {"morning", "afternoon", "evening"};
    static const QSet<QString> atWords = {"night", "noon", "midnight", "weekend"};
    static const QSet<QString> months = {"january", "february", "march",     "april",   "may",      "june",
                                         "july",    "august",   "september", "october", "november", "december",
                                         "summer",  "winter",   "spring",    "autumn"};
    for (const Phrase &phrase : c.s.phrases) {
        const QString preposition = c.at(phrase.begin);
        // "Will you have finished until Friday?": a deadline of the perfect is "by".
        if (phrase.time.kind == TimeKind::Deadline && isPerfectTense(c.tense) &&
            (preposition == QLatin1String("until") || preposition == QLatin1String("till"))) {
            c.find(QStringLiteral("Bir işin bitmiş olacağı zaman “by” ile söylenir: %1 değil %2.")
                       .arg(quoted(phrase.text), quoted(QStringLiteral("by ") + phrase.text.section(u' ', 1))));
            c.mend.replaceWord(phrase.begin, QStringLiteral("by"));
            continue;
        }
        if (phrase.begin < 0 || phrase.end - phrase.begin < 2 ||
            (preposition != QLatin1String("at") && preposition != QLatin1String("in") &&
             preposition != QLatin1String("on")))
            continue;
        // "in next week", "on last Monday", "at tomorrow afternoon": next, last, every and the
        // days around today need no preposition.
        static const QSet<QString> leaders = {"next", "last", "every"};  // "at this time" is right
        static const QSet<QString> days = {"tomorrow", "yesterday", "tonight"};
        const QString second = c.at(phrase.begin + 1);
        const bool dayNear = days.contains(second) &&
            (phrase.end - phrase.begin == 2 ||
             (phrase.end - phrase.begin == 3 && inList(WordList::TimeUnit, c.at(phrase.begin + 2))));
        if (dayNear ||
            (leaders.contains(second) && phrase.end - phrase.begin == 3 &&
             (inList(WordList::TimeUnit, c.at(phrase.begin + 2)) ||
              inList(WordList::Weekday, c.at(phrase.begin + 2))))) {
            c.find(
                QStringLiteral("%1 ile başlayan zaman sözünden önce edat gelmez: %2 değil %3.")
                    .arg(quoted(c.typed(phrase.begin + 1)), quoted(phrase.text), quoted(phrase.text.section(u' ', 1))));
            c.mend.removeWord(phrase.begin);
            continue;
        }
        const QString first = c.at(phrase.begin + 1);
        const QString last = c.at(phrase.end - 1);
        const bool bare = phrase.end - phrase.begin == 2;
        const bool the = first == QLatin1String("the") && phrase.end - phrase.begin == 3;
        QString right;
        if (bare && inList(WordList::Weekday, last) && !months.contains(last) &&
            !QStringList{"breakfast", "lunch", "dinner", "midnight", "noon", "christmas", "easter"}.contains(last))
            right = QStringLiteral("on");  // on Monday
        else if ((bare && (months.contains(last) || (numberValue(last) && *numberValue(last) >= 1000))) ||
                 (the && partsOfDay.contains(last)))
            right = QStringLiteral("in");  // in May, in 2010, in the morning
        else if (bare && atWords.contains(last) && last != QLatin1String("weekend"))
            right = QStringLiteral("at");  // at night
        if (right.isEmpty() || right == preposition)
            continue;
        const QString rest = phrase.text.section(u' ', 1);
        c.find(QStringLiteral("Zaman sözünde %1 değil %2 kullanılır: %3.")
                   .arg(quoted(c.typed(phrase.begin)), quoted(right), quoted(right + u' ' + rest)));
        c.mend.replaceWord(phrase.begin, right);
    }
}

namespace {

// The rule of a question's order, with %1 for its auxiliary: after a question word the
// auxiliary comes next, else it starts the question.
QString questionOrder(const SentenceAnalysis &s)
{
    return s.questionWord.isEmpty()
        ? QStringLiteral("Soru cümlesi yardımcı fiille başlar: %1 öznenin önüne gelir.")
        : QStringLiteral("Soru sözcüğünden sonra yardımcı fiil gelir: %1 öznenin önüne gelir.");
}

}  // namespace

// Questions start with their auxiliary (after the question word); statements do not.
void checkOrder(CheckContext &c)
{
    const SentenceAnalysis &s = c.s;
    const NounGroup &subject = s.subjectGroup;
    if (subject.empty() || s.questionWordIsSubject)
        return;
    const VerbGroup &group = s.verbGroup;
    if (c.question && !s.inverted) {
        qsizetype auxiliary = group.auxiliaries.isEmpty() ? -1 : group.auxiliaries.front();
        // "Why he is angry?": a form of be that is the verb moves itself.
        if (auxiliary < 0 && group.verb >= 0 && isBeForm(c.at(group.verb)))
            auxiliary = group.verb;
        if (auxiliary >= 0 && auxiliary > subject.begin) {
            c.find(questionOrder(s).arg(
                quoted(s.text.tokens[std::size_t(s.words()[std::size_t(auxiliary)].token)].text.toLower())));
            c.mend.moveBefore(auxiliary, subject.begin);
        } else if (auxiliary < 0 && group.verb >= 0 && !c.mend.touched(group.verb)) {
            // The simple tenses ask with do, does or did, and the verb goes back to its base.
            const bool past = c.tense == Tense::SimplePast;
            const QString doWord = agreeingForm(QStringLiteral("do"), c.person, c.number, past);
            c.find(questionOrder(s).arg(quoted(doWord)));
            c.mend.replaceWord(group.verb, group.lemma);
            c.mend.insertBefore(subject.begin, doWord);
        }
    } else if (!c.question && s.inverted && !group.auxiliaries.isEmpty()) {
        const qsizetype auxiliary = group.auxiliaries.front();
        c.find(QStringLiteral("Olumlu ve olumsuz cümle yardımcı fiille başlamaz: %1 öznenin arkasına gelir.")
                   .arg(quoted(c.typed(auxiliary))));
        c.mend.moveBefore(auxiliary, subject.end < qsizetype(s.words().size()) ? subject.end : subject.end - 1);
    }
}

QString articleFor(const QString &word)
{
    // Spelt with a vowel but said with a consonant (a university), and the other way (an hour).
    static const QSet<QString> consonantSound = {
        "university", "universities", "uniform",  "union",   "unit",    "unique", "universe", "unicorn", "use",
        "used",       "user",         "useful",   "usual",   "utensil", "euro",   "european", "ewe",     "one",
        "once",       "one-way",      "unicycle", "utility", "eulogy",  "ufo",    "u-turn",   "usa",     "uk"};
    static const QSet<QString> vowelSound = {"hour",   "hours",      "hourly", "honest", "honestly",
                                             "honour", "honourable", "honor",  "heir",   "heiress"};
    const QString lower = word.toLower();
    if (vowelSound.contains(lower))
        return QStringLiteral("an");
    if (consonantSound.contains(lower) || lower.startsWith(QLatin1String("one-")))
        return QStringLiteral("a");
    return !lower.isEmpty() && QStringLiteral("aeiou").contains(lower.front()) ? QStringLiteral("an")
                                                                               : QStringLiteral("a");
}

}  // namespace english
