"""Derives dictionary rows (word, class, kind, meaning) from FreeDict entries and WordNet.

FreeDict has no parts of speech. A sense whose first item ends in -mak/-mek is a verb
sense; the other senses of an entry take one class, from WordNet's parts of speech and
Turkish cues in the gloss. Senses after the first run-on phrase belong to phrases and are
dropped; derived words that run on inside an entry ("quickly  çabuk") become rows.
"""

import collections
import re

from spelling import ReverseDictionary, TurkishSpelling, words_of

TURKISH_LOWER = "a-zçğıöşüâîû"
WORD = re.compile(rf"[{TURKISH_LOWER}A-ZÇĞİÖŞÜ]+")

# Nouns that end like a verb infinitive; a sense ending in one is a verb sense only for
# a headword that WordNet knows as a verb and not as a noun.
MAK_NOUNS = {"yemek", "ekmek", "parmak", "ırmak", "çakmak", "kaymak", "tokmak", "emek", "damak", "yamak",
             "ilmek", "yaşmak", "kaymak", "kıymık"}

# English words that mark an item as an English example rather than a Turkish meaning.
ENGLISH_MARKERS = {"the", "of", "to", "and", "are", "you", "with", "very", "don't", "their", "him", "them",
                   "they", "for", "be", "not", "or", "me", "my", "your", "we", "this", "that", "as", "by", "from",
                   "so", "up", "out", "ing", "he", "had", "would", "should", "which"}
# (none of them is also a common Turkish word, unlike her, his, of, on, at, in, it and us)

CLASS_MARKERS = {"ünlem": "ünlem", "edat": "edat", "zam.": "zamir", "bağlaç": "bağlaç", "bağlaç.": "bağlaç"}
SKIP_MARKERS = ("(bak.)", "(kıs.)", "(önek)", "(sonek)")

PLACE_SUFFIXES = ("ward", "wards", "where", "stairs", "doors", "hill", "side")
PLACE_STEMS = ("ora", "bura", "şura", "yer", "ev")
TIME_WORDS = ("zaman", "önce", "sonra", "gün", "yarın", "dün", "daima", "derhal", "hemen", "şimdi", "artık",
              "henüz", "sabah", "akşam", "gece", "yıl", "hafta", "ay", "vakit", "saat", "bazen", "sık sık",
              "asla", "hiçbir zaman", "her zaman", "erken", "geç", "eskiden", "yakında", "bugün")
PLACE_WORDS = ("içeri", "dışarı", "yukarı", "aşağı", "ileri", "geri", "burada", "orada", "şurada", "yerde",
               "uzak", "yakın", "öte", "beri", "ön", "arka", "yan", "her yerde", "hiçbir yerde", "evde")

# Words that leave an item unfinished when it ends (or starts) with them: the source's commas
# sometimes fall inside a phrase ("tek veya, bön kimse").
CONNECTORS = {"ve", "veya", "yahut", "ile", "ya", "hem", "ki", "yani", "için", "ya da"}
# Last words that make a meaning an adjective: "İlirya'ya ait", "kedi benzeri", "yıldız şeklinde".
ADJECTIVE_ENDINGS = ("ait", "benzer", "benzeri", "şeklinde", "biçiminde", "ilgili", "özgü", "gibi", "olan")

PREFIXES = ("sub", "super", "inter", "counter", "anti", "semi", "pre", "post", "non", "multi", "micro", "mini")
NOUN_SUFFIXES = ("ness", "tion", "sion", "ment", "ity", "ism", "ist", "ship", "hood", "ance", "ence", "dom", "ery")
ADJ_SUFFIXES = ("ous", "ful", "less", "able", "ible", "ive", "ic", "ical", "ish", "ary", "ent", "ant", "al", "y")


def clean_turkish(text):
    """Repairs the damage FreeDict's text has: glued markers, hyphenation, stray marks."""
    text = re.sub(r"(\w)- ?\((ma?k|me?k)\.\)", r"\1\2", text)          # "ol- (mak.)" = olmak
    text = re.sub(rf"(?<=[{TURKISH_LOWER}])\(([{TURKISH_LOWER}]+)\.\)", r"\1", text)   # "e(den.)" = eden
    text = re.sub(rf"\(([{TURKISH_LOWER}]+)\.\)(?=[{TURKISH_LOWER}])", r"\1", text)    # "(kıs.)a" = kısa
    text = re.sub(rf"([{TURKISH_LOWER}])- ([{TURKISH_LOWER}])", r"\1\2", text)          # "bölge- lerinde"
    text = re.sub(rf"(?<=[{TURKISH_LOWER}])1(?=[{TURKISH_LOWER}])", "l", text)          # "parı1damak"
    text = re.sub(r"\bA\.B\.D\b\.?", " ", text)                                        # a label left bare
    return text


def strip_parentheses(text):
    # Plural forms: "(çoğ.) -men", "(çoğ.) -cra" name English endings, not meanings.
    text = re.sub(r"\(çoğ\.\)\s*[-\w]+\)?", " ", text)
    previous = None
    while previous != text:
        previous = text
        text = re.sub(r"\([^()]*\)", " ", text)
    return re.sub(r"[()]", " ", text)


class TurkishVocabulary:
    """Counts of Turkish words in all senses, to repair "I" written for l or ı."""

    def __init__(self, texts):
        self.counts = collections.Counter()
        for text in texts:
            for word in WORD.findall(text):
                if "I" not in word:
                    self.counts[word.lower()] += 1

    def repair(self, text):
        def fix(match):
            word = match.group(0)
            if word.isupper() or not re.search(r"I", word):
                return word
            best = word
            best_count = -1
            for replacement in ("l", "ı"):
                candidate = word.replace("I", replacement)
                if self.counts[candidate] > best_count:
                    best, best_count = candidate, self.counts[candidate]
            # Keep a capital that starts a real name (Irak) when no repair is known.
            if best_count == 0 and word[0] == "I" and "I" not in word[1:]:
                return word
            return best
        return re.sub(rf"\b[{TURKISH_LOWER}]*I[{TURKISH_LOWER}I]+\b", fix, text)


def senses_of(text):
    """The numbered senses of one entry's text (its first line is the headword)."""
    body = text.split("\n", 1)[1] if "\n" in text else ""
    senses = []
    for line in body.split("\n"):
        line = line.strip()
        match = re.match(r"^(\d+)\. (.*)$", line)
        if match:
            senses.append(match.group(2))
        elif line and senses:
            senses[-1] += " " + line
    return senses


def split_run_on(sense):
    """(own text, run-on text): the run-on starts at the first example phrase."""
    depth = 0
    for i, c in enumerate(sense):
        depth += c == "("
        depth -= c == ")"
        if depth == 0 and c in ".:" and sense[i + 1:i + 2] == " " and sense[i + 2:].strip():
            return sense[:i], sense[i + 2:]
    return sense.rstrip(". "), ""


def items_of(text, headword, wordnet=None, vocabulary=None, checker=None):
    """The comma items of a cleaned sense, without English words and duplicates; with a
    checker, also without words hunspell-tr does not know (after the sure repairs)."""
    text = strip_parentheses(text)
    # A derived word glued into the text ("mebzul abundantly bol bol") ends the meaning.
    stem = headword.lower()[:4]
    if len(stem) == 4:
        text = re.split(rf"\s{re.escape(stem)}[a-z]+\s", text)[0]
    items = []
    for item in re.split(r"[,;]", text):
        item = re.split(r"(?<=[a-zçğıöşü])\.(?=[a-z])", item)[0]  # "hesap ilmi.arithmet'ical"
        item = re.sub(r"\s+", " ", item.replace('"', " ")).strip(" .!?-'")
        if not item or item in items or not re.search(rf"[{TURKISH_LOWER}]", item):
            continue
        if re.search(rf"\b{re.escape(headword.lower())}\b", item.lower()) and len(headword) > 2:
            continue
        if len(item) > 40 or "/" in item:  # a run-on explanation or a fraction, not a meaning
            continue
        words = item.split()
        if any(w.strip("\"'.:!?").lower() in ENGLISH_MARKERS for w in words):
            continue
        if re.fullmatch(r"[A-Z][a-z]+( [a-z]+)*", item) and not headword[:1].isupper():
            continue  # a Latin name: Sorbus aucuparia, Alosa
        if (wordnet and re.fullmatch(r"[a-z]+", item) and wordnet.parts_of_speech(item)
                and vocabulary.counts[item] < 2):
            continue  # an English word: "saccule" for sacculus
        if not re.search(r"[aeıioöuüâîû]", item.lower()):  # an abbreviation such as "kls"
            continue
        if words[0].lower() in CONNECTORS or words[-1].lower() in CONNECTORS:
            continue
        if checker:
            item = checker.spelling.repaired(item)
            if not checker.accepts(item, headword) or item in items:
                continue
        items.append(item)
    # "bu bezden yapılan pantolon" leans on the entry before it; keep it only when alone.
    own = [item for item in items if not item.startswith("bu ")]
    return own or items


def is_verb_sense(items, parts_of_speech):
    if not items:
        return False
    last = items[0].split()[-1].lower()
    if not (last.endswith("mak") or last.endswith("mek")) or len(last) <= 4:
        return False
    return last not in MAK_NOUNS or ("v" in parts_of_speech and "n" not in parts_of_speech)


def gloss_cues(items):
    """Votes of the Turkish gloss for noun, adjective and adverb."""
    votes = collections.Counter()
    for item in items[:3]:
        words = item.lower().split()
        last = words[-1]
        if last in ("kimse", "şey", "alet", "yer", "kişi", "hayvan", "bitki") or re.search(
                r"(lık|lik|luk|lük)$", last) or (len(words) > 1 and re.search(r"(ma|me)$", last)):
            votes["n"] += 1
        elif len(words) > 1 and re.search(r"(an|en|yan|yen)$", last):
            votes["a"] += 1  # a participle: "hızlı uçan", "mecraları tıkayan"
        elif words[-1] in ("olan", "ait", "ilgili", "gibi") or re.search(
                r"(lı|li|lu|lü|sız|siz|suz|süz|maz|mez|mış|miş|muş|müş|sel|sal|ik|ıcı|ici)$", last):
            votes["a"] += 1
        elif last in ("olarak", "şekilde", "surette") or re.search(r"(arak|erek|ca|ce|ça|çe|casına|cesine)$", last):
            votes["r"] += 1
    return votes


NAMES = {"n": "isim", "a": "sıfat", "r": "zarf"}


class TurkishClassVotes:
    """How often a Turkish meaning stands for an English word of one part of speech only
    (hafif for adjectives, ışık for nouns): evidence for entries that WordNet leaves open."""

    def __init__(self):
        self.votes = collections.defaultdict(collections.Counter)

    def learn(self, items, pos):
        for item in items[:3]:
            self.votes[item.lower()][pos] += 1

    def score(self, items, pos):
        total = 0.0
        for item in items[:3]:
            counts = self.votes.get(item.lower())
            if counts:
                total += counts[pos] / sum(counts.values())
        return total


def non_verb_parts_of_speech(headword, wordnet):
    return {p: c for p, c in wordnet.parts_of_speech(headword).items() if p in NAMES}


def choose_class(headword, items, wordnet, taken, turkish_votes):
    """isim, sıfat or zarf for an entry's non-verb senses."""
    pos = non_verb_parts_of_speech(headword, wordnet)
    lower = headword.lower()
    cues = gloss_cues(items)
    if not lower.endswith("ly") and "r" not in pos:
        cues.pop("r", None)  # "-ca" glosses of adjectives (külhanbeyce) are no adverbs
    if not pos:
        # Without a cue, a prefixed word takes the class of the word it prefixes: subagent.
        for prefix in PREFIXES if not cues else ():
            base = non_verb_parts_of_speech(lower[len(prefix):], wordnet) if lower.startswith(prefix) else {}
            if len(lower) - len(prefix) >= 5 and len(base) == 1:
                return NAMES[next(iter(base))]
        if lower.endswith("ly"):
            # rattly "takırdayan", a participle: an adjective in -ly, as friendly or costly.
            return "sıfat" if cues and cues.most_common(1)[0][0] == "a" else "zarf"
        if lower.endswith(NOUN_SUFFIXES):
            return "isim"
        if cues:
            return NAMES[cues.most_common(1)[0][0]]
        if lower.endswith(ADJ_SUFFIXES) and len(lower) > 5:
            return "sıfat"
        return "isim"
    if len(pos) == 1:
        return NAMES[next(iter(pos))]
    # Several parts of speech: Turkish evidence and gloss cues, then frequency; a homograph
    # entry prefers one that its siblings did not take.
    free = {p: c for p, c in pos.items() if NAMES[p] not in taken} or pos
    frequency = wordnet.frequency.get(lower, {})
    total = sum(frequency.values()) or 1
    best = max(free, key=lambda p: (2 * turkish_votes.score(items, p) + cues[p] + frequency.get(p, 0) / total,
                                    free[p], p == "n"))
    return NAMES[best]


def adverb_kind(word, meaning):
    lower = word.lower()
    if lower.endswith(PLACE_SUFFIXES):
        return "y"
    gloss = meaning.lower()
    # A gloss of manner is manner, whatever time word it holds: "erken gelişerek".
    if lower.endswith("ly") and re.search(r"(arak|erek|şekilde|surette|olarak)$", gloss.split(", ")[0]):
        return "h"
    # Whole words for the shortest ("ay" would match aynı), stems for the rest (günlerde).
    if any(re.search(rf"\b{re.escape(w)}" + (r"\b" if len(w) <= 2 else ""), gloss) for w in TIME_WORDS):
        return "z"
    if lower.endswith("ly"):
        return "h"
    if any(re.search(rf"\b{re.escape(w)}", gloss) for w in PLACE_WORDS) or any(
            re.search(rf"\b{w}(da|de|ya|ye|ra|re|dan|den)\b", gloss) for w in PLACE_STEMS):
        return "y"
    return "h"


def meaning_of(senses, word="", reverse=None):
    """The main sense's items (at most three), within 80 characters. A Turkish item whose
    reverse entry gives back the word is the word's main sense and comes first."""
    items = list(senses[0][:3])
    if reverse:
        confirmed = next((i for sense in senses for i in sense if reverse.gives_back(i, word)), None)
        if confirmed:
            items = [confirmed] + [i for i in items if i != confirmed]
    if len(items) == 1 and len(senses) > 1:
        items += [i for i in senses[1][:1] if i not in items]
    while len(", ".join(items)) > 80 and len(items) > 1:
        items.pop()
    text = ", ".join(items)
    return text if len(text) <= 80 else ""


def clean_word(word):
    """A headword's repairs: stress marks (irritabil'ity) and doubled words (hell hell)."""
    word = re.sub(r"(?<=[a-z]{3})'(?=[a-z]{2})", "", word)
    parts = word.split(" ")
    if len(parts) == 2 and parts[0] == parts[1]:
        word = parts[0]
    return word


def clean_headword(headword):
    headword = re.sub(r"\s*,?\s*\([^)]*\).*$", "", headword)  # "ocher, (ing.) ochre"
    headword = headword.split(",")[0].strip()
    if not re.fullmatch(r"[A-Za-z][A-Za-z' .-]*[A-Za-z]|[A-Za-z]", headword) or headword.endswith("."):
        return None
    return clean_word(headword)


def spellings_of(headword, wordnet):
    """The words of a headword that glues two spellings of one word ("medieval mediaeval",
    "woolly wooly", "disk disc"): each spelling is a word of its own. Pairs that English
    writes as one word (zigzag, chit-chat, see-saw) and rhymes (hocus pocus) stay whole."""
    parts = headword.split(" ")
    if len(parts) != 2 or not all(p.isalpha() for p in parts):
        return [headword]
    first, second = (p.lower() for p in parts)
    if any(wordnet.parts_of_speech(joined) for joined in (first + second, first + "-" + second, headword)):
        return [headword]
    if second.startswith("ing") and len(second) > 6 and second[3:4] == first[:1]:
        second = second[3:]  # the source's "(ing.)" label glued on: "specter ingspectre"
        parts = [parts[0], parts[1][3:]]
    if headword.lower() in PHRASES_OF_LIKE_WORDS:
        return [headword]
    similar = 1 - edit_distance(first, second) / max(len(first), len(second)) >= 0.6
    return parts if similar and variant_start(first) == variant_start(second) and first != second else [headword]


# Two-word headwords of like words that are phrases, not two spellings.
PHRASES_OF_LIKE_WORDS = {"cave canem", "mutatis mutandis", "sanctum sanctorum", "tuwhit tuwhoo", "mumbo jumbo",
                         "grama grass", "think tank"}


def edit_distance(a, b):
    previous = list(range(len(b) + 1))
    for i, ca in enumerate(a, 1):
        current = [i]
        for j, cb in enumerate(b, 1):
            current.append(min(previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (ca != cb)))
        previous = current
    return previous[-1]


def variant_start(word):
    """The first letter of a word, with the starts that variant spellings swap made one
    (embower imbower, caftan kaftan, fantasy phantasy, ether aether); a rhyme such as
    mumbo jumbo starts with two different letters."""
    for start, same in (("ph", "f"), ("ae", "e"), ("eu", "u"), ("em", "i"), ("en", "i"), ("im", "i"),
                        ("in", "i"), ("k", "c")):
        if word.startswith(start):
            return same
    return word[0]


def parse_entry(raw_headword, text, vocabulary, wordnet, checker=None):
    """(headword, marked senses by class, verb senses, other senses, run-on text) or None."""
    headword = clean_headword(raw_headword)
    if not headword:
        return None
    parts_of_speech = wordnet.parts_of_speech(headword)
    text = vocabulary.repair(clean_turkish(text))
    verb_senses, other_senses, marked = [], [], collections.defaultdict(list)
    run_on = ""
    for sense in senses_of(text):
        if sense.startswith(SKIP_MARKERS):
            continue
        own, run_on = split_run_on(sense)
        marker = re.match(r"^\(([^)]*)\)", own)
        items = items_of(own, headword, wordnet, vocabulary, checker)
        if items:
            if marker and marker.group(1) in CLASS_MARKERS:
                marked[CLASS_MARKERS[marker.group(1)]].append(items)
            elif is_verb_sense(items, parts_of_speech):
                verb_senses.append(items)
            else:
                other_senses.append(items)
        if run_on:
            break
    return headword, marked, verb_senses, other_senses, run_on


class MeaningChecker:
    """Accepts an item when hunspell-tr knows each of its words (after the sure repairs).
    Names hunspell lacks (Babil, Truva) go too: the names a learner needs are kept by hand."""

    def __init__(self, spelling, english, labels):
        self.spelling = spelling
        self.english = english
        self.labels = labels

    def accepts(self, item, headword):
        if item.lower() in self.labels:
            return False  # a label left alone: "elek" (elektrik) for inductance, "bak" (see)
        for word in words_of(item):
            if word in self.spelling.unknown and self.english.has(word):
                return False  # English left in the meaning: "fil white", "gayly gay"
            if not self.spelling.knows(word):
                return False
        return True


def is_adjective_like(meaning):
    """A meaning whose every item reads as an adjective: "İlirya'ya ait", "yıldız şeklinde"."""
    return all(len(item.split()) > 1 and item.split()[-1] in ADJECTIVE_ENDINGS for item in meaning.split(", "))


def make_checker(entries, vocabulary, wordnet, english, analyser):
    texts = (vocabulary.repair(clean_turkish(text)) for _, text in entries)
    texts = list(texts)
    spelling = TurkishSpelling(collections.Counter(w for text in texts for w in words_of(text)), analyser)
    # The source's labels, written "(tıb.)", "(elek.)": about sixty, each used five times or more.
    labels = collections.Counter(m for text in texts for m in re.findall(rf"\(([{TURKISH_LOWER}]{{2,8}})\.\)", text))
    return MeaningChecker(spelling, english, {label for label, uses in labels.items() if uses >= 5})


def derive_rows(entries, wordnet, english=None, reverse_entries=None, analyser=None):
    """Rows (word, class, kind, meaning). With English word lists, meanings are checked with
    hunspell-tr; with FreeDict Turkish-English entries, senses are ranked by reverse look-up."""
    vocabulary = TurkishVocabulary(text for _, text in entries)
    checker = make_checker(entries, vocabulary, wordnet, english, analyser) if english else None
    reverse = ReverseDictionary(reverse_entries) if reverse_entries else None
    parsed = [parse_entry(raw, text, vocabulary, wordnet, checker) for raw, text in entries]
    parsed = [p for p in parsed if p]
    turkish_votes = TurkishClassVotes()
    for headword, _, _, other_senses, _ in parsed:
        pos = non_verb_parts_of_speech(headword, wordnet)
        if other_senses and len(pos) == 1:
            turkish_votes.learn(other_senses[0], next(iter(pos)))

    by_class = collections.defaultdict(list)   # (word, class) -> [(weight, order, senses)]
    taken = collections.defaultdict(set)        # headword -> non-verb classes given to its entries
    order = 0

    def add(word, cls, senses, weight):
        nonlocal order
        order += 1
        by_class[(word, cls)].append((weight, order, senses))

    for headword, marked, verb_senses, other_senses, run_on in parsed:
        for cls, senses in marked.items():
            add(headword, cls, senses, len(senses))
        if verb_senses:
            add(headword, "fiil", verb_senses, len(verb_senses))
        if other_senses:
            # A headword of two spellings takes its class from the first (woolly wooly: woolly).
            lookup = spellings_of(headword, wordnet)[0]
            cls = choose_class(lookup, other_senses[0], wordnet, taken[headword.lower()], turkish_votes)
            taken[headword.lower()].add(cls)
            add(headword, cls, other_senses, len(other_senses))
        # Derived words that run on inside the entry: "quickly  çabuk, acele."
        for derived, gloss in re.findall(r"(?:^|[.!] )([a-z][a-z'-]+)  +([^.]+)", run_on):
            derived = clean_word(derived)
            if derived[:3] != headword.lower()[:3] or derived == headword.lower():
                continue
            items = items_of(gloss, derived, wordnet, vocabulary, checker)
            if not items:
                continue
            if is_verb_sense(items, wordnet.parts_of_speech(derived)):
                add(derived, "fiil", [items], 0)
            else:
                add(derived, choose_class(derived, items, wordnet, set(), turkish_votes), [items], 0)

    meanings = {}
    for (word, cls), candidates in by_class.items():
        # The entry with most senses of the class is its primary one; rare homographs come later,
        # unless only a later one has a sense that the reverse dictionary confirms (lake: göl).
        candidates.sort(key=lambda c: (-c[0], c[1]))
        chosen = candidates[0]
        if reverse:
            chosen = next((c for c in candidates if any(reverse.gives_back(i, word) for sense in c[2] for i in sense)),
                          chosen)
        meaning = meaning_of(chosen[2], word, reverse)
        if meaning:
            meanings[(word, cls)] = meaning

    rows = {}
    for (word, cls), meaning in meanings.items():
        if cls == "isim" and is_adjective_like(meaning):
            if (word, "sıfat") in meanings:
                continue
            cls = "sıfat"
        for form in spellings_of(word, wordnet):
            spelling = wordnet.proper_spelling(form) or form
            if spelling == form and not wordnet.parts_of_speech(form) and meaning[:1].isupper() and " " not in form:
                spelling = form[:1].upper() + form[1:]
            key = (spelling, cls)
            # A spelling that has an entry of its own keeps that entry's meaning.
            if key in rows and form != word:
                continue
            rows[key] = adverb_kind(form, meaning) if cls == "zarf" else "", meaning
    return [(word, cls, kind, meaning) for (word, cls), (kind, meaning) in rows.items()]
