#pragma once

#include "core/team/Team.h"

#include <QAbstractTableModel>

// People against people. Each cell above the diagonal names the pair of signs,
// the row's person first; the rest hold nothing and cannot be chosen.
class PairGridModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit PairGridModel(const Team& team, QObject* parent = nullptr);

    void teamChanged();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    static bool isPair(const QModelIndex& index) { return index.isValid() && index.column() > index.row(); }

private:
    const Team& m_team;
};
