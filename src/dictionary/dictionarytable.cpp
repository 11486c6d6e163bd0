// DictionaryTable: filtering, sorting and the current row over sorted indexes.
#include "dictionarytable.h"

#include "dataerror.h"

#include <QHash>
#include <algorithm>
#include <numeric>
#include <thread>

namespace dictionary {

namespace {

constexpr int kSearchable = 2;  // Deyim and turkce have sort keys and indexes
bool isSearchable(Field field) { return static_cast<int>(field) < kSearchable; }
int valueSlot(Field field) { return static_cast<int>(field) - kSearchable; }  // tur 0, genis 1

// "> ''", the test for a non-empty value, and the class and kind tests can be kept as
// precomputed groups; other conditions are answered by search or scan.
bool isGroupable(const Condition &condition)
{
    return !isSearchable(condition.field) ||
        (condition.comparison == Comparison::Greater && condition.literal.isEmpty());
}

bool passes(int comparison, Comparison op)
{
    switch (op) {
    case Comparison::Equal: return comparison == 0;
    case Comparison::Greater: return comparison > 0;
    case Comparison::GreaterOrEqual: return comparison >= 0;
    }
    return false;
}

// Sort keys for one field of all rows, computed on all cores: keys are what the indexes
// compare, and building them is most of the opening time.
std::vector<QCollatorSortKey> sortKeys(const std::vector<TableRow> &rows, int field)
{
    // A collator per thread costs an ICU set-up: small tables use few threads.
    const std::size_t threads = std::clamp<std::size_t>(
        rows.size() / 16384, 1, std::max(1u, std::min(8u, std::thread::hardware_concurrency())));
    const std::size_t chunk = (rows.size() + threads - 1) / threads;
    std::vector<std::vector<QCollatorSortKey>> parts(threads);
    std::vector<std::thread> workers;
    for (std::size_t t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            const QCollator collator = turkishCollator();
            const std::size_t from = std::min(rows.size(), t * chunk);
            const std::size_t to = std::min(rows.size(), from + chunk);
            parts[t].reserve(to - from);
            for (std::size_t r = from; r < to; ++r)
                parts[t].push_back(collator.sortKey(rows[r].fields[field]));
        });
    for (auto &worker : workers)
        worker.join();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(rows.size());
    for (auto &part : parts)
        std::move(part.begin(), part.end(), std::back_inserter(keys));
    return keys;
}

// std::sort on all cores: sorted pieces, then merged pairwise, each merge on a core.
template <typename Less>
void parallelSort(std::vector<int> &items, Less less)
{
    const std::size_t pieces = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    if (pieces == 1 || items.size() < 65536) {
        std::sort(items.begin(), items.end(), less);
        return;
    }
    std::vector<std::size_t> bounds;
    for (std::size_t p = 0; p <= pieces; ++p)
        bounds.push_back(items.size() * p / pieces);
    {
        std::vector<std::thread> workers;
        for (std::size_t p = 0; p < pieces; ++p)
            workers.emplace_back(
                [&, p] { std::sort(items.begin() + long(bounds[p]), items.begin() + long(bounds[p + 1]), less); });
        for (auto &worker : workers)
            worker.join();
    }
    while (bounds.size() > 2) {
        std::vector<std::size_t> merged;
        std::vector<std::thread> workers;
        for (std::size_t p = 0; p + 2 < bounds.size(); p += 2) {
            workers.emplace_back([&, p] {
                std::inplace_merge(items.begin() + long(bounds[p]), items.begin() + long(bounds[p + 1]),
                                   items.begin() + long(bounds[p + 2]), less);
            });
            merged.push_back(bounds[p]);
        }
        if (bounds.size() % 2 == 0)  // an odd piece out waits for the next round
            merged.push_back(bounds[bounds.size() - 2]);
        merged.push_back(bounds.back());
        for (auto &worker : workers)
            worker.join();
        bounds = std::move(merged);
    }
}

}  // namespace

struct DictionaryTable::Group {
    std::vector<int> rows;  // in the order of the sort field the group was made for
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
    , m_collator(turkishCollator())
{
}

DictionaryTable::~DictionaryTable() = default;

void DictionaryTable::open(std::vector<TableRow> rows)
{
    // What is visible points into the indexes about to be rebuilt: let go of it first.
    setVisible(nullptr, 0);
    m_current = -1;
    m_ownedVisible.clear();
    m_rows = std::move(rows);
    m_groups.clear();
    buildIndexes();
    m_active = true;
    refresh(true);
}

void DictionaryTable::buildIndexes()
{
    const int count = static_cast<int>(m_rows.size());
    m_fileOrder.resize(count);
    std::iota(m_fileOrder.begin(), m_fileOrder.end(), 0);
    // The two searchable fields are keyed and sorted at the same time.
    auto index = [this](int f) {
        m_keys[f] = sortKeys(m_rows, f);
        std::vector<int> &sorted = m_sorted[f];
        sorted = m_fileOrder;
        const auto &keys = m_keys[f];
        parallelSort(sorted, [&](int a, int b) {
            const bool nullA = m_rows[a].fields[f].isNull(), nullB = m_rows[b].fields[f].isNull();
            if (nullA != nullB)
                return nullA;
            const int order = nullA ? 0 : keys[a].compare(keys[b]);
            return order != 0 ? order < 0 : a < b;
        });
    };
    std::thread second(index, 1);
    index(0);
    second.join();
    for (int slot = 0; slot < 2; ++slot) {
        const int f = kSearchable + slot;
        QHash<QString, int> ids;
        std::vector<QString> &distinct = m_distinctValues[slot];
        distinct.clear();
        std::vector<int> &rowIds = m_valueIds[slot];
        rowIds.assign(count, -1);
        for (int r = 0; r < count; ++r) {
            const QString &value = m_rows[r].fields[f];
            if (value.isNull())
                continue;
            auto it = ids.constFind(value);
            if (it == ids.cend()) {
                // Values equal under collation (Fiil, fiil) share the id of the first.
                int id = -1;
                for (std::size_t d = 0; d < distinct.size() && id < 0; ++d)
                    if (m_collator.compare(distinct[d], value) == 0)
                        id = static_cast<int>(d);
                if (id < 0) {
                    id = static_cast<int>(distinct.size());
                    distinct.push_back(value);
                }
                it = ids.insert(value, id);
            }
            rowIds[r] = *it;
        }
    }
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
    const QString &value = visibleRow(m_current).fields[field];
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

int DictionaryTable::compareField(int row, Field field, const QCollatorSortKey &literalKey) const
{
    const int f = static_cast<int>(field);
    if (m_rows[row].fields[f].isNull())
        return -1;  // NULL sorts first and matches nothing
    return m_keys[f][row].compare(literalKey);
}

bool DictionaryTable::matches(int row, const Condition &condition, const QCollatorSortKey &literalKey) const
{
    const int f = static_cast<int>(condition.field);
    if (m_rows[row].fields[f].isNull())
        return false;
    const int comparison = isSearchable(condition.field) ? m_keys[f][row].compare(literalKey)
                                                         : m_collator.compare(m_rows[row].fields[f], condition.literal);
    return passes(comparison, condition.comparison);
}

const DictionaryTable::Group &DictionaryTable::groupFor(const std::vector<Condition> &conditions)
{
    QString name = QString::number(m_sortField);
    for (const Condition &c : conditions)
        name += QStringLiteral("|%1%2%3").arg(int(c.field)).arg(int(c.comparison)).arg(c.literal);
    auto &slot = m_groups[name];
    if (slot)
        return *slot;

    // Class and kind tests become sets of accepted value ids, decided once per distinct value.
    std::array<std::vector<char>, 2> accepted;
    for (int s = 0; s < 2; ++s)
        accepted[s].assign(m_distinctValues[s].size(), 1);
    std::vector<Condition> nonEmpty;
    for (const Condition &c : conditions) {
        if (isSearchable(c.field)) {
            nonEmpty.push_back(c);
            continue;
        }
        const int s = valueSlot(c.field);
        for (std::size_t d = 0; d < m_distinctValues[s].size(); ++d)
            accepted[s][d] &= passes(m_collator.compare(m_distinctValues[s][d], c.literal), c.comparison);
    }
    auto group = std::make_unique<Group>();
    const std::vector<int> &order = m_sortField < 0 ? m_fileOrder : m_sorted[m_sortField];
    std::array<bool, 2> tested{};
    for (const Condition &c : conditions)
        if (!isSearchable(c.field))
            tested[valueSlot(c.field)] = true;
    for (const int row : order) {
        bool keep = true;
        for (int s = 0; s < 2 && keep; ++s)
            keep = !tested[s] || (m_valueIds[s][row] >= 0 && accepted[s][m_valueIds[s][row]]);
        for (const Condition &c : nonEmpty)
            keep = keep && !m_rows[row].fields[static_cast<int>(c.field)].isEmpty();
        if (keep)
            group->rows.push_back(row);
    }
    slot = std::move(group);
    return *slot;
}

void DictionaryTable::refresh(bool firstRowBecomesCurrent)
{
    const int previousRow = m_current >= 0 ? m_visible[m_current] : -1;
    std::vector<Condition> onSortField, rest;
    for (const Condition &c : m_filtered ? m_conditions : std::vector<Condition>())
        (m_sortField >= 0 && static_cast<int>(c.field) == m_sortField ? onSortField : rest).push_back(c);

    // The sort field's conditions narrow a sorted list to one range by binary search.
    auto narrow = [&](const int *begin, const int *end) {
        for (const Condition &c : onSortField) {
            const QCollatorSortKey key = m_collator.sortKey(c.literal);
            auto below = [&](int row, int strict) { return compareField(row, c.field, key) < strict; };
            const int *lower = std::partition_point(begin, end, [&](int row) { return below(row, 0); });
            const int *upper = std::partition_point(begin, end, [&](int row) { return below(row, 1); });
            if (c.comparison == Comparison::Equal)
                begin = std::max(begin, lower), end = std::min(end, upper);
            else
                begin = std::max(begin, c.comparison == Comparison::Greater ? upper : lower);
        }
        return std::pair{begin, std::max(begin, end)};
    };

    const std::vector<int> &order = m_sortField < 0 ? m_fileOrder : m_sorted[m_sortField];
    if (std::all_of(rest.begin(), rest.end(), isGroupable)) {
        const std::vector<int> &base = rest.empty() ? order : groupFor(rest).rows;
        const auto [begin, end] = narrow(base.data(), base.data() + base.size());
        setVisible(begin, static_cast<int>(end - begin));
    } else {
        // A general filter: test every row of the sort field's range.
        const auto [begin, end] = narrow(order.data(), order.data() + order.size());
        std::vector<QCollatorSortKey> keys;
        for (const Condition &c : rest)
            keys.push_back(m_collator.sortKey(c.literal));
        m_ownedVisible.clear();
        for (const int *it = begin; it != end; ++it) {
            bool keep = true;
            for (std::size_t i = 0; i < rest.size() && keep; ++i)
                keep = matches(*it, rest[i], keys[i]);
            if (keep)
                m_ownedVisible.push_back(*it);
        }
        setVisible(m_ownedVisible.data(), static_cast<int>(m_ownedVisible.size()));
    }

    int current = m_visibleCount > 0 ? 0 : -1;
    if (!firstRowBecomesCurrent && previousRow >= 0) {
        const int *found = std::find(m_visible, m_visible + m_visibleCount, previousRow);
        if (found != m_visible + m_visibleCount)
            current = static_cast<int>(found - m_visible);
    }
    m_current = current;
    emit rowsChanged();
    emit currentChanged(m_current);
}

void DictionaryTable::setVisible(const int *rows, int count)
{
    m_visible = rows;
    m_visibleCount = count;
}

}  // namespace dictionary
