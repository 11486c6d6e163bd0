// DictionaryTable: filtering, sorting and the current row over sorted indexes.
#include "dictionarytable.h"

#include "dataerror.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <thread>
#include <unordered_map>

namespace dictionary {

namespace {

constexpr int kSearchable = 2;  // Deyim and turkce have indexes
bool isSearchable(Field field) { return static_cast<int>(field) < kSearchable; }
int valueSlot(Field field) { return static_cast<int>(field) - kSearchable; }  // tur 0, genis 1

// "> ''", the test for a non-empty value, and the class and kind tests can be kept as
// precomputed groups; other conditions are answered through the indexes.
bool isGroupable(const Condition &condition)
{
    return !isSearchable(condition.field) ||
        (condition.comparison == Comparison::Greater && condition.literal.isEmpty());
}

constexpr std::uint16_t kNoValue = 0xFFFF;  // the value id of NULL

bool passes(int comparison, Comparison op)
{
    switch (op) {
    case Comparison::Equal: return comparison == 0;
    case Comparison::Greater: return comparison > 0;
    case Comparison::GreaterOrEqual: return comparison >= 0;
    }
    return false;
}

// Orders texts as the table's collation does, for the distinct values of a field.
struct CollatedLess {
    const TurkishCollation *collation;
    bool operator()(const std::string &a, const std::string &b) const { return collation->compare(a, b) < 0; }
};

}  // namespace

struct DictionaryTable::Group {
    int sortField;
    // The rows, in the order of that sort field: a stretch of an index kept by the table
    // (the index itself, or one class of it) or, where the test leaves out rows there,
    // those collected in `owned`.
    const int *begin = nullptr, *end = nullptr;
    std::vector<int> owned;
};

// The tests a group is made of: class and kind as sets of accepted value ids (decided once
// per distinct value; a field with too many values for ids is tested text by text), and
// searchable fields that must not be empty.
class DictionaryTable::ValueTest {
public:
    ValueTest(const DictionaryTable &table, const std::vector<Condition> &conditions)
        : m_table(table)
    {
        for (int s = 0; s < 2; ++s)
            m_accepted[s].assign(table.m_distinctValues[s].size(), 1);
        for (const Condition &c : conditions) {
            if (isSearchable(c.field)) {
                m_nonEmptyMask |= std::uint8_t(1u << static_cast<int>(c.field));
                continue;
            }
            const int s = valueSlot(c.field);
            m_tested[s] = true;
            const std::string literal = c.literal.toStdString();
            if (table.m_manyValues[s])
                m_byText[s].push_back({c.comparison, literal});
            for (std::size_t d = 0; d < table.m_distinctValues[s].size(); ++d)
                m_accepted[s][d] &=
                    passes(table.m_collation.compare(table.m_distinctValues[s][d], literal), c.comparison);
        }
    }

    // What the test asks, for choosing the rows it is run on.
    bool testsSlot(int slot) const { return m_tested[slot]; }
    bool accepts(int slot, std::uint16_t id) const { return m_accepted[slot][id] != 0; }
    std::uint8_t nonEmptyMask() const { return m_nonEmptyMask; }

    bool operator()(int row) const
    {
        for (int s = 0; s < 2; ++s) {
            if (!m_tested[s])
                continue;
            if (m_table.m_manyValues[s]) {
                if (!passesByText(row, s))
                    return false;
                continue;
            }
            const std::uint16_t id = m_table.m_valueIds[s][row];
            if (id == kNoValue || !m_accepted[s][id])
                return false;
        }
        return (m_table.m_emptyFields[row] & m_nonEmptyMask) == 0;
    }

private:
    struct TextTest {
        Comparison comparison;
        std::string literal;
    };

    bool passesByText(int row, int slot) const
    {
        const auto value = m_table.m_rows.utf8(row, kSearchable + slot);
        return value && std::all_of(m_byText[slot].begin(), m_byText[slot].end(), [&](const TextTest &test) {
                   return passes(m_table.m_collation.compare(*value, test.literal), test.comparison);
               });
    }

    const DictionaryTable &m_table;
    std::array<std::vector<char>, 2> m_accepted;
    std::array<bool, 2> m_tested{};
    std::array<std::vector<TextTest>, 2> m_byText;
    std::uint8_t m_nonEmptyMask = 0;  // searchable fields that must not be empty
};

QCollator turkishCollator()
{
    QCollator collator{QLocale(QLocale::Turkish, QLocale::Turkey)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    collator.setIgnorePunctuation(false);
    return collator;
}

DictionaryTable::DictionaryTable(QObject *parent)
    : QObject(parent)
{
}

DictionaryTable::~DictionaryTable() = default;

void DictionaryTable::open(IndexedRows rows)
{
    // What is visible points into the indexes about to be replaced: let go of it first.
    setVisible(nullptr, 0);
    m_current = -1;
    m_ownedVisible.clear();
    m_groups.clear();
    m_rows = std::move(rows.rows);
    const std::size_t count = std::size_t(m_rows.size());
    if (rows.indexes[0].size() != count || rows.indexes[1].size() != count)
        rows.indexes = sortedIndexes(m_rows);
    m_sorted = std::move(rows.indexes);
    for (auto &ranks : m_ranks)
        ranks.clear();
    m_fileOrder.clear();
    buildValueIds();
    buildClassOrder();
    m_active = true;
    refresh(true);
}

void DictionaryTable::open(RowStore rows)
{
    FieldIndexes indexes = sortedIndexes(rows);
    open(IndexedRows{std::move(rows), std::move(indexes)});
}

void DictionaryTable::open(const std::vector<TableRow> &rows)
{
    RowStore store;
    for (const TableRow &row : rows)
        store.append(row);
    open(std::move(store));
}

void DictionaryTable::buildValueIds()
{
    const int count = m_rows.size();
    m_emptyFields.assign(std::size_t(count), 0);
    for (int r = 0; r < count; ++r)
        for (int f = 0; f < kSearchable; ++f)
            if (m_rows.isEmpty(r, f))
                m_emptyFields[std::size_t(r)] |= std::uint8_t(1u << f);
    for (int slot = 0; slot < 2; ++slot) {
        const int f = kSearchable + slot;
        std::unordered_map<std::string_view, int> byBytes;
        // Values equal under collation (Fiil, fiil) share the id of the first.
        std::map<std::string, int, CollatedLess> byCollation(CollatedLess{&m_collation});
        std::vector<std::string> &distinct = m_distinctValues[slot];
        distinct.clear();
        std::vector<std::uint16_t> &rowIds = m_valueIds[slot];
        rowIds.assign(count, kNoValue);
        m_manyValues[slot] = false;
        for (int r = 0; r < count; ++r) {
            const auto value = m_rows.utf8(r, f);
            if (!value)
                continue;
            auto known = byBytes.find(*value);
            if (known == byBytes.end()) {
                const auto [collated, added] = byCollation.try_emplace(std::string(*value), int(distinct.size()));
                if (added && distinct.size() == kNoValue) {
                    // More values than ids (no dictionary has so many classes): tests of
                    // this field compare the text of each row instead.
                    m_manyValues[slot] = true;
                    distinct.clear();
                    std::vector<std::uint16_t>().swap(rowIds);
                    break;
                }
                if (added)
                    distinct.emplace_back(*value);
                known = byBytes.emplace(*value, collated->second).first;
            }
            rowIds[r] = known->second;
        }
    }
}

void DictionaryTable::buildClassOrder()
{
    // Class c is 0 for NULL, the value id + 1 otherwise.
    const int slot = valueSlot(Field::Tur);
    m_classStarts.clear();
    for (auto &counts : m_emptyByClass)
        counts.clear();
    for (auto &rows : m_byClass)
        std::vector<int>().swap(rows);
    if (m_manyValues[slot] || m_rows.size() == 0)
        return;
    const std::vector<std::uint16_t> &ids = m_valueIds[slot];
    auto classOf = [&ids](int row) { return ids[std::size_t(row)] == kNoValue ? 0 : ids[std::size_t(row)] + 1; };
    const std::size_t classes = m_distinctValues[slot].size() + 1;
    m_classStarts.assign(classes + 1, 0);
    for (auto &counts : m_emptyByClass)
        counts.assign(classes, 0);
    for (int row = 0; row < m_rows.size(); ++row) {
        const int c = classOf(row);
        ++m_classStarts[std::size_t(c) + 1];
        for (int f = 0; f < kSearchable; ++f)
            m_emptyByClass[f][std::size_t(c)] += (m_emptyFields[std::size_t(row)] >> f) & 1;
    }
    std::partial_sum(m_classStarts.begin(), m_classStarts.end(), m_classStarts.begin());
    // Each field's index, class by class, on a thread of its own.
    auto build = [&](int field) {
        std::vector<int> &byClass = m_byClass[field];
        byClass.resize(m_sorted[field].size());
        std::vector<int> next(m_classStarts.begin(), m_classStarts.end() - 1);
        for (const int row : m_sorted[field])
            byClass[std::size_t(next[std::size_t(classOf(row))]++)] = row;
    };
    std::thread second(build, 1);
    build(0);
    second.join();
}

const std::vector<int> &DictionaryTable::order()
{
    if (m_sortField >= 0)
        return m_sorted[m_sortField];
    // The file's order is needed only until a sort field is set.
    if (m_fileOrder.size() != std::size_t(m_rows.size())) {
        m_fileOrder.resize(std::size_t(m_rows.size()));
        std::iota(m_fileOrder.begin(), m_fileOrder.end(), 0);
    }
    return m_fileOrder;
}

const std::vector<int> &DictionaryTable::ranks(int field)
{
    std::vector<int> &ranks = m_ranks[field];
    if (ranks.empty() && !m_sorted[field].empty()) {
        ranks.resize(m_sorted[field].size());
        for (std::size_t position = 0; position < m_sorted[field].size(); ++position)
            ranks[m_sorted[field][position]] = int(position);
    }
    return ranks;
}

void DictionaryTable::setFilter(const QString &expression)
{
    if (expression == m_filterText)
        return;
    std::vector<Condition> conditions = parseFilter(expression);
    m_filterText = expression;
    m_conditions = std::move(conditions);
    if (m_active && m_filtered)
        refresh(true);
}

void DictionaryTable::setFiltered(bool on)
{
    if (on == m_filtered)
        return;
    m_filtered = on;
    if (m_active)
        refresh(true);
}

void DictionaryTable::setIndexFieldNames(const QString &name)
{
    const int field = fieldIndex(name);
    if (field < 0 || !isSearchable(static_cast<Field>(field)))
        throw DataError(QStringLiteral("Sözlük \"%1\" alanına göre sıralanamaz.").arg(name));
    if (field == m_sortField)
        return;
    m_sortField = field;
    if (m_active)
        refresh(false);
}

void DictionaryTable::setIndexFieldNamesAndFilter(const QString &fieldName, const QString &expression)
{
    const int field = fieldIndex(fieldName);
    if (field < 0 || !isSearchable(static_cast<Field>(field)))
        throw DataError(QStringLiteral("Sözlük \"%1\" alanına göre sıralanamaz.").arg(fieldName));
    std::optional<std::vector<Condition>> conditions;
    try {
        if (expression != m_filterText)
            conditions = parseFilter(expression);
    } catch (const FilterSyntaxError &) {
        setIndexFieldNames(fieldName);  // what the two calls would have done
        throw;
    }
    const bool sortChanged = field != m_sortField;
    const bool filterChanged = conditions.has_value() || !m_filtered;
    m_sortField = field;
    if (conditions) {
        m_filterText = expression;
        m_conditions = std::move(*conditions);
    }
    m_filtered = true;
    // A new filter makes the first row current; a new order alone keeps the current row.
    if (m_active && (sortChanged || filterChanged))
        refresh(filterChanged);
}

QString DictionaryTable::indexFieldNames() const
{
    return m_sortField < 0 ? QString() : fieldName(static_cast<Field>(m_sortField));
}

int DictionaryTable::recordCount() const
{
    if (!m_active)
        throw ClosedTableError();
    return m_visibleCount;
}

QVariant DictionaryTable::fieldValue(const QString &name) const
{
    if (!m_active)
        throw ClosedTableError();
    const int field = fieldIndex(name);
    if (field < 0)
        throw DataError(QStringLiteral("Sözlükte \"%1\" adlı alan yok.").arg(name));
    if (m_current < 0)
        return {};
    const QString value = visibleField(m_current, static_cast<Field>(field));
    return value.isNull() ? QVariant() : QVariant(value);
}

QString DictionaryTable::fieldText(const QString &name) const
{
    const QVariant value = fieldValue(name);
    if (value.isNull())
        throw DataError(QStringLiteral("\"%1\" alanının değeri boş (Null); metne çevrilemez.").arg(name));
    return value.toString();
}

void DictionaryTable::setCurrentPosition(int position)
{
    position = m_visibleCount == 0 ? -1 : std::clamp(position, 0, m_visibleCount - 1);
    if (position == m_current)
        return;
    m_current = position;
    emit currentChanged(m_current);
}

int DictionaryTable::compareWithText(int row, int field, std::string_view utf8) const
{
    const auto value = m_rows.utf8(row, field);
    if (!value)
        return -1;  // NULL sorts first and matches nothing
    return m_collation.compare(*value, utf8);
}

std::pair<const int *, const int *> DictionaryTable::narrow(const int *begin, const int *end,
                                                            const Condition &condition) const
{
    const int f = static_cast<int>(condition.field);
    const QByteArray literal = condition.literal.toUtf8();
    const std::string_view text(literal.constData(), std::size_t(literal.size()));
    auto below = [&](int strict) { return [&, strict](int row) { return compareWithText(row, f, text) < strict; }; };
    const int *lower = std::partition_point(begin, end, below(0));
    if (condition.comparison == Comparison::GreaterOrEqual)
        return {lower, end};
    const int *upper = std::partition_point(lower, end, below(1));
    if (condition.comparison == Comparison::Greater)
        return {upper, end};
    return {lower, upper};
}

std::vector<std::array<QString, kFieldCount>> DictionaryTable::rowsWithEntry(const QString &entry) const
{
    std::vector<std::array<QString, kFieldCount>> found;
    const std::vector<int> &index = m_sorted[static_cast<int>(Field::Deyim)];
    if (!m_active || index.empty())
        return found;
    const auto [from, to] = narrow(index.data(), index.data() + index.size(), {Field::Deyim, Comparison::Equal, entry});
    std::vector<int> rows(from, to);
    std::sort(rows.begin(), rows.end());
    for (const int row : rows) {
        std::array<QString, kFieldCount> fields;
        for (int f = 0; f < kFieldCount; ++f)
            fields[std::size_t(f)] = m_rows.text(row, f);
        found.push_back(std::move(fields));
    }
    return found;
}

const DictionaryTable::Group &DictionaryTable::groupFor(const std::vector<Condition> &conditions)
{
    QString name = QString::number(m_sortField);
    for (const Condition &c : conditions)
        name += QStringLiteral("|%1%2%3").arg(int(c.field)).arg(int(c.comparison)).arg(c.literal);
    auto &slot = m_groups[name];
    if (slot)
        return *slot;
    const ValueTest test(*this, conditions);
    auto group = std::make_unique<Group>();
    group->sortField = m_sortField;
    const std::vector<int> &rows = order();
    group->begin = rows.data();
    group->end = rows.data() + rows.size();
    // Which classes the test may take, and whether it may leave out any row of them: when
    // it cannot, the group is a stretch of an index and costs nothing to make.
    bool mayLeaveOut = true;
    if (!m_classStarts.empty()) {
        const int tur = valueSlot(Field::Tur);
        const bool testsClass = test.testsSlot(tur);
        auto rowsOf = [this](std::size_t c) { return m_classStarts[c + 1] - m_classStarts[c]; };
        std::vector<std::size_t> taken;
        for (std::size_t c = 0; c + 1 < m_classStarts.size(); ++c)
            if (rowsOf(c) > 0 && (!testsClass || (c > 0 && test.accepts(tur, std::uint16_t(c - 1)))))
                taken.push_back(c);
        mayLeaveOut =
            test.testsSlot(valueSlot(Field::Genis)) || std::any_of(taken.begin(), taken.end(), [&](std::size_t c) {
                for (int f = 0; f < kSearchable; ++f)
                    if ((test.nonEmptyMask() >> f & 1) && m_emptyByClass[f][c] > 0)
                        return true;
                return false;
            });
        const std::size_t takenRows =
            std::accumulate(taken.begin(), taken.end(), std::size_t(0),
                            [&](std::size_t sum, std::size_t c) { return sum + std::size_t(rowsOf(c)); });
        if (takenRows < rows.size() && taken.size() <= 1 && m_sortField >= 0) {
            // One class (or none): its stretch of the index by class.
            const int *byClass = m_byClass[m_sortField].data();
            group->begin = group->end = byClass;
            if (!taken.empty()) {
                group->begin = byClass + m_classStarts[taken[0]];
                group->end = byClass + m_classStarts[taken[0] + 1];
            }
        } else if (takenRows < rows.size()) {
            mayLeaveOut = true;
        }
    }
    if (mayLeaveOut) {
        // Counted first, so that the group takes no more room than its rows.
        group->owned.reserve(std::size_t(std::count_if(group->begin, group->end, std::cref(test))));
        std::copy_if(group->begin, group->end, std::back_inserter(group->owned), std::cref(test));
        group->begin = group->owned.data();
        group->end = group->owned.data() + group->owned.size();
    }
    slot = std::move(group);
    return *slot;
}

int DictionaryTable::visiblePositionOf(int row) const
{
    // The visible rows are in the order of the sort field (or of the file): a binary search.
    const int *end = m_visible + m_visibleCount;
    const int *found = m_sortField < 0 ? std::lower_bound(m_visible, end, row)
                                       : std::lower_bound(m_visible, end, row, [this](int a, int b) {
                                             return comesBefore(m_rows, m_sortField, m_collation, a, b);
                                         });
    return found != end && *found == row ? static_cast<int>(found - m_visible) : -1;
}

void DictionaryTable::refresh(bool firstRowBecomesCurrent)
{
    const int previousRow = m_current >= 0 ? m_visible[m_current] : -1;
    // Once a sort field is set the file's order is not needed again, nor the groups made
    // in it. What is visible may point into them: only now, with the current row known,
    // can they go.
    if (m_sortField >= 0 && !m_fileOrder.empty()) {
        std::erase_if(m_groups, [](const auto &group) { return group.second->sortField < 0; });
        std::vector<int>().swap(m_fileOrder);
    }
    // Conditions on the sort field narrow the sorted rows by binary search; class, kind and
    // "not empty" tests select a group kept for the next time; tests of the other
    // searchable field are searched in that field's index.
    std::vector<Condition> onSortField, grouped, searched;
    for (const Condition &c : m_filtered ? m_conditions : std::vector<Condition>()) {
        if (m_sortField >= 0 && static_cast<int>(c.field) == m_sortField)
            onSortField.push_back(c);
        else
            (isGroupable(c) ? grouped : searched).push_back(c);
    }
    const int *begin = nullptr, *end = nullptr;
    if (grouped.empty()) {
        begin = order().data();
        end = begin + order().size();
    } else {
        const Group &group = groupFor(grouped);
        begin = group.begin;
        end = group.end;
    }
    for (const Condition &c : onSortField) {
        const auto [from, to] = narrow(begin, end, c);
        begin = from;
        end = std::max(from, to);
    }
    if (searched.empty())
        setVisible(begin, static_cast<int>(end - begin));
    else
        refreshSearching(begin, end, searched, onSortField, grouped);

    int current = m_visibleCount > 0 ? 0 : -1;
    if (!firstRowBecomesCurrent && previousRow >= 0)
        if (const int kept = visiblePositionOf(previousRow); kept >= 0)
            current = kept;
    m_current = current;
    emit rowsChanged();
    emit currentChanged(m_current);
}

void DictionaryTable::refreshSearching(const int *begin, const int *end, const std::vector<Condition> &searched,
                                       const std::vector<Condition> &onSortField, const std::vector<Condition> &grouped)
{
    // Each test of a searchable field is a range of positions in that field's index.
    struct PositionRange {
        const std::vector<int> *ranks;
        int from, to;
        const int *rows;  // the index itself
    };
    auto rangeOf = [this](const Condition &c) {
        const std::vector<int> &index = m_sorted[static_cast<int>(c.field)];
        const auto [from, to] = narrow(index.data(), index.data() + index.size(), c);
        return PositionRange{&ranks(static_cast<int>(c.field)), int(from - index.data()),
                             int(std::max(from, to) - index.data()), index.data()};
    };
    std::vector<PositionRange> ranges;
    for (const Condition &c : searched)
        ranges.push_back(rangeOf(c));
    auto inRanges = [&ranges](int row) {
        return std::all_of(ranges.begin(), ranges.end(), [row](const PositionRange &range) {
            const int rank = (*range.ranks)[row];
            return rank >= range.from && rank < range.to;
        });
    };
    const auto narrowest = std::min_element(ranges.begin(), ranges.end(),
                                            [](const auto &a, const auto &b) { return a.to - a.from < b.to - b.from; });

    m_ownedVisible.clear();
    const PositionRange smallest = *narrowest;
    if (std::size_t(smallest.to - smallest.from) * 8 < std::size_t(end - begin)) {
        // Few rows pass the narrowest test (a word looked up while the grid is in the other
        // field's order): test those, then put them in the visible order.
        for (const Condition &c : onSortField)
            ranges.push_back(rangeOf(c));
        const ValueTest groupTest(*this, grouped);
        for (int position = smallest.from; position < smallest.to; ++position) {
            const int row = smallest.rows[position];
            if (inRanges(row) && groupTest(row))
                m_ownedVisible.push_back(row);
        }
        if (m_sortField >= 0) {
            const std::vector<int> &visibleRanks = ranks(m_sortField);
            std::sort(m_ownedVisible.begin(), m_ownedVisible.end(),
                      [&](int a, int b) { return visibleRanks[a] < visibleRanks[b]; });
        } else {
            std::sort(m_ownedVisible.begin(), m_ownedVisible.end());
        }
    } else {
        for (const int *it = begin; it != end; ++it)
            if (inRanges(*it))
                m_ownedVisible.push_back(*it);
    }
    setVisible(m_ownedVisible.data(), static_cast<int>(m_ownedVisible.size()));
}

void DictionaryTable::setVisible(const int *rows, int count)
{
    m_visible = rows;
    m_visibleCount = count;
}

}  // namespace dictionary
