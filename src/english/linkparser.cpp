// Link Grammar's parser behind one function: whether a sentence links completely.
#include "linkparser.h"

#include <QStringList>

#include <clocale>
#include <cstring>
#include <link-grammar/link-includes.h>
#include <mutex>

namespace english {

namespace {

constexpr int kMaxWords = 60;
// A long or very ambiguous sentence can take the parser minutes; after this it gives up.
constexpr int kMaxParseSeconds = 5;

std::mutex parserMutex;

// The library reports on stderr, even at verbosity 0, that the dictionary's own locale is
// missing; it then uses the program's, which is all it needs.
void discardMessage(lg_errinfo *, void *) { }

// Keeps the library quiet while it is alive; the handler is the calling thread's own.
class QuietLibrary {
public:
    QuietLibrary()
        : m_previous(lg_error_set_handler(discardMessage, nullptr))
    {
    }
    ~QuietLibrary() { lg_error_set_handler(m_previous, nullptr); }
    QuietLibrary(const QuietLibrary &) = delete;
    QuietLibrary &operator=(const QuietLibrary &) = delete;

private:
    lg_error_handler m_previous;
};

struct Parser {
    Dictionary dictionary = nullptr;
    Parse_Options options = nullptr;
};

// The dictionary and options, made once. The caller holds parserMutex.
Parser &parser()
{
    static Parser made = [] {
        Parser p;
        // The dictionary reads its files as UTF-8 and warns in the plain C locale.
        const char *ctype = std::setlocale(LC_CTYPE, nullptr);
        if (ctype && (std::strcmp(ctype, "C") == 0 || std::strcmp(ctype, "POSIX") == 0))
            std::setlocale(LC_CTYPE, "C.UTF-8");
        // The options first: their verbosity also quiets the dictionary's loading.
        p.options = parse_options_create();
        parse_options_set_verbosity(p.options, 0);
        parse_options_set_min_null_count(p.options, 0);
        parse_options_set_max_null_count(p.options, 0);
        parse_options_set_max_parse_time(p.options, kMaxParseSeconds);
        p.dictionary = dictionary_create_lang("en");
        return p;
    }();
    return made;
}

}  // namespace

LinkParse linkParse(const QString &sentence)
{
    LinkParse result;
    const QString text = sentence.simplified();
    if (text.isEmpty() || text.split(' ').size() > kMaxWords)
        return result;

    const std::lock_guard lock(parserMutex);
    const QuietLibrary quiet;
    Parser &p = parser();
    if (!p.dictionary)
        return result;
    const QByteArray utf8 = text.toUtf8();
    Sentence parsed = sentence_create(utf8.constData(), p.dictionary);
    if (!parsed)
        return result;
    if (sentence_parse(parsed, p.options) > 0 && sentence_null_count(parsed) == 0 &&
        sentence_num_valid_linkages(parsed) > 0) {
        const int count = sentence_num_linkages_post_processed(parsed);
        for (int i = 0; i < count && !result.complete; ++i) {
            Linkage linkage = linkage_create(i, parsed, p.options);
            if (!linkage)
                continue;
            if (!linkage_get_violation_name(linkage)) {
                result.complete = true;
                char *tree = linkage_print_constituent_tree(linkage, SINGLE_LINE);
                if (tree) {
                    result.constituents = QString::fromUtf8(tree).trimmed();
                    linkage_free_constituent_tree_str(tree);
                }
            }
            linkage_delete(linkage);
        }
    }
    sentence_delete(parsed);
    return result;
}

bool linkGrammarAvailable()
{
    const std::lock_guard lock(parserMutex);
    const QuietLibrary quiet;
    return parser().dictionary != nullptr;
}

}  // namespace english
