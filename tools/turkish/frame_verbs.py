#!/usr/bin/env python3
"""Prints the verbs that data/verbframes.tsv covers: every verb of the hand-kept learner's
vocabulary (the common-word lists, the frequent and the everyday words) and the most used
verbs by WordNet's SemCor verb counts, each with the bundled dictionary's Turkish meaning.

    python3 tools/turkish/frame_verbs.py [COUNT]     # COUNT most used verbs, 2000 by default
"""

import csv
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "dictionary"))
import sources  # noqa: E402

DATA = os.path.join(HERE, "..", "..", "data")
HAND_KEPT = ["overlay-lists.tsv", "overlay-frequent.tsv", "overlay-everyday.tsv"]


def dictionary_verbs():
    verbs = {}
    with open(os.path.join(DATA, "itsozluk.tsv"), encoding="utf-8") as f:
        for row in csv.reader(f, delimiter="\t"):
            if len(row) >= 3 and row[2] == "fiil":
                verbs.setdefault(row[0].lower(), row[1])
    return verbs


def hand_kept_verbs():
    words = []
    for name in HAND_KEPT:
        with open(os.path.join(DATA, name), encoding="utf-8") as f:
            for line in f:
                fields = line.rstrip("\n").split("\t")
                if line.startswith("#") or len(fields) < 4 or fields[1] != "fiil" or fields[3] == "-":
                    continue
                words.append(fields[0].lower())
    return words


def most_used_verbs(count):
    wordnet = sources.WordNet("/usr/share/wordnet")
    verbs = [w for w, c in wordnet.frequency.items() if c["v"] > 0 and w.isalpha()]
    verbs.sort(key=lambda w: (-wordnet.frequency[w]["v"], w))
    return verbs[:count]


if __name__ == "__main__":
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 2000
    meanings = dictionary_verbs()
    seen = set()
    for verb in hand_kept_verbs() + most_used_verbs(count):
        if verb in seen or verb not in meanings:
            continue
        seen.add(verb)
        print(f"{verb}\t{meanings[verb]}")
