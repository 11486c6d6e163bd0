#!/usr/bin/env python3
"""Builds data/itsozluk.tsv, the bundled English-Turkish dictionary, from free sources.

Sources (Debian packages, read where Debian installs them):
  - FreeDict English-Turkish (dict-freedict-eng-tur): headwords and Turkish senses,
    without any part of speech;
  - WordNet 3.0 (wordnet-base): parts of speech, SemCor frequencies, capitalisation;
  - our hand-kept files under data/ (overlay-*.tsv), which win over derived rows.

Run from the repository's top folder:  python3 tools/dictionary/build_itsozluk.py
The output is the TSV of tools/jet-writer, sorted, one row per (word, class).
"""

import argparse
import collections
import gzip
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import derive  # noqa: E402
import sources  # noqa: E402

CLASSES = ("bağlaç", "edat", "fiil", "isim", "sıfat", "ünlem", "zarf", "zamir")
KINDS = ("h", "y", "z")
HEADER = "Deyim\tturkce\ttur\tgenis"


def read_overlay(path):
    """Rows of a hand-kept file: Deyim, tur, genis, turkce; '#' starts a comment line."""
    rows = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 4:
                sys.exit(f"{path}:{number}: expected 4 tab-separated fields, found {len(fields)}")
            word, cls, kind, meaning = (x.strip() for x in fields)
            if cls not in CLASSES:
                sys.exit(f"{path}:{number}: unknown class {cls!r}")
            if (cls == "zarf") != (kind in KINDS) or (cls != "zarf" and kind):
                sys.exit(f"{path}:{number}: a zarf needs a kind h, y or z; other classes none")
            if not meaning or len(meaning) > 80:
                sys.exit(f"{path}:{number}: the meaning must be 1 to 80 characters")
            rows.append((word, cls, kind, meaning))
    return rows


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    top = os.path.dirname(os.path.dirname(here))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--freedict", default="/usr/share/dictd/freedict-eng-tur")
    parser.add_argument("--wordnet", default="/usr/share/wordnet")
    parser.add_argument("--data", default=os.path.join(top, "data"))
    parser.add_argument("--output", default=os.path.join(top, "data", "itsozluk.tsv"))
    args = parser.parse_args()

    entries = sources.read_freedict(args.freedict)
    wordnet = sources.WordNet(args.wordnet)
    derived = derive.derive_rows(entries, wordnet)

    # Hand-kept rows win: a word named in an overlay keeps only the overlay's rows.
    overlay = []
    for name in sorted(os.listdir(args.data)):
        if name.startswith("overlay-") and name.endswith(".tsv"):
            overlay += read_overlay(os.path.join(args.data, name))
    pinned = {word for word, _, _, _ in overlay}
    rows = {}
    for word, cls, kind, meaning in derived:
        if word not in pinned:
            rows[(word, cls)] = (kind, meaning)
    for word, cls, kind, meaning in overlay:
        rows[(word, cls)] = (kind, meaning)

    with open(args.output, "w", encoding="utf-8", newline="\n") as out:
        out.write(HEADER + "\n")
        for (word, cls), (kind, meaning) in sorted(rows.items(), key=lambda r: (r[0][0].lower(), r[0][0], r[0][1])):
            out.write(f"{word}\t{meaning}\t{cls}\t{kind}\n")

    counts = collections.Counter(cls for (_, cls) in rows)
    kinds = collections.Counter(kind for (kind, _) in rows.values() if kind)
    print(f"{len(rows)} rows: " + ", ".join(f"{c} {counts[c]}" for c in CLASSES), file=sys.stderr)
    print("adverb kinds: " + ", ".join(f"{k} {kinds[k]}" for k in KINDS), file=sys.stderr)


if __name__ == "__main__":
    main()
