// cumlekur-sozluk: the user's own dictionary. Exports table ET of a dictionary file to a
// TSV that any spreadsheet or text editor can change, checks such a TSV, merges a user's
// rows into it, and builds a dictionary file from it for the tutor to open.
#include "rowcheck.h"
#include "rowmerge.h"
#include "tablebuild.h"
#include "tableexport.h"
#include "toolerror.h"
#include "tsvfile.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace {

const char kHelp[] = R"(Kullanım: cumlekur-sozluk KOMUT DOSYALAR...
Cümle Kur'un sözlüğünü (itsozluk.MDB, tablo ET) dışa aktarır, denetler, birleştirir ve kurar.

  export SÖZLÜK.MDB ÇIKTI.tsv     sözlüğün satırlarını TSV dosyasına yazar
  check GİRDİ.tsv                 her satırı denetler: bilinen bir sözcük türü, yalnızca
                                  zarflarda zarf türü (h, y, z), bir anlam, alan uzunlukları
  merge TEMEL.tsv EK.tsv ÇIKTI.tsv
                                  EK'in satırlarını TEMEL'e ekler; aynı sözcük ve türdeki
                                  satırın yerine geçer; TEMEL'in sırası korunur
  build GİRDİ.tsv [SÖZLÜK.MDB]    TSV'den sözlük dosyası kurar; SÖZLÜK verilmezse
                                  kullanıcının veri klasörüne (%1) yazar

Program bir sonraki açılışta sözlüğü önce kendi yanında, sonra kullanıcının veri
klasöründe, sonra kurulu veri klasöründe arar. Yanlışlar "cumlekur-sozluk: DOSYA:SATIR: neden"
biçiminde yazılır. Çıkış durumu: 0 başarı, 1 yanlış ya da hata, 2 yanlış kullanım.

Usage: cumlekur-sozluk COMMAND FILES...
Exports, checks, merges and builds Cümle Kur's dictionary (itsozluk.MDB, table ET).

  export DICTIONARY.MDB OUT.tsv   writes the dictionary's rows to a TSV file
  check IN.tsv                    checks every row: a known word class, an adverb kind
                                  (h, y, z) on "zarf" rows only, a meaning, field lengths
  merge BASE.tsv ADD.tsv OUT.tsv  adds ADD's rows to BASE's, replacing the row of the same
                                  word and class; BASE's order is kept
  build IN.tsv [DICTIONARY.MDB]   builds a dictionary file from the TSV; without
                                  DICTIONARY it writes into the user's data folder (%1)

On its next start the tutor looks for the dictionary beside itself, then in the user's
data folder, then in the installed data folder. Problems are written as
"cumlekur-sozluk: FILE:LINE: reason" (in Turkish). Exit status: 0 success, 1 problems
or failure, 2 wrong usage.
)";

void printLine(std::FILE *stream, const QString &text)
{
    std::fputs(("cumlekur-sozluk: " + text + '\n').toUtf8().constData(), stream);
}

int usageError(const QString &why)
{
    printLine(stderr, why + QStringLiteral(" (yardım için: cumlekur-sozluk --help)"));
    return 2;
}

int exportCommand(const QStringList &files)
{
    const dictionarytool::Rows rows = dictionarytool::readDictionaryFile(files[0]);
    dictionarytool::writeTsvFile(files[1], rows);
    printLine(stdout, QStringLiteral("%1: %2 satır yazıldı").arg(files[1]).arg(rows.size()));
    return 0;
}

int checkCommand(const QStringList &files)
{
    std::size_t rows = 0;
    const std::vector<dictionarytool::Finding> findings = dictionarytool::checkTsvFile(files[0], &rows);
    for (const dictionarytool::Finding &finding : findings)
        printLine(stderr, dictionarytool::placeMessage(files[0], finding.line, finding.reason));
    if (!findings.empty()) {
        printLine(stderr,
                  QStringLiteral("%1: %2 satırda %3 yanlış bulundu").arg(files[0]).arg(rows).arg(findings.size()));
        return 1;
    }
    printLine(stdout, QStringLiteral("%1: %2 satır denetlendi, yanlış yok").arg(files[0]).arg(rows));
    return 0;
}

int mergeCommand(const QStringList &files)
{
    dictionarytool::MergeCounts counts;
    const dictionarytool::Rows merged = dictionarytool::mergeRows(dictionarytool::readTsvFile(files[0]),
                                                                  dictionarytool::readTsvFile(files[1]), &counts);
    dictionarytool::writeTsvFile(files[2], merged);
    printLine(stdout,
              QStringLiteral("%1: %2 satır yazıldı (%3 satır eklendi, %4 satır değişti)")
                  .arg(files[2])
                  .arg(merged.size())
                  .arg(counts.added)
                  .arg(counts.replaced));
    return 0;
}

int buildCommand(const QStringList &files)
{
    const QString output = files.size() > 1 ? files[1] : dictionarytool::userDictionaryPath();
    if (output.isEmpty())
        throw dictionarytool::ToolError(QStringLiteral("kullanıcının veri klasörü bulunamadı; sözlük dosyasını verin"));
    const std::uint32_t rows = dictionarytool::buildDictionaryFile(files[0], output);
    printLine(stdout, QStringLiteral("%1: %2 satır yazıldı").arg(output).arg(rows));
    return 0;
}

struct Command {
    const char *name;
    int minFiles;
    int maxFiles;
    int (*run)(const QStringList &files);
};

constexpr Command kCommands[] = {
    {"export", 2, 2, exportCommand},
    {"check", 1, 1, checkCommand},
    {"merge", 3, 3, mergeCommand},
    {"build", 1, 2, buildCommand},
};

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);  // the reading helper is found beside the program
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty())
        return usageError(QStringLiteral("bir komut verin: export, check, merge ya da build"));
    const QString name = arguments.takeFirst();
    if (name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("help")) {
        std::fputs(QString::fromUtf8(kHelp).arg(dictionarytool::userDictionaryPath()).toUtf8().constData(), stdout);
        return 0;
    }
    for (const Command &command : kCommands) {
        if (name != QLatin1String(command.name))
            continue;
        if (arguments.size() < command.minFiles || arguments.size() > command.maxFiles)
            return usageError(QStringLiteral("%1 için dosya sayısı yanlış").arg(name));
        try {
            return command.run(arguments);
        } catch (const dictionarytool::ToolError &error) {
            printLine(stderr, error.message());
            return 1;
        }
    }
    return usageError(QStringLiteral("bilinmeyen komut \"%1\"").arg(name));
}
