#pragma once

#include "core/team/Team.h"

class TeamDocument;

#include <QAbstractTableModel>
#include <QVariant>

// The team's people as the team window lists them: name, birth date and sun
// sign, in the order they were added.
class TeamPeopleModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Name, BirthDate, SunSign, ColumnCount };

    explicit TeamPeopleModel(const TeamDocument& document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // "March 21, 1980": the month, day and year as the lists hold them.
    static QString birthDate(const PersonDetails& details);
    static QString signName(const Team::Person& person);
    // Beside the sign of a birth date on a cusp, or one the sky puts in
    // another sign than the classic dates do: " (cusp)" or " (sky: Cancer)".
    static QString skyMark(const Team::Person& person);
    // A person's row header in the team's tables: the name, and in the tool
    // tip the name, birth date and sign.
    static QVariant personHeader(const Team::Person& person, int role);
    // How assistive technology names a person: the name and the row, so that
    // two people of the same name are told apart, "Ann (2)".
    static QString spokenName(const Team& team, int row);

private:
    const Team& team() const;

    const TeamDocument& m_document;
};
