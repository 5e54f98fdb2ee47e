"""Words that the dictionary ships neither as headwords nor as synonyms,
compared lower-cased and without accents: vulgar and slang words, which
WordNet files with the body parts, functions and drugs they name, and
everyday words that it files under medicine for a minor or dated sense."""

STOPLIST = {
    # the buttocks
    "arse", "ass", "bum", "buns", "butt", "can", "keister", "prat", "tooshie", "tush",
    "tail", "tail end", "stern", "hind end", "rear", "rear end", "fanny", "booty",
    # breasts, genitals, sex
    "knocker", "knockers", "boob", "boobs", "tit", "tits", "titty", "ball", "balls",
    "ballock", "bollock", "bollocks", "nut", "nuts", "egg", "cobblers", "family jewels",
    "clit", "button", "bush", "crotch hair", "hard-on", "come", "cum", "head job",
    "rubber", "safe", "safety", "pussy", "cunt", "twat", "snatch", "cock", "dick",
    "prick", "pecker", "schlong", "dong", "willy", "johnson", "peter", "jism", "spunk",
    # the face, the heart, the stomach
    "kisser", "smiler", "mug", "phiz", "puss", "ticker", "pump", "tummy", "tum",
    "breadbasket",
    # excretion
    "shit", "shitting", "crap", "crapping", "dump", "fart", "farting", "puke", "puking",
    "piss", "pissing", "pee", "peeing", "wee", "wee-wee", "poop", "turd",
    # diseases and blemishes
    "clap", "syph", "crabs", "zit",
    # tobacco and drugs of abuse
    "fag", "coffin nail", "shag", "fix", "hit", "stick", "smack", "skag", "scag",
    "big h", "hell dust", "nose drops", "thunder", "coke", "blow", "snow", "nose candy",
    "pot", "grass", "weed", "dope", "mary jane", "green goddess", "gage", "sess", "sens",
    "skunk", "locoweed", "spliff", "reefer", "acid", "back breaker", "battery-acid",
    "dot", "elvis", "loony toons", "lucy in the sky with diamonds", "pane",
    "window pane", "superman", "zen", "speed", "upper", "pep pill", "downer", "ice",
    "crank", "glass", "chalk", "chicken feed", "shabu", "trash", "meth", "goofball",
    "red devil", "yellow jacket", "tornado", "jungle juice", "smoke",
    # everyday words with a minor or dated medical sense
    "spot", "touch", "lunacy", "bout", "turn", "ill", "puff", "activity", "unease",
    "uneasiness", "atypicality", "balsam", "form", "figure", "build", "hooks", "meat hooks",
    "maulers",
    # names for people with an illness that readers find stigmatising or slang
    "psycho", "mental case", "wetter", "lazar", "leper", "mongoloid", "mongol", "mongolism",
    "mongolianism",
    # grooming, which WordNet files with the hair and skin
    "parting", "part", "bronzing powder",
    # slang of drug taking, and everyday verbs with a minor medical sense
    "fixer", "dope up", "shoot", "take a hit", "snort", "dab", "soup", "bring around",
    "fire", "feel", "cut off", "tolerate", "facilitate",
    # moods, vigour and figure: everyday words below the body's conditions
    "anger", "rage", "juice", "vigil", "fettle", "radiance", "wholeness", "haleness", "vim",
    "buck fever", "excitement", "pleasure", "rebound", "drive", "condition", "shape",
    "buxomness", "chubbiness", "pudginess", "tubbiness", "rolypoliness", "plumpness",
    "embonpoint", "roundness", "pinch", "nip", "gulp", "draft", "draught", "blow", "bloom",
    "blush", "wind", "stiff", "clay", "passive", "cadaverous", "depopulated", "foaming",
    "wilted",
    # things that a gloss ties to blood, disease or a hospital: a stone, paper, fats, laws
    "bloodstone", "butcher paper", "cod oil", "leaf fat", "mutton tallow", "nephrite",
    "ectoplasm", "microcosmic salt", "amulet", "bay", "massage parlor", "massage parlour",
    "soft soap", "air", "federal job safety law", "occupational safety and health act",
    "laying on of hands", "toilet powder", "bath powder", "maxillary palpus", "face powder",
    "compact powder", "leaf lard", "skinny", "ossiferous", "left", "funny wagon",
    "talcum powder", "talcum", "spiracle", "hakim", "hakeem", "synthetic heroin", "fixing",
    "start", "jump", "spare tire", "spare tyre", "love handle", "puppy fat", "frame",
    # a misspelt lemma: nosocomial infection
    "nonsocial infection",
    # slang for rhinophyma, and empiricism only in its old sense of quackery
    "toper's nose", "brandy nose", "rum nose", "rum-blossom", "potato nose", "hammer nose",
    "copper nose", "empiricism", "space cadet", "gimp", "gimpiness", "gameness",
    "cupid's disease", "license tax", "licensing fee", "license fee", "acoustic",
    "pill pusher", "pill roller", "carnassial tooth", "aberrancy", "slice", "charge",
    "chrism", "chrisom", "holy oil", "sacramental oil", "paunch", "ventricous", "ventricose",
    "inmate", "harelip", "streptococcus anhemolyticus", "toe crack", "quarter crack",
    "sand crack", "pudding-face", "pudding face", "warble", "creampie", "underbelly",
    "cremains", "fleshiness", "incestuous", "bust", "tin ear", "newcastle's disease",
    "spindlelegs", "lifeblood", "lupulin", "haemonchiasis", "proboscis", "xenophobia",
    "stomatal", "venation", "hemorrhagic septicemia", "mane", "eroticism", "petting",
    "pouched", "consignment", "eutrophic", "breeding", "costate", "relational adjective",
    "chestnut", "hemal arch", "powdered mustard", "laminitis", "chop", "chassis",
    "plant hormone", "pegleg", "talisman", "lie detector", "abscission", "fury", "sword-cut",
    "myxoma virus",
    "cupid's itch", "eutrophication", "focal point", "labial palpus", "lineament", "molting",
    "naked eye", "neutering", "nympholepsy", "torment", "zonary",
    "aberrance", "air-breathing", "auxetic", "blowhole", "chomp", "crack-up", "cure-all", "drag",
    "fervor", "gaunt", "harikari", "lap", "scorch",
    "anisogametic", "blue angel", "bod", "carnal knowledge", "coupling", "entrails", "flinch",
    "foot-and-mouth disease", "foster-nurse", "germy", "hawk nose", "innards", "knee-length",
    "knockout drops", "live body", "pocket", "pullulation", "shouldered", "snooze",
    "third eyelid", "untypicality", "zonal",
    "blue devil", "cloze", "creche", "down", "ecdysteroid", "exuvial", "foamy", "fundament",
    "gemmation", "harakiri", "hooknose", "lat", "left hand", "life form", "mange", "marsupium",
    "noncombatant", "ocellus", "purple bacteria", "scruff", "spindleshanks", "wink",
    "afflicted", "aleutian mink disease", "bosom", "clenched fist", "crimp", "derivation",
    "drinking", "fertilization membrane", "fist", "fondling", "frenzy", "head of hair",
    "hindquarters", "hugging", "mantle", "mitt", "mouse", "nip and tuck", "pairing",
    "passion of christ", "perioplic", "pin curl", "rump", "sausage curl", "sawbones",
    "setariasis", "side-to-side", "stomatous", "thigmotactic", "tonsure", "unreason", "visage",
    "adult female body", "angriness", "animal disease", "animal virus", "anisogamete",
    "arthromeric", "backside", "bennie", "bummer", "chronic wasting disease", "compound eye",
    "contractor", "craze", "crud", "cup", "cyberphobia", "deflection", "disintegration",
    "exuviae", "fascioloidiasis", "flab", "haggard", "haw", "heartbreak", "hungriness",
    "kiss curl", "leak", "male body", "mating", "middle", "necking", "nictitating membrane",
    "ommatidium", "passion", "prospect", "quiff", "reciprocal cross", "ringlet", "shake",
    "shank's pony", "shiner", "smooching", "stoutness", "sulphur bacteria", "tremble", "warp",
    "whorl",
    "apohyal", "bare bone", "bath chair", "bog spavin", "bone spavin", "book lung",
    "broken wind", "bronzer", "child's body", "cuddling", "derriere", "deviance", "dewlap",
    "drop", "exoskeleton", "hatch", "haunch", "heaves", "kief", "love bite", "madness",
    "man's body", "moult", "national insurance", "panacea", "passing", "paw", "physiognomy",
    "plaguey", "reciprocal", "right", "shanks' mare", "simple eye", "smart", "sobbing", "tiptoe",
    "underbody", "vitality",
    # names that lost a letter or were misspelt in a source
    "klver-bucy syndrome", "lime disease spirochete",
    # sexual orientations, which are no illness
    "homosexuality", "homosexualism", "homoeroticism", "queerness", "gayness", "bisexuality",
    "heterosexuality", "heterosexualism", "straightness", "lesbianism", "sapphism",
}
