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

// Save As: asks for a path and writes the team there. A name without ".cwt"
// gets it, asking first when that name is taken (SaveName::finalPath). The
// path written, or nothing when the user cancelled or the write failed (after
// saying so).
std::optional<QString> saveTeam(platform::Platform& platform, const Team& team, QWidget* parent);

struct OpenedTeam {
    QString path;
    Team team;
};

// Save: writes the team to the path with RegularFile::write, whole or not at
// all, so a failed write leaves any older file as it was. False, after saying
// so, when it failed.
bool writeTeam(platform::Platform& platform, const Team& team, const QString& path, QWidget* parent);

// Asks for a .cwt file and reads it. Nothing when the user cancels or the
// file is damaged (after saying which line is wrong).
std::optional<OpenedTeam> openTeam(platform::Platform& platform, QWidget* parent);

// Reads the team file at the path, as openTeam does after its dialog. A
// missing or unreadable file is named in the message.
std::optional<Team> readTeam(platform::Platform& platform, const QString& path, QWidget* parent);

// Asks for a CSV file and reads people from it, at most `room` of them. The
// user is told about every line that was not added.
std::vector<PersonDetails> importPeople(platform::Platform& platform, std::size_t room, QWidget* parent);

} // namespace TeamFiles
