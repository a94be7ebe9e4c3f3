#pragma once

#include "support/GuiTest.h"

#include "core/reading/ReadingPresenter.h"
#include "gui/windows/ReportWindow.h"
#include "gui/windows/ResultsWindow.h"

#include <QPointer>
#include <QTest>

#include <array>
#include <memory>

// A results window showing Ann (Aries) and Bob (Taurus), and the report window
// opened over it on demand.
class ReportFixture : public GuiTest {
protected:
    void SetUp() override { results.showReading(ReadingPresenter::presentReading("Aries", "Taurus")); }

    void TearDown() override
    {
        report.reset();
        // The results window deletes itself when closed; the guard sees that.
        delete m_resultsGuard.data();
        GuiTest::TearDown();
    }

    // What the report shows: the people's details and the shown profiles.
    Report::ReportContent content() const { return {people, results.shownProfiles()}; }

    ReportWindow& open()
    {
        report = std::make_unique<ReportWindow>(platform, content(), &results);
        report->show();
        report->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(report.get()));
        return *report;
    }

    std::array<PersonDetails, 2> people{PersonDetails{"Ann", "12", "March", "1980"},
                                        PersonDetails{"Bob", "1", "May", "2001"}};
    ResultsWindow& results = *new ResultsWindow(platform);
    std::unique_ptr<ReportWindow> report;

private:
    QPointer<ResultsWindow> m_resultsGuard{&results};
};
