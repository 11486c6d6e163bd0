#!/usr/bin/env python3
"""Draws rows of data/itsozluk.tsv for a review by hand (data/README.md records the results).

    python3 tools/dictionary/sample_rows.py SEED COUNT [--frequent]

--frequent draws only from the rows of the 2,040 most frequent words.
"""

import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import frequent_words  # noqa: E402
import sources  # noqa: E402

if __name__ == "__main__":
    seed, count = int(sys.argv[1]), int(sys.argv[2])
    top = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    with open(os.path.join(top, "data", "itsozluk.tsv"), encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f][1:]
    if "--frequent" in sys.argv:
        frequent = set(frequent_words.frequent_words(sources.WordNet("/usr/share/wordnet"), 2040))
        rows = [r for r in rows if r[0].lower() in frequent]
    for n, row in enumerate(random.Random(seed).sample(rows, count), 1):
        print(f"{n:3}. {row[0]} | {row[2]}{'/' + row[3] if row[3] else ''} | {row[1]}")
