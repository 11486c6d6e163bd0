// Reads English sentences, one a line, on standard input and prints for each the tutor's
// Turkish and the breakdown of its verb, a tab between them, for judging the Turkish on
// sentences nobody wrote the code for. It looks words up in the bundled dictionary's rows
// as the tests do.
#include "bundledrows.h"
#include "sentence.h"

#include <QTextStream>

int main()
{
    QTextStream in(stdin);
    QTextStream out(stdout);
    in.setEncoding(QStringConverter::Utf8);
    out.setEncoding(QStringConverter::Utf8);
    const english::RowsFor rowsFor = testsupport::bundled().lookup();
    QString line;
    while (in.readLineInto(&line)) {
        const turkish::TurkishSentence sentence =
            turkish::renderTurkish(english::analyseSentence(line, rowsFor), rowsFor);
        out << sentence.text << '\t' << (sentence.verb.text.isEmpty() ? QString() : sentence.verb.breakdown()) << '\n';
    }
    return 0;
}
