#pragma once

#include <QByteArray>
#include <QtPlugin>

#include <optional>

class QString;

namespace platform {

// Qt 6.4's PDF writer has no author: its document information holds the
// title, the creator and the producer only, and PDF readers (pdfinfo, the
// document viewers' properties) read the author from there. The module
// libcorvalen_pdf.so sets it with qpdf, a packaged PDF library, on the
// finished bytes before they are written; it is loaded at the first PDF, so
// that qpdf and what it links stay out of every ordinary start. Both sides
// compile against this header; QPluginLoader checks the module's Qt version
// and interface id before the program calls it.
class PdfModule {
public:
    virtual ~PdfModule() = default;

    // The same PDF with the author in its document information, everything
    // else kept as it was; nothing when the bytes do not read as a PDF.
    virtual std::optional<QByteArray> withAuthor(const QByteArray& pdf, const QString& author) = 0;
};

} // namespace platform

// A change to the interface above changes this id, so an old module is
// refused instead of called.
#define CORVALEN_PDF_MODULE_IID "example.starloom.Corvalen.PdfModule/1"
Q_DECLARE_INTERFACE(platform::PdfModule, CORVALEN_PDF_MODULE_IID)
