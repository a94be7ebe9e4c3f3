#pragma once

#include "platform/Platform.h"

#include <QtPlugin>

class QString;
class QTextDocument;

namespace platform {

// Printing lives in the module libcorvalen_print.so, which QtPlatform loads at
// the first print: QtPrintSupport costs every start-up time and memory, and
// most starts never print. The module is a Qt plugin offering this interface;
// both sides compile against this header, and QPluginLoader checks the
// module's Qt version and interface id before the program calls it.
class PrintModule {
public:
    virtual ~PrintModule() = default;

    // Lays the document out for the default printer and hands it to CUPS
    // under the title; false when nothing was printed.
    virtual bool printDocument(const QTextDocument& document, PageOrientation orientation, const QString& title) = 0;
};

} // namespace platform

// A change to the interface above changes this id, so an old module is
// refused instead of called.
#define CORVALEN_PRINT_MODULE_IID "example.starloom.Corvalen.PrintModule/1"
Q_DECLARE_INTERFACE(platform::PrintModule, CORVALEN_PRINT_MODULE_IID)
