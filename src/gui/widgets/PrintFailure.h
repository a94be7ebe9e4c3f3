#pragma once

class QWidget;

namespace platform {
class Platform;
}

namespace PrintFailure {

// Says that nothing was printed and offers a PDF file instead; true when the
// user wants the PDF. The report and the team's trait map ask the same.
bool offerPdf(platform::Platform& platform, QWidget* parent);

} // namespace PrintFailure
