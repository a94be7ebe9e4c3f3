#pragma once

#include "platform/Platform.h"

#include <QLockFile>
#include <functional>
#include <memory>
#include <random>

class QMessageBox;

namespace platform {

class QtSettingsStore final : public SettingsStore {
public:
    explicit QtSettingsStore(const QString& fallbackName);

    QString value(const QString& section, const QString& key) override;
    bool setValue(const QString& section, const QString& key, const QString& value) override;

    // The file QSettings keeps the user's settings in.
    QString filePath() const;

private:
    QString m_fallbackName;
};

// The real platform: Qt's message boxes, desktop services, file dialogs,
// printer, clipboard, QSettings and QLockFile.
class QtPlatform final : public Platform {
public:
    // The title captions every message box; settings and the instance lock go
    // under the executable's name, or the title when that is unknown.
    explicit QtPlatform(const QString& title);
    ~QtPlatform() override;

    Answer messageBox(QWidget* parent, const QString& text, Icon icon, Buttons buttons) override;
    Answer messageBoxOnTop(const QString& text, Icon icon, Buttons buttons) override;
    void messageBoxWithSelectableText(QWidget* parent, const QString& text, Icon icon) override;
    bool openUrl(const QString& url) override;
    QString getSaveFileName(QWidget* parent, const FileDialogSetup& setup) override;
    QString getOpenFileName(QWidget* parent, const FileDialogSetup& setup) override;
    bool printDocument(const QTextDocument& document,
                       PageOrientation orientation = PageOrientation::Portrait) override;
    PrintResult printDocumentWithDialog(const QTextDocument& document, PageOrientation orientation,
                                        QWidget* parent) override;
    bool writePdf(const QTextDocument& document, const QString& path, const DocumentSetup& setup) override;
    void clearOwnClipboard() override;
    SettingsStore& settings() override;
    bool tryLockInstance() override;
    QString handOverAddress() override;
    void seedRandomFromClock() override;
    float nextRandom() override;
    QDate today() override;

    // Where the instance lock lives: the per-user runtime folder.
    QString instanceLockPath() const;
    QString runtimeFolder() const;

private:
    Answer runMessageBox(QWidget* parent, const QString& text, Icon icon, Buttons buttons,
                         const std::function<void(QMessageBox&)>& setUp);
    QString runFileDialog(QWidget* parent, const FileDialogSetup& setup, bool save);

    QString m_title;
    QtSettingsStore m_settings;
    std::unique_ptr<QLockFile> m_lock;
    std::mt19937 m_random;
};

} // namespace platform
