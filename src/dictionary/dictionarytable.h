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
// search on sorted indexes; a test of the other searchable field becomes a range of that
// field's index, so no filter compares text row by row.
#pragma once

#include "collation.h"
#include "fieldsort.h"
#include "filterexpression.h"
#include "rowstore.h"

#include <QCollator>
#include <QObject>
#include <QVariant>
#include <array>
#include <map>
#include <memory>
#include <vector>

namespace dictionary {

// The table's collation (TurkishCollation) as a QCollator, for QStrings.
QCollator turkishCollator();

class DictionaryTable : public QObject {
    Q_OBJECT

public:
    explicit DictionaryTable(QObject *parent = nullptr);
    ~DictionaryTable() override;

    // Opens the table on `rows`, in the file's order, with their indexes (built here when
    // not given, or when they do not fit the rows).
    void open(IndexedRows rows);
    void open(RowStore rows);
    void open(const std::vector<TableRow> &rows);
    bool isActive() const { return m_active; }

    // Throws FilterSyntaxError (and keeps the previous filter) when `expression` is malformed.
    void setFilter(const QString &expression);
    const QString &filter() const { return m_filterText; }
    void setFiltered(bool on);
    bool filtered() const { return m_filtered; }
    // "Deyim" or "turkce" (any letter case); throws DataError for another name.
    void setIndexFieldNames(const QString &fieldName);
    QString indexFieldNames() const;
    // setIndexFieldNames(fieldName), then setFilter(expression) and setFiltered(true), with
    // the rows refreshed once: the rows in between are never made.
    void setIndexFieldNamesAndFilter(const QString &fieldName, const QString &expression);

    int recordCount() const;
    // The named field of the current row; a null QVariant when no row is visible or the
    // field is NULL. Throws ClosedTableError, or DataError for an unknown field.
    QVariant fieldValue(const QString &fieldName) const;
    // The same as text; throws DataError when the value is Null.
    QString fieldText(const QString &fieldName) const;

    // The visible rows in sort order, for the grid (none while closed).
    int visibleCount() const { return m_visibleCount; }
    // One field of a visible row; a null QString for NULL.
    QString visibleField(int position, Field field) const
    {
        return m_rows.text(m_visible[position], static_cast<int>(field));
    }
    int currentPosition() const { return m_current; }

    // The rows whose Deyim equals `entry` under the table's collation (ignoring case), in the
    // file's order, each as its four fields (a null QString for NULL); none while closed. A
    // look-up of its own: the filter, the sort order and the current row stay as they are.
    std::vector<std::array<QString, kFieldCount>> rowsWithEntry(const QString &entry) const;
    void setCurrentPosition(int position);

signals:
    void rowsChanged();  // the visible rows or their order changed
    void currentChanged(int position);  // the current row moved (-1: none)

private:
    struct Group;
    class ValueTest;
    void refresh(bool firstRowBecomesCurrent);
    void refreshSearching(const int *begin, const int *end, const std::vector<Condition> &searched,
                          const std::vector<Condition> &onSortField, const std::vector<Condition> &grouped);
    void setVisible(const int *rows, int count);
    void buildValueIds();  // and the empty-field bits
    void buildClassOrder();
    // Where `row` stands among the visible rows, or -1.
    int visiblePositionOf(int row) const;
    const Group &groupFor(const std::vector<Condition> &conditions);
    const std::vector<int> &order();
    const std::vector<int> &ranks(int field);
    // The part of [begin, end), sorted by the condition's field, that passes the condition.
    std::pair<const int *, const int *> narrow(const int *begin, const int *end, const Condition &condition) const;
    int compareWithText(int row, int field, std::string_view utf8) const;

    TurkishCollation m_collation;
    bool m_active = false;
    QString m_filterText;
    std::vector<Condition> m_conditions;
    bool m_filtered = false;
    int m_sortField = -1;  // -1: the file's order

    RowStore m_rows;
    // The two searchable fields' sorted indexes (NULL first, ties in file order) and, made
    // when a filter first needs them, each row's position in them.
    std::array<std::vector<int>, 2> m_sorted;
    std::array<std::vector<int>, 2> m_ranks;
    std::vector<int> m_fileOrder;  // while no sort field is set
    // Class and adverb kind as small ids: values equal under collation share one.
    std::array<std::vector<std::uint16_t>, 2> m_valueIds;
    std::array<std::vector<std::string>, 2> m_distinctValues;
    std::array<bool, 2> m_manyValues{};  // too many distinct values for ids
    // Per row, a bit for each searchable field that is NULL or empty.
    std::vector<std::uint8_t> m_emptyFields;
    // Each sorted index again, class by class (rows without a class first, then each class
    // id in turn), the rows of a class in that index's order: a class is one stretch of it,
    // made while opening. Not kept when the classes have no ids.
    std::array<std::vector<int>, 2> m_byClass;
    std::vector<int> m_classStarts;  // where class c (0: NULL, id + 1) starts; one more at the end
    std::array<std::vector<int>, 2> m_emptyByClass;  // per class, its rows with that field empty
    std::map<QString, std::unique_ptr<Group>> m_groups;

    std::vector<int> m_ownedVisible;
    const int *m_visible = nullptr;
    int m_visibleCount = 0;
    int m_current = -1;
};

}  // namespace dictionary
