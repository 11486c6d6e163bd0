"""Spelling oracles for the derivation: Turkish words through hunspell-tr, English words
through the wbritish/wamerican word lists, and reverse entries from FreeDict Turkish-English.

hunspell is asked once, in batch, for every word of every sense and for the few variants a
damaged word may come from, so the whole check costs well under a second.
"""

import collections
import itertools
import json
import os
import re
import shutil
import subprocess

# Letters the source often loses or swaps: a word written without its Turkish letter.
LETTER_VARIANTS = {"s": "ş", "ş": "s", "c": "ç", "ç": "c", "g": "ğ", "ğ": "g", "i": "ı", "ı": "i",
                   "o": "ö", "ö": "o", "u": "ü", "ü": "u"}
CIRCUMFLEX = str.maketrans("âîû", "aiu")
TOKEN = re.compile(r"[^\s,;.:!?()\"/]+")
LETTERS = re.compile(r"[^\W\d_]+")


def words_of(text):
    """The words of a meaning as hunspell sees them: runs of letters, so split at apostrophes
    and hyphens too (Ankara'nın is Ankara and nın); suffixes written alone ("-de") are no words."""
    return [word for token in TOKEN.findall(text) if not token.startswith("-") for word in LETTERS.findall(token)]


def turkish_upper_first(word):
    first = {"i": "İ", "ı": "I"}.get(word[0], word[0].upper())
    return first + word[1:]


def hunspell_rejects(words, dictionary="tr_TR"):
    """The words of the list that hunspell does not know."""
    words = list(dict.fromkeys(words))
    result = subprocess.run(["hunspell", "-d", dictionary, "-i", "UTF-8", "-l"], input="\n".join(words) + "\n",
                            capture_output=True, text=True, check=True)
    return set(result.stdout.split("\n")) - {""}


def letter_variants(word):
    """The word with one or two of its s/ş, c/ç, g/ğ, i/ı, o/ö, u/ü letters swapped."""
    positions = [i for i, c in enumerate(word) if c in LETTER_VARIANTS]
    if len(positions) > 10:
        return []
    variants = []
    for count in (1, 2):
        for chosen in itertools.combinations(positions, count):
            letters = list(word)
            for i in chosen:
                letters[i] = LETTER_VARIANTS[letters[i]]
            variants.append(("".join(letters), count))
    return variants


def analyser_accepts(words, folder):
    """The words that the morphological analyser (npm nlptoolkit-morphologicalanalysis,
    installed in FOLDER/node_modules, driven by tests/turkish/analyse.mjs) can parse."""
    script = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                          "tests", "turkish", "analyse.mjs")
    # The script finds the package beside itself, so it runs from a copy in FOLDER.
    shutil.copy(script, folder)
    words = [w for w in dict.fromkeys(words) if "\n" not in w]
    result = subprocess.run(["node", "analyse.mjs"], input="\n".join(words) + "\n", capture_output=True,
                            text=True, check=True, cwd=folder)
    return {word for word, parses in json.loads(result.stdout) if parses}


class TurkishSpelling:
    """Which words hunspell-tr knows, and the sure repairs of those it does not.

    A name written in lower case (istanbul) and a circumflex that current spelling drops
    (alâka) are always repaired. A lost Turkish letter (sey, çesit) is repaired only when
    the morphological analyser, the second opinion, cannot parse the word either: hunspell
    lacks some correct words (hükümet, önceden). The most used of those stay as they are;
    the rest count as unknown, so that hunspell-tr knows almost every word we ship."""

    def __init__(self, words, analyser=None, kept_correct=100):
        """words: how often each word occurs in the senses (a Counter)."""
        self.seen = set(words)
        unknown = hunspell_rejects(words)
        parsed = analyser_accepts(unknown, analyser) if analyser else set()
        # Longer than a label or a fragment, which the analyser also parses (tıb, zool, nin).
        correct = sorted((w for w in parsed if len(w) > 4 and w.isalpha()), key=lambda w: (-words[w], w))
        self.kept = set(correct[:kept_correct])
        candidates = {}
        for word in unknown:
            options = []
            if word[:1].islower():
                options.append((turkish_upper_first(word), 0))
            plain = word.translate(CIRCUMFLEX)
            if plain != word:
                options.append((plain, 0))
            if word[:1].islower() and word not in parsed:
                options += letter_variants(plain)
            candidates[word] = options
        rejected = hunspell_rejects([v for options in candidates.values() for v, _ in options])
        self.unknown = set()
        self.repairs = {}
        for word, options in candidates.items():
            # The repair with the fewest changed letters, only when it is the one such repair.
            for changes in (0, 1, 2):
                found = sorted({v for v, c in options if c == changes and v not in rejected})
                if len(found) == 1:
                    self.repairs[word] = found[0]
                    break
                if found:
                    break
            if word not in self.repairs and word not in self.kept:
                self.unknown.add(word)

    def repaired(self, text):
        """The text with each repairable word repaired."""
        return LETTERS.sub(lambda m: self.repairs.get(m.group(0), m.group(0)), text)

    def knows(self, word):
        return word in self.seen and word not in self.unknown


class EnglishWords:
    """Words of Debian's British and American word lists (wbritish, wamerican)."""

    def __init__(self, paths=("/usr/share/dict/british-english", "/usr/share/dict/american-english")):
        self.words = set()
        for path in paths:
            with open(path, encoding="utf-8") as f:
                self.words.update(line.strip() for line in f if line.strip() and "'" not in line)

    def has(self, word):
        return word in self.words or word.lower() in self.words

    def has_exactly(self, word):
        return word in self.words


class ReverseDictionary:
    """FreeDict Turkish-English: the English words each Turkish headword gives back."""

    def __init__(self, entries):
        self.english = collections.defaultdict(set)
        for headword, text in entries:
            lines = text.split("\n")[1:]
            for line in lines:
                for word in re.split(r"[,;]", line):
                    word = word.strip().lower()
                    if word:
                        self.english[headword.lower()].add(word)

    def gives_back(self, turkish, english):
        return english.lower() in self.english.get(turkish.lower(), ())
