#pragma once

#include "support/RecordingPlatform.h"

#include <gtest/gtest.h>

#include <functional>

class QWidget;

// Base of every window test: a fresh recording platform, and a check that the
// test leaves no top-level window behind.
class GuiTest : public testing::Test {
protected:
    void TearDown() override;

    // Runs pending deferred deletes so closed windows are really gone.
    static void flushDeletes();
    static int visibleTopLevelWindows();
    // Runs the step from the event loop once a modal window is up and active,
    // so a test can drive a window that runs its own exec().
    static void whenModal(std::function<void(QWidget*)> step);

    RecordingPlatform platform;
};
