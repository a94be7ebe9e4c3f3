#pragma once

#include "platform/Platform.h"

#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

// A platform for tests: nothing blocks, nothing leaves the test. Every message
// box, URL, dialog and printed document is recorded; answers are scripted.
class RecordingSettingsStore final : public platform::SettingsStore {
public:
    QString value(const QString& section, const QString& key) override;
    bool setValue(const QString& section, const QString& key, const QString& value) override;

    QMap<QPair<QString, QString>, QString> entries; // (section, key) -> value
    bool failWrites = false;
    int writes = 0;
};

class RecordingPlatform final : public platform::Platform {
public:
    struct Message {
        QString text;
        platform::Icon icon;
        platform::Buttons buttons;
        bool onTop = false; // messageBoxOnTop
        bool selectable = false; // messageBoxWithSelectableText
    };
    struct Dialog {
        bool save;
        platform::FileDialogSetup setup;
    };

    platform::Answer messageBox(QWidget* parent, const QString& text, platform::Icon icon,
                                platform::Buttons buttons) override;
    platform::Answer messageBoxOnTop(const QString& text, platform::Icon icon, platform::Buttons buttons) override;
    void messageBoxWithSelectableText(QWidget* parent, const QString& text, platform::Icon icon) override;
    bool openUrl(const QString& url) override;
    QString getSaveFileName(QWidget* parent, const platform::FileDialogSetup& setup) override;
    QString getOpenFileName(QWidget* parent, const platform::FileDialogSetup& setup) override;
    bool printDocument(const QTextDocument& document, platform::PageOrientation orientation) override;
    // Counts the dialog, then prints as printDocument does unless the
    // script cancels it.
    platform::PrintResult printDocumentWithDialog(const QTextDocument& document, platform::PageOrientation orientation,
                                                  QWidget* parent) override;
    bool writePdf(const QTextDocument& document, const QString& path, const platform::DocumentSetup& setup) override;
    void clearOwnClipboard() override;
    platform::SettingsStore& settings() override { return realSettings ? *realSettings : store; }
    bool tryLockInstance() override;
    QString handOverAddress() override;
    void seedRandomFromClock() override { ++seeds; }
    float nextRandom() override;
    QDate today() override { return todayDate; }

    // Recorded.
    std::vector<Message> messages;
    QStringList urls;
    std::vector<Dialog> dialogs;
    QStringList printedTexts; // plain text of each printed document
    int printDialogs = 0; // print dialogs shown (printDocumentWithDialog)
    std::vector<platform::PageOrientation> printedOrientations;
    struct Pdf {
        QString path;
        platform::DocumentSetup setup;
        QString text;
    };
    std::vector<Pdf> pdfs; // each PDF the program asked for, written for real
    int clipboardClears = 0;
    int seeds = 0;

    // Scripted.
    std::deque<platform::Answer> answers; // for Yes/No boxes; No when empty
    std::deque<QString> fileNames; // for file dialogs; cancel when empty
    bool printerAvailable = true;
    bool printDialogCancelled = false; // the user closes the print dialog
    bool printerRefusesJobs = false; // the job is laid out, then refused
    int refusedJobs = 0;
    QString printToPdf; // when set, printing writes this PDF
    bool instanceLockFree = true;
    // A folder of the test's own; the program listens there when set.
    QString handOverFolder;
    std::deque<float> randoms; // 0 when empty
    QDate todayDate{2026, 12, 13};
    bool urlOpens = true;
    // Called while a message box is "shown", e.g. to look at the window state.
    std::function<void(const Message&)> onMessage;

    RecordingSettingsStore store;
    // When set, the settings go here instead of to the recording store.
    platform::SettingsStore* realSettings = nullptr;

private:
    platform::Answer record(const Message& message);
};
