"""The last pass over the joined rows: headwords written as the English word lists write
them, one spelling for each Turkish word, and the British spellings of the -ward adverbs."""

import collections
import re

SEPARATORS = re.compile(r"[-' ]")


def _letters(word):
    return SEPARATORS.sub("", word.lower())


def _inserts_only_separators(headword, form):
    """True when `form` is `headword` with separators added (and letter case changed),
    its own separators kept: "lowwater mark" -> "low-water mark", not "great-grandfather"
    -> "great grandfather"."""
    i = 0
    for c in form:
        if i < len(headword) and c.lower() == headword[i].lower():
            i += 1
        elif not SEPARATORS.match(c):
            return False
    return i == len(headword)


class EnglishForms:
    """The English word lists and WordNet's lemmas, with their separated forms by letters."""

    def __init__(self, english, wordnet):
        self.words = set(english.words)
        for forms in wordnet.spellings.values():
            self.words |= forms
        self.lower = {w.lower() for w in self.words}
        self.separated = collections.defaultdict(set)
        for word in self.words:
            # The lists' possessives (Naples's, cheer's) are no headwords.
            if SEPARATORS.search(word) and not word.endswith("'s"):
                self.separated[_letters(word)].add(word)

    def knows(self, word):
        return word in self.words or word.lower() in self.lower

    def separated_form(self, headword, cls, wordnet):
        """The form of the lists that `headword` lost its hyphens, spaces or apostrophes
        from, or None; a hyphenated form is preferred (the noun "carry-over" to the verb
        "carry over"). Where the lists have only the verb phrase ("live in", "shut off"),
        an adjective or noun made of it takes hyphens: live-in, shut-off."""
        if self.knows(headword):
            return None
        if " " in headword and headword.replace(" ", "-") in self.words:
            return headword.replace(" ", "-")  # part time -> part-time
        forms = [f for f in self.separated.get(_letters(headword), ()) if _inserts_only_separators(headword, f)]
        if not forms:
            return None
        form = sorted(forms, key=lambda f: ("-" not in f, f != f.lower(), f))[0]
        verb_phrase = set(wordnet.parts_of_speech(form)) == {"v"}
        if " " in form and " " not in headword and (cls == "sıfat" or (cls != "fiil" and verb_phrase)):
            form = form.replace(" ", "-")
        return form


def _move(rows, old, new, cls, changes, why):
    value = rows.pop((old, cls))
    if (new, cls) not in rows:
        rows[(new, cls)] = value
    changes.append(f"{why}: {old} -> {new} ({cls})")


def restore_headwords(rows, forms, wordnet, changes):
    """oldfashioned -> old-fashioned, lowwater mark -> low-water mark, perse -> per se."""
    for word, cls in sorted(rows):
        restored = forms.separated_form(word, cls, wordnet)
        if restored:
            _move(rows, word, restored, cls, changes, "separators restored")


def lower_case_headwords(rows, english, changes):
    """Cheers -> cheers, Mullah -> mullah: a capital that the word lists do not give the
    word, though they know it in lower case, goes, unless the word is a name (its Turkish is
    one: Emirates, Birleşik Arap Emirlikleri). An interjection, verb or adverb the lists do
    not know at all is written in lower case too (Huzza, Heigh)."""
    for word, cls in sorted(rows):
        lower = word.lower()
        if word == lower or word.isupper() or not word[:1].isupper() or english.has_exactly(word):
            continue
        if cls == "zamir":
            continue  # the names of the subject list: Ahmet, Zeynep
        name = cls in ("isim", "sıfat") and rows[(word, cls)][1][:1].isupper()
        known_lower = english.has_exactly(lower) or (cls in ("ünlem", "zarf", "fiil") and " " not in word)
        if known_lower and not name:
            _move(rows, word, lower, cls, changes, "lower case")


def read_spellings(path):
    """The Turkish spelling table: a written form, a tab, the form to write instead."""
    table = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                wrong, right = line.split("\t")
                table[wrong] = right
    return table


def respell_turkish(rows, table, changes):
    """önyargı -> ön yargı, Hıristiyan -> Hristiyan: each word written one way."""
    if not table:
        return
    pattern = re.compile(r"(?<![^\W\d_])(" + "|".join(map(re.escape, sorted(table, key=len, reverse=True)))
                         + r")(?![^\W\d_])")
    for key, (kind, meaning) in rows.items():
        respelt = pattern.sub(lambda m: table[m.group(1)], meaning)
        if respelt != meaning:
            rows[key] = (kind, respelt)
            changes.append(f"respelt: {key[0]} ({key[1]}): {meaning} -> {respelt}")


def add_british_ward_forms(rows, english, changes):
    """towards beside toward, afterwards beside afterward: the British -wards adverbs and
    prepositions take the meaning of the American form."""
    for (word, cls), value in sorted(rows.items()):
        if word.endswith("ward") and cls in ("zarf", "edat") and (word + "s", cls) not in rows \
                and english.has_exactly(word + "s"):
            rows[(word + "s", cls)] = value
            changes.append(f"British form: {word}s ({cls})")


# American and British endings: color colour, realize realise, analyze analyse, center centre,
# catalog catalogue, defense defence, traveler traveller, judgment judgement.
SPELLING_ENDINGS = (("or", "our"), ("ize", "ise"), ("ization", "isation"), ("izer", "iser"), ("yze", "yse"),
                    ("er", "re"), ("og", "ogue"), ("ense", "ence"), ("eler", "eller"), ("eling", "elling"),
                    ("gment", "gement"))


def add_spelling_variants(rows, british, american, changes):
    """behaviour beside behavior, apologise beside apologize: a word of one list only, whose
    spelling of the other list has rows, takes their meanings."""
    for (word, cls), value in sorted(rows.items()):
        if not word.isalpha() or not word.islower():
            continue
        for us, uk in SPELLING_ENDINGS:
            for mine, other, other_list, own_list in ((us, uk, british, american), (uk, us, american, british)):
                if not word.endswith(mine) or len(word) < len(mine) + 3:
                    continue
                variant = word[:-len(mine)] + other
                if variant in other_list and variant not in own_list and (variant, cls) not in rows:
                    rows[(variant, cls)] = value
                    changes.append(f"other spelling: {variant} ({cls}) beside {word}")


def read_list(path):
    with open(path, encoding="utf-8") as f:
        return {line.strip() for line in f if line.strip()}


def tidy(rows, english, wordnet, spellings, log=None, british=None, american=None):
    changes = []
    forms = EnglishForms(english, wordnet)
    restore_headwords(rows, forms, wordnet, changes)
    lower_case_headwords(rows, english, changes)
    respell_turkish(rows, spellings, changes)
    add_british_ward_forms(rows, english, changes)
    if british and american:
        add_spelling_variants(rows, read_list(british), read_list(american), changes)
    if log:
        with open(log, "w", encoding="utf-8") as f:
            f.write("\n".join(changes) + "\n")
    return changes
