#include "platform/PdfFile.h"

#include "platform/Log.h"
#include "platform/Modules.h"
#include "platform/PdfModule.h"
#include "platform/RegularFile.h"

#include <QBuffer>
#include <QDateTime>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace platform {

namespace {

QString xmlEscaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// The XMP metadata carries the title and the author too, for readers that
// look there.
QByteArray xmpMetadata(const DocumentSetup& setup)
{
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    const QString xmp =
        QStringLiteral("<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
                       "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
                       "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
                       "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
                       " xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">\n"
                       "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title>\n"
                       "<dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>\n"
                       "<xmp:CreatorTool>%2</xmp:CreatorTool>\n"
                       "<xmp:CreateDate>%3</xmp:CreateDate>\n"
                       "<pdf:Producer>Qt " QT_VERSION_STR "</pdf:Producer>\n"
                       "</rdf:Description>\n"
                       "</rdf:RDF>\n"
                       "</x:xmpmeta>\n"
                       "<?xpacket end='w'?>\n")
            .arg(xmlEscaped(setup.title), xmlEscaped(setup.author), now);
    return xmp.toUtf8();
}

} // namespace

bool writePdfFile(const QTextDocument& document, const QString& path, const DocumentSetup& setup)
{
    // Laid out in memory first: the file is then written whole or not at all,
    // as every file the program saves.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The writer finishes the PDF when it goes.
        QPdfWriter writer(&pdf);
        writer.setTitle(setup.title);
        writer.setCreator(setup.author);
        writer.setDocumentXmpMetadata(xmpMetadata(setup));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                         setup.orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                                         : QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        // print() lays a copy out on the writer's pages; the shown document
        // keeps its own layout.
        document.print(&writer);
    }
    QByteArray bytes = pdf.data();
    // Without the module the PDF is still whole, only without its author.
    if (!setup.author.isEmpty()) {
        if (PdfModule* module = loadModule<PdfModule>("libcorvalen_pdf.so", lcFiles())) {
            if (std::optional<QByteArray> withAuthor = module->withAuthor(bytes, setup.author))
                bytes = std::move(*withAuthor);
            else
                qCWarning(lcFiles) << "the author could not be set in" << path;
        }
    }
    return RegularFile::write(path, bytes);
}

} // namespace platform
