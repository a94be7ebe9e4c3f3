#pragma once

#include "core/team/Team.h"

#include <QAbstractTableModel>

class TeamDocument;

// People against people. Each cell above the diagonal names the pair of signs,
// the row's person first; the rest hold nothing and cannot be chosen.
class PairGridModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit PairGridModel(const TeamDocument& document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    static bool isPair(const QModelIndex& index) { return index.isValid() && index.column() > index.row(); }

private:
    const Team& team() const;
    // A person is a row and a column: the grid grows and shrinks one
    // dimension at a time, so it counts each itself.
    void insertPeople(int first, int last);
    void removePerson(int row);

    const TeamDocument& m_document;
    int m_rows = 0;
    int m_columns = 0;
};
