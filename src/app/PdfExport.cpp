/*
 * Writes a reading or a team as a PDF through the platform layer. Each save first asks for a path
 * with askForPath. That runs the save dialog and then SaveName::finalPath, so a name without the
 * .pdf suffix gets it, and replacing a file under the changed name is confirmed. An empty path
 * ends the save with nothing written. The pages are then composed, by composeReading or by
 * TeamPrintout, and passed to write. write stamps the program as author and shows a stop box when
 * the platform cannot write the file.
 */
#include "app/PdfExport.h"

#include "app/SaveName.h"
#include "core/ProgramInfo.h"
#include "core/documents/DocumentKind.h"
#include "core/documents/ReportPdfNames.h"
#include "core/reading/ReadingPresenter.h"
#include "core/sky/CuspNotice.h"
#include "gui/widgets/Look.h"
#include "gui/widgets/TeamPrintout.h"
#include "platform/Platform.h"

#include <QString>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <memory>

namespace PdfExport {

namespace {

// The path of a PDF file to write, ending in ".pdf"; empty when the user
// cancels or keeps an existing file.
QString askForPath(platform::Platform& platform, QWidget* over, const QString& title, const QString& suggestedName)
{
    platform::FileDialogSetup setup;
    setup.title = title;
    setup.nameFilters = {QStringLiteral("PDF (*.pdf)")};
    setup.defaultSuffix = QStringLiteral("pdf");
    setup.suggestedName = suggestedName;
    // The dialog confirms replacing only the name it returns; finalPath asks about a name that is
    // changed after it.
    setup.confirmOverwrite = true;
    setup.kind = platform::FileKind::Pdf;
    const QString chosen = platform.getSaveFileName(over, setup);
    if (chosen.isEmpty())
        return {};
    // Whatever the dialog let through, the file is a .pdf.
    return SaveName::finalPath(platform, over, chosen, DocumentKind::Pdf);
}

void write(platform::Platform& platform, QWidget* over, const QTextDocument& pages, const QString& path,
           platform::DocumentSetup document, const char* failure)
{
    // Set here so both kinds of save carry the same author, whatever the caller's setup held.
    document.author = QString::fromUtf8(ProgramInfo::kTitle);
    if (!platform.writePdf(pages, path, document))
        platform.messageBox(over, QString::fromUtf8(failure), platform::Icon::Stop, platform::Buttons::Ok);
}

} // namespace

void composeReading(QTextDocument& pages, const Reading& reading, const QTextDocument& report)
{
    // Cleared first, so composing twice into the same document does not append a second copy.
    pages.clear();
    // Text inserted below with an empty format falls back to this font, so the added lines match
    // the report.
    pages.setDefaultFont(report.defaultFont());
    QTextCursor cursor(&pages);
    QTextCharFormat heading;
    heading.setFont(Look::verdana(12, true));
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    const ReadingPresenter::Presentation shown =
        ReadingPresenter::presentReading(reading.userSign, reading.coworkerSign);
    // Only a pair the presenter knows gets the compatibility section; otherwise the PDF starts
    // with any cusp notices or with the report itself.
    if (shown.pair) {
        cursor.insertText(QStringLiteral("Compatibility"), heading);
        cursor.insertBlock();
        cursor.insertText(QString::fromStdString(shown.pair->key), bold);
        cursor.insertBlock();
        // The text is passed with its length, so it need not end in a zero byte.
        cursor.insertText(QString::fromUtf8(shown.pair->text.data(), static_cast<qsizetype>(shown.pair->text.size())),
                          QTextCharFormat());
        cursor.insertBlock();
        // Two block breaks leave an empty line before what follows.
        cursor.insertBlock();
    }
    // A birth date on a cusp, or off the classic dates, gets its line here as
    // on the profile page; the printed report stays as it always was.
    for (const PersonDetails* person : {&reading.user, &reading.coworker}) {
        // Checked for the user and then the coworker, in that order; a person without a notice
        // adds nothing.
        if (const std::optional<CuspNotice::Notice> notice = CuspNotice::noticeFor(*person)) {
            cursor.insertText(QString::fromStdString(person->name) + QStringLiteral(": "), bold);
            cursor.insertText(QString::fromStdString(notice->text), QTextCharFormat());
            cursor.insertBlock();
            cursor.insertBlock();
        }
    }
    // The report as it prints, its links kept.
    cursor.insertFragment(QTextDocumentFragment(&report));
}

void saveReport(platform::Platform& platform, QWidget* over, const Reading& reading, const QTextDocument& report)
{
    // Each name is simplified (ends trimmed, runs of whitespace made single) before it goes into
    // both the suggested file name and the title.
    const std::string user = QString::fromStdString(reading.user.name).simplified().toStdString();
    const std::string coworker = QString::fromStdString(reading.coworker.name).simplified().toStdString();
    const QString path = askForPath(platform, over, QStringLiteral("Save Report as PDF"),
                                    QString::fromStdString(ReportPdfNames::suggestedFileName(user, coworker)));
    if (path.isEmpty())
        return;
    platform::DocumentSetup document;
    document.title = QString::fromStdString(ReportPdfNames::documentTitle(user, coworker));
    QTextDocument pages;
    // Composed only after a path was chosen, so cancelling costs no work.
    composeReading(pages, reading, report);
    write(platform, over, pages, path, document, "The report could not be saved as a PDF file.");
}

void saveTeam(platform::Platform& platform, QWidget* over, const Team& team, const QString& teamFile)
{
    const QString title = TeamPrintout::titleFor(teamFile);
    const QString path = askForPath(platform, over, QStringLiteral("Save Team as PDF"), title + QStringLiteral(".pdf"));
    if (path.isEmpty())
        return;
    platform::DocumentSetup document;
    document.title = title;
    document.orientation = platform::PageOrientation::Landscape;
    // The composed document is owned here and freed when the save returns.
    const std::unique_ptr<QTextDocument> pages = TeamPrintout::compose(team, title);
    write(platform, over, *pages, path, document, "The team could not be saved as a PDF file.");
}

} // namespace PdfExport
