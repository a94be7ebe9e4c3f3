/*
 * Implements platform::Platform for in-process benchmarks, so that nothing waits on a person or
 * reaches outside the program. Every message-box variant ends up in messageBox, which counts the
 * call and answers at once. File dialogs hand back the one path given at construction, and
 * settings live in a map owned by the object. A benchmark reads messages() at the end to learn
 * whether any box would have appeared. settings() returns a reference to a member, so the object
 * must outlive whoever holds it.
 */
#pragma once

#include "platform/Platform.h"

#include <QMap>
#include <QPair>

// The benchmarks' platform: nothing blocks and nothing leaves the program. No
// box is shown (each is counted and answered No or OK), no browser opens, there
// is no printer, file dialogs answer one fixed path and settings stay in memory.
class SilentPlatform final : public platform::Platform {
public:
    class MemorySettings final : public platform::SettingsStore {
    public:
        // A pair that was never set yields an empty QString.
        QString value(const QString& section, const QString& key) override { return m_entries.value({section, key}); }
        bool setValue(const QString& section, const QString& key, const QString& value) override
        {
            // insert replaces any earlier value for the same pair, so a write never fails and each
            // key keeps one value.
            m_entries.insert({section, key}, value);
            return true;
        }

    private:
        QMap<QPair<QString, QString>, QString> m_entries;
    };

    explicit SilentPlatform(const QString& filePath)
        : m_filePath(filePath)
    {
    }

    platform::Answer messageBox(QWidget*, const QString&, platform::Icon, platform::Buttons buttons) override
    {
        ++m_messages;
        // Only a box whose buttons are exactly Ok gets Ok; every other set of buttons gets No.
        return buttons == platform::Buttons::Ok ? platform::Answer::Ok : platform::Answer::No;
    }
    platform::Answer messageBoxOnTop(const QString& text, platform::Icon icon, platform::Buttons buttons) override
    {
        // Routed through messageBox so that on-top boxes are counted too.
        return messageBox(nullptr, text, icon, buttons);
    }
    void messageBoxWithSelectableText(QWidget* parent, const QString& text, platform::Icon icon) override
    {
        // Counted as an OK-only box; its answer is dropped.
        messageBox(parent, text, icon, platform::Buttons::Ok);
    }
    bool openUrl(const QString&) override { return true; }
    QString getSaveFileName(QWidget*, const platform::FileDialogSetup&) override { return m_filePath; }
    QString getOpenFileName(QWidget*, const platform::FileDialogSetup&) override { return m_filePath; }
    bool printDocument(const QTextDocument&, platform::PageOrientation) override { return false; }
    platform::PrintResult printDocumentWithDialog(const QTextDocument&, platform::PageOrientation, QWidget*) override
    {
        return platform::PrintResult::NotPrinted;
    }
    bool writePdf(const QTextDocument&, const QString&, const platform::DocumentSetup&) override { return false; }
    void clearOwnClipboard() override { }
    platform::SettingsStore& settings() override { return m_settings; }
    bool tryLockInstance() override { return true; }
    QString handOverAddress() override { return {}; }
    void seedRandomFromClock() override { }
    // A fixed value keeps anything drawn from it the same in every run.
    float nextRandom() override { return 0.5f; }
    QDate today() override { return QDate(2026, 12, 13); }

    int messages() const { return m_messages; }

private:
    QString m_filePath;
    MemorySettings m_settings;
    int m_messages = 0;
};
