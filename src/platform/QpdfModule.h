#pragma once

#include "platform/PdfModule.h"

#include <QObject>

// The PDF module, libcorvalen_pdf.so: the only code that links qpdf.
class QpdfModule final : public QObject, public platform::PdfModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CORVALEN_PDF_MODULE_IID)
    Q_INTERFACES(platform::PdfModule)

public:
    std::optional<QByteArray> withAuthor(const QByteArray& pdf, const QString& author) override;
};
