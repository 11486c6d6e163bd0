// The fixed word lists of the main window: the six common-word lists under the tense
// pages and the question words. "normally" and "o'clock" are spelt as English spells them.
#pragma once

#include <array>
#include <span>

namespace core {

// clang-format off
inline constexpr std::array<const char *, 10> kListozne = {
    "I", "you", "he", "she", "it", "we", "they", "Ahmet", "Zeynep", "Karabaş",
};
inline constexpr std::array<const char *, 47> kListfiil = {
    "applaud", "arrive", "ask", "begin", "belong", "break", "buy", "count", "fill", "find", "flow", "forget",
    "gain", "get", "know", "look", "love", "make", "mean", "meet", "open", "play", "put", "rain", "read", "run",
    "sell", "shake", "shout", "shut", "sit", "sleep", "spend", "stand", "stay", "stop", "strike", "take", "talk",
    "throw", "touch", "try", "understand", "use", "wash", "work", "write",
};
inline constexpr std::array<const char *, 42> kListnesne = {
    "aeroplane", "apple", "baby", "bag", "bed", "bicycle", "bird", "blouse", "book", "bus", "cake", "car",
    "chicken", "coat", "door", "dress", "eye", "face", "flower", "fruit", "gold", "hair", "home", "jam", "lemon",
    "lesson", "letter", "music", "nose", "orange", "pencil", "picture", "radio", "river", "ruler", "shirt", "shoe",
    "taxi", "theatre", "vase", "water", "zoo",
};
inline constexpr std::array<const char *, 64> kListhal = {
    "abnormally", "aboard", "about", "amiss", "amply", "anew", "automatically", "awfully", "badly", "beautifully",
    "boldly", "brotherly", "candidly", "carefully", "carelessly", "categorically", "cruelly", "daintily",
    "dangerously", "dearly", "dramatically", "easily", "easy", "even", "ever", "famously", "finally", "firsthand",
    "generally", "hardly", "headfirst", "how", "however", "ideally", "just", "justly", "keenly", "knowingly",
    "largely", "lastly", "moreover", "mostly", "namely", "nevermore", "nevertheless", "newly", "nicely", "normally",
    "often", "openly", "otherwise", "quickly", "quietly", "quite", "rightfully", "rightly", "roughly", "roundly",
    "secretly", "securely", "swimmingly", "totally", "very", "visibly",
};
inline constexpr std::array<const char *, 44> kListyer = {
    "afield", "ahead", "anyplace", "anywhere", "apart", "away", "backward", "behind", "below", "beyond", "by",
    "centrally", "down", "downhill", "downstairs", "easterly", "elsewhere", "everywhere", "far", "forward", "here",
    "in", "indoors", "near", "northward", "nowhere", "off", "onward", "out", "outdoors", "over", "sideways",
    "someplace", "somewhere", "southwards", "there", "together", "underfoot", "underground", "up", "uphill",
    "virtually", "when", "where",
};
inline constexpr std::array<const char *, 32> kListzaman = {
    "afterward", "ago", "already", "always", "", "before", "beforehand", "currently", "eventually", "evermore",
    "firstly", "forever", "historically", "instantly", "late", "lately", "mornings", "now", "nowadays", "o'clock",
    "shortly", "since", "someday", "somehow", "sometime", "soon", "suddenly", "then", "thereafter", "today",
    "tomorrow", "tonight",
};
// clang-format on

struct WordListSpec {
    const char *name;  // the list box's objectName
    std::span<const char *const> items;
};

inline constexpr std::array<WordListSpec, 6> kCommonWordLists = {{
    {"Listozne", kListozne},
    {"Listfiil", kListfiil},
    {"Listnesne", kListnesne},
    {"Listhal", kListhal},
    {"Listyer", kListyer},
    {"Listzaman", kListzaman},
}};

inline constexpr std::array<const char *, 8> kQuestionWords = {"what", "where", "when",  "which",
                                                               "why",  "who",   "whose", "how"};

static_assert(kListozne.size() == 10 && kListfiil.size() == 47 && kListnesne.size() == 42 && kListhal.size() == 64 &&
              kListyer.size() == 44 && kListzaman.size() == 32);

}  // namespace core
