// A thin read-only model over the visible rows of a DictionaryTable, for the grid: the
// columns Deyim, turkce and tur under the titles "İngilizce", "Türkçe", "Tür".
#pragma once

#include <QAbstractTableModel>

namespace dictionary {
class DictionaryTable;
}

namespace ui {

class DictionaryGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit DictionaryGridModel(const dictionary::DictionaryTable &table, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const dictionary::DictionaryTable &m_table;
};

}  // namespace ui
