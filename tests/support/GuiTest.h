#pragma once

#include "support/RecordingPlatform.h"

#include <gtest/gtest.h>

// Base of every window test: a fresh recording platform, and a check that the
// test leaves no top-level window behind.
class GuiTest : public testing::Test {
protected:
    void TearDown() override;

    // Runs pending deferred deletes so closed windows are really gone.
    static void flushDeletes();
    static int visibleTopLevelWindows();

    RecordingPlatform platform;
};
