/*
 * Lists the team's people in three columns, reading straight from the document without a copy of
 * its own. The constructor wires each document signal pair to the matching begin/end call of
 * QAbstractTableModel, so the row count reported here always matches the team when views ask. The
 * static helpers format dates, signs and spoken names; TraitMapModel uses personHeader and
 * spokenName for its own row headers and accessible text.
 */
#include "gui/widgets/TeamPeopleModel.h"

#include "core/reading/ReadingTables.h"
#include "core/sky/CuspNotice.h"
#include "gui/widgets/TeamDocument.h"

TeamPeopleModel::TeamPeopleModel(const TeamDocument& document, QObject* parent)
    : QAbstractTableModel(parent)
    , m_document(document)
{
    // The begin call runs before the document changes and the end call after it, while rowCount
    // reads team().size() live.
    connect(&document, &TeamDocument::peopleAboutToBeInserted, this,
            [this](int first, int last) { beginInsertRows({}, first, last); });
    connect(&document, &TeamDocument::peopleInserted, this, [this] { endInsertRows(); });
    connect(&document, &TeamDocument::personAboutToBeRemoved, this,
            [this](int row) { beginRemoveRows({}, row, row); });
    connect(&document, &TeamDocument::personRemoved, this, [this] { endRemoveRows(); });
    // An edited person refreshes every column of the row, 0 to ColumnCount - 1.
    connect(&document, &TeamDocument::personChanged, this,
            [this](int row) { emit dataChanged(index(row, 0), index(row, ColumnCount - 1)); });
    connect(&document, &TeamDocument::aboutToBeReplaced, this, [this] { beginResetModel(); });
    connect(&document, &TeamDocument::replaced, this, [this] { endResetModel(); });
}

const Team& TeamPeopleModel::team() const
{
    return m_document.team();
}

int TeamPeopleModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent has no rows or columns.
    return parent.isValid() ? 0 : static_cast<int>(team().size());
}

int TeamPeopleModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString TeamPeopleModel::birthDate(const PersonDetails& details)
{
    // Joins the three text fields as stored, without parsing: "March", "21" and "1980" give "March
    // 21, 1980".
    return QStringLiteral("%1 %2, %3")
        .arg(QString::fromStdString(details.month), QString::fromStdString(details.day),
             QString::fromStdString(details.year));
}

QString TeamPeopleModel::signName(const Team::Person& person)
{
    // person.sign is used directly as the index into SignNames.
    return QString::fromUtf8(ReadingTables::SignNames.at(static_cast<std::size_t>(person.sign)));
}

QString TeamPeopleModel::skyMark(const Team::Person& person)
{
    // Without a notice the mark is empty and the sign stands alone.
    const std::optional<CuspNotice::Notice> notice = CuspNotice::noticeFor(person.details);
    if (!notice)
        return {};
    if (notice->kind == CuspNotice::Kind::OnCusp)
        return QStringLiteral(" (cusp)");
    // Any kind other than OnCusp shows the sky's sign, as in "Gemini (sky: Cancer)".
    return QStringLiteral(" (sky: %1)").arg(QString::fromStdString(notice->skySign));
}

QVariant TeamPeopleModel::personHeader(const Team::Person& person, int role)
{
    if (role == Qt::DisplayRole)
        return QString::fromStdString(person.details.name);
    if (role == Qt::ToolTipRole)
        return QStringLiteral("%1, %2, %3")
            .arg(QString::fromStdString(person.details.name), birthDate(person.details), signName(person));
    return {};
}

QString TeamPeopleModel::spokenName(const Team& team, int row)
{
    // The row is shown one-based to match the vertical header: row 1 is spoken as "(2)".
    return QStringLiteral("%1 (%2)")
        .arg(QString::fromStdString(team.person(static_cast<std::size_t>(row)).details.name))
        .arg(row + 1);
}

QVariant TeamPeopleModel::data(const QModelIndex& index, int role) const
{
    // An index past the team's end yields nothing.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Team::Person& person = team().person(static_cast<std::size_t>(index.row()));
    // On the sun sign column, tool tip and accessible description give the notice's full text; on
    // other columns these roles fall through to nothing.
    if (index.column() == SunSign && (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole)) {
        if (const std::optional<CuspNotice::Notice> notice = CuspNotice::noticeFor(person.details))
            return QString::fromStdString(notice->text);
        return {};
    }
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case Name:
            return QString::fromStdString(person.details.name);
        case BirthDate:
            return birthDate(person.details);
        case SunSign:
            return signName(person) + skyMark(person);
        default:
            break;
        }
    }
    // Accessible text leads with the spoken name so a screen reader tells whose cell it is, as in
    // "Ann (2): born March 21, 1980".
    if (role == Qt::AccessibleTextRole) {
        const QString who = spokenName(team(), index.row());
        switch (index.column()) {
        case Name:
            return who;
        case BirthDate:
            return QStringLiteral("%1: born %2").arg(who, birthDate(person.details));
        case SunSign:
            return QStringLiteral("%1: %2").arg(who, signName(person) + skyMark(person));
        default:
            break;
        }
    }
    return {};
}

QVariant TeamPeopleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Rows are numbered from 1, matching spokenName.
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case Name:
        return QStringLiteral("Name");
    case BirthDate:
        return QStringLiteral("Birth Date");
    case SunSign:
        return QStringLiteral("Sun Sign");
    default:
        return {};
    }
}
