#!/usr/bin/env python3
"""Compiles the dictionary's 27 book files from open sources.

Inputs (Debian packages and one npm package):
  wordnet-base    WordNet 3.0: definitions, synonyms, the medical selection
  dict-gcide      GCIDE: definitions where WordNet has no medical sense,
                  Webster pronunciations, subject labels
  hunspell-en-med OpenMedSpel: medical word tokens, to weigh borderline senses
  dict-elements   chemical element symbols
  cmu-pronouncing-dictionary (npm) pronunciations with stress marks

Writes resources/data/List For Letter X.dat for X in 9 and A-Z and prints a
quality report. Same inputs give byte-identical files.
"""

import argparse
import gzip
import os
import re
import sys
import unicodedata
from collections import defaultdict

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dictionary import books, gcide, pron, wordnet  # noqa: E402
from dictionary.stoplist import STOPLIST  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
POS_ORDER = {"n": 0, "v": 1, "a": 2, "r": 3}


class Word:
    def __init__(self, name):
        self.name = name
        self.texts = []
        self.synonyms = []
        self.pron = ""
        self.type = "Term"
        self.pos = ""  # part of speech of the first sense: n, v, a, ...
        self.from_wordnet = False


def sentence(text):
    text = re.sub(r"(?<!\.)\.\.$", ".", text.strip())
    text = text[:1].upper() + text[1:]
    return text if text.endswith((".", "!", "?")) else text + "."


def fold(text):
    """Lower-cased, without accents: the form under which names are compared."""
    text = unicodedata.normalize("NFKD", text.replace("æ", "ae").replace("œ", "oe")
                                 .replace("Æ", "Ae").replace("Œ", "Oe"))
    return "".join(c for c in text if not unicodedata.combining(c)).lower()


def is_abbreviation(name):
    upper = sum(c.isupper() for c in name)
    return bool(re.fullmatch(r"[A-Za-z0-9]{2,6}", name)) and upper >= 2 and \
        upper > sum(c.islower() for c in name)


# --- WordNet -------------------------------------------------------------

def wordnet_words(wn, medical):
    """Words named by the lemmas of medical synsets, with their glosses."""
    synsets_of = defaultdict(list)
    for key in medical:
        for lemma in wn.synsets[key].words:
            if key not in synsets_of[lemma]:
                synsets_of[lemma].append(key)
    words = {}
    for lemma, keys in synsets_of.items():
        def rank(key):
            order = wn.senses.get((lemma.lower(), key[0]), [])
            return POS_ORDER[key[0]], order.index(key) if key in order else len(order)
        word = Word(lemma)
        word.from_wordnet = True
        word.pos = min(keys, key=rank)[0]
        for key in sorted(keys, key=rank):
            synset = wn.synsets[key]
            gloss = wordnet.GLOSS_TAGS.sub("", synset.gloss).replace("_", " ")
            gloss = re.sub(r"\s*--\s*", "\u2014", gloss).strip()
            # Subject tags other than the medical ones: "(genetics) a virus ..."
            gloss = re.sub(r"^\((?!of |used |usually |often |especially )[a-z][a-z ]*\)\s*",
                           "", gloss)
            gloss = re.sub(r"`([^`']*)'", "\u2018\\1\u2019", gloss)
            if gloss and sentence(gloss) not in word.texts:
                word.texts.append(sentence(gloss))
            word.synonyms += [w for w in synset.words if w != lemma]
        words[lemma] = word
    return words


# --- GCIDE ---------------------------------------------------------------

ZOOLOGY = re.compile(
    r"\b(insects?|fish(es)?|birds?|mollus[kc]s?|crustace\w*|vertebrates|invertebrates|"
    r"reptiles?|amphibians?|batrachians?|worms?|annelids?|echinoderms?|arthropods?|"
    r"larva[el]?|ruminants?|horses?|cattle|cephalopods?|gastropods?|lamellibranchs?|"
    r"teleosts?|ganoids?|elasmobranchs?|sponges?|polyps?|medus\w+|hydroids?|tunicates?|"
    r"ascidians?|cetaceans?|marsupials?|monotremes?|lizards?|snakes?|frogs?|sharks?|"
    r"spiders?|crabs?|dinosaurs?|quadrupeds?|animals|ungulates|rodents?|echinoids?|"
    r"starfish\w*|trilobites?|ophidians?|embryos? of|fins?|tortoises?|turtles?|anthozoa|"
    r"constellation|planets?|comets?|magnitude)\b", re.I)
CROSS_REFERENCE = re.compile(
    r"^(See|Same as|Pl\.|pl\. of|Plural of|Alt\. of|An? (?:variant|form|variety) of|"
    r"Variant of|Obs\. form|Erroneously used for|Erroneous form)\b", re.I)


def gcide_senses(raw):
    """Clean sense texts from a raw one; "Same as X" and "called also X" give synonyms."""
    senses, synonyms = [], []
    for i, part in enumerate(re.split(r"\s--\s*(?:n|a|adv|v\. [ti])\.\s+", raw)):
        part, labels, tags = gcide.leading_labels(part)  # a run-on sense has its own
        if (gcide.usage_tags(part) | tags) & gcide.DROP_TAGS or \
                i and labels and not gcide.is_medical(labels):
            continue
        synonyms += gcide.called_also(part)
        text = gcide.clean(part)
        same = re.match(r"Same as ([^.;,]+)\.?$", text)
        if same:
            synonyms.append(same.group(1))
        if CROSS_REFERENCE.match(text):
            continue
        text = " ".join(s for s in re.split(r"(?<=[.;])\s+(?=[A-Z(])", text)
                        if not re.match(r"(See|Cf\.|Compare)\s", s)).strip(" ;,")
        if ZOOLOGY.search(text):
            continue  # comparative anatomy, and a few mislabelled senses
        if len(re.findall(r"[A-Za-z]{3,}", text)) < 1 or text.lower().startswith("etc") \
                or re.search(r"[\[\]{}\\<>]|\?", text):
            continue
        senses.append(sentence(text))
    return senses, synonyms


def gcide_name(head, lemmas, capitalised, lowercase):
    """The headword spelled as a reader expects: GCIDE capitalises every head.

    A capital stays in abbreviations, eponyms (Thomsen's disease, but writer's
    palsy) and names that WordNet spells only with one (Widal test).
    """
    name = gcide.decode_codes(head.name).lstrip("'")
    plain = re.sub(r"[*\"`]", "", gcide.decode_codes(head.syllables))
    if fold(plain) == fold(name) and plain != name and "'" not in plain:
        name = plain  # keeps accents the head lost: 'Ecraseur, Écraseur
    spelling = lemmas.get(name.lower(), "")
    if name[:1].islower():
        return name
    if spelling and (" " in spelling or not re.fullmatch(r"[A-Z][a-z]+", spelling)):
        return spelling  # WordNet's: AIDS, Addison's disease, but not genus Conium
    first = name.split()[0]
    stem = re.sub(r"'s?$", "", first)
    proper = stem in capitalised and (" " in name or stem != first) or \
        stem != first and stem.lower() not in lowercase
    if first[:1].isupper() and first[1:] == first[1:].lower() and not proper:
        name = name[:1].lower() + name[1:]
    return name


def gcide_words(entries, lemmas, capitalised, lowercase):
    """Medical senses and phrases of GCIDE, and every head's pronunciation forms."""
    words, prons = {}, defaultdict(list)
    for entry in entries:
        for head in entry.heads:
            prons[fold(gcide_name(head, lemmas, capitalised, lowercase))].append((entry.pos, head))
        if entry.tags & gcide.DROP_TAGS:
            continue
        items = [(s.text, s.labels or entry.labels, s.tags, s.synonyms, entry.heads)
                 for s in entry.senses]
        items += [(p.text, p.labels or entry.labels, set(), p.synonyms,
                   [gcide.Head(p.name, "", None)]) for p in entry.phrases]
        for text, labels, tags, synonyms, heads in items:
            if not gcide.is_medical(labels) or tags & gcide.DROP_TAGS:
                continue
            senses, more = gcide_senses(text)
            if not senses:
                continue
            for head in heads:
                name = gcide_name(head, lemmas, capitalised, lowercase)
                word = words.setdefault(name, Word(name))
                word.pos = word.pos or entry.pos[:1]
                word.texts += [s for s in senses if s not in word.texts]
                word.synonyms += synonyms + more
    return words, prons


def respell(word, prons, cmu):
    """PRON: CMU IPA, else the Webster respelling, else the syllable form.

    Webster's forms come from the entries of the same part of speech first;
    an abbreviation takes only CMU's reading (OR is not the word "or").
    """
    forms = sorted(prons.get(fold(word.name), []),
                   key=lambda p: not p[0].startswith(word.pos or "n"))
    webster = next((f for f in (pron.first_form(h.respelling or h.syllables)
                                for _, h in forms) if '"' in f), None)
    ipa = pron.cmu_ipa(word.name, cmu, webster, word.type == "Abbreviation")
    if ipa or word.type == "Abbreviation" or len(word.name) < 2:
        return ipa
    lower = word.name[:1].islower()
    for _, head in forms:
        if head.respelling and pron.respelling(head.respelling):
            return pron.respelling(head.respelling)
    for _, head in forms:
        if pron.syllables(head.syllables, lower):
            return pron.syllables(head.syllables, lower)
    return ""


# --- Elements --------------------------------------------------------------

def elements(index_path, dict_path):
    """(name, symbol, atomic number, description) of the named elements."""
    with gzip.open(dict_path) as f:
        data = f.read()
    result = []
    with open(index_path, encoding="utf-8") as f:
        spans = sorted({tuple(gcide.base64_number(v) for v in line.rstrip("\n").split("\t")[1:])
                        for line in f if not line.startswith("00")})
    for offset, length in spans:
        text = data[offset:offset + length].decode("latin-1")
        m = re.match(r"(\w+)\nSymbol: ([A-Z][a-z]?)\nAtomic number: (\d+)\n.*?\n(.*)",
                     text, re.S)
        if m and int(m.group(3)) <= 111:
            result.append((m.group(1), m.group(2), int(m.group(3)),
                           re.sub(r"\s+", " ", m.group(4)).strip()))
    return result


def element_words(elements_list, wn):
    words = []
    for name, symbol, number, description in elements_list:
        symbol_word = Word(symbol)
        symbol_word.type = "Symbol"
        symbol_word.texts = [f"Symbol for {name}, the chemical element with atomic number "
                             f"{number}."]
        symbol_word.synonyms = [name]
        words.append(symbol_word)
        gloss = next((wn.synsets[k].gloss for k in wn.senses.get((name, "n"), [])
                      if wn.synsets[k].lexfile == 27 and "element" in wn.synsets[k].gloss),
                     None)
        element = Word(name)
        element.texts = [sentence(gloss or description) + f" Symbol {symbol}, atomic "
                         f"number {number}."]
        element.synonyms = [symbol]
        words.append(element)
    return words


# --- Putting it together ----------------------------------------------------

def openmedspel(path):
    tokens = set()
    with open(path, encoding="utf-8") as f:
        next(f)
        for line in f:
            if line.strip() and line[0] not in " \t":
                tokens.add(line.split("/")[0].strip())
    return tokens


def compile_words(args):
    tokens = openmedspel(args.openmedspel)
    medical_tokens = {t.lower() for t in tokens}
    wn = wordnet.WordNet(args.wordnet)
    spellings = {w for synset in wn.synsets.values() for w in synset.words}
    lowercase = {w for w in spellings | tokens if w == w.lower()}
    capitalised = {w for w in spellings if w[:1].isupper()} - \
        {w.capitalize() for w in lowercase}

    medical = wordnet.medical_synsets(wn, medical_tokens)
    words = wordnet_words(wn, medical)
    # WordNet's spelling of a name, lower case where WordNet has it so.
    lemmas = {w.lower(): w for w in sorted(spellings)}
    lemmas.update({w.lower(): w for w in sorted(words)})

    entries = gcide.read_entries(args.gcide + ".index", args.gcide + ".dict.dz")
    from_gcide, prons = gcide_words(entries, lemmas, capitalised, lowercase)
    by_fold = defaultdict(list)
    for w in words.values():
        by_fold[fold(w.name)].append(w)
    for name, g in from_gcide.items():
        matches = by_fold.get(fold(name))
        if matches:  # WordNet has a medical sense: its text wins
            for w in matches:
                w.synonyms += g.synonyms
        else:
            words[name] = g

    element_list = elements(args.elements + ".index", args.elements + ".dict.dz")
    result = list(words.values())
    for element in element_words(element_list, wn):
        if element.type != "Symbol" and element.name in words:
            # iodine, the tincture: the element comes second
            words[element.name].texts += element.texts
            words[element.name].synonyms += element.synonyms
        else:
            result.append(element)

    cmu = pron.load_cmu(args.cmu)
    shipped = []
    for w in result:
        if fold(w.name) in STOPLIST or not w.texts:
            continue
        if w.type != "Symbol":
            w.type = "Abbreviation" if is_abbreviation(w.name) else "Term"
            w.pron = respell(w, prons, cmu)
        seen, synonyms = {fold(w.name)}, []
        for s in w.synonyms:
            s = re.sub(r"\s+", " ", gcide.decode_codes(s)).strip(" .;,")
            if s and fold(s) not in seen and fold(s) not in STOPLIST \
                    and not re.search(r"[\[\]{}\\<>?]", s):
                seen.add(fold(s))
                synonyms.append(s)
        w.synonyms = synonyms
        shipped.append(w)
    return shipped


def book_key(name):
    first = fold(name)[:1].upper()
    return first if "A" <= first <= "Z" else "9"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--wordnet", default="/usr/share/wordnet")
    parser.add_argument("--gcide", default="/usr/share/dictd/gcide",
                        help="path of the dictd files without .index / .dict.dz")
    parser.add_argument("--elements", default="/usr/share/dictd/elements")
    parser.add_argument("--openmedspel", default="/usr/share/hunspell/en_med_glut.dic")
    parser.add_argument("--cmu", default=os.path.join(
        HERE, "node_modules", "cmu-pronouncing-dictionary", "index.js"))
    parser.add_argument("--out", default=os.path.join(HERE, "..", "resources", "data"))
    args = parser.parse_args()

    grouped = defaultdict(list)
    for w in compile_words(args):
        grouped[book_key(w.name)].append(books.Record(
            w.name, w.pron, w.type, "; ".join(w.synonyms),
            " ".join(f"{i}. {t}" for i, t in enumerate(w.texts, 1))))
    report = books.write_books(args.out, grouped)
    print(report)


if __name__ == "__main__":
    main()
