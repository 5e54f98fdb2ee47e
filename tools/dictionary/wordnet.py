"""WordNet 3.0 database files: synsets, sense order and the medical selection."""

import os
import re
from collections import namedtuple

POS_FILES = (("n", "noun"), ("v", "verb"), ("a", "adj"), ("r", "adv"))

Synset = namedtuple("Synset", "key lexfile words pointers gloss")


def _key(pos, offset):
    # Satellite adjectives share the adjective key space; adverbs keep their own.
    return ("a" if pos == "s" else pos, int(offset))


def _definition(gloss):
    """The definition part of a gloss, without the quoted examples."""
    parts = []
    for part in gloss.split("; "):
        if part.lstrip().startswith('"'):
            break
        parts.append(part)
    return "; ".join(parts).strip().rstrip(";").strip()


class WordNet:
    def __init__(self, folder):
        self.synsets = {}
        self.senses = {}  # (lemma lower-cased, pos) -> synset keys in sense order
        for pos, name in POS_FILES:
            with open(os.path.join(folder, "data." + name), encoding="utf-8") as f:
                for line in f:
                    if not line.startswith(" "):
                        self._read_synset(line)
            with open(os.path.join(folder, "index." + name), encoding="utf-8") as f:
                for line in f:
                    if not line.startswith(" "):
                        self._read_index(line, pos)

    def _read_synset(self, line):
        data, _, gloss = line.partition(" | ")
        fields = data.split()
        offset, lexfile, ss_type, count = fields[0], int(fields[1]), fields[2], int(fields[3], 16)
        words = []
        for i in range(count):
            word = re.sub(r"\([a-z]+\)$", "", fields[4 + 2 * i]).replace("_", " ")
            words.append(word)
        i = 4 + 2 * count
        pointers = []
        for _ in range(int(fields[i])):
            symbol, target, pos, source_target = fields[i + 1:i + 5]
            pointers.append((symbol, _key(pos, target), int(source_target[:2], 16)))
            i += 4
        key = _key(ss_type, offset)
        self.synsets[key] = Synset(key, lexfile, words, pointers, _definition(gloss))

    def _read_index(self, line, pos):
        fields = line.split()
        lemma, synset_count, pointer_count = fields[0], int(fields[2]), int(fields[3])
        offsets = fields[6 + pointer_count:6 + pointer_count + synset_count]
        self.senses[(lemma.replace("_", " "), pos)] = [_key(pos, o) for o in offsets]

    def targets(self, key, *symbols):
        return [t for s, t, _ in self.synsets[key].pointers if s in symbols]

    def hyponym_closure(self, roots, skip=lambda synset: False):
        """Every synset below the roots (instances included), the roots too."""
        seen, stack = set(), list(roots)
        while stack:
            key = stack.pop()
            if key in seen or (key not in roots and skip(self.synsets[key])):
                continue
            seen.add(key)
            stack.extend(self.targets(key, "~", "~i"))
        return seen


# Lexicographer files (see lexnames(5WN)).
NOUN_BODY, NOUN_COMMUNICATION, NOUN_FOOD, NOUN_GROUP, NOUN_LOCATION = 8, 10, 13, 14, 15

# Synsets whose members (;c pointers) belong to medicine, and whose hyponyms do too.
TOPICS = {
    "medicine (medical specialty)": 6043075, "medicine (practice)": 612160,
    "medication": 3740161, "drug": 3247620, "anatomy": 6057539, "physiology": 6080522,
    "physiology (processes)": 5005064, "pathology": 6060845, "surgery": 6063588,
    "surgical operation": 671351, "neurology": 6078978, "neuroscience": 6081833,
    "radiology": 6062407, "histology": 6077413, "embryology": 6071426,
    "psychotherapy": 700652, "bacteria": 1348530, "virus": 1328702,
}

# Glosses that start with one of these subject tags are medical.
GLOSS_TAGS = re.compile(
    r"\((medicine|anatomy|pathology|physiology|psychiatry|obstetrics|dentistry|ophthalmology|"
    r"surgery|radiology|pharmacology|immunology|neurology|neurophysiology|histology|"
    r"virology|embryology|pregnancy|of a disease)\) ?")

# Everything below these synsets is medical (noun offsets).
ROOTS = {
    "ill health": 14052046, "pathology (condition)": 14204950, "disease": 14070360,
    "illness": 14061805, "disorder": 14052403, "symptom": 14299637, "sign": 14301785,
    "injury": 14285662, "wound": 14298815, "lesion": 14211294, "infection": 14174549,
    "infection (process)": 13498404, "syndrome": 14304060, "pain": 14322699,
    "pain sensation": 5724694, "tumor": 14235200, "growth": 14234074,
    "birth defect": 14465048, "mental disorder": 14083790, "abnormality": 14501726,
    "defect": 14464005, "dysfunction": 14557898, "disability": 14548343,
    "inflammation": 14336539, "deformity": 14213512, "addiction": 14062725,
    "infestation": 14452616, "medical procedure": 1024392, "medical care": 657604,
    "therapy": 661091, "diagnostic procedure": 177127, "surgical operation": 671351,
    "immunization": 828990, "drug": 3247620, "medication": 3740161,
    "medical instrument": 3739693, "surgical instrument": 4364545, "prosthesis": 4013729,
    "bandage": 2785648, "dressing": 3237639, "contraceptive": 3096593, "vaccine": 4517535,
    "antibody": 15027189, "antigen": 15037339, "enzyme": 14732946, "vitamin": 15089258,
    "toxin": 15034074, "pathogen": 1386007, "bacteria": 1348530, "virus": 1328702,
    "medical building": 3739518, "hospital": 8054417, "clinic": 8054076,
    "hospital room": 3541091, "medical science": 6045562, "imaging": 901083,
    "diagnostic test": 5739043, "checkup": 142361, "electrocardiogram": 7004057,
    "electroencephalogram": 7004241, "hypersensitivity": 14533796, "coma": 5680193,
    "delivery": 42541, "parturition": 13532886, "abortion": 230324, "embryo": 1458842,
    "fetus": 1459791, "puberty": 15148295, "pulse": 7400906, "death": 11444117,
    "euthanasia": 219856, "epidemic": 7435533, "quarantine (state)": 14415335,
    "quarantine (act)": 1201645, "resuscitation": 1048210, "first aid": 656524,
    "plasma protein": 14736359, "hemoglobin": 15024240, "platelet": 15023959,
    "neurotransmitter": 14807558, "cholesterol": 15058544, "ambulance": 2701002,
    "wheelchair": 4576002, "crutch": 3141823, "stretcher": 4337157,
    "clinical thermometer": 3043423, "defibrillator": 3171635, "radiogram": 4042358,
}
# Roots with many everyday hyponyms: a synset below them also needs a lemma
# in the medical word list or a medical word in its gloss.
WEAK_ROOTS = {
    "health professional": 10165109, "patient": 10405694, "bodily process": 13440063,
    "physical condition": 14034177, "obesity": 5000342, "fatigue": 14016361,
}
# Subtrees that are not medical although they sit below a medical synset.
EXCLUDED = {"hairdo": 5256862, "plant disease": 14276936, "perversion": 854717}

MEDICAL_WORDS = re.compile(
    r"\b(medic\w*|disease\w*|disorder|patients?|physician|surg\w+|therap\w+|clinic\w*|"
    r"diagnos\w+|symptom\w*|infect\w+|inflam\w+|tissues?|organs?|blood|body|bodily|"
    r"nerv\w+|muscles?|bones?|glands?|hormon\w+|pregnan\w+|pathol\w+|illness|injur\w+|"
    r"health|hospital|nurs\w+|dental|teeth|tooth|drugs?|pain\w*|fever|wound\w*|"
    r"abnormal\w*|chronic|acute|syndrome|cells?|brain|heart|lungs?|kidney\w*|liver|skin)\b",
    re.I)

INFORMAL = re.compile(
    r"^\(?(?:an? |(?:British|old-fashioned) )?(informal|slang|obscene|vulgar|offensive|"
    r"derogatory|disparaging|colloquial|ethnic slur|street names? for)\b", re.I)


def medical_synsets(wn, medical_tokens):
    """The keys of the synsets that are about medicine."""
    excluded = {("n", o) for o in EXCLUDED.values()}

    def skip(synset):
        return synset.key in excluded or synset.lexfile in (
            NOUN_COMMUNICATION, NOUN_FOOD, NOUN_GROUP, NOUN_LOCATION)

    topics = wn.hyponym_closure([("n", o) for o in TOPICS.values()], skip)
    strong = wn.hyponym_closure([("n", o) for o in ROOTS.values()], skip)
    weak = wn.hyponym_closure([("n", o) for o in WEAK_ROOTS.values()], skip)
    hairdos = wn.hyponym_closure([("n", EXCLUDED["hairdo"])])

    medical = set()
    for key, synset in wn.synsets.items():
        if INFORMAL.match(synset.gloss) or key in excluded:
            continue
        if (synset.lexfile == NOUN_BODY and key not in hairdos) or key in strong \
                or GLOSS_TAGS.match(synset.gloss) \
                or any(t in topics for t in wn.targets(key, ";c")):
            medical.add(key)
        elif key in weak and (MEDICAL_WORDS.search(synset.gloss) or any(
                w.lower() in medical_tokens for w in synset.words)):
            medical.add(key)
    # Adjectives that pertain to a medical noun: renal from kidney.
    for key, synset in wn.synsets.items():
        if key[0] == "a" and not INFORMAL.match(synset.gloss) and any(
                t in medical for t in wn.targets(key, "\\")):
            medical.add(key)
    return medical
