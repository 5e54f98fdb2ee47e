"""Pronunciations: the CMU dictionary as IPA, and GCIDE's Webster forms."""

import re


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
    """IPA of CMU phones. An unstressed ER before a vowel is schwa and the r
    that begins the next syllable: sterility /stəˈɹɪlɪti/, not /stɚˈɪlɪti/."""
    units = _split(phones)
    for i in range(len(units) - 1, 0, -1):
        if units[i - 1] == ("ER", 0) and units[i][1] is not None:
            units[i - 1:i] = [("AH", 0), ("R", None)]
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


# Combining forms that begin medical compounds, as CMU phones with a secondary
# stress: neuro + developmental, sterno + hyoid.
PREFIXES = {
    "neuro": "N UH2 R OW0", "cardio": "K AA2 R D IY0 OW0", "gastro": "G AE2 S T R OW0",
    "hepato": "HH EH2 P AH0 T OW0", "nephro": "N EH2 F R OW0", "osteo": "AA2 S T IY0 OW0",
    "myo": "M AY2 OW0", "hemo": "HH IY2 M OW0", "haemo": "HH IY2 M OW0",
    "hypo": "HH AY2 P OW0", "hyper": "HH AY2 P ER0", "micro": "M AY2 K R OW0",
    "macro": "M AE2 K R OW0", "poly": "P AA2 L IY0", "sterno": "S T ER2 N OW0",
    "thyro": "TH AY2 R OW0", "broncho": "B R AA2 NG K OW0", "entero": "EH2 N T ER0 OW0",
    "immuno": "IH2 M Y UW0 N OW0", "psycho": "S AY2 K OW0", "retro": "R EH2 T R OW0",
    "intra": "IH2 N T R AH0", "inter": "IH2 N T ER0", "extra": "EH2 K S T R AH0",
    "supra": "S UW2 P R AH0", "anti": "AE2 N T IY0", "pseudo": "S UW2 D OW0",
    "lympho": "L IH2 M F OW0", "angio": "AE2 N JH IY0 OW0", "leuko": "L UW2 K OW0",
    "erythro": "IH0 R IH2 TH R OW0", "chondro": "K AA2 N D R OW0", "dermato": "D ER2 M AH0 T OW0",
    "non": "N AA2 N", "post": "P OW2 S T", "sub": "S AH2 B", "peri": "P EH2 R IY0",
    "pro": "P R OW0", "pre": "P R IY2", "para": "P EH2 R AH0", "meta": "M EH2 T AH0",
    "endo": "EH2 N D OW0", "exo": "EH2 K S OW0", "epi": "EH2 P IH0", "hemi": "HH EH2 M IY0",
    "semi": "S EH2 M IY0", "mono": "M AA2 N OW0", "ortho": "AO2 R TH OW0", "dys": "D IH0 S",
    "brady": "B R AE2 D IY0", "tachy": "T AE2 K IY0", "oligo": "AA2 L IH0 G OW0",
    "hydro": "HH AY2 D R OW0", "cyto": "S AY2 T OW0", "histo": "HH IH2 S T OW0",
    "patho": "P AE2 TH OW0", "pharmaco": "F AA2 R M AH0 K OW0", "pneumo": "N UW2 M OW0",
    "encephalo": "EH0 N S EH2 F AH0 L OW0", "arthro": "AA2 R TH R OW0", "dermo": "D ER2 M OW0",
    "glio": "G L AY2 OW0", "neo": "N IY2 OW0", "auto": "AO2 T OW0", "uro": "Y UH2 R OW0",
    "adeno": "AE2 D AH0 N OW0", "fibro": "F AY2 B R OW0", "myelo": "M AY2 AH0 L OW0",
    "spondylo": "S P AA2 N D AH0 L OW0", "thrombo": "TH R AA2 M B OW0",
    "colo": "K OW2 L OW0", "cranio": "K R EY2 N IY0 OW0", "cerebro": "S EH2 R AH0 B R OW0",
    "gluco": "G L UW2 K OW0", "lipo": "L IH2 P OW0", "onco": "AA2 NG K OW0",
}
# Endings that carry the main stress, as CMU phones: the word before them
# keeps only a secondary stress (sigmoid + oscopy, mastoid + itis).
SUFFIXES = {
    "itis": "AY1 T IH0 S", "ectomy": "EH1 K T AH0 M IY0", "otomy": "AA1 T AH0 M IY0",
    "ostomy": "AA1 S T AH0 M IY0", "ology": "AA1 L AH0 JH IY0",
    "ologist": "AA1 L AH0 JH IH0 S T", "opathy": "AA1 P AH0 TH IY0", "osis": "OW1 S IH0 S",
    "oma": "OW1 M AH0", "emia": "IY1 M IY0 AH0", "algia": "AE1 L JH AH0",
    "oscopy": "AA1 S K AH0 P IY0", "ography": "AA1 G R AH0 F IY0", "uria": "UH1 R IY0 AH0",
}


def webster_stresses(form):
    """The stress of each syllable of a Webster form, 1 primary, 2 secondary or 0.

    The stress mark follows its syllable: Ab"scess, car`ci*no"ma.
    """
    form = re.sub(r"\[[^\]]*\]", "a", form)
    pieces = re.findall(r"([^*\"`\-\s]+)([*\"`\-\s]*)", form)
    return [1 if '"' in after else 2 if "`" in after else 0 for _, after in pieces]


def webster_primary_from_end(form):
    """Primary stress position, in syllables from the end, of a Webster form."""
    stresses = webster_stresses(form)
    return len(stresses) - 1 - stresses.index(1) if 1 in stresses else None


# Classical endings fix where the main stress falls, counted in syllables from
# the end: arthr-ˈi-tis, ap-pen-ˈdec-to-my, ˈcar-di-ac but car-di-ˈol-o-gy.
ENDINGS = [
    (r"(?:ectomy|otomy|ostomy|ology|ologist|opathy|ography|ometry|oscopy|ysis|iasis|"
     r"emia|aemia|cephaly|ity|ical|ular|ogen)$", 3),
    (r"(?:itis|osis|oma|omata|ic|tion|sion|otic)$", 2),
]


def ending_stresses(word, phones):
    """A stress pattern for the phones of a word from its classical ending: the
    main stress where the ending puts it, nothing else stressed; [] without such
    an ending. An ending -ia said as two vowels stresses the syllable before
    them (dys-syn-ˈer-gi-a), said as one the syllable before it (dys-ˈpla-sia)."""
    units = phones.split()
    vowels = [p for p in units if p[-1].isdigit()]
    two = len(units) > 1 and units[-2][:2] in ("IY", "IH") and units[-1] == "AH0"
    endings = ENDINGS + [(r"ia$", 3 if two else 2)]
    for pattern, from_end in endings:
        if re.search(pattern, word.lower()) and len(vowels) >= from_end:
            return [1 if i == len(vowels) - from_end else 0 for i in range(len(vowels))]
    return []


def with_stresses(phones, stresses):
    """The phones with the stress of each vowel taken from a syllable pattern of
    the same length; unchanged where the counts differ."""
    units = phones.split()
    vowels = [i for i, p in enumerate(units) if p[-1].isdigit()]
    if len(vowels) != len(stresses) or 1 not in stresses:
        return phones
    for i, stress in zip(vowels, stresses):
        units[i] = units[i][:-1] + str(stress)
    return " ".join(units)


def _spelled(phones):
    """True for a reading that spells out letters: A B S as EY1 B IY1 EH1 S."""
    return sum(p.endswith("1") for p in phones.split()) > 1


def choose(word, variants, webster_form=None):
    """The CMU variant to use for a word, or None if none is safe."""
    if word in OVERRIDES:
        return OVERRIDES[word]
    variants = [v for v in variants if not _spelled(v)] or variants
    want = webster_primary_from_end(webster_form) if webster_form else None
    if want is not None:
        matching = [v for v in variants if primary_from_end(v) == want]
        if len(variants) > 1 and matching:
            return matching[0]
        # CMU cuts some words short: dengue as one syllable.
        if sum(p[-1].isdigit() for p in variants[0].split()) == 1 and \
                len(webster_stresses(webster_form)) > 1 and not matching:
            return None
    return variants[0]


def first_form(text):
    """The first of the alternatives a Webster form may give."""
    return re.split(r"\s+or\s+|;|,", text)[0].strip()


# --- IPA from other sources, read into CMU phones -------------------------------
# Open English WordNet and espeak-ng write IPA in their own styles (British or
# American, length marks, stress before the vowel or the syllable). Reading it
# into CMU phones and writing it out again with ipa() gives every entry the
# same notation.

IPA_VOWELS = [  # longest first
    ("aɪə", "AY AH0"), ("aʊə", "AW AH0"), ("eɪ", "EY"), ("aɪ", "AY"), ("aʊ", "AW"), ("ɔɪ", "OY"),
    ("oʊ", "OW"), ("əʊ", "OW"), ("ɪə", "IY AH0"), ("ɛə", "EH R"), ("eə", "EH R"),
    ("ʊə", "UH R"), ("iː", "IY"), ("uː", "UW"), ("ɑː", "AA"), ("ɔː", "AO"), ("ɜː", "ER"),
    ("oː", "AO"), ("i", "IY"), ("ɪ", "IH"), ("ᵻ", "IH"), ("e", "EH"), ("ɛ", "EH"),
    ("æ", "AE"), ("a", "AE"), ("ɑ", "AA"), ("ɒ", "AA"), ("ɔ", "AO"), ("o", "OW"),
    ("ʊ", "UH"), ("u", "UW"), ("ʌ", "AH"), ("ɜ", "ER"), ("ɝ", "ER"), ("ɚ", "ER0"),
    ("ə", "AH0"), ("ɐ", "AH0"), ("ɵ", "OW"), ("y", "UW"),
]
IPA_CONSONANTS = [
    ("tʃ", "CH"), ("dʒ", "JH"), ("p", "P"), ("b", "B"), ("t", "T"), ("d", "D"), ("k", "K"),
    ("ɡ", "G"), ("g", "G"), ("f", "F"), ("v", "V"), ("θ", "TH"), ("ð", "DH"), ("s", "S"),
    ("z", "Z"), ("ʃ", "SH"), ("ʒ", "ZH"), ("h", "HH"), ("m", "M"), ("n", "N"), ("ŋ", "NG"),
    ("l", "L"), ("ɫ", "L"), ("ɹ", "R"), ("r", "R"), ("ɾ", "T"), ("ʔ", "T"), ("w", "W"),
    ("ʍ", "W"), ("j", "Y"), ("x", "K"), ("ç", "HH"),
]
_IGNORED = set(".ː ˑ()‿-\u0303\u032f\u0361\u035c")  # syllable dots, length, ties, nasality


def phones_from_ipa(text, spelling=""):
    """CMU phones ("S T R OW1 K") of one word in IPA, or None where a symbol is unknown.
    A flap ɾ is the t or the d that the spelling has (water, bladder)."""
    # Ties and the brackets of optional sounds go first: ə͡ʊ and ə(ʊ) are əʊ.
    text = re.sub("[\u0361\u035c()]", "", text.strip().strip("/[]"))
    flap = "D" if "d" in spelling.lower() and "t" not in spelling.lower() else "T"
    out, stress, i = [], None, 0
    while i < len(text):
        c = text[i]
        if c in "ˈˌ":
            stress = 1 if c == "ˈ" else 2
            i += 1
            continue
        if c == "\u0329":  # syllabic consonant: a schwa before it
            out.insert(len(out) - 1, "AH0")
            i += 1
            continue
        if c in _IGNORED:
            i += 1
            continue
        for symbol, phone in IPA_VOWELS:
            if text.startswith(symbol, i):
                first, *rest = phone.split()
                if first[-1].isdigit():
                    out.append(first if stress is None else first[:-1] + str(stress))
                else:
                    out.append(first + str(stress or 0))
                out += rest
                stress = None
                i += len(symbol)
                break
        else:
            for symbol, phone in IPA_CONSONANTS:
                if text.startswith(symbol, i):
                    out.append(flap if symbol == "ɾ" else phone)
                    i += len(symbol)
                    break
            else:
                return None
    return _rhotic(out) if any(p[-1].isdigit() for p in out) else None


def _rhotic(phones):
    """The r after an r-coloured vowel once: after ɚ as the next syllable's onset
    before a vowel (polymerase: ə ˈɹeɪ); schwa plus r before a consonant or at the end as
    the r-coloured schwa: tumour ˈtuməɹ becomes ˈtumɚ."""
    out = []
    for i, phone in enumerate(phones):
        following = phones[i + 1] if i + 1 < len(phones) else ""
        if phone == "R" and out and out[-1] == "R":
            continue
        if phone == "R" and out and out[-1][:2] == "ER":
            if out[-1] != "ER0" or not following[-1:].isdigit():
                continue
            out[-1] = "AH0"
        if phone == "R" and out and out[-1] == "AH0" and not following[-1:].isdigit():
            out[-1] = "ER0"
            continue
        out.append(phone)
    return " ".join(out)


def one_primary(phones):
    """The phones with exactly one primary stress: the last of several stays
    primary, the others become secondary; none at all puts it on the first
    stressed vowel, or the first vowel."""
    units = phones.split()
    vowels = [i for i, p in enumerate(units) if p[-1].isdigit()]
    primaries = [i for i in vowels if units[i].endswith("1")]
    if len(vowels) < 2:
        return " ".join(p[:-1] + "1" if p[-1].isdigit() else p for p in units)
    for i in primaries[:-1]:
        units[i] = units[i][:-1] + "2"
    if not primaries:
        target = next((i for i in vowels if units[i].endswith("2")), vowels[0])
        units[target] = units[target][:-1] + "1"
    return " ".join(units)


LETTERS = {
    "A": "EY", "B": "B IY", "C": "S IY", "D": "D IY", "E": "IY", "F": "EH F", "G": "JH IY",
    "H": "EY CH", "I": "AY", "J": "JH EY", "K": "K EY", "L": "EH L", "M": "EH M",
    "N": "EH N", "O": "OW", "P": "P IY", "Q": "K Y UW", "R": "AA R", "S": "EH S",
    "T": "T IY", "U": "Y UW", "V": "V IY", "W": "D AH B AH L Y UW", "X": "EH K S",
    "Y": "W AY", "Z": "Z IY", "0": "Z IH R OW", "1": "W AH N", "2": "T UW", "3": "TH R IY",
    "4": "F AO R", "5": "F AY V", "6": "S IH K S", "7": "S EH V AH N", "8": "EY T",
    "9": "N AY N",
}


def spelled(name):
    """An initialism said letter by letter, the last letter stressed: CT /ˌsiˈti/."""
    letters = [c.upper() for c in name if c.isalnum()]
    if not letters or any(c not in LETTERS for c in letters):
        return ""
    parts = []
    for i, letter in enumerate(letters):
        units = LETTERS[letter].split()
        first_vowel = next(j for j, u in enumerate(units) if u in VOWELS or u in UNSTRESSED)
        units[first_vowel] += "1" if i == len(letters) - 1 else "2"
        rest = [u + "0" if (u in VOWELS or u in UNSTRESSED) and j != first_vowel else u
                for j, u in enumerate(units)]
        single = ipa(" ".join(rest))
        parts.append(("ˈ" if i == len(letters) - 1 else "ˌ") + single.replace("ˈ", "")
                     .replace("ˌ", "") if len(letters) > 1 else single)
    return "/" + "".join(parts) + "/"


def espeak(words, voice="en-us"):
    """espeak-ng's IPA for each word, in one run."""
    import subprocess
    if not words:
        return {}
    text = "".join(w + ".\n" for w in words)
    out = subprocess.run(["espeak-ng", "-q", "-v", voice, "--ipa"], input=text,
                         capture_output=True, text=True, check=True).stdout.splitlines()
    if len(out) != len(words):
        raise SystemExit("espeak-ng gave %d lines for %d words" % (len(out), len(words)))
    return dict(zip(words, (line.strip() for line in out)))
