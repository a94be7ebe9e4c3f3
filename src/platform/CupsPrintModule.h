/*
 * A Qt plugin that puts the platform's print interface on CUPS, loaded by interface id so that
 * only this module pulls in the print libraries.
 */
#pragma once

#include "platform/PrintModule.h"

#include <QObject>

// The print module, libcorvalen_print.so: the only code that links
// QtPrintSupport and libcups.
class CupsPrintModule final : public QObject, public platform::PrintModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CORVALEN_PRINT_MODULE_IID)
    Q_INTERFACES(platform::PrintModule)

public:
    // False with no default printer, no spool folder, an empty or failed layout, or a job CUPS
    // refused.
    bool printDocument(const QTextDocument& document, platform::PageOrientation orientation,
                       const QString& title) override;
    // Cancelled when the dialog is dismissed; NotPrinted only for a failed or aborted layout.
    platform::PrintResult printWithDialog(const QTextDocument& document, platform::PageOrientation orientation,
                                          const QString& title, QWidget* parent) override;
};
