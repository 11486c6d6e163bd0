// The correct-sentence corpus in full, against the sentence check and Link Grammar:
//   cumlekur-corpus-sweep [SEEDS [EXERCISES]]   seeds 1 … SEEDS (default 40), EXERCISES each
//                                                (default 255: five rounds over the patterns)
//   cumlekur-corpus-sweep --list [SEEDS [EXERCISES]]   the corpus, SENTENCE<TAB>ORIGIN a line
// The hand-written sentences come once. Prints, in Markdown, how many sentences there are,
// how many the check flags and how many Link Grammar does not link completely, each by the
// kind of variant, then the first 50 of each with their origin (and the check's findings).
// The few right sentences Link Grammar is known to miss (correctcorpus.h) are counted apart.
#include "bundledrows.h"
#include "correctcorpus.h"
#include "linkparser.h"
#include "sentencecheck.h"

#include <QMap>
#include <QString>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr int kShown = 50;

// "exercise 3/17 / Simple Past, Olumsuz Cümle / fronted time" → "fronted time"; a
// hand-written sentence → "hand-written", several changes at once → "combined".
QString familyOf(const QString &origin)
{
    if (origin.startsWith(QLatin1String("hand-written")))
        return QStringLiteral("hand-written");
    const QString family = origin.section(QStringLiteral(" / "), -1);
    return family.startsWith(QLatin1String("combined:")) ? QStringLiteral("combined") : family;
}

// Markdown must not take a sentence's "|" or "*" for its own.
QString cell(QString text) { return text.replace(u'|', QLatin1String("\\|")).replace(u'*', QLatin1String("\\*")); }

int number(const char *text, bool &ok)
{
    const int value = QString::fromLocal8Bit(text).toInt(&ok);
    ok = ok && value > 0;
    return value;
}

}  // namespace

int main(int argc, char **argv)
{
    int next = 1;
    const bool list = argc > 1 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--list");
    next += list;
    bool ok = true;
    const int seeds = argc > next ? number(argv[next], ok) : 40;
    const int exercises = ok && argc > next + 1 ? number(argv[next + 1], ok) : 255;
    if (!ok || argc > next + 2) {
        std::fprintf(stderr, "usage: %s [--list] [SEEDS [EXERCISES]]\n", argv[0]);
        return 2;
    }
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    const english::RowsFor rowsFor = testsupport::bundled().lookup();
    std::vector<correctcorpus::CorpusSentence> corpus = correctcorpus::handWrittenSentences();
    for (int seed = 1; seed <= seeds; ++seed) {
        const auto more = correctcorpus::correctCorpus(std::uint32_t(seed), exercises, rowsFor);
        corpus.insert(corpus.end(), more.begin(), more.end());
    }
    if (list) {
        for (const auto &sentence : corpus)
            out << sentence.text << '\t' << sentence.origin << '\n';
        return 0;
    }
    if (!english::linkGrammarAvailable()) {
        std::fprintf(stderr, "Link Grammar could not load its English dictionary (link-grammar-dictionaries-en)\n");
        return 1;
    }

    struct Counts {
        int sentences = 0, flagged = 0, unlinked = 0;
    };
    QMap<QString, Counts> byFamily;
    Counts total;
    QStringList flagged, unlinked;
    int knownMisses = 0;  // right sentences Link Grammar is known not to link
    for (const auto &sentence : corpus) {
        Counts &family = byFamily[familyOf(sentence.origin)];
        ++family.sentences;
        ++total.sentences;
        const english::SentenceCheck check = english::checkSentence(sentence.text, nullptr, rowsFor);
        if (!check.findings.isEmpty()) {
            ++family.flagged;
            ++total.flagged;
            flagged << QStringLiteral("| %1 | %2 | %3 |")
                           .arg(cell(sentence.text), cell(sentence.origin), cell(check.findings.join(" / ")));
        }
        if (!english::linkParse(sentence.text).complete) {
            if (correctcorpus::linkGrammarKnownMiss(sentence.text)) {
                ++knownMisses;
                continue;
            }
            ++family.unlinked;
            ++total.unlinked;
            unlinked << QStringLiteral("| %1 | %2 |").arg(cell(sentence.text), cell(sentence.origin));
        }
    }

    out << "Seeds 1–" << seeds << ", " << exercises << " exercises each, and the hand-written sentences.\n\n";
    out << "| variant | sentences | flagged by our check | not linked by Link Grammar |\n";
    out << "|---|---:|---:|---:|\n";
    for (auto it = byFamily.cbegin(); it != byFamily.cend(); ++it)
        out << "| " << it.key() << " | " << it->sentences << " | " << it->flagged << " | " << it->unlinked << " |\n";
    out << "| **all** | " << total.sentences << " | " << total.flagged << " | " << total.unlinked << " |\n";
    out << "\nNot counted as unlinked: " << knownMisses
        << " right sentences of the kind Link Grammar is known to miss (\"he's not\" before a verb in -ing "
           "with more after it).\n";
    const auto shown = [&out](const QStringList &rows, const char *title, const char *header) {
        out << "\n### " << title << " (first " << qMin(kShown, int(rows.size())) << " of " << rows.size() << ")\n\n";
        if (rows.isEmpty())
            return;
        out << header;
        for (qsizetype i = 0; i < rows.size() && i < kShown; ++i)
            out << rows[i] << '\n';
    };
    shown(flagged, "Flagged by our check", "| sentence | origin | findings |\n|---|---|---|\n");
    shown(unlinked, "Not linked by Link Grammar", "| sentence | origin |\n|---|---|\n");
    return 0;
}
