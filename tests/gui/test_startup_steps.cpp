/*
 * Tests the start-up steps against a recording platform: the update reminder, which reads a date
 * kept under the "Duration" setting, asks through the message box, keeps today's date and may open
 * the download page; the parsing of that kept date; the random draw that picks which banner label
 * is in front; and the font warm-up. StartupSteps writes and reads the setting through Settings
 * over the same platform object the code under test gets. Each test seeds a kept date, queues
 * message-box answers or random numbers, runs remindOfUpdate or app->start, then checks the
 * recorded messages, store writes, urls and remaining randoms.
 */
#include "test_main_fixture.h"

#include "app/FontWarmUp.h"
#include "app/KeptDate.h"
#include "app/Settings.h"
#include "app/UpdateCheck.h"
#include "gui/widgets/LinkLabel.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPointer>

#include <optional>

namespace {

// The exact text the reminder must show, its two lines joined by "\r"; it is compared for
// equality, so any change to the wording or the separator fails the Yes test.
const QString prompt = QStringLiteral("There maybe an update to this software available\r"
                                      "Do you want to check for an update?");

// Converts the publisher's download URL to QString so it can be compared directly with the
// QStringList of urls the platform recorded.
QString downloadPage()
{
    return QString::fromStdString(Publisher::pageUrl(Publisher::PageKey::Download));
}

// The update reminder and the banner draw, as start-up runs them over the
// settings store, the message box and the browser. Every case of the
// reminder's decision is in the core test; here only the wiring.
class StartupSteps : public ReadingFlowTest {
protected:
    // ASSERT_TRUE in a void helper ends only this helper on a failed write; the calling test goes
    // on but is already marked failed.
    void keep(const QString& text) { ASSERT_TRUE(Settings::write(platform, "Duration", text.toStdString())); }
    // Stores the fixture's today shifted by the given number of days, in ISO text; -20 keeps a
    // date twenty days back, 15 one fifteen days ahead.
    void keepDaysFromToday(int days) { keep(platform.todayDate.addDays(days).toString(Qt::ISODate)); }
    QString kept() { return QString::fromStdString(Settings::read(platform, "Duration")); }
    // The fixture's fixed today in ISO form, which the reminder is expected to leave behind once
    // it has run.
    QString today() const { return platform.todayDate.toString(Qt::ISODate); }
};

using platform::Answer;

// --- Update reminder -------------------------------------------------------

TEST_F(StartupSteps, FirstStartKeepsTodayAsIsoTextAndAsksNothing)
{
    // With nothing kept yet, the reminder must only store today, without showing any message.
    UpdateCheck::remindOfUpdate(platform);
    EXPECT_TRUE(platform.messages.empty());
    // The literal is written out instead of calling today(), so the test also pins the ISO form of
    // what is kept.
    EXPECT_EQ(kept(), QStringLiteral("2026-12-13"));
}

TEST_F(StartupSteps, YesAsksThenKeepsTodayThenOpensTheDownloadPage)
{
    // Twenty days back is a case where the reminder asks, as the single expected message shows.
    keepDaysFromToday(-20);
    platform.answers = {Answer::Yes};
    int writesWhenAsked = -1;
    // Records the store's write count at the moment the box appears, to show that the new date is
    // written only after the user has answered.
    platform.onMessage = [&](const RecordingPlatform::Message&) { writesWhenAsked = platform.store.writes; };

    UpdateCheck::remindOfUpdate(platform);

    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, prompt);
    EXPECT_EQ(platform.messages[0].icon, platform::Icon::Information);
    EXPECT_EQ(platform.messages[0].buttons, platform::Buttons::YesNo);
    // One write for the set-up, then one once the user has answered.
    EXPECT_EQ(writesWhenAsked, 1);
    // The first write is keep() in the set-up; the second is today's date, written after the
    // answer.
    EXPECT_EQ(platform.store.writes, 2);
    EXPECT_EQ(kept(), today());
    // Yes opens exactly one page, and only the download page.
    EXPECT_EQ(platform.urls, QStringList{downloadPage()});

    // What was kept is read back: the same day asks no more.
    UpdateCheck::remindOfUpdate(platform);
    // The count stays at one: the second call reads back today's date and does not ask again.
    EXPECT_EQ(platform.messages.size(), 1u);
}

TEST_F(StartupSteps, NoKeepsTodayAndOpensNothing)
{
    // A kept date fifteen days in the future still makes the reminder ask once.
    keepDaysFromToday(15);
    platform.answers = {Answer::No};
    UpdateCheck::remindOfUpdate(platform);
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(kept(), today());
    // No still keeps today but must open no page.
    EXPECT_TRUE(platform.urls.isEmpty());
}

TEST_F(StartupSteps, StoreThatCannotBeWrittenOpensNothingOnYes)
{
    keepDaysFromToday(-20);
    platform.answers = {Answer::Yes};
    // Every store write now fails, so today's date cannot be kept; the reminder then opens no page
    // even on Yes.
    platform.store.failWrites = true;
    UpdateCheck::remindOfUpdate(platform);
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.urls.isEmpty());
    // The old date stays in the store because the write was refused.
    EXPECT_EQ(kept(), platform.todayDate.addDays(-20).toString(Qt::ISODate));
}

TEST_F(StartupSteps, DateInTheLocalesShortFormatIsStillRead)
{
    // The date is written in the system locale's short format, as a locale-dependent write would
    // leave it; the reminder must still read it, ask once, and leave today's ISO date behind.
    const QLocale locale = QLocale::system();
    keep(locale.toString(platform.todayDate.addDays(-20), QLocale::ShortFormat));
    UpdateCheck::remindOfUpdate(platform);
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(kept(), today());
}

// One case for KeptDate::read: the locale to parse with, the stored text and the date expected;
// name becomes the test's name.
struct KeptDateRow {
    const char* name;
    QLocale::Language language;
    QLocale::Territory territory;
    const char* text;
    QDate expected; // invalid: not a date
};

class KeptDates : public testing::TestWithParam<KeptDateRow> { };

TEST_P(KeptDates, IsoFirstThenShortFormat)
{
    const KeptDateRow& row = GetParam();
    // The third argument is a reference date for two-digit years; the rows show "30" read as a
    // year just ahead of it and "50" read as a past year, so far-ahead years fall back a century.
    const auto date =
        KeptDate::read(QString::fromUtf8(row.text), QLocale(row.language, row.territory), QDate(2026, 12, 13));
    // value_or(QDate()) turns "no date" into an invalid QDate, so rows expecting an invalid date
    // check that read returned nothing.
    EXPECT_EQ(date.value_or(QDate()), row.expected);
}

// ISO is accepted in any locale, a short format only in its own locale, a four-digit year is taken
// as written, and an impossible ISO day or plain words give no date.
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
        KeptDateRow{"FourDigitYearAsWritten", QLocale::English, QLocale::UnitedKingdom, "01/03/2050",
                    QDate(2050, 3, 1)},
        KeptDateRow{"OtherLocalesFormatIsNoDate", QLocale::German, QLocale::Germany, "11/28/26", QDate()},
        KeptDateRow{"ImpossibleIsoDay", QLocale::English, QLocale::UnitedStates, "2026-02-30", QDate()},
        KeptDateRow{"Text", QLocale::English, QLocale::UnitedStates, "yesterday", QDate()}),
    [](const testing::TestParamInfo<KeptDateRow>& info) { return std::string(info.param.name); });

// The reminder must speak before the main window exists, while start() must still end with a main
// window.
TEST_F(StartupSteps, ReminderSpeaksBeforeTheMainWindowOpens)
{
    keepDaysFromToday(-20);
    // Starts true, so only a callback that really saw no main window can make the check below
    // pass; the ASSERT on the message count ensures the callback ran.
    bool mainWindowOpen = true;
    platform.onMessage = [&](const RecordingPlatform::Message&) { mainWindowOpen = app->mainWindow() != nullptr; };
    ASSERT_TRUE(app->start());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_FALSE(mainWindowOpen);
    EXPECT_NE(app->mainWindow(), nullptr);
}

// --- Banner draw -----------------------------------------------------------

// The offer a user sees: the label on top at the middle of the band.
QWidget* visibleBanner(const MainWindow& window)
{
    // Both the band and the full-brand label are found by object name anywhere under the window.
    const auto* band = window.findChild<QWidget*>(QStringLiteral("fraFullBrand"));
    const auto* fullBrand = window.findChild<QWidget*>(QStringLiteral("lblFullBrand"));
    // childAt returns the topmost child under the full-brand label's centre, read as a point in
    // the band's coordinates, so it yields whichever banner is raised; nullptr if either widget is
    // missing.
    return band && fullBrand ? band->childAt(fullBrand->geometry().center()) : nullptr;
}

// One banner draw case: r is the random number queued, draw the expected bannerDraw() value,
// inFront the object name of the label expected on top. The row names give 6r+1, and the expected
// draws send halves to the even neighbour: 2.5 gives 2, 3.5 gives 4, 6.5 gives 6. Odd draws put
// the co-brand label in front, even ones the full brand, and 7 leaves the fresh window's full
// brand.
struct BannerRow {
    const char* name;
    float r;
    std::int16_t draw;
    const char* inFront;
};

class BannerRows : public StartupSteps, public testing::WithParamInterface<BannerRow> { };

TEST_P(BannerRows, DrawPicksTheLabelInFront)
{
    const BannerRow& row = GetParam();
    // The draw during start-up takes its number from this queue.
    platform.randoms = {row.r};

    ASSERT_TRUE(app->start());

    const MainWindow& window = *app->mainWindow();
    EXPECT_EQ(app->bannerDraw(), row.draw);
    EXPECT_EQ(visibleBanner(window), control<QLabel>(window, row.inFront));
}

// The fresh window shows the fully-branded offer; a 7 leaves it there.
INSTANTIATE_TEST_SUITE_P(Cases, BannerRows,
                         testing::Values(BannerRow{"Zero", 0.0f, 1, "lblCobrand"},
                                         BannerRow{"TwoAndAHalf", 0.25f, 2, "lblFullBrand"},
                                         BannerRow{"ThreeAndAHalf", 2.5f / 6.0f, 4, "lblFullBrand"},
                                         BannerRow{"Three", 2.0f / 6.0f, 3, "lblCobrand"},
                                         BannerRow{"Five", 4.0f / 6.0f, 5, "lblCobrand"},
                                         BannerRow{"SixAndAHalf", 5.5f / 6.0f, 6, "lblFullBrand"},
                                         BannerRow{"JustBelowOne", 0.99999994f, 7, "lblFullBrand"}),
                         [](const testing::TestParamInfo<BannerRow>& info) { return std::string(info.param.name); });

// Calls putBannerInFront directly on a shown window, without a draw; Unchanged must keep whichever
// label was raised last.
TEST_F(StartupSteps, PuttingABannerInFrontRaisesItOverTheOther)
{
    MainWindow& window = *app->showMainWindow();
    const QWidget* coBrand = control<QLabel>(window, "lblCobrand");
    const QWidget* fullBrand = control<QLabel>(window, "lblFullBrand");

    window.putBannerInFront(BannerDraw::InFront::CoBrand);
    EXPECT_EQ(visibleBanner(window), coBrand);
    window.putBannerInFront(BannerDraw::InFront::Unchanged);
    EXPECT_EQ(visibleBanner(window), coBrand);
    window.putBannerInFront(BannerDraw::InFront::FullBrand);
    EXPECT_EQ(visibleBanner(window), fullBrand);
}

TEST_F(StartupSteps, ClickGoesToTheOfferInFront)
{
    // A draw of 1 puts the co-brand label in front, so its click target is the co-brand page.
    platform.randoms = {0.0f};
    ASSERT_TRUE(app->start());
    const MainWindow& window = *app->mainWindow();
    auto* visible = qobject_cast<LinkLabel*>(visibleBanner(window));
    ASSERT_EQ(visible, control<LinkLabel>(window, "lblCobrand"));
    // Emits the label's clicked signal directly instead of simulating a mouse press.
    emit visible->clicked();
    EXPECT_EQ(platform.urls, QStringList{QString::fromStdString(Publisher::pageUrl(Publisher::PageKey::CoBrand))});
}

TEST_F(StartupSteps, StartUpDrawsOnceIntoTheShownMainWindow)
{
    // Two zeros are queued so that a second draw would leave the queue empty; one left over proves
    // start-up drew once.
    platform.randoms = {0.0f, 0.0f};
    ASSERT_TRUE(app->start());
    ASSERT_NE(app->mainWindow(), nullptr);
    EXPECT_TRUE(app->mainWindow()->isVisible());
    EXPECT_EQ(app->bannerDraw(), 1);
    EXPECT_EQ(visibleBanner(*app->mainWindow()), control<QLabel>(*app->mainWindow(), "lblCobrand"));
    EXPECT_EQ(platform.randoms.size(), 1u) << "one draw";
    // The random source must have been seeded at least once during start-up.
    EXPECT_GE(platform.seeds, 1);
}

TEST_F(StartupSteps, MainWindowAfterBackShowsItsDesignOrder)
{
    // Two numbers queued again: a draw for the fresh window would use the second, and the
    // remaining count would show it.
    platform.randoms = {0.0f, 0.0f};
    ASSERT_TRUE(app->start());
    // QPointer because this window may be deleted once Back hands over to a fresh main window.
    QPointer<MainWindow> first = app->mainWindow();
    ASSERT_EQ(visibleBanner(*first), control<QLabel>(*first, "lblCobrand"));

    ResultsWindow* results = read(*first, QStringLiteral("Ann"), QStringLiteral("January"), QStringLiteral("1"),
                                  QStringLiteral("Bob"), QStringLiteral("January"), QStringLiteral("1"));
    ASSERT_NE(results, nullptr);
    control<QPushButton>(*results, "cmdBack")->click();
    // Runs deferred deletions, so the window that was left is gone before the application is asked
    // for its current main window.
    flushDeletes();

    MainWindow* fresh = app->mainWindow();
    ASSERT_NE(fresh, nullptr);
    // The fresh window shows the design's order, full brand in front, not the start-up draw.
    EXPECT_EQ(visibleBanner(*fresh), control<QLabel>(*fresh, "lblFullBrand"));
    EXPECT_EQ(app->bannerDraw(), 1);
    EXPECT_EQ(platform.randoms.size(), 1u) << "only the start-up draws";
}

// --- Fonts ready early -------------------------------------------------------

TEST_F(StartupSteps, FontWarmUpLeavesFontsReadyAndEndsItsThreadHowever)
{
    {
        // Starts the warm-up on construction; wait() may be called more than once and must return
        // each time.
        FontWarmUp fonts;
        fonts.wait();
        fonts.wait();
        // After waiting, the font database lists at least one family.
        EXPECT_FALSE(QFontDatabase::families().isEmpty());
    }
    // Dropped without waiting, as when start-up ends early: no thread is left
    // running, which std::thread would answer with std::terminate.
    { FontWarmUp dropped; }
}

} // namespace
