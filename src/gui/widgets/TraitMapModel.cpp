/*
 * Shows each person's level per trait, with count rows below the people. Like TeamPeopleModel it
 * wires the document's signals to begin/end calls, and it also caches m_counts from
 * TeamTraits::countLevels: recount refreshes the cache after each insertion, removal or edit, and
 * the reset handler rebuilds it before endResetModel. The count rows follow the people, so their
 * row numbers shift with the team's size; firstCountRow marks the boundary.
 */
#include "gui/widgets/TraitMapModel.h"

#include "core/reading/ReadingTables.h"
#include "gui/widgets/TeamDocument.h"
#include "gui/widgets/TeamPeopleModel.h"

#include <QFont>

namespace {

QString traitName(int trait)
{
    return QString::fromUtf8(ReadingTables::TraitNames.at(static_cast<std::size_t>(trait)));
}

QString levelWord(int level)
{
    // Any level other than 1 or 2 reads "high".
    return level == 1 ? QStringLiteral("low") : level == 2 ? QStringLiteral("moderate") : QStringLiteral("high");
}

} // namespace

TraitMapModel::TraitMapModel(const TeamDocument& document, QObject* parent)
    : QAbstractTableModel(parent)
    , m_document(document)
    , m_counts(TeamTraits::countLevels(document.team()))
{
    connect(&document, &TeamDocument::peopleAboutToBeInserted, this,
            [this](int first, int last) { beginInsertRows({}, first, last); });
    connect(&document, &TeamDocument::peopleInserted, this, [this] {
        endInsertRows();
        // Recounting after endInsertRows means rowCount already includes the new people, so the
        // refreshed range is the count rows' new position.
        recount();
    });
    connect(&document, &TeamDocument::personAboutToBeRemoved, this,
            [this](int row) { beginRemoveRows({}, row, row); });
    connect(&document, &TeamDocument::personRemoved, this, [this] {
        endRemoveRows();
        recount();
    });
    connect(&document, &TeamDocument::personChanged, this, [this](int row) {
        // The row header shows name, birth date and sign, which an edit may change, so it is
        // refreshed with the cells.
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        emit headerDataChanged(Qt::Vertical, row, row);
        recount();
    });
    connect(&document, &TeamDocument::aboutToBeReplaced, this, [this] { beginResetModel(); });
    connect(&document, &TeamDocument::replaced, this, [this] {
        // The tally is rebuilt before endResetModel so views rereading after the reset see the new
        // counts.
        m_counts = TeamTraits::countLevels(team());
        endResetModel();
    });
}

const Team& TraitMapModel::team() const
{
    return m_document.team();
}

void TraitMapModel::recount()
{
    m_counts = TeamTraits::countLevels(team());
    // Only the count rows are refreshed, from firstCountRow to the last row: with 4 people, rows 4
    // to 6. Their headers are refreshed too.
    emit dataChanged(index(firstCountRow(), 0), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Vertical, firstCountRow(), rowCount() - 1);
}

int TraitMapModel::rowCount(const QModelIndex& parent) const
{
    // People plus one row per level: 4 people make 7 rows.
    return parent.isValid() ? 0 : static_cast<int>(team().size()) + TeamTraits::kLevelCount;
}

int TraitMapModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ReadingTables::TraitCount;
}

QVariant TraitMapModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int trait = index.column();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);

    if (index.row() >= firstCountRow()) {
        // Row firstCountRow shows level 1: with 4 people, row 6 is level 3.
        const int level = index.row() - firstCountRow() + 1;
        const int count =
            m_counts.at(static_cast<std::size_t>(trait)).at(static_cast<std::size_t>(level - 1));
        switch (role) {
        case Qt::DisplayRole:
            return count;
        // CountRowRole is answered only on count rows and LevelRole only on people rows, so a
        // delegate can tell the two apart.
        case CountRowRole:
            return level;
        case Qt::ToolTipRole:
        case Qt::AccessibleTextRole:
            return QStringLiteral("%1: %2 at level %3").arg(traitName(trait)).arg(count).arg(level);
        case Qt::FontRole: {
            // Counts, not levels: set apart from the people's rows.
            QFont font;
            font.setBold(true);
            return font;
        }
        default:
            return {};
        }
    }

    const auto person = static_cast<std::size_t>(index.row());
    const int level = team().level(person, trait);
    switch (role) {
    case Qt::DisplayRole:
    case LevelRole:
        return level;
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        // The tool tip depends on the person's sign and the trait, not on the level.
        return QString::fromUtf8(ReadingTables::traitSentence(team().person(person).sign, trait));
    case Qt::AccessibleTextRole:
        // Speaks whose cell it is, the trait, the level's number and its word.
        return QStringLiteral("%1: %2, level %3, %4")
            .arg(TeamPeopleModel::spokenName(team(), index.row()), traitName(trait))
            .arg(level)
            .arg(levelWord(level));
    default:
        return {};
    }
}

QVariant TraitMapModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role == Qt::DisplayRole && section >= 0 && section < ReadingTables::TraitCount)
            return traitName(section);
        return {};
    }
    // Count rows are checked first; their headers read "At level 1" to "At level 3".
    if (section >= firstCountRow()) {
        if (role == Qt::DisplayRole)
            return QStringLiteral("At level %1").arg(section - firstCountRow() + 1);
        return {};
    }
    // Negative sections are refused before they could index a person.
    if (section < 0)
        return {};
    return TeamPeopleModel::personHeader(team().person(static_cast<std::size_t>(section)), role);
}

Qt::ItemFlags TraitMapModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Selectable but not editable, so cells can join a selection yet never change here.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
