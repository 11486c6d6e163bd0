// Fuzz target: the filter expression parser, and the table answering what parses.
#include "dataerror.h"
#include "dictionarytable.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Built on the first input and kept for the whole run, so the index and filter set by one
    // input stay in force until the next replaces them.
    static dictionary::DictionaryTable *table = [] {
        auto *t = new dictionary::DictionaryTable;
        std::vector<dictionary::TableRow> rows(4);
        // A nullptr is skipped by the loop below and leaves its field default-constructed, unlike
        // an empty text, which is assigned.
        const char *values[4][4] = {{"read", "okumak", "fiil", ""},
                                    {"o'clock", "saat", "zarf", "z"},
                                    {"İnek", "inek", "isim", ""},
                                    {"ılık", nullptr, "sıfat", ""}};
        for (int r = 0; r < 4; ++r)
            for (int f = 0; f < 4; ++f)
                if (values[r][f])
                    rows[std::size_t(r)].fields[std::size_t(f)] = QString::fromUtf8(values[r][f]);
        t->open(std::move(rows));
        t->setFiltered(true);
        return t;
    }();
    const QString expression = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        // The input's length picks the index: 3 bytes give Deyim, 4 give turkce. An expression
        // that throws skips the two reads after it.
        table->setIndexFieldNames(size % 2 ? QStringLiteral("Deyim") : QStringLiteral("turkce"));
        table->setFilter(expression);
        (void)table->recordCount();
        (void)table->fieldValue(QStringLiteral("Deyim"));
    } catch (const dictionary::FilterSyntaxError &) {
    }
    return 0;
}
