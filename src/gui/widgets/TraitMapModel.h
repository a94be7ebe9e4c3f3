#pragma once

#include "core/team/Team.h"
#include "core/team/TeamTraits.h"

#include <QAbstractTableModel>

class TeamDocument;

// The trait map: a row per person and a column per trait, each cell the
// person's level; under the people, a row per level with how many sit at it.
class TraitMapModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    // The level, 1 to 3, of a person's cell; nothing on the count rows.
    static constexpr int LevelRole = Qt::UserRole + 1;
    // On the count rows, the level the row counts, 1 to 3; nothing above.
    static constexpr int CountRowRole = Qt::UserRole + 2;

    explicit TraitMapModel(const TeamDocument& document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The first count row; rows from here show levels 1, 2 and 3.
    int firstCountRow() const { return static_cast<int>(team().size()); }

private:
    const Team& team() const;
    // The count rows follow every change of the people above them.
    void recount();

    const TeamDocument& m_document;
    TeamTraits::Counts m_counts{};
};
