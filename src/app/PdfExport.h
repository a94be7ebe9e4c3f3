#pragma once

#include "core/reading/Reading.h"

class QString;
class QTextDocument;
class QWidget;
class Team;

namespace platform {
class Platform;
}

// Saving what the program shows as a PDF file: the user is asked for the
// path, and told when the file could not be written.
namespace PdfExport {

// The report of the reading, titled after its two people.
void saveReport(platform::Platform& platform, QWidget* over, const Reading& reading, const QTextDocument& report);

// The team's trait map in landscape.
void saveTeam(platform::Platform& platform, QWidget* over, const Team& team);

} // namespace PdfExport
