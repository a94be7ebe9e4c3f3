#pragma once

#include "platform/Platform.h"

class QString;
class QTextDocument;

// Printing lives in the module libcorvalen_print.so, which QtPlatform loads at
// the first print: QtPrintSupport costs every start-up time and memory, and
// most starts never print.
extern "C" {
// Lays the document out for the default printer and hands it to CUPS under
// the title; false when nothing was printed.
using PrintModuleDocument = bool (*)(const QTextDocument* document, platform::PageOrientation orientation,
                                     const QString* title);
}
