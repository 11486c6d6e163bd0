// Reads sentences, one a line, on standard input and prints a line for each:
//   cumlekur-english-check                  FINDINGS<TAB>MENDED<TAB>MEND_OFFERED
//   cumlekur-english-check --link-grammar   COMPLETE<TAB>CONSTITUENTS
//   cumlekur-english-check --analysis       the sentence's analysis in one line
//   cumlekur-english-check --findings       the check's findings, " | " between them
// FINDINGS is how many mistakes the sentence check found, MENDED its mended sentence, and
// MEND_OFFERED 1 when it found some and Link Grammar links the mended sentence completely.
// COMPLETE is 1 when Link Grammar links the sentence completely, CONSTITUENTS its tree.
#include "bundledrows.h"
#include "linkparser.h"
#include "sentencecheck.h"

#include <QString>
#include <QTextStream>

#include <cstdio>

namespace {

// A field never breaks the line or the columns.
QString field(QString text) { return text.replace('\t', ' ').replace('\n', ' ').replace('\r', ' '); }

}  // namespace

int main(int argc, char **argv)
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (argc > 2 || (!mode.isEmpty() && mode != "--link-grammar" && mode != "--analysis" && mode != "--findings")) {
        std::fprintf(stderr, "usage: %s [--link-grammar | --analysis | --findings] < sentences\n", argv[0]);
        return 2;
    }
    QTextStream in(stdin);
    QTextStream out(stdout);
    in.setEncoding(QStringConverter::Utf8);
    out.setEncoding(QStringConverter::Utf8);
    if (mode == "--link-grammar" && !english::linkGrammarAvailable()) {
        std::fprintf(stderr, "Link Grammar could not load its English dictionary (link-grammar-dictionaries-en)\n");
        return 1;
    }
    const english::RowsFor rowsFor = testsupport::bundled().lookup();
    QString line;
    while (in.readLineInto(&line)) {
        if (mode == "--link-grammar") {
            const english::LinkParse parse = english::linkParse(line);
            out << (parse.complete ? 1 : 0) << '\t' << field(parse.constituents) << '\n';
            continue;
        }
        if (mode == "--analysis") {
            out << english::describe(english::analyseSentence(line, rowsFor)) << '\n';
            continue;
        }
        const english::SentenceCheck check = english::checkSentence(line, nullptr, rowsFor);
        if (mode == "--findings") {
            out << field(check.findings.join(QStringLiteral(" | "))) << '\n';
            continue;
        }
        out << check.findings.size() << '\t' << field(check.mended) << '\t' << (check.mendOffered ? 1 : 0) << '\n';
    }
    return 0;
}
