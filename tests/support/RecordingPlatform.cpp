/*
 * Records every message box, file dialog, PDF, print job, URL and clipboard clear the program
 * requests, and answers them from queues a test fills in advance. The answers, fileNames and
 * randoms queues are taken front first, with a fixed reply when empty. Flags such as
 * printerAvailable, printerRefusesJobs, printDialogCancelled and instanceLockFree choose the
 * outcome of the matching call, and counters record how often each one ran.
 */
#include "support/RecordingPlatform.h"

#include "platform/PdfFile.h"

#include <QPrinter>
#include <QTextDocument>

QString RecordingSettingsStore::value(const QString& section, const QString& key)
{
    return entries.value({section, key});
}

bool RecordingSettingsStore::setValue(const QString& section, const QString& key, const QString& value)
{
    if (failWrites)
        return false;
    ++writes;
    entries.insert({section, key}, value);
    return true;
}

platform::Answer RecordingPlatform::messageBox(QWidget*, const QString& text, platform::Icon icon,
                                               platform::Buttons buttons)
{
    return record({text, icon, buttons});
}

platform::Answer RecordingPlatform::messageBoxOnTop(const QString& text, platform::Icon icon, platform::Buttons buttons)
{
    return record({.text = text, .icon = icon, .buttons = buttons, .onTop = true});
}

void RecordingPlatform::messageBoxWithSelectableText(QWidget*, const QString& text, platform::Icon icon)
{
    record({.text = text, .icon = icon, .buttons = platform::Buttons::Ok, .selectable = true});
}

platform::Answer RecordingPlatform::record(const Message& message)
{
    messages.push_back(message);
    const platform::Buttons buttons = message.buttons;
    // onMessage sees the message after it is stored and before any answer is chosen.
    if (onMessage)
        onMessage(messages.back());
    // A box with only Ok answers Ok and takes no queued answer, so the queue lines up with real
    // questions: with answers {Cancel}, an Ok box then a save question gets Ok, then Cancel. With
    // the queue empty every question gets No.
    if (buttons == platform::Buttons::Ok)
        return platform::Answer::Ok;
    if (answers.empty())
        return platform::Answer::No;
    const platform::Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

bool RecordingPlatform::openUrl(const QString& url)
{
    urls.append(url);
    return urlOpens;
}

QString RecordingPlatform::getSaveFileName(QWidget*, const platform::FileDialogSetup& setup)
{
    dialogs.push_back({true, setup});
    // An empty queue returns an empty name, as a cancelled dialog would; the dialog and its setup
    // are recorded either way.
    if (fileNames.empty())
        return {};
    const QString name = fileNames.front();
    fileNames.pop_front();
    return name;
}

QString RecordingPlatform::getOpenFileName(QWidget*, const platform::FileDialogSetup& setup)
{
    dialogs.push_back({false, setup});
    if (fileNames.empty())
        return {};
    const QString name = fileNames.front();
    fileNames.pop_front();
    return name;
}

bool RecordingPlatform::writePdf(const QTextDocument& document, const QString& path,
                                 const platform::DocumentSetup& setup)
{
    pdfs.push_back({path, setup, document.toPlainText()});
    // The document's text is recorded and the file is still written through the real PDF writer,
    // so tests can inspect both.
    return platform::writePdfFile(document, path, setup);
}

QString RecordingPlatform::handOverAddress()
{
    // With no folder set the address is empty.
    return handOverFolder.isEmpty() ? QString() : handOverFolder + QStringLiteral("/corvalen.socket");
}

platform::PrintResult RecordingPlatform::printDocumentWithDialog(const QTextDocument& document,
                                                                platform::PageOrientation orientation, QWidget*)
{
    ++printDialogs;
    // The dialog is counted even when cancelled; otherwise the outcome follows printDocument,
    // Printed on true and NotPrinted on false.
    if (printDialogCancelled)
        return platform::PrintResult::Cancelled;
    return printDocument(document, orientation) ? platform::PrintResult::Printed : platform::PrintResult::NotPrinted;
}

bool RecordingPlatform::printDocument(const QTextDocument& document, platform::PageOrientation orientation)
{
    // A missing printer fails without counting anything, while a printer that refuses jobs counts
    // each refusal in refusedJobs.
    if (!printerAvailable)
        return false;
    if (printerRefusesJobs) {
        ++refusedJobs;
        return false;
    }
    printedTexts.append(document.toPlainText());
    printedOrientations.push_back(orientation);
    // When printToPdf names a path, the document is also printed there as a high-resolution PDF,
    // on top of recording its text and orientation.
    if (!printToPdf.isEmpty()) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printToPdf);
        document.print(&printer);
    }
    return true;
}

void RecordingPlatform::clearOwnClipboard()
{
    ++clipboardClears;
}

bool RecordingPlatform::tryLockInstance()
{
    return instanceLockFree;
}

float RecordingPlatform::nextRandom()
{
    // An empty queue yields 0.
    if (randoms.empty())
        return 0.0f;
    const float r = randoms.front();
    randoms.pop_front();
    return r;
}
