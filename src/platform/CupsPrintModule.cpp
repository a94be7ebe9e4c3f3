#include "platform/CupsPrintModule.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cups/cups.h>

namespace {

QPageLayout::Orientation orientationOf(platform::PageOrientation orientation)
{
    return orientation == platform::PageOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// Hands a laid-out file to the CUPS queue; true when CUPS took it as a job.
bool submitToCups(const QString& printerId, const QString& file, const QString& title, const QString& media)
{
    // A printer id may name an instance after a slash; the job goes to the queue.
    const QByteArray queue = printerId.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    cups_option_t* options = nullptr;
    const int optionCount = cupsAddOption("media", media.toUtf8().constData(), 0, &options);
    // The job's id, or 0 when the server or the printer refused the job.
    const int job = cupsPrintFile(queue.constData(), QFile::encodeName(file).constData(), title.toUtf8().constData(),
                                  optionCount, options);
    cupsFreeOptions(optionCount, options);
    return job > 0;
}

} // namespace

bool CupsPrintModule::printDocument(const QTextDocument& document, platform::PageOrientation orientation,
                                    const QString& title)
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
    printer.setDocName(title);
    printer.setPageOrientation(orientationOf(orientation));
    printer.setOutputFileName(file);
    document.print(&printer);
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted
        || QFileInfo(file).size() == 0)
        return false;
    return submitToCups(info.printerName(), file, title, printer.pageLayout().pageSize().key());
}

platform::PrintResult CupsPrintModule::printWithDialog(const QTextDocument& document,
                                                      platform::PageOrientation orientation, const QString& title,
                                                      QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    printer.setPageOrientation(orientationOf(orientation));
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return platform::PrintResult::Cancelled;
    // Qt 6.4 prints here as the dialog set it up (printer, pages, copies,
    // duplex and the printer's own options, which only Qt's own hand-over to
    // CUPS carries), so a job the print server refuses afterwards is not seen,
    // unlike printDocument's; a failed layout still is.
    document.print(&printer);
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        return platform::PrintResult::NotPrinted;
    return platform::PrintResult::Printed;
}
