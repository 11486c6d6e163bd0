// Mending a typed sentence token by token.
#include "mend.h"

#include "englishwords.h"

#include <QSet>

namespace english {

namespace {

// Mending edits one piece per typed token, next to a lower-case copy of each word; a contraction
// is one piece shared by its words. New spellings and removals change the piece at once, while
// insertions and moves are only recorded, so word and token indexes stay those of the typed
// sentence whatever the order of edits. text() then lays the pieces out with moves, insertions,
// blanks, capitals and the end mark, and changes no state.
bool isCapitalised(const QString &text) { return !text.isEmpty() && text.front().isUpper(); }

QString capitalisedLike(const QString &model, QString text)
{
    // "I" is a capital wherever it stands: what replaces it keeps its own case.
    if (isCapitalised(model) && model != QLatin1String("I") && !text.isEmpty())
        text.front() = text.front().toUpper();
    return text;
}

// Words that lose the capital they had at the start of the sentence when moved from there.
bool isFunctionWord(const QString &lower)
{
    return isAuxiliaryWord(lower) || inList(WordList::Determiner, lower) ||
        (pronounInfo(lower) && lower != QLatin1String("i")) || lower.contains(QLatin1String("n't")) ||
        lower == QLatin1String("not");
}

}  // namespace

// Keeps a reference to the sentence, not a copy, so the analysis must outlive the Mend.
Mend::Mend(const SentenceAnalysis &sentence)
    : m_sentence(sentence)
{
    const std::vector<Token> &tokens = sentence.text.tokens;
    for (std::size_t t = 0; t < tokens.size(); ++t) {
        // A token that begins past the end of the one before it had a blank typed there; "6:30"
        // has no such gap.
        const qsizetype previousEnd = t == 0 ? 0 : tokens[t - 1].begin + tokens[t - 1].text.size();
        m_pieces.push_back({tokens[t].text, {}, false, tokens[t].isWord, tokens[t].begin > previousEnd});
    }
    for (const Word &word : sentence.text.words)
        m_words.push_back(word.lower);
    if (!sentence.text.words.empty())
        m_firstWordToken = sentence.text.words.front().token;
    m_touched.assign(m_words.size(), false);
}

// Joins what is left of a token's words. For "doesn't" with "does" replaced by "do", "do" and
// "not" give "don't"; a pair with no joined form is written as two words, and a lone survivor
// stands by itself.
QString Mend::rebuilt(qsizetype token) const
{
    QStringList parts;
    for (std::size_t i = 0; i < m_words.size(); ++i)
        if (m_sentence.text.words[i].token == token && !m_words[i].isEmpty())
            parts << m_words[i];
    if (parts.size() == 2) {
        const QString joined = contracted(parts[0], parts[1]);
        if (!joined.isEmpty())
            return joined;
    }
    return parts.join(u' ');
}

void Mend::replaceWord(qsizetype word, const QString &replacement)
{
    word += m_offset;
    const Word &typed = m_sentence.text.words[std::size_t(word)];
    // Stored before rebuilt() runs, which reads m_words to form the contraction.
    m_words[std::size_t(word)] = replacement;
    m_touched[std::size_t(word)] = true;
    Piece &piece = m_pieces[std::size_t(typed.token)];
    piece.text = typed.contracted ? capitalisedLike(piece.text, rebuilt(typed.token))
                                  : capitalisedLike(typed.typed, replacement);
}

void Mend::replaceToken(qsizetype word, const QString &text)
{
    word += m_offset;
    // Spelling only: the words stay open to the checks that follow (dont → don't → doesn't).
    const Word &typed = m_sentence.text.words[std::size_t(word)];
    // m_words keeps the old words, so a later replaceWord on this token overwrites the text set
    // here.
    Piece &piece = m_pieces[std::size_t(typed.token)];
    piece.text = capitalisedLike(piece.text, text);
}

void Mend::removeWord(qsizetype word)
{
    word += m_offset;
    const Word &typed = m_sentence.text.words[std::size_t(word)];
    m_words[std::size_t(word)].clear();
    m_touched[std::size_t(word)] = true;
    Piece &piece = m_pieces[std::size_t(typed.token)];
    // Taking "not" out of "Don't" leaves "Do". Any other word leaves an empty piece, which text()
    // skips but which still holds its index and its insertions.
    piece.text = typed.contracted ? capitalisedLike(piece.text, rebuilt(typed.token)) : QString();
}

void Mend::insertBefore(qsizetype word, const QString &text)
{
    // Several insertions at one word come out in call order, and they stay at this place even if
    // the word itself is moved or removed.
    m_pieces[std::size_t(m_sentence.text.words[std::size_t(word + m_offset)].token)].before << text;
}

void Mend::moveBefore(qsizetype word, qsizetype before)
{
    word += m_offset;
    before += m_offset;
    m_touched[std::size_t(word)] = true;
    m_moves.push_back(
        {m_sentence.text.words[std::size_t(word)].token, m_sentence.text.words[std::size_t(before)].token});
}

void Mend::moveAfter(qsizetype word, qsizetype after)
{
    word += m_offset;
    after += m_offset;
    m_touched[std::size_t(word)] = true;
    // "After" is stored as "before the next token": in "Is not he coming?", moving token 1 after
    // token 2 records (1, 3). After the last token this equals the number of pieces.
    m_moves.push_back(
        {m_sentence.text.words[std::size_t(word)].token, m_sentence.text.words[std::size_t(after)].token + 1});
}

bool Mend::touched(qsizetype word) const
{
    word += m_offset;
    // Unlike the edits, this accepts an index outside the sentence and answers false, so checks
    // may ask about a neighbour that isn't there.
    return word >= 0 && word < qsizetype(m_touched.size()) && m_touched[std::size_t(word)];
}

QString Mend::text(bool question) const
{
    struct Out {
        QString text;
        bool word;
        bool spaceBefore;
        bool wasFirst = false;  // the first word as typed, which may lose its capital
    };
    std::vector<Out> out;
    QSet<qsizetype> movedTokens;
    for (const auto &[token, before] : m_moves)
        movedTokens.insert(token);
    for (std::size_t t = 0; t < m_pieces.size(); ++t) {
        // Moved tokens land ahead of the words inserted at the same place.
        for (const auto &[token, before] : m_moves)
            if (before == qsizetype(t))
                out.push_back({m_pieces[std::size_t(token)].text, true, true, token == m_firstWordToken});
        const Piece &piece = m_pieces[t];
        for (const QString &inserted : piece.before)
            out.push_back({inserted, true, true});
        if (movedTokens.contains(qsizetype(t)) || piece.text.isEmpty())
            continue;
        out.push_back({piece.text, piece.word, piece.spaceBefore, qsizetype(t) == m_firstWordToken});
    }
    // Targets past the last token are never met by the loop above.
    for (const auto &[token, before] : m_moves)
        if (before == qsizetype(m_pieces.size()))
            out.push_back({m_pieces[std::size_t(token)].text, true, true, token == m_firstWordToken});
    // The end mark: a question ends in "?", a statement in "." (or the "!" typed).
    while (!out.empty() && !out.back().word && out.back().text != QLatin1String("!") &&
           (out.back().text == QLatin1String(".") || out.back().text == QLatin1String("?")))
        out.pop_back();
    // A "!" stays as the only end mark, even when a question is asked for.
    const bool exclaimed = !out.empty() && out.back().text == QLatin1String("!");
    QString text;
    bool first = true;
    for (std::size_t i = 0; i < out.size(); ++i) {
        QString piece = out[i].text;
        if (out[i].word && (piece == QLatin1String("i") || piece.startsWith(QLatin1String("i'"))))
            piece.front() = u'I';
        if (first && out[i].word) {
            // Punctuation before the first word, such as an opening quote, does not use up the
            // capital.
            piece.front() = piece.front().toUpper();
        } else if (out[i].word && out[i].wasFirst && isFunctionWord(piece.toLower()) && piece != piece.toUpper()) {
            // "She is reading?" → "Is she reading?"; a name keeps its capital (What did Can buy?).
            piece = piece.toLower();
        } else if (out[i].word && out[i].wasFirst && piece == QLatin1String("A")) {
            // "A" equals its own upper case, so the branch above passes it over.
            piece = piece.toLower();
        }
        // The blanks as typed, one at most: "6 p.m.", "6:30, and"; a new word after a blank.
        const bool afterWord = i > 0 && out[i - 1].word;
        // The second condition serves a word typed first, with no blank before it, that now
        // follows an inserted or moved one.
        if (!text.isEmpty() && (out[i].spaceBefore || (out[i].word && afterWord)))
            text += u' ';
        text += piece;
        first = first && !out[i].word;
    }
    // With no text left, no lone end mark is added. Otherwise a statement ending in "p.m." gets no
    // second point, but a question becomes "p.m.?".
    if (text.isEmpty())
        return text;
    // An abbreviation's point ends the sentence too: "at 6 p.m."
    if (!exclaimed && !(text.endsWith(u'.') && !question))
        text += question ? u'?' : u'.';
    return text;
}

}  // namespace english
