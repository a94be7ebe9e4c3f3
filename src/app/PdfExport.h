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

// What a reading's PDF holds: the pair's compatibility paragraph, then the
// report as it prints.
void composeReading(QTextDocument& pages, const Reading& reading, const QTextDocument& report);

// The reading's PDF, titled after its two people.
void saveReport(platform::Platform& platform, QWidget* over, const Reading& reading, const QTextDocument& report);

// The team's trait map in landscape, titled after the team's file.
void saveTeam(platform::Platform& platform, QWidget* over, const Team& team, const QString& teamFile);

} // namespace PdfExport
