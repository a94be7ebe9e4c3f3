#pragma once

#include "core/team/Team.h"
#include "core/team/TeamTraits.h"

#include <QAbstractTableModel>

// The trait map: a row per person and a column per trait, each cell the
// person's level; under the people, a row per level with how many sit at it.
class TraitMapModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    // The level, 1 to 3, of a person's cell; nothing on the count rows.
    static constexpr int LevelRole = Qt::UserRole + 1;

    explicit TraitMapModel(const Team& team, QObject* parent = nullptr);

    void teamChanged();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The first count row; rows from here show levels 1, 2 and 3.
    int firstCountRow() const { return static_cast<int>(m_team.size()); }

private:
    const Team& m_team;
    TeamTraits::Counts m_counts{};
};
