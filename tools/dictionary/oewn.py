"""Open English WordNet (YAML sources): synsets, sense order, pronunciations.

Reads the release archive (.tar.xz) or its unpacked folder. Synsets are keyed
by their id ("14105785-n"); sense ids are WordNet sense keys
("stroke%1:26:00::"), which stay the same from one WordNet to the next.
"""

import re
from collections import defaultdict, namedtuple

import yaml

from . import sources

Synset = namedtuple("Synset", "key pos lexfile words relations gloss")

POS = {"n": "n", "v": "v", "a": "a", "s": "a", "r": "r"}
_LOADER = getattr(yaml, "CSafeLoader", yaml.SafeLoader)


def _definition(synset):
    text = " ".join((synset.get("definition") or [""])[0].split())
    return re.sub(r"\s*;\s*$", "", text)


class WordNet:
    def __init__(self, path):
        self.synsets = {}
        self.senses = {}  # (lemma, pos) -> synset keys in sense order
        self.sense_synset = {}  # sense key -> synset key
        self.pertainyms = defaultdict(set)  # adjective synset -> noun synsets
        self.prons = {}  # (lemma, pos) -> [(ipa, variety)]
        self.hyponyms = defaultdict(list)
        pertains = []
        for name, text in sources.texts(path, ".yaml"):
            data = yaml.load(text, Loader=_LOADER)
            if name.startswith("entries-"):
                for lemma, by_pos in data.items():
                    for pos, entry in by_pos.items():
                        self._read_entry(str(lemma), POS[pos[0]], entry, pertains)
            elif re.match(r"(noun|verb|adj|adv)\.", name):
                lexfile = name[:-len(".yaml")]
                for key, synset in data.items():
                    self._read_synset(key, lexfile, synset)
        for synset_key, sense_keys in pertains:
            for sense in sense_keys:
                if sense in self.sense_synset:
                    self.pertainyms[synset_key].add(self.sense_synset[sense])
        for key, synset in self.synsets.items():
            for target in synset.relations.get("hypernym", []):
                self.hyponyms[target].append(key)

    def _read_entry(self, lemma, pos, entry, pertains):
        keys = self.senses.setdefault((lemma, pos), [])
        for sense in entry.get("sense", []):
            keys.append(sense["synset"])
            self.sense_synset[sense["id"]] = sense["synset"]
            if "pertainym" in sense:
                pertains.append((sense["synset"], sense["pertainym"]))
        for p in entry.get("pronunciation", []):
            self.prons.setdefault((lemma, pos), []).append((p["value"], p.get("variety", "")))

    def _read_synset(self, key, lexfile, synset):
        relations = {k: v for k, v in synset.items() if isinstance(v, list)
                     and k not in ("definition", "example", "members")}
        self.synsets[key] = Synset(key, POS[synset["partOfSpeech"]], lexfile,
                                   [str(m) for m in synset["members"]], relations,
                                   _definition(synset))

    def by_sense(self, sense_key):
        return self.sense_synset[sense_key]

    def hyponym_closure(self, roots, skip=lambda synset: False):
        """Every synset below the roots, the roots too."""
        seen, stack = set(), list(roots)
        while stack:
            key = stack.pop()
            if key in seen or (key not in roots and skip(self.synsets[key])):
                continue
            seen.add(key)
            stack.extend(self.hyponyms.get(key, []))
        return seen
