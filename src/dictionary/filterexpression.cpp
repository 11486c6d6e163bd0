// A small recursive-descent parser for the filter expressions of table ET.
#include "filterexpression.h"

#include "dataerror.h"

#include <array>

namespace dictionary {

namespace {

// Reads filter text once from left to right and turns it into a list of Conditions; quoteLiteral()
// goes the other way and makes literals the parser can read. The parsing functions share one
// cursor, m_pos, and call each other from list to term to comparison to literal. The take
// functions move the cursor only when they match. A mismatch ends in fail(), which throws, so a
// list is returned only once the whole text has been read.
class Parser {
public:
    explicit Parser(const QString &text)
        : m_text(text)
    {
    }

    std::vector<Condition> parse()
    {
        std::vector<Condition> conditions;
        skipBlanks();
        if (atEnd())
            return conditions;
        while (true) {
            conditions.push_back(parseTerm());
            skipBlanks();
            if (atEnd())
                return conditions;
            // After "and" the loop demands another term, so a trailing "and" fails on the missing
            // field name.
            if (!takeKeyword(QStringLiteral("and")))
                fail(QStringLiteral("\"and\" ya da ifadenin sonu bekleniyordu"));
        }
    }

private:
    Condition parseTerm()
    {
        skipBlanks();
        // Parentheses hold exactly one comparison. A second "(" fails, since parseComparison()
        // expects a letter there.
        if (take(u'(')) {
            const Condition condition = parseComparison();
            skipBlanks();
            if (!take(u')'))
                fail(QStringLiteral("\")\" bekleniyordu"));
            return condition;
        }
        return parseComparison();
    }

    Condition parseComparison()
    {
        skipBlanks();
        const qsizetype start = m_pos;
        while (!atEnd() && m_text[m_pos].isLetter())
            ++m_pos;
        const QString name = m_text.mid(start, m_pos - start);
        const int field = fieldIndex(name);
        if (field < 0)
            fail(name.isEmpty() ? QStringLiteral("alan adı bekleniyordu")
                                : QStringLiteral("bilinmeyen alan \"%1\"").arg(name));
        skipBlanks();
        Comparison comparison;
        // The "=" of ">=" must follow at once: in "> =" the ">" stands alone and parseLiteral()
        // then rejects the "=".
        if (take(u'='))
            comparison = Comparison::Equal;
        else if (take(u'>'))
            comparison = take(u'=') ? Comparison::GreaterOrEqual : Comparison::Greater;
        else
            fail(QStringLiteral("=, > ya da >= bekleniyordu"));
        skipBlanks();
        return {static_cast<Field>(field), comparison, parseLiteral()};
    }

    QString parseLiteral()
    {
        if (!take(u'\''))
            fail(QStringLiteral("kesme işaretiyle başlayan bir metin bekleniyordu"));
        QString literal;
        while (true) {
            if (atEnd())
                fail(QStringLiteral("metin kesme işaretiyle kapanmıyor"));
            const QChar c = m_text[m_pos++];
            // In 'o''clock' the first inner apostrophe is followed by another, so one is kept and
            // reading goes on; the last has none after it and ends the literal.
            if (c != u'\'') {
                literal += c;
            } else if (take(u'\'')) {
                literal += u'\'';  // a doubled apostrophe stands for one
            } else {
                return literal;
            }
        }
    }

    bool takeKeyword(const QString &word)
    {
        if (m_text.mid(m_pos, word.size()).compare(word, Qt::CaseInsensitive) != 0)
            return false;
        const qsizetype after = m_pos + word.size();
        // A blank, "(" or the end must follow the word, so "and(tur" passes but "andtur" does not.
        if (after < m_text.size() && !m_text[after].isSpace() && m_text[after] != u'(')
            return false;
        m_pos = after;
        return true;
    }

    bool take(char16_t c)
    {
        if (!atEnd() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    void skipBlanks()
    {
        while (!atEnd() && m_text[m_pos].isSpace())
            ++m_pos;
    }

    bool atEnd() const { return m_pos >= m_text.size(); }

    [[noreturn]] void fail(const QString &reason) const
    {
        // Reason and text are filled in by one arg() call, so a "%1" typed in the filter is not
        // taken for a placeholder.
        throw FilterSyntaxError(
            QStringLiteral("Süzgeç ifadesi hatalı (%1. karakter: %2): %3").arg(m_pos + 1).arg(reason, m_text));
    }

    const QString &m_text;
    qsizetype m_pos = 0;
};

}  // namespace

int fieldIndex(const QString &name)
{
    for (int i = 0; i < kFieldCount; ++i)
        if (name.compare(fieldName(Field(i)), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString fieldName(Field field)
{
    const std::string_view name = nameOf(field);
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

std::vector<Condition> parseFilter(const QString &expression) { return Parser(expression).parse(); }

QString quoteLiteral(const QString &text)
{
    QString doubled = text;
    // parseLiteral() undoes this: o'clock becomes 'o''clock' and is read back as o'clock.
    doubled.replace(u'\'', QStringLiteral("''"));
    return u'\'' + doubled + u'\'';
}

}  // namespace dictionary
