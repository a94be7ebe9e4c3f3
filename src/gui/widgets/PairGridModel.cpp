/*
 * Shows a TeamDocument's team as a square grid with one row and one column per person, where each
 * cell above the diagonal describes the pair of the row's and the column's person. The model keeps
 * its own row and column counts and moves them in step with the document's signals. Inserted
 * people add columns, then rows. A removed person drops a column, then a row. A changed person
 * refreshes that person's row, column and both header sections, and a replacement resets the whole
 * model. Cell texts come from TeamPeopleModel's names and ReadingTables' pair gist.
 */
#include "gui/widgets/PairGridModel.h"

#include "core/reading/ReadingTables.h"
#include "gui/widgets/TeamDocument.h"
#include "gui/widgets/TeamPeopleModel.h"

PairGridModel::PairGridModel(const TeamDocument& document, QObject* parent)
    : QAbstractTableModel(parent)
    , m_document(document)
    , m_rows(static_cast<int>(document.team().size()))
    , m_columns(m_rows)
{
    connect(&document, &TeamDocument::peopleInserted, this, &PairGridModel::insertPeople);
    connect(&document, &TeamDocument::personRemoved, this, &PairGridModel::removePerson);
    // A person is both a row and a column, so both lines of cells change, as does that person's
    // section in each header.
    connect(&document, &TeamDocument::personChanged, this, [this](int row) {
        emit dataChanged(index(row, 0), index(row, m_columns - 1));
        emit dataChanged(index(0, row), index(m_rows - 1, row));
        emit headerDataChanged(Qt::Vertical, row, row);
        emit headerDataChanged(Qt::Horizontal, row, row);
    });
    connect(&document, &TeamDocument::aboutToBeReplaced, this, [this] { beginResetModel(); });
    // The counts are read from the team only after the document has been replaced, between the
    // reset's begin and end, so views never see a count the model has not announced.
    connect(&document, &TeamDocument::replaced, this, [this] {
        m_rows = m_columns = static_cast<int>(team().size());
        endResetModel();
    });
}

const Team& PairGridModel::team() const
{
    return m_document.team();
}

void PairGridModel::insertPeople(int first, int last)
{
    beginInsertColumns({}, first, last);
    // The team has already grown, so the last new index gives the count: for people 3 and 4 added
    // after three others, the columns become 5.
    m_columns = last + 1;
    endInsertColumns();
    beginInsertRows({}, first, last);
    m_rows = last + 1;
    endInsertRows();
}

void PairGridModel::removePerson(int row)
{
    beginRemoveColumns({}, row, row);
    --m_columns;
    endRemoveColumns();
    beginRemoveRows({}, row, row);
    --m_rows;
    endRemoveRows();
}

int PairGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int PairGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant PairGridModel::data(const QModelIndex& index, int role) const
{
    // Between a removed column and its row, one row points past the team.
    const auto size = static_cast<int>(team().size());
    // A pair's row is always below its column, so keeping the column inside the team also keeps
    // the row there. For example, with 4 people left and 5 rows still counted, row 4 could only
    // pair with column 5 or later, which is refused.
    if (!isPair(index) || index.column() >= columnCount() || index.column() >= size)
        return {};
    const Team::Person& you = team().person(static_cast<std::size_t>(index.row()));
    const Team::Person& coworker = team().person(static_cast<std::size_t>(index.column()));
    // A view asks a cell for half a dozen roles it has nothing for each time
    // it paints it: texts are made only for the role asked.
    const auto key = [&] {
        return TeamPeopleModel::signName(you) + QLatin1Char('-') + TeamPeopleModel::signName(coworker);
    };
    // What the pair turns on, in a few words, under the signs.
    const auto gist = [&] {
        const std::string_view text = ReadingTables::pairGist(you.sign, coworker.sign);
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    };
    switch (role) {
    case Qt::DisplayRole:
        return key() + QLatin1Char('\n') + gist();
    case Qt::AccessibleTextRole:
        // Spoken names of both people, followed by the sign pair; the gist is carried by the
        // description instead.
        return QStringLiteral("%1 and %2: %3")
            .arg(TeamPeopleModel::spokenName(team(), index.row()),
                 TeamPeopleModel::spokenName(team(), index.column()), key());
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return QStringLiteral("%1. Opens the reading of %2 (%3) with %4 (%5)")
            .arg(gist(), QString::fromStdString(you.details.name), TeamPeopleModel::signName(you),
                 QString::fromStdString(coworker.details.name), TeamPeopleModel::signName(coworker));
    default:
        return {};
    }
}

QVariant PairGridModel::headerData(int section, Qt::Orientation, int role) const
{
    // The section is checked against both the counted rows and the team, since during an insertion
    // or removal one runs ahead of the other. The orientation is ignored because rows and columns
    // name the same people.
    if (section < 0 || section >= rowCount() || section >= static_cast<int>(team().size()))
        return {};
    return TeamPeopleModel::personHeader(team().person(static_cast<std::size_t>(section)), role);
}

Qt::ItemFlags PairGridModel::flags(const QModelIndex& index) const
{
    // Cells on or below the diagonal get no flags, so they are neither enabled nor selectable.
    return isPair(index) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
