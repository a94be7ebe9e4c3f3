#pragma once

#include "support/GuiTest.h"

#include "app/Application.h"
#include "report/frmSave.h"
#include "results/FillResultsWindow.h"
#include "results/frmCoworker.h"

#include <QTest>

#include <memory>

// A results window filled for Ann (Aries) and Bob (Taurus), and the report
// window opened over it on demand.
class ReportFixture : public GuiTest {
protected:
    void SetUp() override
    {
        app->reading().user = {"Ann", "12", "March", "1980"};
        app->reading().coworker = {"Bob", "1", "May", "2001"};
        FillResultsWindow(results, "Aries", "Taurus");
    }

    void TearDown() override
    {
        report.reset();
        app.reset();
        GuiTest::TearDown();
    }

    frmSave& open()
    {
        report = std::make_unique<frmSave>(*app, results, &results);
        report->show();
        report->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(report.get()));
        return *report;
    }

    std::unique_ptr<Application> app = std::make_unique<Application>(platform);
    frmCoworker& results = app->resultsWindowInstance();
    std::unique_ptr<frmSave> report;
};
