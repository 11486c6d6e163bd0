// The grid's model: reads the table's visible rows as the view asks for them.
#include "dictionarygridmodel.h"

#include "dictionarytable.h"

#include <QBrush>
#include <QFont>

namespace ui {

namespace {

constexpr int kColumns = 3;  // Deyim, turkce, tur
const char *const kTitles[kColumns] = {"İngilizce", "Türkçe", "Tür"};

}  // namespace

DictionaryGridModel::DictionaryGridModel(const dictionary::DictionaryTable &table, QObject *parent)
    : QAbstractTableModel(parent)
    , m_table(table)
{
    connect(&table, &dictionary::DictionaryTable::rowsChanged, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

int DictionaryGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_table.visibleCount();
}

int DictionaryGridModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant DictionaryGridModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_table.visibleCount() ||
        index.column() >= kColumns)
        return {};
    return m_table.visibleField(index.row(), static_cast<dictionary::Field>(index.column()));
}

QVariant DictionaryGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumns)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole: return QString::fromUtf8(kTitles[section]);
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    case Qt::ForegroundRole: return QBrush(Qt::red);
    case Qt::FontRole: {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(13);
        font.setBold(true);
        return font;
    }
    default: return {};
    }
}

}  // namespace ui
