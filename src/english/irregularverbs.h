// IrregularVerbTables: the irregular English verbs the tutor knows, with their past forms
// and past participles, and three exact lookups over them.
#pragma once

#include <QString>
#include <array>
#include <optional>

namespace english {

struct IrregularVerb {
    const char *base;
    const char *past;
    const char *participle;
};

// The tutor's verb table: base, past, participle, in the base's alphabetical order. Some
// answers are the older or British ones on purpose (get → gotten, hang → hanged, learn →
// learnt); "sent" stands beside "send" as a base of its own.
// clang-format off
inline constexpr std::array<IrregularVerb, 122> kIrregularVerbs = {{
    {"abide", "abode", "abode"}, {"awake", "awoke", "awaked"}, {"be", "was", "been"}, {"bear", "bore", "born"},
    {"beat", "beat", "beaten"}, {"become", "became", "become"}, {"begin", "began", "begun"},
    {"behold", "beheld", "beheld"}, {"bid", "bade", "bidden"}, {"bind", "bound", "bound"},
    {"bite", "bit", "bitten"}, {"bleed", "bled", "bled"}, {"blow", "blew", "blown"}, {"break", "broke", "broken"},
    {"bring", "brought", "brought"}, {"build", "built", "built"}, {"burn", "burnt", "burnt"},
    {"burst", "burst", "burst"}, {"buy", "bought", "bought"}, {"can", "could", "could"},
    {"catch", "caught", "caught"}, {"choose", "chose", "chosen"}, {"cling", "clung", "clung"},
    {"come", "came", "come"}, {"cost", "cost", "cost"}, {"creep", "crept", "crept"}, {"cut", "cut", "cut"},
    {"dig", "dug", "dug"}, {"do", "did", "done"}, {"draw", "drew", "drawn"}, {"drink", "drank", "drunk"},
    {"drive", "drove", "driven"}, {"eat", "ate", "eaten"}, {"fall", "fell", "fallen"}, {"feed", "fed", "fed"},
    {"feel", "felt", "felt"}, {"fight", "fought", "fought"}, {"find", "found", "found"}, {"fly", "flew", "flown"},
    {"forbid", "forbade", "forbidden"}, {"forget", "forgot", "forgotten"}, {"forgive", "forgave", "forgiven"},
    {"freeze", "froze", "frozen"}, {"get", "got", "gotten"}, {"give", "gave", "given"}, {"go", "went", "gone"},
    {"grow", "grew", "grown"}, {"hang", "hanged", "hanged"}, {"have", "had", "had"}, {"hear", "heard", "heard"},
    {"hide", "hid", "hidden"}, {"hit", "hit", "hit"}, {"hold", "held", "held"}, {"hurt", "hurt", "hurt"},
    {"keep", "kept", "kept"}, {"know", "knew", "known"}, {"lay", "laid", "laid"}, {"lead", "led", "led"},
    {"learn", "learnt", "learnt"}, {"leave", "left", "left"}, {"lend", "lent", "lent"}, {"let", "let", "let"},
    {"lie", "lay", "lain"}, {"light", "lit", "lit"}, {"lose", "lost", "lost"}, {"make", "made", "made"},
    {"mean", "meant", "meant"}, {"meet", "met", "met"}, {"mistake", "mistook", "mistaken"}, {"pay", "paid", "paid"},
    {"put", "put", "put"}, {"read", "read", "read"}, {"ride", "rode", "ridden"}, {"ring", "rang", "rung"},
    {"rise", "rose", "risen"}, {"run", "ran", "run"}, {"say", "said", "said"}, {"see", "saw", "seen"},
    {"seek", "sought", "sought"}, {"sell", "sold", "sold"}, {"send", "sent", "sent"}, {"sent", "sent", "sent"},
    {"set", "set", "set"}, {"shake", "shook", "shaken"}, {"shine", "shone", "shone"}, {"shoot", "shot", "shot"},
    {"show", "showed", "shown"}, {"shrink", "shrank", "shrunk"}, {"shut", "shut", "shut"}, {"sing", "sang", "sung"},
    {"sink", "sank", "sunk"}, {"sit", "sat", "sat"}, {"sleep", "slept", "slept"}, {"slide", "slid", "slid"},
    {"sow", "sowed", "sown"}, {"speak", "spoke", "spoken"}, {"spend", "spent", "spent"}, {"spit", "spat", "spat"},
    {"spring", "sprang", "sprung"}, {"stand", "stood", "stood"}, {"steal", "stole", "stolen"},
    {"stick", "stuck", "stuck"}, {"stink", "stank", "stunk"}, {"strike", "struck", "struck"},
    {"swear", "swore", "sworn"}, {"swim", "swam", "swum"}, {"swing", "swung", "swung"}, {"take", "took", "taken"},
    {"teach", "taught", "taught"}, {"tear", "tore", "torn"}, {"tell", "told", "told"},
    {"think", "thought", "thought"}, {"throw", "threw", "thrown"}, {"understand", "understood", "understood"},
    {"wake", "woke", "woken"}, {"wear", "wore", "worn"}, {"weave", "wove", "woven"}, {"weep", "wept", "wept"},
    {"wet", "wet", "wet"}, {"win", "won", "won"}, {"wring", "wrung", "wrung"}, {"write", "wrote", "written"},
}};

// Second participles that only BaseOf knows (awoke for awake, got for get, …).
struct SecondParticiple {
    const char *participle;
    const char *base;
};
inline constexpr std::array<SecondParticiple, 11> kSecondParticiples = {{
    {"awoke", "awake"}, {"bid", "bid"}, {"burned", "burn"}, {"got", "get"}, {"hung", "hang"}, {"learned", "learn"},
    {"lighted", "light"}, {"showed", "show"}, {"spit", "spit"}, {"waked", "wake"}, {"wetted", "wet"},
}};

// The other irregular verbs of English, British forms where the two differ (dreamt, spelt).
inline constexpr std::array<IrregularVerb, 196> kMoreIrregularVerbs = {{
    {"arise", "arose", "arisen"}, {"babysit", "babysat", "babysat"}, {"beget", "begot", "begotten"},
    {"bend", "bent", "bent"}, {"beseech", "besought", "besought"}, {"beset", "beset", "beset"},
    {"bet", "bet", "bet"}, {"bestride", "bestrode", "bestridden"}, {"breed", "bred", "bred"},
    {"broadcast", "broadcast", "broadcast"}, {"browbeat", "browbeat", "browbeaten"}, {"cast", "cast", "cast"},
    {"cleave", "cleft", "cleft"}, {"deal", "dealt", "dealt"}, {"dream", "dreamt", "dreamt"},
    {"dwell", "dwelt", "dwelt"}, {"fling", "flung", "flung"}, {"flee", "fled", "fled"},
    {"forecast", "forecast", "forecast"}, {"forego", "forewent", "foregone"}, {"foresee", "foresaw", "foreseen"},
    {"foretell", "foretold", "foretold"}, {"forgo", "forwent", "forgone"}, {"forsake", "forsook", "forsaken"},
    {"forswear", "forswore", "forsworn"}, {"gainsay", "gainsaid", "gainsaid"}, {"gird", "girt", "girt"},
    {"grind", "ground", "ground"}, {"hew", "hewed", "hewn"}, {"inlay", "inlaid", "inlaid"},
    {"input", "input", "input"}, {"interweave", "interwove", "interwoven"}, {"kneel", "knelt", "knelt"},
    {"lean", "leant", "leant"}, {"leap", "leapt", "leapt"}, {"mislay", "mislaid", "mislaid"},
    {"mislead", "misled", "misled"}, {"misread", "misread", "misread"}, {"misspell", "misspelt", "misspelt"},
    {"misspend", "misspent", "misspent"}, {"misunderstand", "misunderstood", "misunderstood"},
    {"mow", "mowed", "mown"}, {"offset", "offset", "offset"}, {"outbid", "outbid", "outbid"},
    {"outdo", "outdid", "outdone"}, {"outgrow", "outgrew", "outgrown"}, {"outrun", "outran", "outrun"},
    {"outshine", "outshone", "outshone"}, {"overcome", "overcame", "overcome"}, {"overdo", "overdid", "overdone"},
    {"overdraw", "overdrew", "overdrawn"}, {"overeat", "overate", "overeaten"}, {"overhang", "overhung", "overhung"},
    {"overhear", "overheard", "overheard"}, {"overlay", "overlaid", "overlaid"}, {"overpay", "overpaid", "overpaid"},
    {"override", "overrode", "overridden"}, {"overrun", "overran", "overrun"}, {"oversee", "oversaw", "overseen"},
    {"overshoot", "overshot", "overshot"}, {"oversleep", "overslept", "overslept"}, {"overtake", "overtook", "overtaken"},
    {"overthrow", "overthrew", "overthrown"}, {"partake", "partook", "partaken"}, {"proofread", "proofread", "proofread"},
    {"quit", "quit", "quit"}, {"rebuild", "rebuilt", "rebuilt"}, {"recast", "recast", "recast"},
    {"redo", "redid", "redone"}, {"remake", "remade", "remade"}, {"rend", "rent", "rent"},
    {"repay", "repaid", "repaid"}, {"rerun", "reran", "rerun"}, {"resell", "resold", "resold"},
    {"reset", "reset", "reset"}, {"retell", "retold", "retold"}, {"rethink", "rethought", "rethought"},
    {"rewind", "rewound", "rewound"}, {"rewrite", "rewrote", "rewritten"}, {"rid", "rid", "rid"},
    {"saw", "sawed", "sawn"}, {"sew", "sewed", "sewn"}, {"shear", "sheared", "shorn"},
    {"shed", "shed", "shed"}, {"shoe", "shod", "shod"}, {"slay", "slew", "slain"},
    {"sling", "slung", "slung"}, {"slink", "slunk", "slunk"}, {"slit", "slit", "slit"},
    {"smell", "smelt", "smelt"}, {"smite", "smote", "smitten"}, {"speed", "sped", "sped"},
    {"spell", "spelt", "spelt"}, {"spill", "spilt", "spilt"}, {"spin", "spun", "spun"},
    {"split", "split", "split"}, {"spoil", "spoilt", "spoilt"}, {"spread", "spread", "spread"},
    {"sting", "stung", "stung"}, {"stride", "strode", "stridden"}, {"string", "strung", "strung"},
    {"strive", "strove", "striven"}, {"sublet", "sublet", "sublet"}, {"sweep", "swept", "swept"},
    {"swell", "swelled", "swollen"}, {"thrust", "thrust", "thrust"}, {"tread", "trod", "trodden"},
    {"unbend", "unbent", "unbent"}, {"undercut", "undercut", "undercut"}, {"undergo", "underwent", "undergone"},
    {"underlie", "underlay", "underlain"}, {"underpay", "underpaid", "underpaid"}, {"undersell", "undersold", "undersold"},
    {"undertake", "undertook", "undertaken"}, {"underwrite", "underwrote", "underwritten"}, {"undo", "undid", "undone"},
    {"unwind", "unwound", "unwound"}, {"uphold", "upheld", "upheld"}, {"upset", "upset", "upset"},
    {"wind", "wound", "wound"}, {"withdraw", "withdrew", "withdrawn"}, {"withhold", "withheld", "withheld"},
    {"withstand", "withstood", "withstood"}, {"bust", "bust", "bust"},
   
    {"misdeal", "misdealt", "misdealt"}, {"outspread", "outspread", "outspread"}, {"overfly", "overflew", "overflown"},
    {"overlie", "overlay", "overlain"}, {"overspend", "overspent", "overspent"}, {"preset", "preset", "preset"},
    {"telecast", "telecast", "telecast"}, {"typecast", "typecast", "typecast"}, {"unfreeze", "unfroze", "unfrozen"},
    {"unsay", "unsaid", "unsaid"}, {"unsling", "unslung", "unslung"},
    {"waylay", "waylaid", "waylaid"}, {"inset", "inset", "inset"}, {"crosscut", "crosscut", "crosscut"},
    {"underbid", "underbid", "underbid"}, {"overbid", "overbid", "overbid"}, {"forerun", "foreran", "forerun"}, {"befall", "befell", "befallen"}, {"bespeak", "bespoke", "bespoken"},
    {"overgrow", "overgrew", "overgrown"}, {"unswear", "unswore", "unsworn"},
    {"soothsay", "soothsaid", "soothsaid"}, {"unlay", "unlaid", "unlaid"}, {"shrive", "shrove", "shriven"},
    {"begird", "begirt", "begirt"}, {"foreshow", "foreshowed", "foreshown"}, {"outwear", "outwore", "outworn"},
    {"overblow", "overblew", "overblown"}, {"unlearn", "unlearnt", "unlearnt"},
    {"overbear", "overbore", "overborne"}, {"oversell", "oversold", "oversold"},
    {"underbuy", "underbought", "underbought"}, {"unstring", "unstrung", "unstrung"},
    {"backbite", "backbit", "backbitten"}, {"rive", "rived", "riven"}, {"enwind", "enwound", "enwound"},
    {"foreknow", "foreknew", "foreknown"}, {"prepay", "prepaid", "prepaid"}, {"spotlight", "spotlit", "spotlit"},
    {"untread", "untrod", "untrodden"}, {"underlay", "underlaid", "underlaid"},
    {"hamstring", "hamstrung", "hamstrung"}, {"bethink", "bethought", "bethought"}, {"uprise", "uprose", "uprisen"},
    {"betake", "betook", "betaken"}, {"unteach", "untaught", "untaught"}, {"outshoot", "outshot", "outshot"},
    {"unmake", "unmade", "unmade"}, {"upbuild", "upbuilt", "upbuilt"}, {"undergird", "undergirt", "undergirt"},
    {"forbear", "forbore", "forborne"}, {"backslide", "backslid", "backslidden"},
    {"overwrite", "overwrote", "overwritten"}, {"countersink", "countersank", "countersunk"},
    {"unstick", "unstuck", "unstuck"}, {"spellbind", "spellbound", "spellbound"},
    {"typewrite", "typewrote", "typewritten"}, {"undershoot", "undershot", "undershot"},
    {"unbind", "unbound", "unbound"}, {"outgo", "outwent", "outgone"}, {"unthink", "unthought", "unthought"},
    {"indwell", "indwelt", "indwelt"}, {"wiredraw", "wiredrew", "wiredrawn"}, {"inweave", "inwove", "inwoven"},
    {"quartersaw", "quartersawed", "quartersawn"}, {"bestrew", "bestrewed", "bestrewn"},
    {"strew", "strewed", "strewn"}, {"lade", "laded", "laden"}, {"crossbreed", "crossbred", "crossbred"},
    {"reave", "reft", "reft"}, {"clepe", "clept", "clept"}, {"floodlight", "floodlit", "floodlit"},
}};
// clang-format on

// A verb made of one of these prefixes and an irregular verb of the tables takes that verb's
// forms: outgo → outwent, outgone; mischoose → mischose, mischosen.
inline constexpr std::array<const char *, 10> kIrregularPrefixes = {"out", "over", "under", "mis", "re",
                                                                    "un",  "with", "fore",  "up",  "proof"};
// Verbs that only look so made and inflect regularly, as the English word lists show
// (relayed, retreaded); "sent" is a base of the tables but makes no verb (resent).
inline constexpr std::array<const char *, 2> kRegularDespitePrefix = {"relay", "retread"};

// The lookups match the whole text exactly, case and blanks included; PastOf and
// ParticipleOf also answer for a prefixed verb (see kIrregularPrefixes).
class IrregularVerbTables {
public:
    // The participle of a base form; nullopt when `word` is no base form of the tables.
    static std::optional<QString> ParticipleOf(const QString &word);
    // The past form of a base form.
    static std::optional<QString> PastOf(const QString &word);
    // The base form of a participle (second participles included); "sent" gives "sent".
    // Past forms that differ from their participle (went, saw) are not found.
    static std::optional<QString> BaseOf(const QString &word);
    // The base form of a past form (went → go), for finding inflected words; not part of
    // the three lookups above.
    static std::optional<QString> BaseOfPast(const QString &word);
};

}  // namespace english
