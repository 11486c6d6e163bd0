// Reading typed English: words, contractions, the auxiliary chain and its tense, the
// subject, the main verb and the phrases that follow it.
#include "sentencereading.h"

#include "irregularverbs.h"
#include "wordclasses.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace english {

namespace {

const QSet<QString> kAuxiliaries =
    wordSet({"do", "does", "did", "am", "is", "are", "was", "were", "have", "has", "had", "will", "shall"});
const QSet<QString> kModals = wordSet({"can", "could", "would", "should", "may", "might", "must"});
const QSet<QString> kPronouns = wordSet({"i", "you", "he", "she", "it", "we", "they"});
const QSet<QString> kDeterminers =
    wordSet({"a",     "an",    "the",   "my",   "your",  "his",   "her",  "its",  "our",     "their", "this",
             "that",  "these", "those", "some", "any",   "every", "no",   "each", "another", "one",   "two",
             "three", "four",  "five",  "six",  "seven", "eight", "nine", "ten",  "many",    "much"});
const QSet<QString> kQuestionWords = wordSet({"what", "where", "when", "why", "who", "whom", "whose", "which", "how"});
const QSet<QString> kPrepositions =
    wordSet({"in",    "at",     "on",      "to",      "into",  "onto",   "from",    "with",  "by",     "for",
             "since", "until",  "till",    "under",   "over",  "near",   "behind",  "after", "before", "during",
             "about", "across", "through", "between", "among", "around", "without", "beside"});
// Words of time that stand alone, and those that start a time phrase with a noun after them.
const QSet<QString> kTimeWords =
    wordSet({"yesterday", "today",  "tomorrow", "now",      "tonight", "then",      "soon",    "later",   "early",
             "late",      "always", "never",    "ever",     "often",   "sometimes", "usually", "already", "yet",
             "just",      "still",  "again",    "recently", "lately",  "nowadays",  "ago",     "o'clock"});
const QSet<QString> kTimeLeaders = wordSet({"every", "last", "next"});
const QSet<QString> kTimeNouns = wordSet(
    {"morning",  "afternoon", "evening",  "night",  "day",    "days",   "week",   "weeks",   "month",   "months",
     "year",     "years",     "weekend",  "summer", "winter", "spring", "autumn", "monday",  "tuesday", "wednesday",
     "thursday", "friday",    "saturday", "sunday", "hour",   "hours",  "minute", "minutes", "o'clock", "time"});
const QSet<QString> kPlaceWords = wordSet({"here", "there", "home", "everywhere", "somewhere", "anywhere", "nowhere",
                                           "abroad", "outside", "inside", "upstairs", "downstairs", "away"});
// Adverbs that may stand inside the auxiliary chain: "have you ever seen", "I have never been".
const QSet<QString> kChainAdverbs =
    wordSet({"never", "ever", "already", "just", "always", "often", "sometimes", "usually", "still", "also", "really"});
const QSet<QString> kTimePrepositions = wordSet({"for", "since", "until", "till", "after", "before", "during"});
const QSet<QString> kMannerPrepositions = wordSet({"with", "by", "without"});

// Contractions that always expand the same way.
const QHash<QString, QStringList> &fixedContractions()
{
    static const QHash<QString, QStringList> table = [] {
        QHash<QString, QStringList> t;
        const char *const negatives[] = {"do",  "does", "did",   "is",    "are",    "was",  "were", "have",
                                         "has", "had",  "could", "would", "should", "must", "need"};
        for (const char *auxiliary : negatives)
            t.insert(QString::fromLatin1(auxiliary) + QStringLiteral("n't"),
                     {QString::fromLatin1(auxiliary), QStringLiteral("not")});
        t.insert(QStringLiteral("won't"), {QStringLiteral("will"), QStringLiteral("not")});
        t.insert(QStringLiteral("shan't"), {QStringLiteral("shall"), QStringLiteral("not")});
        t.insert(QStringLiteral("can't"), {QStringLiteral("can"), QStringLiteral("not")});
        t.insert(QStringLiteral("cannot"), {QStringLiteral("can"), QStringLiteral("not")});
        t.insert(QStringLiteral("ain't"), {QStringLiteral("is"), QStringLiteral("not")});
        t.insert(QStringLiteral("i'm"), {QStringLiteral("i"), QStringLiteral("am")});
        return t;
    }();
    return table;
}

// A participle as "has" and "had" take it: an irregular one, or a regular -ed form.
bool looksLikeParticiple(const QString &word)
{
    if (word == QLatin1String("been") || word == QLatin1String("got"))
        return true;
    if (IrregularVerbTables::BaseOf(word))
        return !IrregularVerbTables::ParticipleOf(word);  // "read" is both; "seen" only a participle
    return word.endsWith(QLatin1String("ed"));
}

// 's after a pronoun is "is" or "has" (he's reading, he's gone); 'd is "had" or "would".
QStringList expandClitic(const QString &head, const QString &clitic, const QString &next)
{
    if (clitic == QLatin1String("re"))
        return {head, QStringLiteral("are")};
    if (clitic == QLatin1String("ve"))
        return {head, QStringLiteral("have")};
    if (clitic == QLatin1String("ll"))
        return {head, QStringLiteral("will")};
    if (clitic == QLatin1String("d"))
        return {head, looksLikeParticiple(next) ? QStringLiteral("had") : QStringLiteral("would")};
    if (clitic == QLatin1String("s"))
        return {head, looksLikeParticiple(next) ? QStringLiteral("has") : QStringLiteral("is")};
    return {head + u'\'' + clitic};
}

// An adverb's kind from the dictionary (h, y, z), or empty.
QString adverbKind(const RowsFor &rowsFor, const QString &word)
{
    if (!rowsFor)
        return {};
    for (const WordRow &row : rowsFor(word))
        if (row.deyim.compare(word, Qt::CaseInsensitive) == 0 && row.tur.toString() == QLatin1String("zarf"))
            return row.genis.toString();
    return {};
}

// Reads one sentence's words from left to right.
class Reader {
public:
    // `words` as written; the reading compares them in lower case.
    Reader(const QStringList &words, const RowsFor &rowsFor)
        : m_written(words)
        , m_rowsFor(rowsFor)
    {
        for (const QString &word : words)
            m_words << word.toLower();
    }

    ReadSentence read()
    {
        ReadSentence sentence;
        readQuestionWord(sentence);
        // "who reads books": no auxiliary and no subject after the question word.
        const bool questionWordIsSubject = !sentence.questionWord.isEmpty() && !isAuxiliaryAt(m_next) &&
            !kPronouns.contains(at(m_next)) && !kDeterminers.contains(at(m_next));
        if (isAuxiliaryAt(m_next) && m_next + 1 < m_words.size()) {
            sentence.question = true;
            m_auxiliaryIndexes << m_next;
            m_auxiliaries << m_words[m_next++];
            skipNegation(sentence);
        }
        sentence.layout.subjectBegin = m_next;
        if (!questionWordIsSubject)
            sentence.subject = nounPhrase();
        sentence.layout.subjectEnd = m_next;
        static const QSet<QString> notThirdSingular = wordSet({"i", "you", "we", "they"});
        m_thirdSingularSubject = !sentence.subject.isEmpty() &&
            !notThirdSingular.contains(sentence.subject.toLower()) &&
            !sentence.subject.contains(QLatin1String(" and ")) && !sentence.subject.endsWith(u's');
        readChain(sentence);
        // "Are you happy", "I am not a doctor": a form of "be" with no -ing after it is the verb.
        static const QSet<QString> beForms = wordSet({"am", "is", "are", "was", "were"});
        const bool copula = !m_auxiliaries.isEmpty() && beForms.contains(m_auxiliaries.back()) &&
            !at(m_next).endsWith(QLatin1String("ing")) && !m_goingTo &&
            !isVerbAfterBe(m_auxiliaries.back(), at(m_next));
        if (copula || (m_next >= m_words.size() && !m_auxiliaries.isEmpty())) {
            // "I am", "he does": the auxiliary is the verb.
            sentence.layout.verb = m_auxiliaryIndexes.takeLast();
            sentence.verb = m_auxiliaries.takeLast();
        } else if (m_next < m_words.size()) {
            sentence.layout.verb = m_next;
            sentence.verb = m_words[m_next++];
        }
        sentence.layout.auxiliaries = m_auxiliaryIndexes;
        static const QSet<QString> pastTime = wordSet({"yesterday", "ago", "last"});
        for (qsizetype i = m_next; i < m_words.size(); ++i)
            m_pastTimeWord = m_pastTimeWord || pastTime.contains(m_words[i]);
        sentence.tense = tenseOf(sentence.verb);
        readPhrases(sentence);
        return sentence;
    }

private:
    QString at(qsizetype i) const { return i < m_words.size() ? m_words[i] : QString(); }
    bool isAuxiliaryAt(qsizetype i) const { return kAuxiliaries.contains(at(i)) || kModals.contains(at(i)); }

    void readQuestionWord(ReadSentence &sentence)
    {
        if (!kQuestionWords.contains(at(0)))
            return;
        sentence.question = true;
        sentence.questionWord = m_words[m_next++];
        static const QSet<QString> seconds = wordSet({"many", "much", "often", "long", "old"});
        if (sentence.questionWord == QLatin1String("how") && seconds.contains(at(m_next)))
            sentence.questionWord += u' ' + m_words[m_next++];
        // "which book are you reading": the question's noun is the object; "who reads
        // books": the question word is the subject.
        qsizetype auxiliary = m_next;
        while (auxiliary < m_words.size() && auxiliary < m_next + 3 && !isAuxiliaryAt(auxiliary))
            ++auxiliary;
        static const QSet<QString> withNoun = wordSet({"which", "whose", "what", "how many", "how much"});
        if (auxiliary < m_words.size() && isAuxiliaryAt(auxiliary) && withNoun.contains(sentence.questionWord) &&
            !kPronouns.contains(at(m_next))) {
            m_questionNoun = m_written.mid(m_next, auxiliary - m_next).join(u' ');
            m_next = auxiliary;
        }
    }

    void skipNegation(ReadSentence &sentence)
    {
        while (at(m_next) == QLatin1String("not")) {
            sentence.negative = true;
            ++m_next;
        }
    }

    // A pronoun, a name, or a determiner with its adjectives and noun; "X and Y" as one.
    QString nounPhrase()
    {
        const qsizetype start = m_next;
        // No subject before the verb: "who is reading", "what had been happening".
        const QString first = at(m_next);
        if (first.isEmpty() || first == QLatin1String("not") || first == QLatin1String("been") ||
            first == QLatin1String("be") || kChainAdverbs.contains(first) ||
            (first.endsWith(QLatin1String("ing")) && !m_auxiliaries.isEmpty()))
            return {};
        if (kPronouns.contains(at(m_next))) {
            ++m_next;
        } else {
            if (kDeterminers.contains(at(m_next)))
                ++m_next;
            // Adjectives while a noun or another adjective follows: "the long letter".
            while (
                m_next + 1 < m_words.size() && hasWordClass(m_rowsFor, at(m_next), "sıfat") &&
                !isAuxiliaryAt(m_next + 1) &&
                (hasWordClass(m_rowsFor, at(m_next + 1), "isim") || hasWordClass(m_rowsFor, at(m_next + 1), "sıfat")))
                ++m_next;
            if (m_next < m_words.size() && !isAuxiliaryAt(m_next))
                ++m_next;
        }
        if (at(m_next) == QLatin1String("and") && m_next + 1 < m_words.size()) {
            ++m_next;
            nounPhrase();
        }
        return m_written.mid(start, m_next - start).join(u' ');
    }

    // The auxiliaries, "not", "going to" and the adverbs that stand between them.
    void readChain(ReadSentence &sentence)
    {
        while (m_next < m_words.size()) {
            const QString word = at(m_next);
            const QString following = at(m_next + 1);
            if (word == QLatin1String("not")) {
                sentence.negative = true;
            } else if (kChainAdverbs.contains(word) && m_next + 1 < m_words.size()) {
                sentence.phrases.push_back({Role::TimeAdverb, m_written[m_next]});
            } else if (word == QLatin1String("going") && following == QLatin1String("to") &&
                       m_next + 2 < m_words.size() && !kDeterminers.contains(at(m_next + 2)) &&
                       (!m_rowsFor || hasWordClass(m_rowsFor, at(m_next + 2), "fiil"))) {
                m_goingTo = true;
                ++m_next;
            } else if ((isAuxiliaryAt(m_next) || word == QLatin1String("been") || word == QLatin1String("be") ||
                        word == QLatin1String("have")) &&
                       isChainAuxiliary(word, following)) {
                m_auxiliaryIndexes << m_next;
                m_auxiliaries << word;
            } else {
                return;
            }
            ++m_next;
        }
    }

    // Whether an auxiliary's word stands as one here, not as the main verb ("I have a car").
    bool isChainAuxiliary(const QString &word, const QString &following) const
    {
        if (following.isEmpty())
            return false;
        // A past form or a bare verb after have is a wrong participle (have went, have write):
        // have is still its auxiliary. A noun after it is its object (I have work).
        if (word == QLatin1String("have") || word == QLatin1String("has") || word == QLatin1String("had"))
            return looksLikeParticiple(following) || following == QLatin1String("not") ||
                kChainAdverbs.contains(following) || !m_auxiliaries.isEmpty() ||
                IrregularVerbTables::BaseOfPast(following).has_value() ||
                (hasWordClass(m_rowsFor, following, "fiil") && !hasWordClass(m_rowsFor, following, "isim") &&
                 !hasWordClass(m_rowsFor, following, "sıfat"));
        if (word == QLatin1String("do") || word == QLatin1String("does") || word == QLatin1String("did"))
            return following == QLatin1String("not") || kChainAdverbs.contains(following) ||
                hasWordClass(m_rowsFor, following, "fiil") || !m_rowsFor;
        if (word == QLatin1String("am") || word == QLatin1String("is") || word == QLatin1String("are") ||
            word == QLatin1String("was") || word == QLatin1String("were") || word == QLatin1String("be") ||
            word == QLatin1String("been"))
            // A wrong verb form after be is still after an auxiliary ("is read", "has been work").
            return following.endsWith(QLatin1String("ing")) || following == QLatin1String("not") ||
                following == QLatin1String("going") || following == QLatin1String("been") ||
                kChainAdverbs.contains(following) || isVerbAfterBe(word, following);
        return true;
    }

    // Whether `following` is a verb after the form `be` of be, not a predicate: after
    // "been" any word with a verb row (been work); after am, is, are, was and were a past
    // form or a verb that is no adjective or adverb (is read, were play), for "is free" and
    // "is home" are predicates.
    bool isVerbAfterBe(const QString &be, const QString &following) const
    {
        if (!m_rowsFor || kDeterminers.contains(following) || kPronouns.contains(following))
            return false;
        if (be == QLatin1String("been") || be == QLatin1String("be"))
            return hasWordClass(m_rowsFor, following, "fiil") || looksLikeParticiple(following);
        if (IrregularVerbTables::BaseOfPast(following) || IrregularVerbTables::BaseOf(following))
            return true;
        if (following.endsWith(QLatin1String("ed")) && hasWordClass(m_rowsFor, following.chopped(2), "fiil"))
            return true;
        // A verb that is no adjective or adverb (is play); a noun may be one too (is work).
        return hasWordClass(m_rowsFor, following, "fiil") && !hasWordClass(m_rowsFor, following, "sıfat") &&
            !hasWordClass(m_rowsFor, following, "zarf");
    }

    Tense tenseOf(const QString &verb) const
    {
        const QStringList &a = m_auxiliaries;
        auto has = [&](const char *word) { return a.contains(QString::fromLatin1(word)); };
        const bool been = has("been");
        if (has("will") || has("shall") || m_goingTo) {
            if (has("have"))
                return been ? Tense::FuturePerfectContinuous : Tense::FuturePerfect;
            return has("be") ? Tense::FutureContinuous : Tense::Future;
        }
        if (has("had"))
            return been ? Tense::PastPerfectContinuous : Tense::PastPerfect;
        if (has("have") || has("has"))
            return been ? Tense::PresentPerfectContinuous : Tense::PresentPerfect;
        if (has("was") || has("were"))
            return verb.endsWith(QLatin1String("ing")) ? Tense::PastContinuous : Tense::SimplePast;
        if (has("am") || has("is") || has("are"))
            return Tense::PresentContinuous;
        if (has("did") || verb == QLatin1String("was") || verb == QLatin1String("were"))
            return Tense::SimplePast;
        if (has("do") || has("does") || !a.isEmpty())
            return Tense::SimplePresent;
        // No auxiliary: a past form makes the simple past (went, walked). A past that is also
        // its base (read, put) is past after a third person singular subject, which would
        // otherwise say "reads", or with a word of past time.
        const std::optional<QString> base = IrregularVerbTables::BaseOfPast(verb);
        if (base && *base == verb)
            return m_thirdSingularSubject || m_pastTimeWord ? Tense::SimplePast : Tense::SimplePresent;
        if (base || (verb.endsWith(QLatin1String("ed")) && verb.size() > 3))
            return Tense::SimplePast;
        return Tense::SimplePresent;
    }

    void readPhrases(ReadSentence &sentence)
    {
        if (!m_questionNoun.isEmpty())
            sentence.phrases.push_back({Role::Object, m_questionNoun});
        while (m_next < m_words.size()) {
            const QString word = at(m_next);
            const qsizetype start = m_next++;
            Role role = Role::Object;
            if (kPrepositions.contains(word)) {
                while (m_next < m_words.size() && !kPrepositions.contains(at(m_next)) && !isTimeAt(m_next) &&
                       !at(m_next).endsWith(QLatin1String("ly")))
                    ++m_next;
                const QString head = at(m_next - 1);
                role = kTimePrepositions.contains(word) || kTimeNouns.contains(head) ? Role::TimeAdverb
                    : kMannerPrepositions.contains(word)                             ? Role::MannerAdverb
                                                                                     : Role::PlaceAdverb;
            } else if (isTimeAt(start)) {
                role = Role::TimeAdverb;
                if (kTimeLeaders.contains(word) && m_next < m_words.size())
                    ++m_next;  // every day, last night
                while (at(m_next) == QLatin1String("ago") || at(m_next) == QLatin1String("o'clock"))
                    ++m_next;
            } else if (kPlaceWords.contains(word) || adverbKind(m_rowsFor, word) == QLatin1String("y")) {
                role = Role::PlaceAdverb;
            } else if (adverbKind(m_rowsFor, word) == QLatin1String("z")) {
                role = Role::TimeAdverb;
            } else if (word.endsWith(QLatin1String("ly")) || adverbKind(m_rowsFor, word) == QLatin1String("h")) {
                role = Role::MannerAdverb;
            } else {
                m_next = start;
                const QString object = nounPhrase();
                if (m_next == start)
                    ++m_next;
                sentence.phrases.push_back({Role::Object, object.isEmpty() ? m_written[start] : object});
                continue;
            }
            sentence.phrases.push_back({role, m_written.mid(start, m_next - start).join(u' ')});
        }
    }

    bool isTimeAt(qsizetype i) const
    {
        const QString word = at(i);
        if (kTimeWords.contains(word))
            return true;
        if (kTimeLeaders.contains(word) && kTimeNouns.contains(at(i + 1)))
            return true;
        // A number before "o'clock", "days ago".
        return !word.isEmpty() && word[0].isDigit() && (kTimeNouns.contains(at(i + 1)) || at(i + 1) == "o'clock");
    }

    const QStringList &m_written;
    QStringList m_words;
    const RowsFor &m_rowsFor;
    qsizetype m_next = 0;
    QStringList m_auxiliaries;
    QList<qsizetype> m_auxiliaryIndexes;
    QString m_questionNoun;
    bool m_goingTo = false;
    bool m_thirdSingularSubject = false;
    bool m_pastTimeWord = false;
};

}  // namespace

QStringList sentenceTokens(const QString &text)
{
    QString cleaned = text;
    cleaned.replace(u'’', u'\'');
    static const QRegularExpression punctuation(QStringLiteral("[.,!?;:\"()]"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    cleaned.replace(punctuation, QStringLiteral(" "));
    return cleaned.split(blanks, Qt::SkipEmptyParts);
}

QStringList sentenceWords(const QString &text, QList<qsizetype> *tokenOfWord)
{
    const QStringList raw = sentenceTokens(text);
    QStringList words;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QString word = raw[i].toLower();
        auto noteTokens = [&] {
            if (tokenOfWord)
                while (tokenOfWord->size() < words.size())
                    *tokenOfWord << i;
        };
        if (const auto fixed = fixedContractions().constFind(word); fixed != fixedContractions().constEnd()) {
            words << *fixed;
            noteTokens();
            continue;
        }
        const qsizetype apostrophe = word.indexOf(u'\'');
        const QString head = word.left(apostrophe);
        if (apostrophe > 0 &&
            (kPronouns.contains(head) || head == QLatin1String("that") || head == QLatin1String("there") ||
             kQuestionWords.contains(head))) {
            words << expandClitic(head, word.mid(apostrophe + 1),
                                  i + 1 < raw.size() ? raw[i + 1].toLower() : QString());
            noteTokens();
            continue;
        }
        words << raw[i];
        noteTokens();
    }
    return words;
}

ReadSentence readSentence(const QString &text, const RowsFor &rowsFor)
{
    const QStringList words = sentenceWords(text.left(2000));
    return Reader(words, rowsFor).read();
}

QString verbBase(const QString &written, const RowsFor &rowsFor)
{
    const QString word = written.toLower();
    if (!rowsFor)
        return word;
    // An irregular past before a verb of the same spelling: saw → see, found → find.
    if (const std::optional<QString> base = IrregularVerbTables::BaseOfPast(word);
        base && hasWordClass(rowsFor, *base, "fiil"))
        return *base;
    for (const QString &form : lookupForms(word, false))
        if (hasWordClass(rowsFor, form, "fiil"))
            return form;
    return word;
}

}  // namespace english
