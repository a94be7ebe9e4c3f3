#pragma once

#include "core/reading/Reading.h"
#include "core/team/Team.h"

#include <QObject>
#include <QString>

#include <vector>

class PairGridModel;
class TeamPeopleModel;
class TraitMapModel;

// The team being read: its people, the file it came from or was saved to, and
// whether it holds changes not yet saved. It is the one owner of the team;
// the three table models are its children and follow each change row by row,
// so a view keeps its selection and scroll position across an edit.
class TeamDocument final : public QObject {
    Q_OBJECT
public:
    explicit TeamDocument(QObject* parent = nullptr);
    ~TeamDocument() override;

    const Team& team() const { return m_team; }

    TeamPeopleModel* peopleModel() const { return m_people; }
    TraitMapModel* traitModel() const { return m_traits; }
    PairGridModel* pairModel() const { return m_pairs; }

    // Edits by the user: each marks the team modified. False, changing
    // nothing, where Team refuses.
    bool add(const PersonDetails& details);
    bool update(int row, const PersonDetails& details);
    bool remove(int row);
    // As many as there is room for, at the end; how many were added.
    int addPeople(const std::vector<PersonDetails>& people);

    // A team as opened from the file at the path (empty for a new team):
    // nothing in it is unsaved.
    void replace(const Team& team, const QString& filePath = QString());
    // A new, empty team with no file.
    void clear() { replace(Team()); }

    QString filePath() const { return m_filePath; }
    // After a save to the path: the team is the file's now.
    void markSaved(const QString& filePath);

    bool isModified() const { return m_modified; }
    void setModified(bool modified);

signals:
    // For the models: the people first..last are about to join at the end,
    // or have joined.
    void peopleAboutToBeInserted(int first, int last);
    void peopleInserted(int first, int last);
    void personAboutToBeRemoved(int row);
    void personRemoved(int row);
    void personChanged(int row);
    void aboutToBeReplaced();
    void replaced();
    // After any of the above: the team as a whole may read differently.
    void teamChanged();
    void modifiedChanged(bool modified);
    void filePathChanged(const QString& filePath);

private:
    void setFilePath(const QString& filePath);

    Team m_team;
    QString m_filePath;
    bool m_modified = false;
    TeamPeopleModel* m_people = nullptr;
    TraitMapModel* m_traits = nullptr;
    PairGridModel* m_pairs = nullptr;
};
