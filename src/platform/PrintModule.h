#pragma once

#include "platform/Platform.h"

#include <QtPlugin>

class QString;
class QTextDocument;
class QWidget;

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

    // Runs the print dialog over the parent, its orientation preset, and
    // prints the document under the title as the user set it up there.
    virtual PrintResult printWithDialog(const QTextDocument& document, PageOrientation orientation,
                                        const QString& title, QWidget* parent) = 0;
};

} // namespace platform

// A change to the interface above changes this id, so an old module is
// refused instead of called.
#define CORVALEN_PRINT_MODULE_IID "example.starloom.Corvalen.PrintModule/2"
Q_DECLARE_INTERFACE(platform::PrintModule, CORVALEN_PRINT_MODULE_IID)
