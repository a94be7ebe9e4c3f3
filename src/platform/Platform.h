#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class QTextDocument;
class QWidget;

// Everything that leaves the program or blocks goes through this seam: the
// windows receive it, the program hands in QtPlatform, tests a recording double.
namespace platform {

enum class Icon { Information, Stop };

// Marks whatever the report box hands out to the clipboard; the report's own
// text never goes with it.
inline constexpr const char* kReportMimeType = "application/x-corvalen-report";
enum class Buttons { Ok, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

// The kinds of file whose dialogs each remember their own folder.
enum class FileKind { None, Reading, Team, CsvImport, Pdf };

// How a common file dialog is set up.
struct FileDialogSetup {
    QString title;
    QStringList nameFilters; // Qt filter strings, e.g. "Corvalen (*.cwc)"
    QString defaultSuffix; // appended when the user types a name without one
    QString suggestedName; // the file name the dialog starts with
    bool confirmOverwrite = false;
    bool fileMustExist = false;
    // A dialog for a kind starts in the folder of the last file chosen in a
    // dialog of that kind, in this run or an earlier one; None starts where
    // the dialog would and remembers nothing.
    FileKind kind = FileKind::None;
};

// The per-user settings store: texts addressed by section and key under the
// program's application name. A missing entry reads as empty text.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QString value(const QString& section, const QString& key) = 0;
    // Returns false when the store could not be written.
    virtual bool setValue(const QString& section, const QString& key, const QString& value) = 0;
};

enum class PageOrientation { Portrait, Landscape };

// What came of a print the user set up in the print dialog.
enum class PrintResult {
    Printed,
    // The user closed the dialog without printing.
    Cancelled,
    // The printer or the print support failed, or is missing.
    NotPrinted,
};

// What a written document says of itself, and how its pages lie.
struct DocumentSetup {
    QString title;
    QString author;
    PageOrientation orientation = PageOrientation::Portrait;
};

class Platform {
public:
    virtual ~Platform() = default;

    // A modal message box captioned with the program's title.
    virtual Answer messageBox(QWidget* parent, const QString& text, Icon icon, Buttons buttons) = 0;
    // The same box for a copy with no window of its own: it stays above every
    // window on the desktop, so no always-on-top window of another copy hides it.
    virtual Answer messageBoxOnTop(const QString& text, Icon icon, Buttons buttons) = 0;
    // An OK box whose text the user can select and copy, an address say.
    virtual void messageBoxWithSelectableText(QWidget* parent, const QString& text, Icon icon) = 0;

    // Hands a complete URL to the desktop; false when nothing could open it.
    virtual bool openUrl(const QString& url) = 0;

    // Return the chosen full path, or an empty text when the user cancels.
    virtual QString getSaveFileName(QWidget* parent, const FileDialogSetup& setup) = 0;
    virtual QString getOpenFileName(QWidget* parent, const FileDialogSetup& setup) = 0;

    // Prints the whole document on the default printer without asking;
    // false when nothing was printed: no default printer, or the printer or
    // print server refused the job.
    virtual bool printDocument(const QTextDocument& document,
                               PageOrientation orientation = PageOrientation::Portrait) = 0;

    // Opens the standard print dialog over the parent (printer, pages,
    // copies; the orientation preset, which the user may change there) and
    // prints the document as the user set it up.
    virtual PrintResult printDocumentWithDialog(const QTextDocument& document, PageOrientation orientation,
                                                QWidget* parent) = 0;

    // Writes the document as a PDF file, text as text and links as links;
    // a failed write leaves any earlier file as it was and returns false.
    virtual bool writePdf(const QTextDocument& document, const QString& path, const DocumentSetup& setup) = 0;

    // Empties the clipboard and the selection, but only while they hold what
    // the report box put there (marked kReportMimeType). Text the user copied,
    // in this program or another, is the user's and stays.
    virtual void clearOwnClipboard() = 0;

    virtual SettingsStore& settings() = 0;

    // Takes the per-user instance lock; false when another copy holds it.
    virtual bool tryLockInstance() = 0;

    // Where the copy that holds the lock listens for files that later copies
    // hand over: a local socket in this user's own runtime folder.
    virtual QString handOverAddress() = 0;

    // The program's pseudo-random generator: seed from the clock, then draw
    // single-precision numbers 0 <= r < 1.
    virtual void seedRandomFromClock() = 0;
    virtual float nextRandom() = 0;

    virtual QDate today() = 0;
};

} // namespace platform
