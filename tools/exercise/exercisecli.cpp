// Exercises and their judging on the command line, with the bundled dictionary's rows:
//   cumlekur-exercise make SEED FIRST COUNT
//       prints exercises FIRST… of the set SEED, each on a pattern drawn from all of them:
//       NUMBER  TENSE  FORM  CAPTION  SLOTS  TURKISH  ENGLISH
//   cumlekur-exercise judge
//       reads  TENSE  FORM  SLOTS  ANSWER  lines and prints  RIGHT  FEEDBACK  for each
// SLOTS are the pattern's slot texts in order, " | " between them, "-" for an empty one.
#include "answerjudge.h"
#include "bundledrows.h"
#include "exercisemaker.h"

#include <QTextStream>

#include <cstdio>

namespace {

const QString kSlotSeparator = QStringLiteral(" | ");

// A field never breaks the line or the columns.
QString field(QString text) { return text.replace('\t', ' ').replace('\n', " / ").replace('\r', ' '); }

QString slotsOf(const exercise::Exercise &made)
{
    QStringList texts;
    for (int i = 0; i < made.pattern->slotCount; ++i)
        texts << made.slotTexts.value(made.pattern->firstSlot + i, QStringLiteral("-"));
    return texts.join(kSlotSeparator);
}

int make(std::uint32_t seed, std::uint32_t first, std::uint32_t count, QTextStream &out)
{
    const english::RowsFor rowsFor = testsupport::bundled().lookup();
    for (std::uint32_t number = first; number < first + count; ++number) {
        const auto made = exercise::makeExercise(seed, number, nullptr, rowsFor);
        if (!made) {
            out << number << "\t\t\t\t\t\t\n";
            continue;
        }
        out << number << '\t' << made->pattern->tense << '\t' << made->pattern->form << '\t'
            << exercise::patternCaption(*made->pattern) << '\t' << slotsOf(*made) << '\t' << field(made->turkish.text)
            << '\t' << made->english << '\n';
    }
    return 0;
}

int judge(QTextStream &in, QTextStream &out)
{
    const english::RowsFor rowsFor = testsupport::bundled().lookup();
    QString line;
    while (in.readLineInto(&line)) {
        const QStringList columns = line.split(u'\t');
        const core::PatternSpec *pattern =
            columns.size() == 4 ? core::findPattern(columns[0].toInt(), columns[1].toInt()) : nullptr;
        const QStringList texts = columns.size() == 4 ? columns[2].split(kSlotSeparator) : QStringList();
        if (!pattern || texts.size() != pattern->slotCount) {
            out << "error\tthe line does not fit a pattern\n";
            continue;
        }
        QHash<int, QString> byId;
        for (int i = 0; i < pattern->slotCount; ++i)
            if (texts[i] != QLatin1String("-"))
                byId.insert(pattern->firstSlot + i, texts[i]);
        const auto made = exercise::exerciseFromSlots(*pattern, byId, rowsFor);
        if (!made) {
            out << "error\tthe slots make no exercise\n";
            continue;
        }
        const exercise::Judgement judgement = exercise::judgeAnswer(*made, columns[3], rowsFor);
        out << (judgement.right ? "right" : "wrong") << '\t'
            << field(judgement.findings.isEmpty() ? judgement.difference : judgement.findings.join(u'\n')) << '\n';
    }
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    QTextStream in(stdin);
    QTextStream out(stdout);
    in.setEncoding(QStringConverter::Utf8);
    out.setEncoding(QStringConverter::Utf8);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("make") && argc == 5)
        return make(std::uint32_t(std::strtoul(argv[2], nullptr, 10)),
                    std::uint32_t(std::strtoul(argv[3], nullptr, 10)),
                    std::uint32_t(std::strtoul(argv[4], nullptr, 10)), out);
    if (mode == QLatin1String("judge") && argc == 2)
        return judge(in, out);
    std::fprintf(stderr, "usage: %s make SEED FIRST COUNT | %s judge < lines\n", argv[0], argv[0]);
    return 2;
}
