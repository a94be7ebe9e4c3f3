#include "platform/PrintModule.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>
#include <QTemporaryDir>
#include <QTextDocument>

namespace {

// libcups's option record and its cupsPrintFile(), as cups/cups.h declares them.
struct CupsOption {
    char* name;
    char* value;
};
using CupsPrintFile = int (*)(const char* printer, const char* file, const char* title, int optionCount,
                              CupsOption* options);

// Hands a laid-out file to the CUPS queue; true when CUPS took it as a job.
bool submitToCups(const QString& printerId, const QString& file, const QString& title, const QString& media)
{
    // Resolved only when printing, so it costs nothing at start-up; Qt's own
    // print support has loaded the library by then anyway.
    QLibrary cups(QStringLiteral("cups"), 2);
    const auto printFile = reinterpret_cast<CupsPrintFile>(cups.resolve("cupsPrintFile"));
    if (!printFile)
        return false;
    // A printer id may name an instance after a slash; the job goes to the queue.
    const QByteArray queue = printerId.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    QByteArray mediaKey = QByteArrayLiteral("media");
    QByteArray mediaValue = media.toUtf8();
    CupsOption option{mediaKey.data(), mediaValue.data()};
    // The job's id, or 0 when the server or the printer refused the job.
    return printFile(queue.constData(), QFile::encodeName(file).constData(), title.toUtf8().constData(), 1, &option)
        > 0;
}

} // namespace

extern "C" Q_DECL_EXPORT bool corvalenPrintDocument(const QTextDocument* document,
                                                    platform::PageOrientation orientation, const QString* title)
{
    // Without a reachable print server Qt still calls a QPrinter valid and then
    // prints nothing; the default printer's info tells the truth.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return false;
    // Qt hands its job to CUPS and ignores the answer, so a refused job would
    // look printed. The pages are laid out for the printer into a spool file
    // instead (a name without ".pdf" keeps the printer's own page layout), and
    // the file goes to CUPS here, where the answer is seen.
    const QTemporaryDir spool;
    if (!spool.isValid())
        return false;
    const QString file = spool.filePath(QStringLiteral("report"));
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(*title);
    printer.setPageOrientation(orientation == platform::PageOrientation::Landscape ? QPageLayout::Landscape
                                                                                   : QPageLayout::Portrait);
    printer.setOutputFileName(file);
    document->print(&printer);
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted
        || QFileInfo(file).size() == 0)
        return false;
    return submitToCups(info.printerName(), file, *title, printer.pageLayout().pageSize().key());
}
