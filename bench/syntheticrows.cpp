// Word-like rows: 2-4 English syllables, 1-3 Turkish words of 2-4 syllables, a class.
#include "syntheticrows.h"

#include "utf8.h"

#include <array>
#include <random>
#include <string>

namespace bench {

namespace {

// Drawn from through the same index distribution as kTurkishSyllables, so the two tables must stay
// equally long.
constexpr std::array<const char *, 24> kEnglishSyllables = {"ab", "ba",   "con", "de",  "er", "fa",  "gle", "ing",
                                                            "ka", "lo",   "man", "ne",  "or", "pre", "qui", "ra",
                                                            "st", "tion", "un",  "ver", "wa", "x",   "yo",  "ze"};
constexpr std::array<const char *, 24> kTurkishSyllables = {"ağ", "bı", "ça", "de", "eş", "gö", "ğa", "hü",
                                                            "ır", "iç", "ka", "lü", "ma", "nö", "oy", "pş",
                                                            "ra", "sı", "şe", "tü", "uç", "ve", "ya", "zı"};
// Pairs by index with kClassWeights: isim, at index 3, has weight 58 of 102 in all.
constexpr std::array<const char *, 8> kClasses = {"bağlaç", "edat", "fiil", "isim", "sıfat", "ünlem", "zarf", "zamir"};
// Roughly a real dictionary's mix: mostly nouns, then adjectives, verbs and adverbs.
constexpr std::array<int, 8> kClassWeights = {1, 1, 15, 58, 19, 1, 6, 1};
constexpr std::array<const char *, 3> kAdverbKinds = {"h", "y", "z"};

std::u16string utf16(const std::string &text) { return jetwriter::decodeUtf8(text).text; }

}  // namespace

// All draws come from one generator in a fixed order, so a smaller count gives the first rows of a
// larger one, and an added draw changes the rows after it.
std::vector<jetwriter::DictionaryRow> syntheticRows(std::size_t count, std::uint32_t seed)
{
    std::mt19937 random(seed);
    // The bounds are inclusive, hence the minus one: 0 to 23.
    std::uniform_int_distribution<std::size_t> syllable(0, kEnglishSyllables.size() - 1);
    std::discrete_distribution<std::size_t> wordClass(kClassWeights.begin(), kClassWeights.end());
    auto word = [&](const auto &syllables, int minimum, int maximum) {
        std::string out;
        const int length = std::uniform_int_distribution<int>(minimum, maximum)(random);
        for (int i = 0; i < length; ++i)
            out += syllables[syllable(random)];
        return out;
    };

    std::vector<jetwriter::DictionaryRow> rows;
    rows.reserve(count);
    for (std::size_t n = 0; n < count; ++n) {
        const std::size_t cls = wordClass(random);
        std::string meaning = word(kTurkishSyllables, 2, 4);
        // The infinitive ending goes on before further meanings are appended, so only the first
        // word of a verb's meaning carries it.
        if (std::string(kClasses[cls]) == "fiil")
            meaning += random() % 2 ? "mak" : "mek";
        // Zero to two extra words, which with the first make the one to three.
        for (int extra = std::uniform_int_distribution<int>(0, 2)(random); extra > 0; --extra)
            meaning += ", " + word(kTurkishSyllables, 2, 4);
        jetwriter::DictionaryRow row;
        row.fields[0] = utf16(word(kEnglishSyllables, 2, 4));
        row.fields[1] = utf16(meaning);
        row.fields[2] = utf16(kClasses[cls]);
        // The kind is drawn for zarf rows alone; other classes use up no random number here.
        row.fields[3] = utf16(std::string(kClasses[cls]) == "zarf" ? kAdverbKinds[random() % 3] : "");
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace bench
