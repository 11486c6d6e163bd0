// Dictionary rows as the language code takes them: a NULL field as a null QVariant.
#include "dictionaryrows.h"

#include "dictionarytable.h"

namespace ui {

english::RowsFor rowsOf(const dictionary::DictionaryTable &table)
{
    return [&table](const QString &word) {
        std::vector<english::WordRow> rows;
        for (const auto &fields : table.rowsWithEntry(word)) {
            auto value = [](const QString &text) { return text.isNull() ? QVariant() : QVariant(text); };
            using dictionary::Field;
            rows.push_back({fields[int(Field::Deyim)], value(fields[int(Field::Tur)]),
                            value(fields[int(Field::Turkce)]), value(fields[int(Field::Genis)])});
        }
        return rows;
    };
}

}  // namespace ui
