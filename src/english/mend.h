// A mended sentence built from the typed tokens: each change names the words it touches,
// and every other token (numbers, punctuation, later clauses, the case of names) stays as
// typed. The written form has single spaces, a capital first and "." or "?" last.
#pragma once

#include "sentenceanalysis.h"

#include <QString>
#include <vector>

namespace english {

class Mend {
public:
    explicit Mend(const SentenceAnalysis &sentence);

    // The word's new spelling (lower case); a contraction keeps its form: doesn't → don't.
    void replaceWord(qsizetype word, const QString &replacement);
    // The word's whole token, written anew: "dont" → "don't". The words count as untouched.
    void replaceToken(qsizetype word, const QString &text);
    void removeWord(qsizetype word);
    // `text` as words of their own before `word`'s token.
    void insertBefore(qsizetype word, const QString &text);
    // The token of `word` moved to stand before the token of `before`, or right after the
    // token of `after`.
    void moveBefore(qsizetype word, qsizetype before);
    void moveAfter(qsizetype word, qsizetype after);
    // Whether a change already touched the word.
    bool touched(qsizetype word) const;
    // Word indexes given from now on count from `offset`: the checks of a clause read on its
    // own mend the whole sentence through it.
    void setOffset(qsizetype offset) { m_offset = offset; }

    QString text(bool question) const;

private:
    struct Piece {
        QString text;  // the token's text now
        QStringList before;  // words inserted before it
        bool moved = false;
        bool word = false;
        bool spaceBefore = false;  // typed with a blank before it
    };
    QString rebuilt(qsizetype token) const;

    const SentenceAnalysis &m_sentence;
    std::vector<Piece> m_pieces;
    std::vector<QString> m_words;  // each word's lower-case text now; empty when removed
    std::vector<bool> m_touched;
    std::vector<std::pair<qsizetype, qsizetype>> m_moves;  // token, before token
    qsizetype m_firstWordToken = -1;
    qsizetype m_offset = 0;
};

}  // namespace english
