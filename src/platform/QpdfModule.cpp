/*
 * Sets the Author entry of a PDF held in memory through qpdf. The bytes are parsed, the trailer's
 * /Info dictionary is found or made, and the whole file is written out to a new byte array, or
 * nothing at all when any step throws.
 */
#include "platform/QpdfModule.h"

#include <QString>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>

std::optional<QByteArray> QpdfModule::withAuthor(const QByteArray& bytes, const QString& author)
{
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("document.pdf", bytes.constData(), static_cast<std::size_t>(bytes.size()));
        QPDFObjectHandle trailer = pdf.getTrailer();
        QPDFObjectHandle information = trailer.getKey("/Info");
        // A file with no /Info, or with something other than a dictionary under that key, gets a
        // fresh indirect dictionary in the trailer, so the author always has a place.
        if (!information.isDictionary()) {
            information = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
            trailer.replaceKey("/Info", information);
        }
        // toStdString gives UTF-8, which is what newUnicodeString takes.
        information.replaceKey("/Author", QPDFObjectHandle::newUnicodeString(author.toStdString()));
        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        // The pages, fonts and links go out as Qt wrote them.
        writer.setStreamDataMode(qpdf_s_preserve);
        writer.write();
        const std::shared_ptr<Buffer> written = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(written->getBuffer()),
                          static_cast<qsizetype>(written->getSize()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
