// The dictionary's rows of a word for the language code, looked up without touching the
// grid's filter or current row.
#pragma once

#include "translation.h"

namespace dictionary {
class DictionaryTable;
}

namespace ui {

english::RowsFor rowsOf(const dictionary::DictionaryTable &table);

}  // namespace ui
