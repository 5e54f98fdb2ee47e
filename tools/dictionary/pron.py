"""Pronunciations: the CMU dictionary as IPA, and GCIDE's Webster forms."""

import os
import re

import yaml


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

PARTS = yaml.safe_load(open(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                     "word-parts.yaml"), encoding="utf-8"))
# Words whose first CMU variant, or the WordNet's reading, is not the medical one.
OVERRIDES = PARTS["words"]

def with_s(phones):
    """The phones of a word with the ending -s or -'s: neoplasms, Gaucher's."""
    last = phones.split()[-1]
    return phones + (" IH0 Z" if last in ("S", "Z", "SH", "ZH", "CH", "JH") else
                     " S" if last in ("P", "T", "K", "F", "TH") else " Z")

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
    """IPA of CMU phones. An ER that is not the main stress, before a vowel, is
    schwa and the r that begins the next syllable: sterility /stəˈɹɪlɪti/, not
    /stɚˈɪlɪti/; femoral /ˈfɛməɹəl/."""
    units = _split(phones)
    for i in range(len(units) - 1, 0, -1):
        if units[i - 1] in (("ER", 0), ("ER", 2)) and units[i][1] is not None:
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
# Latin names of anatomy, generic drug names and enzymes follow theirs:
# jugu-ˈla-ris, ˈop-ti-ca, flu-ˈcon-a-zole, a-ˈtor-va-sta-tin, per-ˈox-i-dase.
ENDINGS = [
    (r"(?:ectomy|otomy|ostomy|ology|ologist|opathy|ography|ometry|oscopy|ysis|iasis|"
     r"emia|aemia|cephaly|ity|ical|ular|ogen)$", 3),
    (r"(?:itis|osis|oma|omata|ic|tion|sion|otic)$", 2),
    (r"(?:aris|alis|arum|orum|osus|osa|osum|atus|ata|atum|ensis|"
     r"sartan|cillin|mycin|cycline|triptan|profen)$", 2),
    (r"(?:icus|ica|icum|ulus|ula|ulum|idus|azole|olol|pril|mab|tinib|oxacin|vir|dipine|"
     r"tidine|afil|oxetine|azepam|caine|amide|trigine|ase)$", 3),
    (r"statin$", 4),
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


def written_syllables(word):
    """How many syllables the spelling of a word shows: its groups of vowel
    letters, without a silent e at the end of the word (also before 's) or
    before -ness, -less, -ly, -ful, -ment or -let, nor the e of -ed and -es."""
    word = re.sub(r"e(?=ness|less|ly|ful|ment|let|[ds]?$|'s?$)", "", word.lower())
    return len(re.findall("[aeiouy]+", word))

def with_stresses(phones, stresses):
    """The phones with the stress of each vowel taken from a syllable pattern of
    the same length; unchanged where the counts differ."""
    units = phones.split()
    vowels = [i for i, p in enumerate(units) if p[-1].isdigit()]
    if len(vowels) != len(stresses) or 1 not in stresses:
        return phones
    for i, stress in zip(vowels, stresses):
        if stress == 1 and units[i] == "AH0":
            return ""  # a reduced vowel cannot carry the stress: no reading to trust
        units[i] = units[i][:-1] + str(stress)
    return " ".join(units)


def _spelled(phones):
    """True for a reading that spells out letters: A B S as EY1 B IY1 EH1 S."""
    return sum(p.endswith("1") for p in phones.split()) > 1


def choose(word, variants, webster_form=None):
    """The CMU variant to use for a word, or None if none is safe. A last -a
    that CMU writes as an unstressed ɑ is a schwa: hyperplasia."""
    variants = [re.sub(r"AA0$", "AH0", v) if word.endswith("a") else v for v in variants]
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



# Combining forms, longest first, and the endings said with their own stress.
FORMS = sorted(PARTS["forms"].items(), key=lambda f: -len(f[0]))
SAID_ENDINGS = PARTS["endings"]
ENDINGS_BY_LENGTH = sorted(SAID_ENDINGS.items(), key=lambda e: -len(e[0]))


def compound(word, said, stem):
    """CMU phones of a word that comes apart into the parts medicine builds it
    from, "" where it does not: combining forms, each with a secondary stress,
    then a word that `said` knows, whose main stress becomes the word's (spino +
    cerebellar), or an ending said with its own stress (leio + myo + sarcoma,
    thrombo + cyto + penic). A known word that `stem` allows may stand before an
    ending (mastoid + itis). An ending without a main stress, or a known word of
    one syllable, leaves it on the form before it (osteo + blast)."""
    pieces = _pieces(word.lower(), said, stem, True)
    if not pieces:
        return ""
    last = pieces[-1].split()
    if sum(u[-1].isdigit() for u in last) == 1:
        pieces[-1] = re.sub(r"1\b", "2", pieces[-1])
    units = " ".join(pieces).split()
    if not any(u.endswith("1") for u in units):
        before = [i for i, u in enumerate(units[:-len(last)]) if u.endswith("2")]
        if not before:
            return ""
        units[before[-1]] = units[before[-1]][:-1] + "1"
    return _settled(units)


def _settled(units):
    """The phones with one main stress, and no secondary stress right before it
    unless its vowel is one that only stress keeps full (sub in subclinical)."""
    vowels = [i for i, u in enumerate(units) if u[-1].isdigit()]
    for a, b in zip(vowels, vowels[1:]):
        if units[a][-1] == "2" and units[b][-1] == "1" and units[a][:2] != "AH":
            units[a] = units[a][:-1] + "0"
    return one_primary(" ".join(units))


def _hissing(units):
    """The shape of some phones: each vowel as V, each consonant as itself, with
    s, z, sh and zh as one."""
    return ["V" if u[-1].isdigit() else re.sub(r"^(?:Z|SH|ZH)$", "S", u) for u in units]


def with_ending(word, phones):
    """Phones read by a letter-to-sound tool with the tail of a known ending of
    the word said as the ending says it, stressed where it says: dermat + itis,
    nervus facial + is as /ˈeɪlɪs/. Its vowels replace as many of the last vowels
    of the phones, and only where vowels and consonants line up (the hissing
    ones alike: the tool says glucosuria with a zh). Where the ending has the main stress,
    those before it become secondary; Latin -is has none (testis /ˈtɛstɪs/).
    "" where no ending fits."""
    units = phones.split()
    vowels = [i for i, u in enumerate(units) if u[-1].isdigit()]
    for ending, said in ENDINGS_BY_LENGTH:
        tail = said.split()
        count = sum(u[-1].isdigit() for u in tail)
        if not word.endswith(ending) or len(word) == len(ending) or len(vowels) <= count:
            continue
        start = vowels[-count] - next(i for i, u in enumerate(tail) if u[-1].isdigit())
        if start < 1 or _hissing(units[start:]) != _hissing(tail):
            return ""
        head = [u[:-1] + "2" if u.endswith("1") and "1" in said else u for u in units[:start]]
        return _settled(head + tail)
    return ""


# Letters that make one sound across the seam of a form and the rest of a word.
DIGRAPHS = {"oi", "ou", "ae", "eu", "ei", "ee"}


def leading_forms(word):
    """The phones of the combining forms of four letters or more that a word
    begins with, and the rest of it, for a letter-to-sound tool that says
    compounds badly: ("IH2 N T R AH0", "ductal") for intraductal. A form is not
    split off where its last letter and the next make one sound (parathyr|oid,
    bil|ious), nor before a single syllable, which the tool would stress
    (ecto|thrix)."""
    head = []
    while True:
        form = next((f for f, _ in FORMS if len(f) >= 4 and word.startswith(f) and
                     len(word) - len(f) >= 4 and f[-1] + word[len(f)] not in DIGRAPHS and
                     not word[len(f):].startswith("ou") and
                     len(re.findall("[aeiouy]+", word[len(f):])) > 1), None)
        if not form:
            return " ".join(head), word
        head.append(PARTS["forms"][form])
        word = word[len(form):]

def _pieces(rest, said, stem, whole):
    """The phones of each part of `rest`, or None; `whole` while nothing is split off."""
    if not whole and rest in SAID_ENDINGS:
        return [SAID_ENDINGS[rest]]
    if not whole and len(rest) >= 5 and said(rest):
        return [one_primary(said(rest))]
    for form, phones in FORMS:
        # Before an ending, or a known word that begins with another vowel, the
        # form loses its own (lymph + edema, not oste + oblast), and a g or c
        # before e or i is soft: pharyng + itis.
        ending = rest[len(form) - 1:]
        if form[-1] in "aeiouy" and len(form) > 3 and rest.startswith(form[:-1]) and \
                re.match("[aeiou]", ending) and (ending in SAID_ENDINGS or ending[0] != form[-1]
                                           and len(ending) >= 5 and said(ending)):
            stem_phones = phones.rsplit(" ", 1)[0]
            if ending[0] in "ei":
                stem_phones = re.sub(r"(?:NG )?G$", "N JH", stem_phones) if form[-2] == "g" \
                    else re.sub(r"K$", "S", stem_phones)
            return [stem_phones, SAID_ENDINGS.get(ending) or one_primary(said(ending))]
        if rest.startswith(form) and len(rest) > len(form):
            tail = _pieces(rest[len(form):], said, stem, False)
            if tail:
                return [phones] + tail
    for i in range(len(rest) - 3, 3, -1):  # not femoral + is
        if rest[i:] in SAID_ENDINGS and stem(rest[:i]) and said(rest[:i]):
            return [re.sub(r"1\b", "2", one_primary(said(rest[:i]))), SAID_ENDINGS[rest[i:]]]
    return None

# --- IPA from other sources, read into CMU phones -------------------------------
# Open English WordNet and espeak-ng write IPA in their own styles (British or
# American, length marks, stress before the vowel or the syllable). Reading it
# into CMU phones and writing it out again with ipa() gives every entry the
# same notation.

IPA_VOWELS = [  # longest first
    ("aɪə", "AY AH0"), ("aʊə", "AW AH0"), ("eɪ", "EY"), ("aɪ", "AY"), ("aʊ", "AW"), ("ɔɪ", "OY"),
    ("ʌɪ", "AY"), ("ɑɪ", "AY"), ("aj", "AY"), ("ej", "EY"), ("oj", "OY"),
    ("oʊ", "OW"), ("əʊ", "OW"), ("ɪəʊ", "IY OW0"), ("iəʊ", "IY OW0"), ("ɪə", "IY AH0"),
    ("ɛə", "EH R"), ("eə", "EH R"),
    ("ʊə", "UH R"), ("iː", "IY"), ("uː", "UW"), ("ɑː", "AA"), ("ɔː", "AO"), ("ɜː", "ER"),
    ("oː", "AO"), ("i", "IY"), ("ɪ", "IH"), ("ᵻ", "IH"), ("ɨ", "IH"), ("e", "EH"), ("ɛ", "EH"),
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
    # Some write the t of tr and the d of dr as they sound before r: control.
    if "tr" in spelling.lower():
        text = text.replace("tʃɹ", "tɹ")
    if "dr" in spelling.lower():
        text = text.replace("dʒɹ", "dɹ")
    flap = "D" if "d" in spelling.lower() and "t" not in spelling.lower() else "T"
    out, stress, i = [], None, 0
    while i < len(text):
        c = text[i]
        if c in "ˈˌ":
            stress = 1 if c == "ˈ" else 2
            i += 1
            continue
        if c == "\u0329":  # syllabic consonant: a schwa before it, unless written: s(ə)n̩s
            if out[-2:-1] != ["AH0"]:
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


def without_yod(phones):
    """American phones of a British form: no y between t, d, n, s, z, th or l
    and the vowel of u where a word or a stressed syllable begins with them
    (tube, epidural, centronuclear), after z (trastuzumab) and in neur-, nur-
    (polyradiculoneuropathy); an unstressed one inside a word makes t and d ch
    and j (pustule, gradual) and stays after the others (cannula)."""
    p = phones.split()
    out = []
    for i, ph in enumerate(p):
        yod = ph == "Y" and 0 < i < len(p) - 1 and p[i + 1][:2] in ("UW", "UH")
        if yod and p[i - 1] in ("T", "D", "N", "S", "Z", "TH", "L") and (
                i == 1 or p[i + 1][-1] in "12" or p[i - 1] == "Z" or
                p[i - 1] == "N" and p[i + 2:i + 3] == ["R"]):
            continue
        if yod and p[i - 1] in ("T", "D"):  # pustule, gradual: ch and j
            out[-1] = "CH" if p[i - 1] == "T" else "JH"
            continue
        out.append(ph)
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


NUMBERS = ("zero one two three four five six seven eight nine ten eleven twelve thirteen "
           "fourteen fifteen sixteen seventeen eighteen nineteen").split()
TENS = "_ _ twenty thirty forty fifty sixty seventy eighty ninety".split()


def number_words(n):
    """The words a number below a thousand is said with: 104 is one hundred four."""
    if n >= 100:
        return [NUMBERS[n // 100], "hundred"] + (number_words(n % 100) if n % 100 else [])
    if n >= 20:
        return [TENS[n // 10]] + ([NUMBERS[n % 10]] if n % 10 else [])
    return [NUMBERS[n]]
# Words after which a lone I, V or X counts (type I, factor V) rather than
# naming a letter (fragile X, penicillin V).
NUMBERED = {"type", "factor", "class", "grade", "stage", "phase", "group", "complex",
            "glycosylation", "disease", "syndrome", "gravida", "para"}


def numeral(token, after):
    """A Roman numeral after the word `after`, as its number and any letter that
    follows it: type IXd is (["nine"], "d"); None where the token is no numeral that
    counts. A lone I, V or X counts only after a word that numbers things."""
    m = re.fullmatch(r"(X?(?:IX|IV|V?I{0,3}))([a-zA-Z]?)", token)
    if not m or not m.group(1) or not after:
        return None
    if len(m.group(1)) == 1 and after.lower() not in NUMBERED and \
            not after.lower().endswith(("osis", "ase")):
        return None
    values = [{"I": 1, "V": 5, "X": 10}[c] for c in m.group(1)]
    value = sum(-v if i + 1 < len(values) and v < values[i + 1] else v
                for i, v in enumerate(values))
    return [NUMBERS[value]], m.group(2)


# Greek stems whose "ch" is said /k/, which the letter-to-sound tool reads as
# in "church": cholangitis, echinococcosis, subarachnoid, spirochete.
GREEK_CH = re.compile("brach|cheil|chem|chiro|chirur|chlor|chol|chondr|chord|chori|chyl|(?<!a)chym|"
                      "cochl|doch|echin|isch(?=[aeiou])|orchi|orcho|rrhach|spiroch|"
                      "subarachn|trich(?!lor)|yschrom")


def greek_k(word):
    """The word with the "ch" of its Greek stems spelt k (ck after the short i
    of trich-), for the letter-to-sound tool."""
    return GREEK_CH.sub(lambda m: m.group().replace("ch", "ck" if m.group() == "trich" else "k"),
                        word)


def espeak(words, voice="en-us"):
    """espeak-ng's IPA for each word, in one run; Greek "ch" said /k/."""
    import subprocess
    if not words:
        return {}
    text = "".join(greek_k(w) + ".\n" for w in words)
    out = subprocess.run(["espeak-ng", "-q", "-v", voice, "--ipa"], input=text,
                         capture_output=True, text=True, check=True).stdout.splitlines()
    if len(out) != len(words):
        raise SystemExit("espeak-ng gave %d lines for %d words" % (len(out), len(words)))
    return dict(zip(words, (line.strip() for line in out)))
