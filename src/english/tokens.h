// Typed text as tokens with their place in the text, and the words they stand for:
// "She's" is one token and two words (she, is), "dont" one token and two words (do, not).
#pragma once

#include "wordlookup.h"

#include <QString>
#include <vector>

namespace english {

struct Token {
    QString text;  // as typed
    qsizetype begin = 0;  // where it starts in the text
    bool isWord = false;  // letters, digits, apostrophes, hyphens; else a punctuation mark
};

struct Word {
    QString typed;  // this word's part of its token as typed: "She", "'s"; "n't"
    QString lower;  // the word it stands for, lower case: "she", "is", "not"
    qsizetype token = 0;  // the token it comes from
    bool contracted = false;  // one of two words of a contraction
    bool apostropheMissing = false;  // of a contraction typed without its apostrophe ("dont")
    bool possessive = false;  // a noun with 's: "Ahmet's"; `lower` is the noun
};

struct Tokens {
    std::vector<Token> tokens;
    std::vector<Word> words;
};

// `text` taken apart. 's is read as "is", "has" or a possessive and 'd as "had" or "would"
// from the words that follow.
Tokens tokenise(const QString &text, const WordLookup &lookup);

}  // namespace english
