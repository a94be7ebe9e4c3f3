#pragma once

#include "core/reading/Reading.h"
#include "core/report/ReadingFileFormat.h"

#include <optional>

class QString;
class QWidget;

namespace platform {
class Platform;
}

// Saving a reading's eight person fields to a .cwc file, and reading such a
// file back.
namespace ReadingFiles {

// Asks for a path and writes the reading (RegularFile::write); nothing is
// written when the user cancels, and a failure leaves any existing file
// untouched. A path that does not end in ".cwc" gets it, so the file opens
// again (SaveName::finalPath).
void saveReading(platform::Platform& platform, const Reading& reading, QWidget* parent);

// Asks for a .cwc file and reads its eight fields. Nothing when the user
// cancels, or picks a file without the extension or anything but a regular
// file (after saying so); an unreadable file gives eight empty fields.
std::optional<ReadingFileFormat::Fields> openReading(platform::Platform& platform, QWidget* parent);

// The same for a path the user gave otherwise: on the command line, from the
// file manager, by dropping it on a window. A file that is missing or cannot
// be read is named in a message and gives nothing.
std::optional<ReadingFileFormat::Fields> openReadingFile(platform::Platform& platform, const QString& path,
                                                         QWidget* parent);

} // namespace ReadingFiles
