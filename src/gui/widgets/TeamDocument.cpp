/*
 * Owns the team and relays every edit to its models as signals around the change: an "about to"
 * signal before m_team changes, a completing signal after, then teamChanged and the modified flag.
 * The models turn each pair into begin/end insert, remove or reset calls, so each pair must
 * bracket the change in exactly that order. The file path and the modified flag emit only when
 * their value actually changes.
 */
#include "gui/widgets/TeamDocument.h"

#include "gui/widgets/PairGridModel.h"
#include "gui/widgets/TeamPeopleModel.h"
#include "gui/widgets/TraitMapModel.h"

TeamDocument::TeamDocument(QObject* parent)
    : QObject(parent)
{
    // The models are made after m_team exists, since TraitMapModel already counts the team in its
    // constructor.
    m_people = new TeamPeopleModel(*this, this);
    m_traits = new TraitMapModel(*this, this);
    m_pairs = new PairGridModel(*this, this);
}

TeamDocument::~TeamDocument()
{
    // The models read m_team, which goes before QObject deletes the children.
    delete m_pairs;
    delete m_traits;
    delete m_people;
}

bool TeamDocument::add(const PersonDetails& details)
{
    // Both checks come before any signal, so a refused add emits nothing.
    if (m_team.full() || Team::check(details) != Team::Problem::None)
        return false;
    // The new person's row is the current size: with 3 people it is row 3.
    const int row = static_cast<int>(m_team.size());
    emit peopleAboutToBeInserted(row, row);
    m_team.add(details);
    emit peopleInserted(row, row);
    emit teamChanged();
    setModified(true);
    return true;
}

int TeamDocument::addPeople(const std::vector<PersonDetails>& people)
{
    std::vector<PersonDetails> accepted;
    for (const PersonDetails& details : people) {
        // Stops once the accepted people fill the room; entries that fail the check are skipped
        // without using any of it.
        if (accepted.size() >= m_team.room())
            break;
        if (Team::check(details) == Team::Problem::None)
            accepted.push_back(details);
    }
    if (accepted.empty())
        return 0;
    const int first = static_cast<int>(m_team.size());
    // With 2 people and 3 accepted this announces rows 2 to 4 as a single insertion.
    const int last = first + static_cast<int>(accepted.size()) - 1;
    emit peopleAboutToBeInserted(first, last);
    for (const PersonDetails& details : accepted)
        m_team.add(details);
    emit peopleInserted(first, last);
    emit teamChanged();
    setModified(true);
    return static_cast<int>(accepted.size());
}

bool TeamDocument::update(int row, const PersonDetails& details)
{
    // Team::update decides the range and validity; negative rows are refused first because the
    // cast to size_t would turn them into huge indices.
    if (row < 0 || !m_team.update(static_cast<std::size_t>(row), details))
        return false;
    emit personChanged(row);
    emit teamChanged();
    setModified(true);
    return true;
}

bool TeamDocument::remove(int row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= m_team.size())
        return false;
    // Sent before the removal so the models still see the person at that row.
    emit personAboutToBeRemoved(row);
    m_team.remove(static_cast<std::size_t>(row));
    emit personRemoved(row);
    emit teamChanged();
    setModified(true);
    return true;
}

void TeamDocument::replace(const Team& team, const QString& filePath)
{
    emit aboutToBeReplaced();
    // The whole team is swapped between the reset signals, so the models reread everything rather
    // than track rows.
    m_team = team;
    emit replaced();
    emit teamChanged();
    setFilePath(filePath);
    setModified(false);
}

void TeamDocument::markSaved(const QString& filePath)
{
    setFilePath(filePath);
    setModified(false);
}

void TeamDocument::setModified(bool modified)
{
    // An unchanged flag emits nothing, so a run of edits sends modifiedChanged only on the first.
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

void TeamDocument::setFilePath(const QString& filePath)
{
    if (m_filePath == filePath)
        return;
    m_filePath = filePath;
    emit filePathChanged(filePath);
}
