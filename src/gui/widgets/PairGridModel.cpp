#include "gui/widgets/PairGridModel.h"

#include "core/reading/ReadingTables.h"
#include "gui/widgets/TeamPeopleModel.h"

PairGridModel::PairGridModel(const Team& team, QObject* parent)
    : QAbstractTableModel(parent)
    , m_team(team)
{
}

void PairGridModel::teamChanged()
{
    beginResetModel();
    endResetModel();
}

int PairGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_team.size());
}

int PairGridModel::columnCount(const QModelIndex& parent) const
{
    return rowCount(parent);
}

QVariant PairGridModel::data(const QModelIndex& index, int role) const
{
    if (!isPair(index) || index.column() >= columnCount())
        return {};
    const Team::Person& you = m_team.person(static_cast<std::size_t>(index.row()));
    const Team::Person& coworker = m_team.person(static_cast<std::size_t>(index.column()));
    // A view asks a cell for half a dozen roles it has nothing for each time
    // it paints it: texts are made only for the role asked.
    const auto key = [&] {
        return TeamPeopleModel::signName(you) + QLatin1Char('-') + TeamPeopleModel::signName(coworker);
    };
    switch (role) {
    case Qt::DisplayRole:
        return key();
    case Qt::AccessibleTextRole:
        return QStringLiteral("%1 and %2: %3")
            .arg(TeamPeopleModel::spokenName(m_team, index.row()),
                 TeamPeopleModel::spokenName(m_team, index.column()), key());
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return QStringLiteral("Opens the reading of %1 (%2) with %3 (%4)")
            .arg(QString::fromStdString(you.details.name), TeamPeopleModel::signName(you),
                 QString::fromStdString(coworker.details.name), TeamPeopleModel::signName(coworker));
    default:
        return {};
    }
}

QVariant PairGridModel::headerData(int section, Qt::Orientation, int role) const
{
    if (section < 0 || section >= rowCount())
        return {};
    return TeamPeopleModel::personHeader(m_team.person(static_cast<std::size_t>(section)), role);
}

Qt::ItemFlags PairGridModel::flags(const QModelIndex& index) const
{
    return isPair(index) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
