"""GCIDE in dictd form: the index, the dictzip text and the entry markup.

An entry starts with one or more headword groups, `Head \\Syl*la"ble\\`, each
optionally followed by a Webster respelling in parentheses, then the part of
speech, inflections and etymology in brackets, subject labels such as
`(Med.)`, and the senses: unnumbered text, or numbered blocks `1.`, `2.`.
Phrase sub-entries `{Cold abscess}, ...`, `Syn:` lines, notes and literary
quotations follow in blocks of their own.
"""

import gzip
import re
import unicodedata
from collections import namedtuple

Head = namedtuple("Head", "name syllables respelling")
Sense = namedtuple("Sense", "text labels tags synonyms")
Entry = namedtuple("Entry", "heads pos labels tags senses phrases")
Phrase = namedtuple("Phrase", "name labels text synonyms")

BASE64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"

# Bracket codes for characters that the text spells in ASCII.
_MARKS = {"^": "\u0306", "=": "\u0304", "-": "\u0307", "*": "\u0307", ".": "\u0323",
          "'": "\u0301", "`": "\u0300", '"': "\u0308", "~": "\u0303", ",": "\u0327"}
_GREEK = ("alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi "
          "omicron pi rho sigma tau upsilon phi chi psi omega").split()
CODES = {
    "imac": "ī", "aum": "ä", "add": "a\u0324", "udd": "u\u0324", "asl": "ȧ", "ng": "ŋ",
    "th": "t\u035fh", "eth": "ð", "thorn": "þ", "yogh": "ȝ", "ae": "æ", "AE": "Æ",
    "oe": "œ", "OE": "Œ", "=ae": "ǣ", "=oo": "o\u035eo", "oo^": "o\u035do", "root": "√",
    "deg": "°", "sect": "§", "pounds": "£", "middot": "·", "rarr": "→", "para": "¶",
    "nbsp": " ", "dagger": "†", "dag": "†", "div": "÷", "divby": "÷", "times": "×",
    "flat": "♭", "sharp": "♯", "ldqo": "“", "rdqo": "”", "rsquo": "’", "bprime": "″",
    "hand": "☞", "sigmat": "ς", "schwa": "ə", "filig": "ﬁ", "fllig": "ﬂ", "ffllig": "ﬄ",
    "ccaron": "č", "cacute": "ć", "zdot": "ż", "nabla": "∇", "digamma": "ϝ",
}
CODES.update({g: chr(0x3b1 + i + (i >= 17)) for i, g in enumerate(_GREEK)})
CODES.update({g.capitalize(): chr(0x391 + i + (i >= 17)) for i, g in enumerate(_GREEK)})


def _code(match):
    code = match.group(1)
    if code in CODES:
        return CODES[code]
    if len(code) == 2 and code[0] in _MARKS and code[1].isalpha():
        return unicodedata.normalize("NFC", code[1] + _MARKS[code[0]])
    if len(code) == 2 and code[1] == "^" and code[0].isalpha():
        return unicodedata.normalize("NFC", code[0] + "\u0306")
    if len(code) == 2 and code[0] == "^" and code[1].isalpha():
        return unicodedata.normalize("NFC", code[1] + "\u0302")
    return match.group(0)


def decode_codes(text):
    return re.sub(r"\[([^\[\]\s]{1,7})\]", _code, text)


# Labels that make a sense medical (compared lower-cased, without blanks and dots).
MED_LABELS = {
    "med", "medicine", "anat", "anatomy", "humananat", "physiol", "physiology",
    "physiolchem", "physiologicalchem", "surg", "surgery", "pathol", "pathology", "pharm",
    "pharmacy", "medchem", "biochem", "bioch", "biochemistry", "immunology", "microbiol",
    "microbiology", "bacteriol", "bacteriology", "psychiatry", "psychotherapy",
    "dentistry", "obstetrics", "toxicology", "genetics", "embryology", "neurophysiology",
}

# Usage tags: which drop a sense.
DROP_TAGS = {"obs", "slang", "low", "vulgar", "cant", "jocose", "jocular"}
_TAG = re.compile(r"\[(Obs|R|Colloq|Collog|Slang|Low|Vulgar|Cant|Archaic|Rare|Poetic|Poet|"
                  r"Prov\. Eng|Scot|Jocose|Jocular|U\.S|Eng|Local|Recent)\.?\]", re.I)
_SOURCE = re.compile(
    r"\[(?:\s*(?:1913|Webster'?s?|WordNet|\d[\d.]*|PJC\.?|AS|RDH|RHUD|MW10|MI11|Suppl\.?|"
    r"Century|Dict\.?|Stedman|W2|WE1|JC|JG|GG|RP|HBCF61|wns16=\d|wn1|\+|&|and)\s*)+\]?")
_LABEL = re.compile(r"\(([A-Z][A-Za-z]*\.?(?: ?(?:&|,|or)? ?[A-Z][A-Za-z]*\.?)*)\)")
_POS = re.compile(r"(?:(?:n|a|v|t|i|adv|adj|prop|pron|prep|conj|interj|p|pr|imp|vb|sing|"
                  r"superl|compar|pl|pass|obj|poss|inf|part)\.\s*(?:&\s*|,\s*(?=[a-z]+\.))?)+")
_HEAD = re.compile(r"\s*(?:or\s+)?([^\\{}\[\]]+?)\s*\\([^\\]+)\\(?:\s*\(([^()]*)\))?")
_INFLECTION = re.compile(
    r"(?:[A-Z][a-z]*\.\s*)?pl\.\s*\{[^}]*\}(?:\s*\([^()]*\))?(?:\s*(?:or|,)\s*\{[^}]*\}"
    r"(?:\s*\([^()]*\))?)*")


def label_set(label):
    """The parts of a label such as "Anat. & Med.", normalised."""
    parts = re.split(r"\s*(?:&|,|\bor\b)\s*", label)
    return {re.sub(r"[\s.]", "", p).lower() for p in parts if p.strip()}


def is_medical(labels):
    return bool(labels & MED_LABELS)


def _strip_brackets(text):
    """Removes balanced [...] groups (etymology, inflections, comments)."""
    out, depth = [], 0
    for ch in text:
        if ch == "[":
            depth += 1
        elif ch == "]" and depth:
            depth -= 1
        elif not depth:
            out.append(ch)
    return "".join(out)


def _bracket_end(text):
    """The index after the [...] group that text starts with, nested groups included."""
    depth = 0
    for i, ch in enumerate(text):
        depth += (ch == "[") - (ch == "]")
        if depth == 0:
            return i + 1
    return len(text)


def usage_tags(text):
    return {m.group(1).lower().rstrip(".") for m in _TAG.finditer(text)}


def leading_labels(text):
    """Splits leading "(Label)" groups and usage tags off a piece of text."""
    labels, tags = set(), set()
    while True:
        text = text.lstrip(" ,;:.")
        m = _LABEL.match(text)
        if m and label_set(m.group(1)) - {"r", "obs"} and not re.match(r"\([A-Z]\)", text):
            labels |= label_set(m.group(1))
            text = text[m.end():]
            continue
        if text.startswith("[") and "]" in text:  # etymology, or a usage tag
            end = _bracket_end(text)
            tags |= usage_tags(text[:end])
            text = text[end:]
            continue
        return text, labels, tags


def clean(text):
    """Plain text from a sense: markup, sources, quotations and examples removed."""
    text = decode_codes(text.replace("\ufffd", "?"))
    text = re.sub(r"\s--\s*\{.*$", "", text, flags=re.S)  # run-on derived forms
    text = _SOURCE.sub(" ", text)
    text = _TAG.sub(" ", text)
    text = re.sub(r"\s+", " ", text)
    text = _strip_brackets(text)
    text = re.sub(r'"[^"]*"\s*--\s*[A-Z][^.;]*\.?', " ", text)  # quotation and author
    text = re.sub(r"\s*--\s*(?=[A-Z])[\w.'& ]*?\.(?=\s|$)", " ", text)  # --Author.
    text = re.sub(r"\s--?AS\b\.?|(?<=[.;,])\s+AS\b\.?|\s+AS\s*$", " ", text)
    text = re.sub(r"(?<=\))\s*=\s*", " ", text)  # "(a) = Dumbness"
    text = re.sub(r"\s*\[?\s*\b(?:PJC|RDH)\b\]?\.?\s*$", "", text)
    text = text.replace("{", "").replace("}", "")
    # Examples, to the end of their sentence: "; as, typhoid fever; yellow fever."
    text = re.sub(r"[;,]?\s*\bas,\s.*?(?=\.\s+[A-Z]|\.?$)", "", text)
    text = re.sub(r"\s*;?\s*--\s*", "; ", text)
    text = re.sub(r"\s+", " ", text).strip(" ;,:")
    text = re.sub(r"\s+([.;,:])", r"\1", text)
    text = re.sub(r"^Or\s+", "", text)
    text = re.sub(r"(?<=\.)\s+[A-Za-z][a-z]*\.?$", "", text)  # the next headword, run in
    return text


def _split_blocks(lines):
    """Groups an entry's lines into blocks: the header, senses, phrases, notes, ..."""
    blocks, current = [], []
    for line in lines:
        starts = re.match(r" {3}(\d+\.\s|Syn:|Note:|Usage:)", line)
        if not line.strip() or (starts and current):
            if current:
                blocks.append(current)
            current = [line] if line.strip() else []
        else:
            current.append(line)
    if current:
        blocks.append(current)
    return blocks


def _synonyms(text):
    text = _SOURCE.sub(" ", text)
    text = re.sub(r"^\s*Syn:\s*(?:Syn\.\s*--)?", "", text)
    items = re.split(r",\s+|;\s*", re.sub(r"\s+", " ", text))
    return [s.strip(" .{}") for s in items
            if s.strip(" .{}") and not re.search(r"[\[\]{}\\?]", s.strip(" .{}"))]


def called_also(text):
    """Names given as "called also {X} and {Y}" in a definition."""
    names = []
    for m in re.finditer(r"called also ((?:\{[^}]+\}(?:,\s*|\s+(?:and|or)\s+)?)+)", text):
        names += re.findall(r"\{([^}]+)\}", m.group(1))
    return names


def parse_entry(raw):
    lines = raw.rstrip("\n").split("\n")
    blocks = _split_blocks(lines)
    if not blocks:
        return None
    header = re.sub(r"\s+", " ", " ".join(blocks[0]))
    heads, pos = [], 0
    while True:
        m = _HEAD.match(header, pos)
        if not m or (heads and not re.match(r"\s*(?:,|or\b)", header[pos:])):
            break
        name, syllables, respelling = m.group(1).strip(" ,"), m.group(2), m.group(3)
        if heads and name.startswith(","):
            name = name[1:].strip()
        name = re.sub(r"^or\s+", "", name)
        if respelling and not re.search(r"\[|[\"`]", respelling):
            respelling = None  # a gloss in parentheses, not a respelling
        heads.append(Head(name, syllables, respelling))
        pos = m.end()
        if not re.match(r"\s*(?:,\s*|or\s+)[^\\,]+?\s*\\", header[pos:]):
            break
        pos += len(re.match(r"\s*,?\s*", header[pos:]).group(0))
    if not heads:
        return None
    rest = header[pos:]
    # Part of speech, inflections, etymology and labels before the definition.
    entry_labels, entry_tags, part = set(), set(), ""
    while True:
        rest = rest.lstrip(" ,;:.")
        m = _INFLECTION.match(rest)
        if m:
            rest = rest[m.end():]
            continue
        m = _POS.match(rest)
        if m and m.group(0).strip():
            part = part or m.group(0).strip()
            rest = rest[m.end():]
            continue
        if rest.startswith("{") and not part:
            rest = rest[rest.find("}") + 1:] if "}" in rest else ""
            continue
        if rest.startswith("(") and re.match(r"\([^()]*[\[\"`][^()]*\)", rest):
            rest = rest[rest.find(")") + 1:]  # respelling of an inflection
            continue
        text, labels, tags = leading_labels(rest)
        if text != rest:
            entry_labels |= labels
            entry_tags |= tags
            rest = text
            continue
        break
    senses, phrases, last = [], [], None
    first = rest.strip()
    if first:
        senses.append(Sense(first, set(), set(), []))
        last = senses[-1]
    for block in blocks[1:]:
        text = re.sub(r"\s+", " ", " ".join(block)).strip()
        indent = len(block[0]) - len(block[0].lstrip())
        if indent > 5 or re.match(r"(Note|Usage):", text):
            continue  # quotation or note
        if text.startswith("Syn"):
            if text.startswith("Syn:") and last and "1913" not in text:
                last.synonyms.extend(_synonyms(text))
            continue
        m = re.match(r"(\d+)\.\s+(.*)", text)
        if m:
            body, labels, tags = leading_labels(m.group(2))
            senses.append(Sense(body, labels, tags, []))
            last = senses[-1]
            continue
        m = re.match(r"((?:\{[^}]+\}(?:,\s*(?:or\s+)?|\s+or\s+)?)+)\s*(.*)", text)
        if m:
            names = re.findall(r"\{([^}]+)\}", m.group(1))
            body, labels, tags = leading_labels(m.group(2))
            if not (tags & DROP_TAGS):
                for name in names:
                    phrases.append(Phrase(name, labels, body.lstrip(" ,;:."), []))
                last = phrases[-1] if names else last
            continue
        if text.startswith("(") and senses and last is senses[-1]:
            senses[-1] = last = last._replace(text=last.text + " " + text)
        elif not senses:
            senses.append(Sense(text, set(), set(), []))
            last = senses[-1]
    return Entry(heads, part, entry_labels, entry_tags, senses, phrases)


def read_entries(index_path, dict_path):
    """Every distinct entry of the dictionary, in file order."""
    with gzip.open(dict_path) as f:
        data = f.read()
    spans = set()
    with open(index_path, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) != 3 or fields[0].startswith("00"):
                continue
            spans.add(tuple(base64_number(v) for v in fields[1:]))
    for offset, length in sorted(spans):
        entry = parse_entry(data[offset:offset + length].decode("utf-8", "replace"))
        if entry:
            yield entry


def base64_number(value):
    number = 0
    for ch in value:
        number = number * 64 + BASE64.index(ch)
    return number
