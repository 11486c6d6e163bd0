"""Readers for the two sources: FreeDict's dictd files and WordNet 3.0's database."""

import collections
import gzip
import os

_BASE64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"


def _decode_number(text):
    value = 0
    for c in text:
        value = value * 64 + _BASE64.index(c)
    return value


def read_freedict(prefix):
    """Entries as (headword, text) in index order; a headword may have several entries."""
    with gzip.open(prefix + ".dict.dz") as f:
        data = f.read()
    entries = []
    with open(prefix + ".index", encoding="utf-8") as index:
        for line in index:
            headword, offset, length = line.rstrip("\n").split("\t")
            if headword.startswith("00database"):
                continue
            start = _decode_number(offset)
            entries.append((headword, data[start:start + _decode_number(length)].decode("utf-8")))
    return entries


class WordNet:
    """Parts of speech, SemCor counts and the capitalised forms of WordNet's lemmas."""

    POS = {"n": "noun", "v": "verb", "a": "adj", "r": "adv"}

    def __init__(self, folder):
        self.folder = folder
        self.synsets = collections.defaultdict(dict)   # lemma -> {pos: synset count}
        for pos, name in self.POS.items():
            with open(os.path.join(folder, "index." + name), encoding="latin-1") as f:
                for line in f:
                    if line.startswith(" "):
                        continue
                    fields = line.split()
                    self.synsets[fields[0].replace("_", " ")][pos] = int(fields[2])
        # SemCor frequency per lemma and part of speech (ss_type 5, satellite, counts as adj).
        self.frequency = collections.defaultdict(collections.Counter)
        with open(os.path.join(folder, "cntlist.rev"), encoding="latin-1") as f:
            for line in f:
                key, _, count = line.split()
                lemma, rest = key.split("%", 1)
                pos = "nvarar"[int(rest.split(":")[0]) - 1] if rest[0] in "12345" else None
                if pos:
                    self.frequency[lemma.replace("_", " ")][pos] += int(count)
        # How each lemma is written in the synsets; a lemma only ever capitalised is a name.
        self.spellings = collections.defaultdict(set)
        for name in self.POS.values():
            with open(os.path.join(folder, "data." + name), encoding="latin-1") as f:
                for line in f:
                    if line.startswith(" "):
                        continue
                    fields = line.split()
                    for i in range(int(fields[3], 16)):
                        word = fields[4 + 2 * i]
                        word = word.split("(")[0].replace("_", " ")
                        self.spellings[word.lower()].add(word)

    def plurals(self):
        """Irregular noun plurals by singular, from WordNet's noun.exc (child: children)."""
        plurals = collections.defaultdict(list)
        with open(os.path.join(self.folder, "noun.exc"), encoding="latin-1") as f:
            for line in f:
                plural, singular = line.split()[:2]
                if plural != singular and "_" not in plural:
                    plurals[singular].append(plural)
        return plurals

    def parts_of_speech(self, lemma):
        return self.synsets.get(lemma.lower(), {})

    def count(self, lemma):
        return sum(self.frequency.get(lemma.lower(), {}).values())

    def proper_spelling(self, lemma):
        """The capitalised form when WordNet writes the lemma only so (Paris, Ankara)."""
        forms = self.spellings.get(lemma.lower())
        if forms and all(f[:1].isupper() for f in forms):
            return sorted(forms)[0]
        return None
