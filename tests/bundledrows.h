// Test support: the bundled dictionary's rows (data/itsozluk.tsv), looked up as the tutor
// looks them up, without opening a Jet file.
#pragma once

#include "translation.h"

#include <QMultiHash>
#include <vector>

namespace testsupport {

class BundledRows {
public:
    BundledRows();
    // The rows of a word, ignoring case, in the file's order.
    english::RowsFor lookup() const;
    const std::vector<english::WordRow> &rows() const { return m_rows; }

private:
    std::vector<english::WordRow> m_rows;
    QMultiHash<QString, qsizetype> m_byWord;
};

// The rows, read once.
const BundledRows &bundled();

}  // namespace testsupport
