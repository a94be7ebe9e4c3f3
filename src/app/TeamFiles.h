#pragma once

#include "core/reading/Reading.h"
#include "core/team/Team.h"

#include <QString>

#include <optional>
#include <vector>

class QWidget;

namespace platform {
class Platform;
}

// Team files (.cwt) and people imported from a CSV file. Every failure is
// told to the user here; callers only see whether anything came of it.
namespace TeamFiles {

// Writes the team to the path, or to a path the user is asked for when it is
// empty, through a temporary file, so a failed write leaves any older file as
// it was. The path written, or nothing when the user cancelled or the write
// failed (after saying so).
std::optional<QString> saveTeam(platform::Platform& platform, const Team& team, QWidget* parent,
                                const QString& path = QString());

struct OpenedTeam {
    QString path;
    Team team;
};

// Asks for a .cwt file and reads it. Nothing when the user cancels or the
// file is damaged (after saying which line is wrong).
std::optional<OpenedTeam> openTeam(platform::Platform& platform, QWidget* parent);

// Reads the team file at the path, as openTeam does after its dialog.
std::optional<Team> readTeam(platform::Platform& platform, const QString& path, QWidget* parent);

// Asks for a CSV file and reads people from it, at most `room` of them. The
// user is told about every line that was not added.
std::vector<PersonDetails> importPeople(platform::Platform& platform, std::size_t room, QWidget* parent);

} // namespace TeamFiles
