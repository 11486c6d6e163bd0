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
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import derive  # noqa: E402
import sources  # noqa: E402
import spelling  # noqa: E402
import tidy  # noqa: E402

CLASSES = ("bağlaç", "edat", "fiil", "isim", "sıfat", "ünlem", "zarf", "zamir")
KINDS = ("h", "y", "z")
HEADER = "Deyim\tturkce\ttur\tgenis"
DROP = "-"  # an overlay row with this meaning removes the derived row of its word and class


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
            if meaning == DROP:
                if kind:
                    sys.exit(f"{path}:{number}: a row that drops a class has no kind")
            elif (cls == "zarf") != (kind in KINDS) or (cls != "zarf" and kind):
                sys.exit(f"{path}:{number}: a zarf needs a kind h, y or z; other classes none")
            if not meaning or len(meaning) > 80:
                sys.exit(f"{path}:{number}: the meaning must be 1 to 80 characters")
            rows.append((word, cls, kind, meaning))
    return rows


def apply_overlay(derived, overlay):
    """Hand-kept rows add to the derived ones and correct them: an overlay row replaces the
    derived row of its word and class (whatever the word's case), and a row whose meaning is
    "-" removes it; the word's other derived classes stay (in is a preposition and an adverb)."""
    rows = {}
    by_lower = collections.defaultdict(list)
    for word, cls, kind, meaning in derived:
        rows[(word, cls)] = (kind, meaning)
        by_lower[(word.lower(), cls)].append(word)
    for word, cls, kind, meaning in overlay:
        for derived_word in by_lower.pop((word.lower(), cls), []):
            rows.pop((derived_word, cls), None)
        if meaning == DROP:
            rows.pop((word, cls), None)
        else:
            rows[(word, cls)] = (kind, meaning)
    return rows


def turkish_plural(item):
    """kitap -> kitaplar, diş -> dişler; None for phrases, whose plural is not a bare suffix."""
    if " " in item or not item.isalpha():
        return None
    vowels = [c for c in item.lower() if c in "aıoueiöü"]
    if not vowels:
        return None
    return item + ("lar" if vowels[-1] in "aıou" else "ler")


def add_irregular_plurals(rows, overlay, plurals, rejects):
    """A reviewed noun whose English plural is irregular (child: children) gives that plural
    a row of its own, so a learner finds "children"; hunspell-tr checks each Turkish plural."""
    candidates = {}
    for word, cls, _, meaning in overlay:
        if cls != "isim" or meaning == DROP:
            continue
        for plural in plurals.get(word.lower(), ()):
            if (plural, "isim") in rows:
                continue
            items = [turkish_plural(i) for i in meaning.split(", ")]
            items = [i for i in items if i]
            if items:
                candidates[plural] = items
    unknown = rejects([i for items in candidates.values() for i in items]) if candidates else set()
    for plural, items in candidates.items():
        items = [i for i in items if i not in unknown]
        if items:
            rows[(plural, "isim")] = ("", ", ".join(items))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    top = os.path.dirname(os.path.dirname(here))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--freedict", default="/usr/share/dictd/freedict-eng-tur")
    parser.add_argument("--wordnet", default="/usr/share/wordnet")
    parser.add_argument("--reverse", default="/usr/share/dictd/freedict-tur-eng")
    parser.add_argument("--english", nargs=2, default=("/usr/share/dict/british-english",
                                                       "/usr/share/dict/american-english"))
    parser.add_argument("--data", default=os.path.join(top, "data"))
    parser.add_argument("--output", default=os.path.join(top, "data", "itsozluk.tsv"))
    parser.add_argument("--changes", help="a file to list the last pass's changes in")
    parser.add_argument("--analyser", help="a folder whose node_modules holds nlptoolkit-morphologicalanalysis")
    args = parser.parse_args()

    entries = sources.read_freedict(args.freedict)
    wordnet = sources.WordNet(args.wordnet)
    english = spelling.EnglishWords(args.english)
    derived = derive.derive_rows(entries, wordnet, english, sources.read_freedict(args.reverse), args.analyser)

    overlay = []
    for name in sorted(os.listdir(args.data)):
        if name.startswith("overlay-") and name.endswith(".tsv"):
            overlay += read_overlay(os.path.join(args.data, name))
    rows = apply_overlay(derived, overlay)
    add_irregular_plurals(rows, overlay, wordnet.plurals(), spelling.hunspell_rejects)
    changes = tidy.tidy(rows, english, wordnet, tidy.read_spellings(os.path.join(here, "turkish-spellings.tsv")),
                        args.changes, *args.english)
    print(f"last pass: {len(changes)} changes", file=sys.stderr)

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
