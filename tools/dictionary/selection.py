"""Which synsets of Open English WordNet are about medicine.

Roots and topics are named by WordNet sense keys, which do not change from one
WordNet release to the next.
"""

import re

# Synsets whose members (domain_topic) belong to medicine, and whose hyponyms do too.
TOPICS = [
    "medicine%1:09:00::",  # medicine (medical specialty)
    "medicine%1:04:00::",  # medicine (practice)
    "medicine%1:06:00::",  # medication
    "drug%1:06:00::",  # drug
    "anatomy%1:09:00::",  # anatomy
    "physiology%1:09:00::",  # physiology
    "physiology%1:07:00::",  # physiology (processes)
    "pathology%1:09:00::",  # pathology
    "surgery%1:09:00::",  # surgery
    "operation%1:04:00::",  # surgical operation
    "neurology%1:09:01::",  # neurology
    "neuroscience%1:09:00::",  # neuroscience
    "radiology%1:09:00::",  # radiology
    "histology%1:09:00::",  # histology
    "embryology%1:09:00::",  # embryology
    "psychotherapy%1:04:00::",  # psychotherapy
    "bacteria%1:05:00::",  # bacteria
    "virus%1:05:00::",  # virus
]

# Everything below these synsets is medical.
ROOTS = [
    "ill_health%1:26:00::",  # ill health
    "pathology%1:26:00::",  # pathology (condition)
    "disease%1:26:00::",  # disease
    "illness%1:26:00::",  # illness
    "disorder%1:26:03::",  # disorder
    "symptom%1:26:00::",  # symptom
    "sign%1:26:00::",  # sign
    "injury%1:26:00::",  # injury
    "wound%1:26:00::",  # wound
    "lesion%1:26:01::",  # lesion
    "infection%1:26:00::",  # infection
    "infection%1:22:00::",  # infection (process)
    "syndrome%1:26:00::",  # syndrome
    "pain%1:26:00::",  # pain
    "pain%1:09:00::",  # pain sensation
    "tumor%1:26:00::",  # tumor
    "growth%1:26:00::",  # growth
    "birth_defect%1:26:00::",  # birth defect
    "mental_disorder%1:26:00::",  # mental disorder
    "abnormality%1:26:00::",  # abnormality
    "defect%1:26:01::",  # defect
    "dysfunction%1:26:00::",  # dysfunction
    "disability%1:26:00::",  # disability
    "inflammation%1:26:00::",  # inflammation
    "deformity%1:26:00::",  # deformity
    "addiction%1:26:00::",  # addiction
    "infestation%1:26:00::",  # infestation
    "medical_procedure%1:04:00::",  # medical procedure
    "medical_care%1:04:00::",  # medical care
    "therapy%1:04:00::",  # therapy
    "diagnostic_procedure%1:04:00::",  # diagnostic procedure
    "operation%1:04:00::",  # surgical operation
    "immunization%1:04:00::",  # immunization
    "drug%1:06:00::",  # drug
    "medicine%1:06:00::",  # medication
    "medical_instrument%1:06:00::",  # medical instrument
    "surgical_instrument%1:06:00::",  # surgical instrument
    "prosthesis%1:06:00::",  # prosthesis
    "bandage%1:06:00::",  # bandage
    "dressing%1:06:00::",  # dressing
    "contraceptive%1:06:00::",  # contraceptive
    "vaccine%1:06:00::",  # vaccine
    "antibody%1:27:00::",  # antibody
    "antigen%1:27:00::",  # antigen
    "enzyme%1:27:00::",  # enzyme
    "vitamin%1:27:00::",  # vitamin
    "toxin%1:27:00::",  # toxin
    "pathogen%1:05:00::",  # pathogen
    "bacteria%1:05:00::",  # bacteria
    "virus%1:05:00::",  # virus
    "medical_building%1:06:00::",  # medical building
    "hospital%1:14:00::",  # hospital
    "clinic%1:14:00::",  # clinic
    "hospital_room%1:06:00::",  # hospital room
    "medical_science%1:09:00::",  # medical science
    "imaging%1:04:00::",  # imaging
    "diagnostic_test%1:09:00::",  # diagnostic test
    "checkup%1:04:00::",  # checkup
    "electrocardiogram%1:10:00::",  # electrocardiogram
    "electroencephalogram%1:10:00::",  # electroencephalogram
    "hypersensitivity%1:26:00::",  # hypersensitivity
    "coma%1:09:00::",  # coma
    "delivery%1:04:02::",  # delivery
    "parturition%1:22:00::",  # parturition
    "abortion%1:04:00::",  # abortion
    "embryo%1:05:00::",  # embryo
    "fetus%1:05:00::",  # fetus
    "puberty%1:28:00::",  # puberty
    "pulse%1:11:00::",  # pulse
    "death%1:19:00::",  # death
    "euthanasia%1:04:00::",  # euthanasia
    "epidemic%1:11:00::",  # epidemic
    "quarantine%1:26:00::",  # quarantine (state)
    "quarantine%1:04:00::",  # quarantine (act)
    "resuscitation%1:04:00::",  # resuscitation
    "first_aid%1:04:00::",  # first aid
    "plasma_protein%1:27:00::",  # plasma protein
    "hemoglobin%1:27:00::",  # hemoglobin
    "platelet%1:27:00::",  # platelet
    "neurotransmitter%1:27:00::",  # neurotransmitter
    "cholesterol%1:27:00::",  # cholesterol
    "ambulance%1:06:00::",  # ambulance
    "wheelchair%1:06:00::",  # wheelchair
    "crutch%1:06:00::",  # crutch
    "stretcher%1:06:03::",  # stretcher
    "clinical_thermometer%1:06:00::",  # clinical thermometer
    "defibrillator%1:06:00::",  # defibrillator
    "radiogram%1:06:00::",  # radiogram
    # added: conditions, examinations and substances whose chains end elsewhere
    "attack%1:26:00::",  # a sudden occurrence of an uncontrollable condition
    "affliction%1:26:00::",  # suffering due to ill health
    "mental_illness%1:26:00::",  # mental illness
    "endoscopy%1:04:00::",  # endoscopy
    "centesis%1:04:00::",  # centesis
    "blood_test%1:09:00::",  # blood test
    "vital_sign%1:26:00::",  # vital sign
    "hormone%1:08:00::",  # hormone
    "suicide%1:04:00::",  # suicide
    "childbirth%1:22:00::",  # childbirth
    "pregnancy%1:26:00::",  # pregnancy
]
# Roots with many everyday hyponyms: a synset below them also needs a lemma
# in the medical word list or a medical word in its gloss.
WEAK_ROOTS = [
    "health_professional%1:18:00::",  # health professional
    "patient%1:18:00::",  # patient
    "bodily_process%1:22:00::",  # bodily process
    "physical_condition%1:26:00::",  # physical condition
    "fleshiness%1:07:00::",  # obesity
    "fatigue%1:26:00::",  # fatigue
]
# Roots of biology and everyday things: a synset below them is medical only
# when its gloss has a medical word (metabolism, circulation, a catheter).
GLOSSED_ROOTS = [
    "organic_process%1:22:00::",  # organic process
    "organic_phenomenon%1:19:00::",  # organic phenomenon
    "tube%1:06:00::",  # tube
]
# Subtrees that are not medical although they sit below a medical synset.
EXCLUDED = [
    "hairdo%1:08:00::",  # hairdo
    "plant_disease%1:26:00::",  # plant disease
    "perversion%1:04:01::",  # perversion
    "tobacco%1:06:00::",  # tobacco, cigars, snuff: below drug of abuse
    "facial_hair%1:08:00::",  # beards and sideburns, filed with the body
]

# Lexicographer files whose hyponyms are never followed from a medical root:
# without this, "drug of abuse" brings in wines.
UNFOLLOWED = {"noun.communication", "noun.food", "noun.group", "noun.location"}

# Glosses that start with one of these subject tags are medical.
GLOSS_TAGS = re.compile(
    r"\((medicine|anatomy|pathology|physiology|psychiatry|obstetrics|dentistry|ophthalmology|"
    r"surgery|radiology|pharmacology|immunology|neurology|neurophysiology|histology|"
    r"virology|embryology|pregnancy|of a disease|microbiology|bacteriology)\) ?")

MEDICAL_WORDS = re.compile(
    r"\b(medic\w*|disease\w*|disorder|patients?|physician|surg\w+|therap\w+|clinic\w*|"
    r"diagnos\w+|symptom\w*|infect\w+|inflam\w+|tissues?|organs?|blood|body|bodily|"
    r"nerv\w+|muscles?|bones?|glands?|hormon\w+|pregnan\w+|pathol\w+|illness|injur\w+|"
    r"health|hospital|nurs\w+|dental|teeth|tooth|drugs?|pain\w*|fever|wound\w*|"
    r"abnormal\w*|chronic|acute|syndrome|cells?|brain|heart|lungs?|kidney\w*|liver|skin)\b",
    re.I)

# A synset outside the medical trees whose gloss names a medical setting is
# medical too (a stent is a tube, dopamine a monoamine): the words that count
# depend on the file, so that "blood" makes a substance medical but not a person.
# Disorder as a mass noun is mere confusion ("a state of disorder", "causing
# disorder"); a patient is no adjective ("patient endurance", "be patient and").
DISORDER = r"disorders|(?<=\w )(?<!of )(?<!and )(?<!causing )(?<!great )(?<!in )disorder"
CLINICAL = (r"medical(?:ly)?|surg(?:ery|ical(?:ly)?)|diseases?|" + DISORDER + r"|"
            r"patients|(?<!be )(?<!showing )patient(?! and\b| endurance| look)|respiratory|"
            r"physicians?|diagnos(?:is|tic|e)|therap(?:y|eutic)|symptoms?|infection|"
            r"inflammation|clinical|hospital|syndrome|pathological")
GLOSS_WORDS = {
    "noun.act": CLINICAL + r"|blood vessels?",
    "noun.artifact": CLINICAL + r"|blood vessels?|heart failure|used to treat",
    "noun.state": CLINICAL + r"|pregnan\w+|newborn",
    "noun.process": CLINICAL + r"|physiological|metaboli\w+|pregnan\w+|teeth|ov(?:um|ary)|"
                    r"menstrua\w+|uterus|sperm|heart|blood",
    "noun.substance": CLINICAL + r"|body|bodily|brain|blood|physiological|hormones?|stomach|"
                      r"neurotransmitters?|metaboli\w+|liver|kidneys?|urine",
    "noun.person": r"patients?|physicians?|medical|surgeon|nurses?|psychiatr\w+|"
                   r"therap\w+|dentist\w*|obstetric\w*|pediatric\w*|skeletal|"
                   r"suffering from|afflicted with",
    "noun.cognition": CLINICAL + r"|cutaneous|newborn",
    "noun.object": CLINICAL + r"|kidneys?|bladder|gall ?bladder",
    "noun.time": CLINICAL + r"|pregnancy",
    "noun.event": CLINICAL + r"|injury to the \w+",
    "noun.communication": CLINICAL,
    "noun.attribute": CLINICAL,
    # "disorder" alone is no medical word for an adjective: "in utter disorder".
    "adj.all": CLINICAL.replace(DISORDER + "|", "") + r"|fetal|heredity",
}
GLOSS_RULES = {lexfile: re.compile(r"\b(?:%s)\b" % words, re.I)
               for lexfile, words in GLOSS_WORDS.items()}
# Diseases and processes of animals and plants stay out wherever they hang:
# "a disease of cattle", "the leaves of onion plants", "chorea in dogs".
NOT_HUMAN = re.compile(
    r"\b(?:diseases?|infections?|disorders?|inflammation|dermatitis|fever|septicemia|chorea|"
    r"diarrhea|swelling|abortion|production|leaves|encephalitis|pests?)\b[^.;]{0,40}?"
    r"\b(?:of|in|affecting) (?:an? |the )?"
    r"(?:domestic |young |hoofed |certain |freshwater |\w+ ){0,2}"
    r"(?:cattle|horses?|sheep|swine|pigs?|dogs?|poultry|fowls?|birds|chickens|turkeys|calves|"
    r"rabbits|"
    r"lambs|fish|livestock|plants|animals)\b(?! and (?:animals|humans|man)\b)|"
    r"\bplant (?:hormone|virus|pathogen|disease)",
    re.I)
# Feelings below a weak root are moods, not conditions (buck fever, rage).
# A word of the medical word list below a weak root is medical unless its
# gloss is about animals, plants or breeding (tropism, oestrus, crossbreeding)
# or about people in general (a sensation is public excitement).
NOT_PERSONAL = re.compile(
    r"\b(?:nonhuman|animals|animal's|plants?|organisms?|hybrids?|species|varieties|breeding|"
    r"orienting response|locomotor|public|multiplying|parents|mushrooms|raw food)\b", re.I)
# Microbes of soil, water and crops, which the bacteria and viruses bring in,
# unless their gloss says they matter to people: the nitrogen fixers go, the
# pseudomonads, "pathogenic for plants and animals", stay.
ENVIRONMENTAL = re.compile(
    r"\b(?:soil bacteri\w*|sewage|plants?|potato(?:es)?|tomato(?:es)?|root nodules|nitrogen|"
    r"nitrites|photosynthetic|sunlight|ocean|moist places|stagnant water|leafhoppers)\b", re.I)
HUMAN_HOST = re.compile(
    r"\b(?:humans?|pathogens|intestin\w*|parasites)\b|\bpathogenic for (?!plants\b(?! and))",
    re.I)
SPECIALIST = re.compile(r"an? (?:physician |medical )?specialist in (\w+)")

# Medical senses that no rule above reaches.
INCLUDED = [
    "delusion%1:26:00::", "grief%1:12:00::", "ph%1:07:00::", "psychologist%1:18:00::",
    "apgar_score%1:09:00::", "laparoscopy%1:04:00::", "blood_transfusion%1:04:00::",
    "neonate%1:18:00::", "etiology%1:11:00::", "informed_consent%1:10:00::",
    "glucose%1:27:00::", "dopamine%1:27:00::", "serotonin%1:27:00::",
    "incontinence%1:22:00::", "mole%1:07:00::", "ventilator%1:06:01::",
    "tingling%1:09:00::", "dissociation%1:26:00::", "menopause%1:28:00::",
    "malaise%1:26:00::", "stress%1:26:01::", "intubation%1:04:00::",
    "basal_metabolic_rate%1:22:00::",
    # devices, measures and basic science that readers look up
    "sphygmomanometer%1:06:00::", "hearing_aid%1:06:01::", "swab%1:06:01::",
    "body_temperature%1:07:00::", "osmosis%1:22:00::", "myelin%1:27:00::",
    "keratin%1:27:00::", "myoglobin%1:27:00::", "action_potential%1:11:00::",
    "ageing%1:22:00::", "fertilization%1:11:00::", "genome%1:14:00::", "vernix%1:27:00::",
    "dna%1:27:00::", "rna%1:27:00::", "nucleic_acid%1:27:00::", "mutation%1:11:00::",
    "gene_mutation%1:11:00::", "snp%1:19:00::", "translocation%1:22:00::",
    "deletion%1:11:00::", "haploid%1:05:00::", "diploid%1:05:00::",
    # organisms that cause disease, named generally
    "fungus%1:20:00::", "parasite%1:05:00::", "protozoan%1:05:00::",
    "micro-organism%1:05:00::", "bug%1:05:03::", "candida_albicans%1:20:00::",
    "nematode%1:05:00::", "crab%1:05:01::",
    # states of mind
    "anhedonia%1:26:00::", "flashback%1:11:00::", "muteness%1:26:00::",
]

# Senses marked as offensive anywhere in the gloss: "now considered offensive".
OFFENSIVE = re.compile(r"\b(?:offensive|derogatory|disparaging|pejorative)\b", re.I)
INFORMAL = re.compile(
    r"^\(?(?:an? |(?:British|old-fashioned) )?(informal|slang|obscene|vulgar|offensive|"
    r"derogatory|disparaging|colloquial|ethnic slur|street names? for)\b", re.I)


def _keys(wn, sense_keys):
    missing = [k for k in sense_keys if k not in wn.sense_synset]
    if missing:
        raise SystemExit(f"WordNet has no sense {', '.join(missing)}")
    return [wn.sense_synset[k] for k in sense_keys]


def medical_synsets(wn, medical_tokens):
    """The keys of the synsets that are about medicine."""
    excluded = set(_keys(wn, EXCLUDED))

    def skip(synset):
        return synset.key in excluded or synset.lexfile in UNFOLLOWED

    topics = wn.hyponym_closure(_keys(wn, TOPICS), skip)
    strong = wn.hyponym_closure(_keys(wn, ROOTS), skip)
    weak = wn.hyponym_closure(_keys(wn, WEAK_ROOTS), skip)
    glossed = wn.hyponym_closure(_keys(wn, GLOSSED_ROOTS), skip)
    not_body = wn.hyponym_closure(_keys(wn, EXCLUDED))
    included = set(_keys(wn, INCLUDED))
    specialties = {w.lower() for key in topics for w in wn.synsets[key].words}

    medical = set()
    for key, synset in wn.synsets.items():
        if INFORMAL.match(synset.gloss) or OFFENSIVE.search(synset.gloss) or key in not_body:
            continue
        if key not in included and (
                NOT_HUMAN.search(synset.gloss) or synset.lexfile == "noun.animal" and
                ENVIRONMENTAL.search(synset.gloss) and not HUMAN_HOST.search(synset.gloss)):
            continue
        rule = GLOSS_RULES.get(synset.lexfile)
        if synset.lexfile == "noun.body" or key in strong or key in included \
                or GLOSS_TAGS.match(synset.gloss) \
                or any(t in topics for t in synset.relations.get("domain_topic", [])):
            medical.add(key)
        elif key in weak and synset.lexfile != "noun.feeling" and (
                MEDICAL_WORDS.search(synset.gloss) or any(
                    w.lower() in medical_tokens for w in synset.words)
                and not NOT_PERSONAL.search(synset.gloss)):
            medical.add(key)
        elif (rule and rule.search(synset.gloss) or key in glossed and MEDICAL_WORDS.search(
                synset.gloss)):
            medical.add(key)
        elif synset.lexfile == "noun.person" and SPECIALIST.match(synset.gloss) and \
                SPECIALIST.match(synset.gloss).group(1) in specialties:
            medical.add(key)  # an oncologist, a specialist in oncology
    # Adjectives that pertain to a medical noun: renal from kidney.
    for key, nouns in wn.pertainyms.items():
        if wn.synsets[key].pos == "a" and not INFORMAL.match(wn.synsets[key].gloss) \
                and nouns & medical:
            medical.add(key)
    return medical
