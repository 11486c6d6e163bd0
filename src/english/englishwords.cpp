// The word lists of the reading, as tables built once.
#include "englishwords.h"

#include <QHash>
#include <QSet>
#include <array>
#include <initializer_list>

namespace english {

namespace {

struct PronounRow {
    const char *word;
    PronounInfo info;
};

// clang-format off
constexpr std::array<PronounRow, 12> kPronouns = {{
    {"i",    {Person::First,  Number::Singular, false, "I",    "me"}},
    {"me",   {Person::First,  Number::Singular, true,  "I",    "me"}},
    {"you",  {Person::Second, Number::Plural,   false, "you",  "you"}},
    {"he",   {Person::Third,  Number::Singular, false, "he",   "him"}},
    {"him",  {Person::Third,  Number::Singular, true,  "he",   "him"}},
    {"she",  {Person::Third,  Number::Singular, false, "she",  "her"}},
    {"her",  {Person::Third,  Number::Singular, true,  "she",  "her"}},
    {"it",   {Person::Third,  Number::Singular, false, "it",   "it"}},
    {"we",   {Person::First,  Number::Plural,   false, "we",   "us"}},
    {"us",   {Person::First,  Number::Plural,   true,  "we",   "us"}},
    {"they", {Person::Third,  Number::Plural,   false, "they", "them"}},
    {"them", {Person::Third,  Number::Plural,   true,  "they", "them"}},
}};

struct ListRow {
    WordList list;
    std::initializer_list<const char *> words;
};

const ListRow kLists[] = {
    {WordList::Determiner, {"a", "an", "the", "my", "your", "his", "her", "its", "our", "their", "this", "that",
                            "these", "those", "some", "any", "every", "no", "each", "another", "many", "much",
                            "several", "both", "few", "all", "more", "most", "little", "other", "what", "which",
                            "whose", "either", "neither", "enough", "such"}},
    {WordList::PluralDeterminer, {"these", "those", "many", "several", "both", "few"}},
    {WordList::Preposition, {"in", "at", "on", "to", "into", "onto", "from", "with", "by", "for", "since", "until",
                             "till", "under", "over", "near", "behind", "after", "before", "during", "about",
                             "across", "through", "between", "among", "around", "without", "beside", "of",
                             "like", "against", "along", "above", "below", "inside", "outside", "opposite",
                             "towards", "toward", "past", "up", "down", "off", "out", "than", "within",
                             "beyond", "next", "as"}},
    {WordList::QuestionWord, {"what", "where", "when", "why", "who", "whom", "whose", "which", "how"}},
    {WordList::Modal, {"can", "could", "may", "might", "must", "should", "would", "will", "shall"}},
    {WordList::MidAdverb, {"never", "ever", "already", "just", "always", "often", "sometimes", "usually", "still",
                           "also", "really", "rarely", "seldom", "hardly", "probably", "certainly", "definitely",
                           "even", "only", "generally", "normally", "frequently", "occasionally", "recently",
                           "finally", "actually", "almost", "nearly", "surely", "perhaps", "maybe", "again",
                           "not", "all", "both", "soon"}},
    {WordList::FrequencyAdverb, {"always", "usually", "often", "sometimes", "never", "rarely", "seldom", "hardly",
                                 "generally", "normally", "frequently", "occasionally", "ever"}},
    {WordList::PlaceAdverb, {"here", "there", "home", "everywhere", "somewhere", "anywhere", "nowhere", "abroad",
                             "outside", "inside", "upstairs", "downstairs", "away", "downtown", "nearby",
                             "outdoors", "indoors", "back"}},
    {WordList::TimeUnit, {"second", "seconds", "minute", "minutes", "hour", "hours", "day", "days", "week", "weeks",
                          "month", "months", "year", "years", "decade", "decades", "century", "centuries",
                          "moment", "while", "ages", "time", "night", "nights", "morning", "mornings",
                          "afternoon", "evening", "evenings", "weekend", "weekends", "summer", "winter",
                          "spring", "autumn", "term", "semester", "holiday", "holidays"}},
    {WordList::Weekday, {"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday",
                         "january", "february", "march", "april", "june", "july", "august", "september",
                         "october", "november", "december", "christmas", "easter", "breakfast", "lunch",
                         "dinner", "midnight", "noon"}},
    {WordList::Stative, {"know", "want", "like", "need", "believe", "understand", "own", "belong", "prefer",
                         "mean", "seem", "contain", "recognise", "recognize", "hate", "love", "agree",
                         "disagree", "possess", "consist", "deserve", "realise", "realize"}},
    {WordList::WeatherVerb, {"rain", "snow", "hail", "thunder", "drizzle", "pour", "freeze"}},
    {WordList::WeatherAdjective, {"cold", "hot", "warm", "cool", "sunny", "rainy", "windy", "cloudy", "foggy",
                                  "snowy", "dark", "light", "late", "early", "wet", "dry", "humid", "freezing"}},
    {WordList::Subordinator, {"when", "because", "if", "while", "although", "though", "unless", "whereas",
                              "whenever", "wherever", "that", "who", "which", "where", "what", "why", "how", "as",
                              "once", "so",
                              "but", "and", "or", "before", "after", "until", "till", "since"}},
    {WordList::CountDeterminer, {"two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
                                 "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen",
                                 "eighteen", "nineteen", "twenty", "thirty", "forty", "fifty", "hundred",
                                 "many", "several", "few", "these", "those", "both"}},
    {WordList::IngAdjective, {"interesting", "boring", "exciting", "amazing", "surprising", "tiring", "annoying",
                              "confusing", "disappointing", "embarrassing", "frightening", "relaxing", "shocking",
                              "satisfying", "terrifying", "charming", "amusing", "fascinating", "depressing",
                              "encouraging", "worrying", "interesting", "astonishing", "exhausting",
                              "entertaining", "refreshing", "challenging", "welcoming", "outstanding",
                              "promising", "demanding", "convincing", "frustrating", "inspiring", "touching"}},
    {WordList::PossessivePronoun, {"mine", "yours", "his", "hers", "ours", "theirs"}},
    {WordList::Uncountable, {"information", "advice", "furniture", "homework", "housework", "luggage", "baggage",
                             "equipment", "knowledge", "money", "music", "news", "water", "bread", "rice", "milk",
                             "coffee", "tea", "sugar", "weather", "traffic", "research", "progress", "fun",
                             "food", "happiness", "hair", "space", "english", "turkish", "meat", "cheese",
                             "butter", "salt", "health", "luck", "staff",
                             "evidence", "scenery", "jewellery", "jewelry", "clothing", "rubbish", "garbage",
                             "vocabulary", "grammar", "homework", "education", "electricity", "petrol", "oil"}},
    {WordList::BareObjectOfHave, {"work", "lunch", "dinner", "breakfast", "supper", "fun", "time", "help", "class",
                                  "school", "homework", "practice", "rest", "tea", "coffee", "food", "water",
                                  "money", "luck", "trouble", "fever", "flu", "sleep", "dessert", "training"}},
    {WordList::ToInfinitiveVerb, {"want", "like", "love", "hate", "need", "try", "hope", "decide", "plan", "learn",
                                  "forget", "remember", "start", "begin", "prefer", "promise", "agree", "refuse",
                                  "wish", "expect", "would like", "continue", "offer", "choose", "manage"}},
    {WordList::GerundVerb, {"like", "love", "hate", "enjoy", "stop", "start", "begin", "finish", "mind", "keep",
                            "avoid", "prefer"}},
};

struct VerbPreposition {
    const char *verb;
    const char *preposition;
};
constexpr std::array<VerbPreposition, 12> kVerbPrepositions = {{
    {"listen", "to"}, {"wait", "for"}, {"look", "at"}, {"depend", "on"}, {"belong", "to"}, {"reply", "to"},
    {"laugh", "at"}, {"apologise", "to"}, {"apologize", "to"}, {"complain", "about"}, {"agree", "with"},
    {"arrive", "at"},
}};

constexpr std::array<std::pair<const char *, const char *>, 14> kIrregularPlurals = {{
    {"child", "children"}, {"man", "men"}, {"woman", "women"}, {"person", "people"}, {"foot", "feet"},
    {"tooth", "teeth"}, {"mouse", "mice"}, {"goose", "geese"}, {"ox", "oxen"}, {"policeman", "policemen"},
    {"fireman", "firemen"}, {"businessman", "businessmen"}, {"sheep", "sheep"}, {"fish", "fish"},
}};

constexpr std::array<std::pair<const char *, int>, 21> kNumberWords = {{
    {"one", 1}, {"two", 2}, {"three", 3}, {"four", 4}, {"five", 5}, {"six", 6}, {"seven", 7}, {"eight", 8},
    {"nine", 9}, {"ten", 10}, {"eleven", 11}, {"twelve", 12}, {"thirteen", 13}, {"fourteen", 14},
    {"fifteen", 15}, {"twenty", 20}, {"thirty", 30}, {"forty", 40}, {"fifty", 50}, {"hundred", 100},
    {"thousand", 1000},
}};
// clang-format on

const QHash<WordList, QSet<QString>> &lists()
{
    static const QHash<WordList, QSet<QString>> built = [] {
        QHash<WordList, QSet<QString>> table;
        for (const ListRow &row : kLists)
            for (const char *word : row.words)
                table[row.list].insert(QString::fromLatin1(word));
        return table;
    }();
    return built;
}

}  // namespace

std::optional<PronounInfo> pronounInfo(const QString &lower)
{
    for (const PronounRow &row : kPronouns)
        if (lower == QLatin1String(row.word))
            return row.info;
    return std::nullopt;
}

bool inList(WordList list, const QString &lower) { return lists().value(list).contains(lower); }

std::optional<QString> rightPrepositionOfVerb(const QString &lemma, const QString &preposition)
{
    struct WrongPreposition {
        const char *verb;
        const char *wrong;
        const char *right;  // empty: the object follows the verb directly
    };
    static constexpr WrongPreposition table[] = {
        {"call", "to", ""},         {"phone", "to", ""},     {"discuss", "about", ""}, {"reach", "to", ""},
        {"enter", "to", ""},        {"enter", "into", ""},   {"marry", "with", ""},    {"attend", "to", ""},
        {"answer", "to", ""},       {"arrive", "to", "at"},  {"visit", "to", ""},      {"contact", "with", ""},
        {"explain", "me", "to me"}, {"emphasise", "on", ""}, {"emphasize", "on", ""},  {"resemble", "to", ""},
    };
    for (const WrongPreposition &row : table)
        if (lemma == QLatin1String(row.verb) && preposition == QLatin1String(row.wrong))
            return QString::fromLatin1(row.right);
    return std::nullopt;
}

QString prepositionOfVerb(const QString &lemma)
{
    for (const VerbPreposition &row : kVerbPrepositions)
        if (lemma == QLatin1String(row.verb))
            return QString::fromLatin1(row.preposition);
    return {};
}

bool isBeForm(const QString &lower)
{
    return lower == QLatin1String("am") || lower == QLatin1String("is") || lower == QLatin1String("are") ||
        lower == QLatin1String("was") || lower == QLatin1String("were");
}

bool isHaveForm(const QString &lower)
{
    return lower == QLatin1String("have") || lower == QLatin1String("has") || lower == QLatin1String("had");
}

bool isDoForm(const QString &lower)
{
    return lower == QLatin1String("do") || lower == QLatin1String("does") || lower == QLatin1String("did");
}

bool isAuxiliaryWord(const QString &lower)
{
    return isBeForm(lower) || isHaveForm(lower) || isDoForm(lower) || inList(WordList::Modal, lower);
}

QString agreeingForm(const QString &finite, Person person, Number number, bool past)
{
    const bool firstSingular = person == Person::First && number == Number::Singular;
    const bool thirdSingular = person == Person::Third && number == Number::Singular;
    if (isBeForm(finite)) {
        if (past)
            return firstSingular || thirdSingular ? QStringLiteral("was") : QStringLiteral("were");
        return firstSingular ? QStringLiteral("am") : thirdSingular ? QStringLiteral("is") : QStringLiteral("are");
    }
    if (isHaveForm(finite))
        return past ? QStringLiteral("had") : thirdSingular ? QStringLiteral("has") : QStringLiteral("have");
    if (isDoForm(finite))
        return past ? QStringLiteral("did") : thirdSingular ? QStringLiteral("does") : QStringLiteral("do");
    return finite;
}

std::optional<int> numberValue(const QString &lower)
{
    for (const auto &[word, value] : kNumberWords)
        if (lower == QLatin1String(word))
            return value;
    if (lower.isEmpty() || !lower.front().isDigit())
        return std::nullopt;
    bool whole = false;
    const int value = lower.toInt(&whole);
    if (whole)
        return value;
    for (const QChar c : lower)
        if (!c.isDigit() && c != u':' && c != u'.' && c != u',')
            return std::nullopt;
    return -1;
}

QString irregularSingular(const QString &lower)
{
    for (const auto &[singular, plural] : kIrregularPlurals)
        if (lower == QLatin1String(plural))
            return QString::fromLatin1(singular);
    return {};
}

QString irregularPlural(const QString &lower)
{
    for (const auto &[singular, plural] : kIrregularPlurals)
        if (lower == QLatin1String(singular))
            return QString::fromLatin1(plural);
    return {};
}

bool isIrregularComparative(const QString &lower)
{
    static const QSet<QString> words = {"better", "worse", "further", "farther", "less", "elder"};
    return words.contains(lower);
}

std::optional<Contraction> fixedContraction(const QString &lower)
{
    static const QHash<QString, Contraction> table = [] {
        QHash<QString, Contraction> t;
        const char *const negatives[] = {"do",  "does",  "did",   "is",     "are",  "was",  "were",  "have", "has",
                                         "had", "could", "would", "should", "must", "need", "might", "ought"};
        for (const char *auxiliary : negatives)
            t.insert(QString::fromLatin1(auxiliary) + QStringLiteral("n't"),
                     {QString::fromLatin1(auxiliary), QStringLiteral("not")});
        t.insert(QStringLiteral("won't"), {QStringLiteral("will"), QStringLiteral("not")});
        t.insert(QStringLiteral("shan't"), {QStringLiteral("shall"), QStringLiteral("not")});
        t.insert(QStringLiteral("can't"), {QStringLiteral("can"), QStringLiteral("not")});
        t.insert(QStringLiteral("cannot"), {QStringLiteral("can"), QStringLiteral("not")});
        t.insert(QStringLiteral("ain't"), {QStringLiteral("is"), QStringLiteral("not")});
        t.insert(QStringLiteral("i'm"), {QStringLiteral("i"), QStringLiteral("am")});
        // Typed without the apostrophe; "wont" and "cant" are rare words of their own.
        const char *const bare[] = {"dont",   "doesnt", "didnt", "isnt",    "arent",   "wasnt",    "werent",
                                    "havent", "hasnt",  "hadnt", "couldnt", "wouldnt", "shouldnt", "mustnt"};
        for (const char *word : bare) {
            const QString text = QString::fromLatin1(word);
            t.insert(text, {text.chopped(2), QStringLiteral("not"), true});
        }
        t.insert(QStringLiteral("wont"), {QStringLiteral("will"), QStringLiteral("not"), true});
        t.insert(QStringLiteral("cant"), {QStringLiteral("can"), QStringLiteral("not"), true});
        // Made by the rule of the others, but English says "won't".
        t.insert(QStringLiteral("willn't"), {QStringLiteral("will"), QStringLiteral("not"), true});
        return t;
    }();
    const auto found = table.constFind(lower);
    return found == table.cend() ? std::nullopt : std::optional<Contraction>(*found);
}

QString contracted(const QString &first, const QString &second)
{
    if (second == QLatin1String("not")) {
        static const QHash<QString, QString> irregular = {
            {"will", "won't"}, {"shall", "shan't"}, {"can", "can't"}, {"am", QString()}};
        if (irregular.contains(first))
            return irregular.value(first);
        return isAuxiliaryWord(first) || first == QLatin1String("need") ? first + QStringLiteral("n't") : QString();
    }
    static const QHash<QString, QString> clitics = {{"am", "'m"},  {"is", "'s"},    {"are", "'re"}, {"have", "'ve"},
                                                    {"has", "'s"}, {"will", "'ll"}, {"had", "'d"},  {"would", "'d"}};
    const auto clitic = clitics.constFind(second);
    return clitic == clitics.cend() ? QString() : first + *clitic;
}

}  // namespace english
