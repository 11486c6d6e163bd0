// DictionaryTable: the rows of table ET in memory, with a filter, a sort field and a
// current row (what the tutor needs of a data set).
//
// - setIndexFieldNames("Deyim" or "turkce"): the visible rows sort ascending by that
//   field; the current row stays. Before any sort field, rows keep the file's order.
// - setFilter(text) then setFiltered(true): only matching rows are visible and the current
//   row becomes the first visible row in sort order.
// - Setting the filter text, the switch or the sort field to the value already in force
//   changes nothing, not even the current row.
// - recordCount() and fieldValue() fail with ClosedTableError while the table is not open;
//   until then the filter, its switch and the sort field are only stored.
// Text is compared and sorted with Turkish collation, ignoring case (ı/I, i/İ, ç, ğ, ö, ş
// and ü in their Turkish places). NULL matches no comparison and sorts first.
//
// The filters that run at every keystroke and click (a field compared with a text in the
// order of that field, optionally within one class and adverb kind) are answered by binary
// search on sorted indexes; other filters fall back to a scan.
#pragma once

#include "filterexpression.h"

#include <QCollator>
#include <QObject>
#include <QVariant>
#include <array>
#include <map>
#include <memory>
#include <vector>

namespace dictionary {

// One row of ET: Deyim, turkce, tur, genis. A null QString is NULL.
struct TableRow {
    std::array<QString, kFieldCount> fields;
};

// The collator of all comparisons: Turkish, case-insensitive.
QCollator turkishCollator();

class DictionaryTable : public QObject {
    Q_OBJECT

public:
    explicit DictionaryTable(QObject *parent = nullptr);
    ~DictionaryTable() override;

    // Opens the table on `rows`, in the file's order, and builds its indexes.
    void open(std::vector<TableRow> rows);
    bool isActive() const { return m_active; }

    // Throws FilterSyntaxError (and keeps the previous filter) when `expression` is malformed.
    void setFilter(const QString &expression);
    const QString &filter() const { return m_filterText; }
    void setFiltered(bool on);
    bool filtered() const { return m_filtered; }
    // "Deyim" or "turkce" (any letter case); throws DataError for another name.
    void setIndexFieldNames(const QString &fieldName);
    QString indexFieldNames() const;

    int recordCount() const;
    // The named field of the current row; a null QVariant when no row is visible or the
    // field is NULL. Throws ClosedTableError, or DataError for an unknown field.
    QVariant fieldValue(const QString &fieldName) const;
    // The same as text; throws DataError when the value is Null.
    QString fieldText(const QString &fieldName) const;

    // The visible rows in sort order, for the grid (none while closed).
    int visibleCount() const { return m_visibleCount; }
    const TableRow &visibleRow(int position) const { return m_rows[m_visible[position]]; }
    int currentPosition() const { return m_current; }
    void setCurrentPosition(int position);

signals:
    void rowsChanged();  // the visible rows or their order changed
    void currentChanged(int position);  // the current row moved (-1: none)

private:
    struct Group;
    void refresh(bool firstRowBecomesCurrent);
    void setVisible(const int *rows, int count);
    void buildIndexes();
    const Group &groupFor(const std::vector<Condition> &conditions);
    bool matches(int row, const Condition &condition, const QCollatorSortKey &literalKey) const;
    int compareField(int row, Field field, const QCollatorSortKey &literalKey) const;

    QCollator m_collator;
    bool m_active = false;
    QString m_filterText;
    std::vector<Condition> m_conditions;
    bool m_filtered = false;
    int m_sortField = -1;  // -1: the file's order

    std::vector<TableRow> m_rows;
    // Sort keys of the two searchable fields (Deyim, turkce), their sorted indexes (NULL
    // first, ties in file order) and each row's position in them.
    std::array<std::vector<QCollatorSortKey>, 2> m_keys;
    std::array<std::vector<int>, 2> m_sorted;
    std::vector<int> m_fileOrder;
    // Class and adverb kind as small ids: values equal under collation share one.
    std::array<std::vector<int>, 2> m_valueIds;
    std::array<std::vector<QString>, 2> m_distinctValues;
    std::map<QString, std::unique_ptr<Group>> m_groups;

    std::vector<int> m_ownedVisible;
    const int *m_visible = nullptr;
    int m_visibleCount = 0;
    int m_current = -1;
};

}  // namespace dictionary
