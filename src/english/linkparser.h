// Link Grammar's English parser as an independent judge of a sentence's syntax: a sentence it
// can link completely, with no word left out, is well formed to it. It knows nothing of the
// tutor's tenses and never mends, so it only confirms or doubts.
#pragma once

#include <QString>

namespace english {

struct LinkParse {
    // At least one linkage links every word and breaks no post-processing rule.
    bool complete = false;
    // The first such linkage as a bracketed tree on one line, like
    // "(S (NP I.p) (VP went.v-d (PP to.r school.n-u)) .)"; empty when not complete.
    QString constituents;
};

// Parses one sentence with the English dictionary, loaded on first use and kept for the rest
// of the process; safe from several threads, which take turns. An empty sentence, one of over
// 60 words, or any sentence when the dictionary cannot be loaded, is not complete.
LinkParse linkParse(const QString &sentence);

// Whether the English dictionary loads (Debian package link-grammar-dictionaries-en).
bool linkGrammarAvailable();

}  // namespace english
