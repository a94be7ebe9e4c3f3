/*
 * Shows one Yes/No stop message through the platform layer, explaining the failed print and
 * offering a PDF file instead, and returns true only when Yes was chosen.
 */
#include "gui/widgets/PrintFailure.h"

#include "platform/Platform.h"

#include <QString>

namespace PrintFailure {

bool offerPdf(platform::Platform& platform, QWidget* parent)
{
    const QString text =
        QStringLiteral("The report could not be printed. Check that a printer is installed and set as the default."
                       "\n\nDo you want to save the report as a PDF file instead?");
    return platform.messageBox(parent, text, platform::Icon::Stop, platform::Buttons::YesNo) == platform::Answer::Yes;
}

} // namespace PrintFailure
