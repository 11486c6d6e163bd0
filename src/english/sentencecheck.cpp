// The checks of a learner's sentence and the mended sentence they make together.
#include "sentencecheck.h"

#include "irregularverbs.h"
#include "verbforms.h"
#include "wordclasses.h"

#include <QHash>
#include <QSet>

namespace english {

namespace {

const QSet<QString> kBeForms = wordSet({"am", "is", "are", "was", "were"});
const QSet<QString> kHaveForms = wordSet({"have", "has", "had"});
const QSet<QString> kDoForms = wordSet({"do", "does", "did"});
const QSet<QString> kBaseTakers =
    wordSet({"do", "does", "did", "will", "shall", "can", "could", "would", "should", "may", "might", "must"});
const QSet<QString> kIngTakers = wordSet({"am", "is", "are", "was", "were", "be", "been"});

// What a finite verb agrees with.
enum class Agreement { FirstSingular, ThirdSingular, Other };

bool isNoun(const RowsFor &rowsFor, const QString &word) { return hasWordClass(rowsFor, word, "isim"); }

Agreement agreementOf(const QStringList &subject, const RowsFor &rowsFor)
{
    static const QSet<QString> irregularPlurals =
        wordSet({"children", "people", "men", "women", "feet", "teeth", "mice"});
    if (subject.contains(QStringLiteral("and")))
        return Agreement::Other;
    const QString last = subject.isEmpty() ? QString() : subject.back();
    if (subject.size() == 1 && last == QLatin1String("i"))
        return Agreement::FirstSingular;
    if (subject.size() == 1 &&
        (last == QLatin1String("you") || last == QLatin1String("we") || last == QLatin1String("they")))
        return Agreement::Other;
    if (irregularPlurals.contains(last))
        return Agreement::Other;
    // A plural noun: its singular is a noun of the dictionary (books, boxes, cities).
    if (last.endsWith(u's') && !last.endsWith(QLatin1String("ss")) && !isNoun(rowsFor, last)) {
        for (const QString &singular : {last.chopped(1), last.chopped(2), last.chopped(3) + u'y'})
            if (isNoun(rowsFor, singular))
                return Agreement::Other;
    }
    return Agreement::ThirdSingular;
}

bool isPastTense(Tense tense)
{
    return tense == Tense::SimplePast || tense == Tense::PastContinuous || tense == Tense::PastPerfect ||
        tense == Tense::PastPerfectContinuous;
}

// The form of be, have or do that `finite` must take; `finite` itself for anything else.
QString agreeingForm(const QString &finite, Agreement agreement, bool past)
{
    if (kBeForms.contains(finite)) {
        if (past)
            return agreement == Agreement::Other ? QStringLiteral("were") : QStringLiteral("was");
        return agreement == Agreement::FirstSingular ? QStringLiteral("am")
            : agreement == Agreement::ThirdSingular  ? QStringLiteral("is")
                                                     : QStringLiteral("are");
    }
    if (kHaveForms.contains(finite))
        return past                                 ? QStringLiteral("had")
            : agreement == Agreement::ThirdSingular ? QStringLiteral("has")
                                                    : QStringLiteral("have");
    if (kDoForms.contains(finite))
        return past                                 ? QStringLiteral("did")
            : agreement == Agreement::ThirdSingular ? QStringLiteral("does")
                                                    : QStringLiteral("do");
    return finite;
}

QString quoted(const QString &text) { return QStringLiteral("“") + text + QStringLiteral("”"); }

// The sentence's tokens as the checks mend them. A word of a contraction ("does" of
// "doesn't") is mended inside its token.
class Draft {
public:
    explicit Draft(const QString &text)
        : m_tokens(sentenceTokens(text.left(2000)))
    {
        for (const QString &word : sentenceWords(text.left(2000), &m_tokenOf))
            m_words << word.toLower();
    }

    qsizetype size() const { return m_words.size(); }
    QString word(qsizetype i) const { return i >= 0 && i < m_words.size() ? m_words[i] : QString(); }
    qsizetype tokenOf(qsizetype word) const { return m_tokenOf.value(word, -1); }
    QString token(qsizetype i) const { return m_tokens.value(i); }

    void replace(qsizetype word, const QString &replacement)
    {
        const qsizetype token = m_tokenOf[word];
        m_words[word] = replacement;
        QStringList parts;
        for (qsizetype i = 0; i < m_words.size(); ++i)
            if (m_tokenOf[i] == token)
                parts << m_words[i];
        QString written = parts.size() == 1 ? replacement : contracted(parts);
        if (!m_tokens[token].isEmpty() && m_tokens[token].front().isUpper())
            written.front() = written.front().toUpper();
        m_tokens[token] = written;
    }

    // Moves token `from` to stand before token `before`.
    void move(qsizetype from, qsizetype before) { m_moves.push_back({from, before}); }

    QString sentence(bool question) const
    {
        QStringList tokens = m_tokens;
        for (const auto &[from, before] : m_moves) {
            const QString moved = tokens[from];
            tokens[from].clear();
            tokens.insert(before, moved);
        }
        tokens.removeAll(QString());
        // A word that no longer starts the sentence loses the capital it had there, unless
        // it is "I" or a name.
        static const QSet<QString> functionWords =
            wordSet({"he",  "she", "it",   "we",    "you",  "they", "the",  "a",     "an",  "my", "your",
                     "his", "her", "our",  "their", "this", "that", "do",   "does",  "did", "am", "is",
                     "are", "was", "were", "have",  "has",  "had",  "will", "shall", "can"});
        for (qsizetype i = 1; i < tokens.size(); ++i)
            if (functionWords.contains(tokens[i].toLower().section(u'\'', 0, 0)) ||
                tokens[i].contains(QLatin1String("n't")))
                tokens[i] = tokens[i].toLower();
        for (QString &token : tokens)
            if (token == QLatin1String("i") || token.startsWith(QLatin1String("i'")))
                token.front() = u'I';
        QString text = tokens.join(u' ');
        if (text.isEmpty())
            return text;
        text.front() = text.front().toUpper();
        return text + (question ? u'?' : u'.');
    }

private:
    // "does" + "not" → "doesn't"; "she" + "is" → "she's"; "am" + "not" stays two words.
    static QString contracted(const QStringList &parts)
    {
        if (parts.size() == 2 && parts[1] == QLatin1String("not")) {
            static const QHash<QString, QString> irregular = {
                {"will", "won't"}, {"shall", "shan't"}, {"can", "can't"}, {"am", "am not"}};
            return irregular.value(parts[0], parts[0] + QStringLiteral("n't"));
        }
        if (parts.size() == 2) {
            static const QHash<QString, QString> clitics = {{"am", "'m"},    {"is", "'s"},   {"are", "'re"},
                                                            {"have", "'ve"}, {"has", "'s"},  {"will", "'ll"},
                                                            {"had", "'d"},   {"would", "'d"}};
            return parts[0] + clitics.value(parts[1], u' ' + parts[1]);
        }
        return parts.join(u' ');
    }

    QStringList m_tokens;
    QStringList m_words;
    QList<qsizetype> m_tokenOf;
    std::vector<std::pair<qsizetype, qsizetype>> m_moves;
};

// Everything the checks look at.
struct Context {
    const ReadSentence &reading;
    const ReadSentence *joined;
    const RowsFor &rowsFor;
    Draft &draft;
    QStringList &findings;
    QString subject;  // as written
    Agreement agreement;
    Tense tense;
    bool question;
};

// The first verb form that agrees with the subject: the first auxiliary, or the verb.
qsizetype finiteWord(const SentenceLayout &layout)
{
    return layout.auxiliaries.isEmpty() ? layout.verb : layout.auxiliaries.front();
}

void checkAgreement(Context &c)
{
    const SentenceLayout &layout = c.reading.layout;
    const qsizetype finite = finiteWord(layout);
    if (finite < 0 || c.subject.isEmpty())
        return;
    const QString written = c.draft.word(finite);
    // The page's tense decides past or present; typed text keeps its own.
    const bool past = c.joined ? isPastTense(c.tense)
                               : (written == "was" || written == "were" || written == "had" || written == "did");
    const bool perfectAuxiliary = kHaveForms.contains(written) && layout.verb != finite;
    QString expected = agreeingForm(written, c.agreement, past);
    if (perfectAuxiliary && c.joined)
        expected = agreeingForm(written, c.agreement,
                                c.tense == Tense::PastPerfect || c.tense == Tense::PastPerfectContinuous);
    if (expected != written) {
        c.findings << QStringLiteral("%1 öznesiyle %2 değil %3 kullanılır.")
                          .arg(quoted(c.subject), quoted(written), quoted(expected));
        c.draft.replace(finite, expected);
        return;
    }
    // Simple Present without an auxiliary: she reads, they read.
    if (layout.auxiliaries.isEmpty() && c.tense == Tense::SimplePresent && !c.question && !kBeForms.contains(written) &&
        !kHaveForms.contains(written) && !kDoForms.contains(written)) {
        const QString base = verbBase(written, c.rowsFor);
        const QString form = c.agreement == Agreement::ThirdSingular ? thirdPersonSingular(base) : base;
        if (form != written) {
            c.findings << QStringLiteral("Geniş zamanda %1 öznesiyle fiil %2 olur, %3 değil.")
                              .arg(quoted(c.subject), quoted(form), quoted(written));
            c.draft.replace(finite, form);
        }
    }
}

void checkFormAfterAuxiliary(Context &c)
{
    const SentenceLayout &layout = c.reading.layout;
    if (layout.auxiliaries.isEmpty() || layout.verb < 0 || layout.verb < layout.auxiliaries.back())
        return;
    const QString auxiliary = c.draft.word(layout.auxiliaries.back());
    const QString written = c.draft.word(layout.verb);
    const QString base = verbBase(written, c.rowsFor);
    const bool goingTo =
        c.draft.word(layout.verb - 1) == QLatin1String("to") && c.draft.word(layout.verb - 2) == QLatin1String("going");
    QString expected, rule;
    if (kBaseTakers.contains(auxiliary) || goingTo) {
        expected = base;
        rule = QStringLiteral("%1 yardımcı fiilinden sonra fiil yalın hâliyle gelir: %2, %3 değil.");
    } else if (kIngTakers.contains(auxiliary)) {
        // A participle after be is a passive (the book was written), not a mistake.
        if (written != base && verbForm(base, VerbForm::Participle) == written)
            return;
        expected = verbForm(base, VerbForm::Ing);
        rule = QStringLiteral("%1 yardımcı fiilinden sonra fiil -ing alır: %2, %3 değil.");
    } else if (kHaveForms.contains(auxiliary)) {
        expected = verbForm(base, VerbForm::Participle);
        rule = QStringLiteral("%1 yardımcı fiilinden sonra fiilin üçüncü biçimi gelir: %2, %3 değil.");
    }
    if (expected.isEmpty() || expected == written)
        return;
    // Past participles that the tables give in two forms are both right (learnt, learned).
    if (kHaveForms.contains(auxiliary) && IrregularVerbTables::BaseOf(written) == base)
        return;
    c.findings << rule.arg(quoted(auxiliary), quoted(expected), quoted(written));
    c.draft.replace(layout.verb, expected);
}

void checkArticles(Context &c)
{
    for (qsizetype i = 0; i + 1 < c.draft.size(); ++i) {
        const QString article = c.draft.word(i);
        if (article != QLatin1String("a") && article != QLatin1String("an"))
            continue;
        const QString next = c.draft.word(i + 1);
        const QString expected = articleFor(next);
        if (expected == article)
            continue;
        c.findings << QStringLiteral("%1 değil %2: a ya da an, sonraki kelimenin okunuşuna göre seçilir.")
                          .arg(quoted(article + u' ' + next), quoted(expected + u' ' + next));
        c.draft.replace(i, expected);
    }
}

void checkDoubleNegation(Context &c)
{
    static const QHash<QString, QString> positive = {{"nothing", "anything"}, {"nobody", "anybody"},
                                                     {"nowhere", "anywhere"}, {"none", "any"},
                                                     {"no", "any"},           {"never", "ever"}};
    bool negated = false;
    for (qsizetype i = 0; i < c.draft.size(); ++i) {
        const QString word = c.draft.word(i);
        if (negated && positive.contains(word)) {
            c.findings << QStringLiteral("İngilizcede bir cümlede tek olumsuzluk olur: %1 yerine %2.")
                              .arg(quoted(word), quoted(positive.value(word)));
            c.draft.replace(i, positive.value(word));
            return;
        }
        negated = negated || word == QLatin1String("not") || word == QLatin1String("never");
    }
}

// Questions start with their auxiliary (after the question word); statements do not.
void checkOrder(Context &c)
{
    const SentenceLayout &layout = c.reading.layout;
    if (layout.subjectBegin < 0 || layout.subjectBegin == layout.subjectEnd)
        return;
    const bool inverted = !layout.auxiliaries.isEmpty() && layout.auxiliaries.front() < layout.subjectBegin;
    const qsizetype subjectToken = c.draft.tokenOf(layout.subjectBegin);
    if (c.question && !inverted) {
        if (!layout.auxiliaries.isEmpty()) {
            const qsizetype auxiliaryToken = c.draft.tokenOf(layout.auxiliaries.front());
            c.findings << QStringLiteral("Soru cümlesi yardımcı fiille başlar: %1 öznenin önüne gelir.")
                              .arg(quoted(c.draft.token(auxiliaryToken)));
            c.draft.move(auxiliaryToken, subjectToken);
        } else if (layout.verb >= 0) {
            // The simple tenses ask with do, does or did, and the verb goes back to its base.
            const QString written = c.draft.word(layout.verb);
            const QString base = verbBase(written, c.rowsFor);
            const bool past = c.tense == Tense::SimplePast;
            const QString auxiliary = past ? QStringLiteral("did") : agreeingForm("do", c.agreement, false);
            c.findings << QStringLiteral("Soru cümlesi yardımcı fiille başlar: %1 öznenin önüne gelir.")
                              .arg(quoted(auxiliary));
            c.draft.replace(layout.verb, base);
            c.draft.replace(layout.subjectBegin, auxiliary + u' ' + c.draft.word(layout.subjectBegin));
        }
    } else if (!c.question && inverted) {
        const qsizetype auxiliaryToken = c.draft.tokenOf(layout.auxiliaries.front());
        c.findings << QStringLiteral("Olumlu ve olumsuz cümle yardımcı fiille başlamaz: %1 öznenin arkasına gelir.")
                          .arg(quoted(c.draft.token(auxiliaryToken)));
        c.draft.move(auxiliaryToken, c.draft.tokenOf(layout.subjectEnd - 1) + 1);
    }
}

}  // namespace

QString articleFor(const QString &word)
{
    // Spelt with a vowel but said with a consonant (a university), and the other way (an hour).
    static const QSet<QString> consonantSound =
        wordSet({"university", "universities", "uniform",  "union",   "unit",    "unique", "universe", "unicorn", "use",
                 "used",       "user",         "useful",   "usual",   "utensil", "euro",   "european", "ewe",     "one",
                 "once",       "one-way",      "unicycle", "utility", "eulogy",  "ufo",    "u-turn"});
    static const QSet<QString> vowelSound =
        wordSet({"hour", "hours", "hourly", "honest", "honestly", "honour", "honor", "honourable", "heir", "heiress"});
    const QString lower = word.toLower();
    if (vowelSound.contains(lower))
        return QStringLiteral("an");
    if (consonantSound.contains(lower) || lower.startsWith(QLatin1String("one-")))
        return QStringLiteral("a");
    return !lower.isEmpty() && QStringLiteral("aeiou").contains(lower.front()) ? QStringLiteral("an")
                                                                               : QStringLiteral("a");
}

SentenceCheck checkSentence(const QString &text, const ReadSentence *joined, const RowsFor &rowsFor)
{
    return checkSentence(text, readSentence(text, rowsFor), joined, rowsFor);
}

SentenceCheck checkSentence(const QString &text, const ReadSentence &reading, const ReadSentence *joined,
                            const RowsFor &rowsFor)
{
    SentenceCheck check;
    Draft draft(text);
    if (draft.size() == 0)
        return check;
    const SentenceLayout &layout = reading.layout;
    QStringList subjectWords;
    for (qsizetype i = layout.subjectBegin; i >= 0 && i < layout.subjectEnd; ++i)
        subjectWords << draft.word(i);
    const bool typedQuestion = text.trimmed().endsWith(u'?');
    // Typed text that starts with an auxiliary is a question, whatever ends it.
    const bool question = joined ? joined->question : (typedQuestion || reading.question);
    Context c{reading,
              joined,
              rowsFor,
              draft,
              check.findings,
              reading.subject,
              agreementOf(subjectWords, rowsFor),
              joined ? joined->tense : reading.tense,
              question};

    if (reading.verb.isEmpty())
        check.findings << QStringLiteral("Cümlede fiil yok.");
    if (reading.subject.isEmpty() && reading.questionWord.isEmpty())
        check.findings << QStringLiteral("Cümlede özne yok.");
    if (!reading.verb.isEmpty()) {
        checkAgreement(c);
        checkFormAfterAuxiliary(c);
    }
    checkArticles(c);
    checkDoubleNegation(c);
    checkOrder(c);
    check.mended = draft.sentence(question || !reading.questionWord.isEmpty());
    return check;
}

}  // namespace english
