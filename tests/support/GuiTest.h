#pragma once

#include "support/RecordingPlatform.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QWidget>

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>

// Base of every window test: a fresh recording platform, and a check that the
// test leaves no top-level window behind.
class GuiTest : public testing::Test {
protected:
    void TearDown() override;

    // Runs pending deferred deletes so closed windows are really gone.
    static void flushDeletes();
    static int visibleTopLevelWindows();
    // Runs the step from the event loop once a modal window is up and active,
    // so a test can drive a window that runs its own exec(). When none comes
    // up within the deadline the test fails instead of hanging.
    static void whenModal(std::function<void(QWidget*)> step);
    static constexpr int kModalDeadlineMs = 5000;

    // A control of the window by its design name (its objectName). Controls of
    // other windows parented to it (a modal report, say) are not its own. A
    // missing control fails the test.
    template <typename T>
    static T* control(const QWidget& window, const char* name)
    {
        for (T* found : window.findChildren<T*>(QString::fromLatin1(name))) {
            if constexpr (std::is_base_of_v<QWidget, T>) {
                if (found->window() != &window)
                    continue;
            }
            return found;
        }
        throw std::runtime_error(std::string("no control ") + name + " in " + window.objectName().toStdString());
    }

    RecordingPlatform platform;
};
