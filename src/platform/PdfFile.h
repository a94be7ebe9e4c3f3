#pragma once

#include "platform/Platform.h"

class QTextDocument;

namespace platform {

// Lays the document out on A4 pages and writes it as a PDF file with
// RegularFile::write: the text stays text, anchors become link annotations,
// and the title and author go into the document's metadata. False, with any
// earlier file left as it was, when it could not be written.
bool writePdfFile(const QTextDocument& document, const QString& path, const DocumentSetup& setup);

} // namespace platform
