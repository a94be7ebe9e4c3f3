#include "support/GuiTest.h"

#include "app/Application.h"
#include "app/LinkLabel.h"
#include "app/frmMain.h"
#include "results/frmCoworker.h"
#include "web/PageUrl.h"
#include "web/SettingsAccess.h"
#include "web/StartupSteps.h"

#include <QFrame>
#include <QLineEdit>
#include <QPointer>

#include <optional>

namespace {

const QString Prompt = QStringLiteral("There maybe an update to this software available\r"
                                      "Do you want to check for an update?");

QString DownloadPage()
{
    return QString::fromStdString(modHelp::PageUrl(modHelp::PageKey::Download));
}

class StartupSteps : public GuiTest {
protected:
    void TearDown() override
    {
        app.QuitApplication();
        GuiTest::TearDown();
    }

    void keep(const QString& text) { ASSERT_TRUE(modHelp::WriteSetting(platform, "Duration", text.toStdString())); }
    void keepDaysFromToday(int days) { keep(platform.todayDate.addDays(days).toString(Qt::ISODate)); }
    QString kept() { return QString::fromStdString(modHelp::ReadSetting(platform, "Duration")); }
    QString today() const { return platform.todayDate.toString(Qt::ISODate); }

    Application app{platform};
};

// --- Update reminder -------------------------------------------------------

struct ReminderRow {
    const char* name;
    std::optional<int> keptDaysFromToday;
    platform::Answer answer;
    bool failWrites;
    bool asks;
    bool opensDownloadPage;
    std::optional<int> keptAfterwards;  // days from today
};

class ReminderRows : public StartupSteps, public testing::WithParamInterface<ReminderRow> {};

TEST_P(ReminderRows, AsksAndKeepsTheDate)
{
    const ReminderRow& row = GetParam();
    if (row.keptDaysFromToday)
        keepDaysFromToday(*row.keptDaysFromToday);
    platform.answers = {row.answer};
    platform.store.failWrites = row.failWrites;

    CheckUpdateReminder(app);

    if (row.asks) {
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, Prompt);
        EXPECT_EQ(platform.messages[0].icon, platform::Icon::Information);
        EXPECT_EQ(platform.messages[0].buttons, platform::Buttons::YesNo);
    } else {
        EXPECT_TRUE(platform.messages.empty());
    }
    EXPECT_EQ(platform.urls, row.opensDownloadPage ? QStringList{DownloadPage()} : QStringList{});
    EXPECT_EQ(kept(), row.keptAfterwards ? platform.todayDate.addDays(*row.keptAfterwards).toString(Qt::ISODate)
                                         : QString());
}

using platform::Answer;

INSTANTIATE_TEST_SUITE_P(
    Cases, ReminderRows,
    testing::Values(ReminderRow{"FirstStart", std::nullopt, Answer::Yes, false, false, false, 0},
                    ReminderRow{"FifteenDaysAgo", -15, Answer::No, false, true, false, 0},
                    ReminderRow{"FourteenDaysAgo", -14, Answer::Yes, false, false, false, -14},
                    ReminderRow{"TenDaysAhead", 10, Answer::Yes, false, false, false, 10},
                    ReminderRow{"FourteenDaysAhead", 14, Answer::Yes, false, false, false, 14},
                    ReminderRow{"FifteenDaysAhead", 15, Answer::No, false, true, false, 0},
                    ReminderRow{"YesOpensTheDownloadPage", -20, Answer::Yes, false, true, true, 0},
                    ReminderRow{"WriteFailureOnYesOpensNothing", -20, Answer::Yes, true, true, false, -20}),
    [](const testing::TestParamInfo<ReminderRow>& info) { return std::string(info.param.name); });

TEST_F(StartupSteps, DateIsKeptAsIsoText)
{
    CheckUpdateReminder(app);
    EXPECT_EQ(kept(), QStringLiteral("2026-12-13"));
}

TEST_F(StartupSteps, DateIsWrittenAfterTheAnswer)
{
    keepDaysFromToday(-20);
    platform.answers = {Answer::Yes};
    int writesWhenAsked = -1;
    platform.onMessage = [&](const RecordingPlatform::Message&) { writesWhenAsked = platform.store.writes; };
    CheckUpdateReminder(app);
    // One write for the set-up, then one once the user has answered.
    EXPECT_EQ(writesWhenAsked, 1);
    EXPECT_EQ(platform.store.writes, 2);
    EXPECT_EQ(platform.urls, QStringList{DownloadPage()});
}

TEST_F(StartupSteps, SameDayTwiceAsksOnce)
{
    keepDaysFromToday(-30);
    platform.answers = {Answer::No, Answer::No};
    CheckUpdateReminder(app);
    CheckUpdateReminder(app);
    EXPECT_EQ(platform.messages.size(), 1u);
}

TEST_F(StartupSteps, UnreadableDateIsReplacedByToday)
{
    keep(QStringLiteral("not a date"));
    CheckUpdateReminder(app);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(kept(), today());
}

TEST_F(StartupSteps, DateInTheLocalesShortFormatIsStillRead)
{
    const QLocale locale = QLocale::system();
    keep(locale.toString(platform.todayDate.addDays(-20), QLocale::ShortFormat));
    CheckUpdateReminder(app);
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(kept(), today());
}

struct KeptDateRow {
    const char* name;
    QLocale::Language language;
    QLocale::Territory territory;
    const char* text;
    QDate expected;  // invalid: not a date
};

class KeptDates : public testing::TestWithParam<KeptDateRow> {};

TEST_P(KeptDates, IsoFirstThenShortFormat)
{
    const KeptDateRow& row = GetParam();
    const auto date = ReadKeptDate(QString::fromUtf8(row.text), QLocale(row.language, row.territory), QDate(2026, 12, 13));
    EXPECT_EQ(date.value_or(QDate()), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptDates,
    testing::Values(
        KeptDateRow{"Iso", QLocale::English, QLocale::UnitedStates, "2026-11-28", QDate(2026, 11, 28)},
        KeptDateRow{"IsoWhateverTheLocale", QLocale::German, QLocale::Germany, "2026-11-28", QDate(2026, 11, 28)},
        KeptDateRow{"UsShortFormat", QLocale::English, QLocale::UnitedStates, "11/28/26", QDate(2026, 11, 28)},
        KeptDateRow{"GermanShortFormat", QLocale::German, QLocale::Germany, "28.11.26", QDate(2026, 11, 28)},
        KeptDateRow{"TwoDigitYearInThePast", QLocale::English, QLocale::UnitedStates, "3/1/99", QDate(1999, 3, 1)},
        KeptDateRow{"TwoDigitYearSoonAhead", QLocale::English, QLocale::UnitedStates, "3/1/30", QDate(2030, 3, 1)},
        KeptDateRow{"TwoDigitYearFarAheadIsPast", QLocale::English, QLocale::UnitedStates, "3/1/50", QDate(1950, 3, 1)},
        KeptDateRow{"FourDigitYearAsWritten", QLocale::English, QLocale::UnitedKingdom, "01/03/2050", QDate(2050, 3, 1)},
        KeptDateRow{"OtherLocalesFormatIsNoDate", QLocale::German, QLocale::Germany, "11/28/26", QDate()},
        KeptDateRow{"ImpossibleIsoDay", QLocale::English, QLocale::UnitedStates, "2026-02-30", QDate()},
        KeptDateRow{"Text", QLocale::English, QLocale::UnitedStates, "yesterday", QDate()}),
    [](const testing::TestParamInfo<KeptDateRow>& info) { return std::string(info.param.name); });

TEST_F(StartupSteps, ReminderSpeaksBeforeTheMainWindowOpens)
{
    keepDaysFromToday(-20);
    bool mainWindowOpen = true;
    platform.onMessage = [&](const RecordingPlatform::Message&) { mainWindowOpen = app.mainWindow() != nullptr; };
    ASSERT_TRUE(app.StartApplication());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_FALSE(mainWindowOpen);
    EXPECT_NE(app.mainWindow(), nullptr);
}

// --- Banner draw -----------------------------------------------------------

// The label a user sees: the one on top at the middle of the band.
QWidget* VisibleBanner(frmMain& window)
{
    return window.fraFullBrand->childAt(window.lblFullBrand->geometry().center());
}

struct BannerRow {
    const char* name;
    float r;
    std::int16_t draw;
    bool coBrandInFront;
};

class BannerRows : public StartupSteps, public testing::WithParamInterface<BannerRow> {};

TEST_P(BannerRows, DrawPicksTheLabelInFront)
{
    const BannerRow& row = GetParam();
    frmMain& window = app.showMainWindow();
    ASSERT_EQ(VisibleBanner(window), window.lblFullBrand);

    platform.randoms = {row.r};
    CoBrand_Randomize(app);

    EXPECT_EQ(app.intCoBrandRandomNumber, row.draw);
    EXPECT_EQ(VisibleBanner(window), row.coBrandInFront ? static_cast<QWidget*>(window.lblCobrand)
                                                        : static_cast<QWidget*>(window.lblFullBrand));
}

INSTANTIATE_TEST_SUITE_P(Cases, BannerRows,
                         testing::Values(BannerRow{"Zero", 0.0f, 1, true},
                                         BannerRow{"TwoAndAHalf", 0.25f, 2, false},
                                         BannerRow{"ThreeAndAHalf", 2.5f / 6.0f, 4, false},
                                         BannerRow{"Three", 2.0f / 6.0f, 3, true},
                                         BannerRow{"Five", 4.0f / 6.0f, 5, true},
                                         BannerRow{"SixAndAHalf", 5.5f / 6.0f, 6, false},
                                         BannerRow{"JustBelowOne", 0.99999994f, 7, false}),
                         [](const testing::TestParamInfo<BannerRow>& info) { return std::string(info.param.name); });

TEST_F(StartupSteps, ClickGoesToTheOfferInFront)
{
    frmMain& window = app.showMainWindow();
    platform.randoms = {0.0f};
    CoBrand_Randomize(app);
    auto* visible = qobject_cast<LinkLabel*>(VisibleBanner(window));
    ASSERT_EQ(visible, window.lblCobrand);
    emit visible->clicked();
    EXPECT_EQ(platform.urls, QStringList{QString::fromStdString(modHelp::PageUrl(modHelp::PageKey::CoBrand))});
}

TEST_F(StartupSteps, StartUpDrawsOnceAfterTheMainWindowIsShown)
{
    platform.randoms = {0.0f};
    ASSERT_TRUE(app.StartApplication());
    ASSERT_NE(app.mainWindow(), nullptr);
    EXPECT_EQ(app.intCoBrandRandomNumber, 1);
    EXPECT_EQ(VisibleBanner(*app.mainWindow()), app.mainWindow()->lblCobrand);
    EXPECT_GE(platform.seeds, 1);
}

TEST_F(StartupSteps, MainWindowAfterBackShowsItsDesignOrder)
{
    platform.randoms = {0.0f, 0.0f};
    ASSERT_TRUE(app.StartApplication());
    QPointer<frmMain> first = app.mainWindow();
    ASSERT_EQ(VisibleBanner(*first), first->lblCobrand);

    first->txtName1->setText(QStringLiteral("Ann"));
    first->txtName2->setText(QStringLiteral("Bob"));
    first->cmdProceed_Click();
    ASSERT_NE(app.resultsWindow(), nullptr);
    app.resultsWindow()->cmdBack_Click();
    flushDeletes();

    frmMain* fresh = app.mainWindow();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(VisibleBanner(*fresh), fresh->lblFullBrand);
    EXPECT_EQ(app.intCoBrandRandomNumber, 1);
    EXPECT_EQ(platform.randoms.size(), 1u) << "only the start-up draws";
}

} // namespace
