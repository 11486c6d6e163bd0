#!/usr/bin/env python3
"""Prints the most frequent single English words by WordNet's SemCor counts, with the
parts of speech that carry at least 15% of each word's count (n, v, a, r).

    python3 tools/dictionary/frequent_words.py [COUNT]

data/overlay-frequent.tsv reviews the first 2,040 of them (less the words of the other hand-kept files).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sources  # noqa: E402


def frequent_words(wordnet, count):
    words = [w for w in wordnet.frequency if w.isalpha()]
    words.sort(key=lambda w: (-wordnet.count(w), w))
    return words[:count]


if __name__ == "__main__":
    wordnet = sources.WordNet("/usr/share/wordnet")
    for word in frequent_words(wordnet, int(sys.argv[1]) if len(sys.argv) > 1 else 1000):
        frequency = wordnet.frequency[word]
        total = sum(frequency.values())
        print(word, "".join(p for p, c in frequency.most_common() if c >= 0.15 * total))
