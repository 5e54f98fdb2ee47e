"""Pronunciations: the CMU dictionary as IPA, and GCIDE's Webster forms."""

import re

from . import gcide

VOWELS = {"AA": "ɑ", "AE": "æ", "AH": "ʌ", "AO": "ɔ", "AW": "aʊ", "AY": "aɪ", "EH": "ɛ",
          "ER": "ɝ", "EY": "eɪ", "IH": "ɪ", "IY": "i", "OW": "oʊ", "OY": "ɔɪ", "UH": "ʊ",
          "UW": "u"}
UNSTRESSED = {"AH": "ə", "ER": "ɚ"}
CONSONANTS = {"B": "b", "CH": "tʃ", "D": "d", "DH": "ð", "F": "f", "G": "ɡ", "HH": "h",
              "JH": "dʒ", "K": "k", "L": "l", "M": "m", "N": "n", "NG": "ŋ", "P": "p",
              "R": "ɹ", "S": "s", "SH": "ʃ", "T": "t", "TH": "θ", "V": "v", "W": "w", "Y": "j",
              "Z": "z", "ZH": "ʒ"}
# Consonant clusters that can begin an English syllable: a stress mark goes
# before the longest of them that ends the consonants in front of a vowel.
ONSETS = {tuple(o.split()) for o in (
    "P R|P L|B R|B L|T R|D R|K R|K L|G R|G L|F R|F L|TH R|SH R|S P|S T|S K|S M|S N|"
    "S L|S W|T W|D W|K W|G W|TH W|S P R|S P L|S T R|S K R|S K W|P Y|B Y|K Y|F Y|"
    "V Y|M Y|HH Y|S K Y|S P Y").split("|")}

# Words whose first CMU variant is not the medical reading.
OVERRIDES = {
    "wound": "W UW1 N D", "wounds": "W UW1 N D Z", "tear": "T IH1 R", "tears": "T IH1 R Z",
    "lead": "L EH1 D", "live": "L AY1 V", "invalid": "IH1 N V AH0 L AH0 D",
    "compress": "K AA1 M P R EH0 S", "transplant": "T R AE1 N S P L AE2 N T",
    "implant": "IH1 M P L AE2 N T", "graft": "G R AE1 F T", "abuse": "AH0 B Y UW1 S",
    "close": "K L OW1 S", "minute": "M AY0 N UW1 T", "wind": "W IH1 N D",
    "refill": "R IY1 F IH0 L", "hippocrates": "HH IH0 P AO1 K R AH0 T IY0 Z",
}


def load_cmu(path):
    """word -> list of phone strings, in the dictionary's variant order."""
    words = {}
    pattern = re.compile(r'^\s*"([^"]+?)(?:\(\d+\))?":\s*"([^"]+)"')
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = pattern.match(line)
            if m:
                words.setdefault(m.group(1), []).append(m.group(2).split("#")[0].strip())
    return words


def _split(phones):
    return [(p[:-1], int(p[-1])) if p[-1].isdigit() else (p, None) for p in phones.split()]


def primary_from_end(phones):
    """Position of the primary-stressed vowel, counted in vowels from the end."""
    stresses = [s for _, s in _split(phones) if s is not None]
    return len(stresses) - 1 - stresses.index(1) if 1 in stresses else None


def ipa(phones):
    units = _split(phones)
    syllables = sum(1 for _, s in units if s is not None)
    out, pending = [], []  # pending: consonants since the last vowel
    for symbol, stress in units:
        if stress is None:
            pending.append(symbol)
            continue
        mark = "" if syllables < 2 or stress == 0 else ("ˈ" if stress == 1 else "ˌ")
        onset = 1 if pending else 0
        for n in (3, 2):
            if len(pending) >= n and tuple(pending[-n:]) in ONSETS:
                onset = n
                break
        if not out and not mark:
            onset = len(pending)
        coda = pending[:len(pending) - onset] if out else []
        head = pending[len(pending) - onset:] if out else pending
        out += [CONSONANTS[c] for c in coda] + [mark] + [CONSONANTS[c] for c in head]
        vowel = UNSTRESSED.get(symbol) if stress == 0 else None
        out.append(vowel or VOWELS[symbol])
        pending = []
    out += [CONSONANTS[c] for c in pending]
    return "".join(out)


def webster_primary_from_end(form):
    """Primary stress position, in syllables from the end, of a Webster form.

    The stress mark follows its syllable: Ab"scess, car`ci*no"ma.
    """
    form = re.sub(r"\[[^\]]*\]", "a", form)
    pieces = re.findall(r"([^*\"`\-\s]+)([*\"`\-\s]*)", form)
    for i, (_, after) in enumerate(pieces):
        if '"' in after:
            return len(pieces) - 1 - i
    return None


def _spelled(phones):
    """True for a reading that spells out letters: A B S as EY1 B IY1 EH1 S."""
    return sum(p.endswith("1") for p in phones.split()) > 1


def syllable_count(form):
    return len(re.findall(r"[^*\"`\-\s]+", re.sub(r"\[[^\]]*\]", "a", form)))


def choose(word, variants, webster_form=None, abbreviation=False):
    """The CMU variant to use for a word, or None if none is safe."""
    if word in OVERRIDES:
        return OVERRIDES[word]
    if abbreviation:
        spelled = [v for v in variants if _spelled(v)]
        return spelled[0] if spelled else (variants[0] if len(variants) == 1 else None)
    variants = [v for v in variants if not _spelled(v)] or variants
    want = webster_primary_from_end(webster_form) if webster_form else None
    if want is not None:
        matching = [v for v in variants if primary_from_end(v) == want]
        if len(variants) > 1 and matching:
            return matching[0]
        # CMU cuts some words short: dengue as one syllable.
        if sum(p[-1].isdigit() for p in variants[0].split()) == 1 and \
                syllable_count(webster_form) > 1 and not matching:
            return None
    return variants[0]


def cmu_ipa(name, cmu, webster_form=None, abbreviation=False):
    """IPA between slashes when CMU knows the word, or every word of a phrase."""
    words = name.lower().split()
    if len(name) < 2 or not words or not all(re.fullmatch(r"[a-z'-]+", w) for w in words):
        return ""
    parts = []
    for word in words:
        phones = cmu.get(word) and choose(
            word, cmu[word], webster_form if len(words) == 1 else None, abbreviation)
        if not phones:
            return ""
        parts.append(ipa(phones))
    return "/" + " ".join(parts) + "/"


def _marks(text):
    return text.replace('"', "′").replace("`", "″").replace("*", "·")


def first_form(text):
    """The first of the alternatives a Webster form may give."""
    return re.split(r"\s+or\s+|;|,", text)[0].strip()


def respelling(text):
    """A Webster respelling with its codes in Unicode, or "" if it is unusable."""
    text = first_form(text)
    if not text or " " in text or text.startswith("-") or text.endswith("-") or "?" in text:
        return ""
    text = _marks(gcide.decode_codes(text))
    return "" if re.search(r"[\[\]{}\\?<>]|\d", text) else text


def syllables(form, lower_first):
    """A GCIDE syllable-and-stress form with Unicode marks, or "" without marks."""
    if not re.search(r"[*\"`]", form) or "?" in form:
        return ""
    text = _marks(gcide.decode_codes(form))
    if re.search(r"[\[\]{}\\?<>]", text):
        return ""
    return text[:1].lower() + text[1:] if lower_first else text
