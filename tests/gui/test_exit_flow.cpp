/*
 * Tests how the program starts and how it ends. Covered are a normal start, a second copy that
 * only shows a message, a start-up step that throws, and the routes from the main or results
 * window through the exit window to quitting. Each test drives the fixture's Application against a
 * recording platform and acts through real widgets found by object name. It then calls
 * flushDeletes so that deferred deletions have happened before shown<>() counts the visible
 * windows. CloseCounter watches close events without stopping them, and FailingSeedPlatform passes
 * each of its overrides to a RecordingPlatform except seeding, which throws.
 */
#include "test_main_fixture.h"

#include "gui/windows/ExitWindow.h"

#include <QAction>
#include <QMenuBar>
#include <QPushButton>

#include <stdexcept>

namespace {

// Counts the close events a window receives, into a counter that outlives it.
class CloseCounter final : public QObject {
public:
    // Parented to the window, so the filter is deleted along with it. The int it counts into must
    // stay alive at least as long as the window, which is why the tests declare it before creating
    // the counter.
    CloseCounter(QWidget* window, int& closes)
        : QObject(window)
        , m_closes(closes)
    {
        // Installing itself on the window makes every event sent to that window, the close event
        // among them, pass through eventFilter first.
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            ++m_closes;
        // Returning false hands the event on to the window, so counting a close never stops the
        // close from happening.
        return false;
    }

private:
    // Refers to the test's local counter, so the count can still be read after the window and this
    // filter are gone.
    int& m_closes;
};

// A platform whose random source cannot be seeded: the start-up step that
// seeds it fails.
class FailingSeedPlatform final : public platform::Platform {
public:
    explicit FailingSeedPlatform(RecordingPlatform& inner)
        : m_inner(inner)
    {
    }
    platform::Answer messageBox(QWidget* parent, const QString& text, platform::Icon icon,
                                platform::Buttons buttons) override
    {
        return m_inner.messageBox(parent, text, icon, buttons);
    }
    platform::Answer messageBoxOnTop(const QString& text, platform::Icon icon, platform::Buttons buttons) override
    {
        return m_inner.messageBoxOnTop(text, icon, buttons);
    }
    void messageBoxWithSelectableText(QWidget* parent, const QString& text, platform::Icon icon) override
    {
        m_inner.messageBoxWithSelectableText(parent, text, icon);
    }
    bool openUrl(const QString& url) override { return m_inner.openUrl(url); }
    QString getSaveFileName(QWidget* parent, const platform::FileDialogSetup& setup) override
    {
        return m_inner.getSaveFileName(parent, setup);
    }
    QString getOpenFileName(QWidget* parent, const platform::FileDialogSetup& setup) override
    {
        return m_inner.getOpenFileName(parent, setup);
    }
    bool printDocument(const QTextDocument& document, platform::PageOrientation orientation) override
    {
        return m_inner.printDocument(document, orientation);
    }
    platform::PrintResult printDocumentWithDialog(const QTextDocument& document, platform::PageOrientation orientation,
                                                  QWidget* parent) override
    {
        return m_inner.printDocumentWithDialog(document, orientation, parent);
    }
    bool writePdf(const QTextDocument& document, const QString& path, const platform::DocumentSetup& setup) override
    {
        return m_inner.writePdf(document, path, setup);
    }
    void clearOwnClipboard() override { m_inner.clearOwnClipboard(); }
    platform::SettingsStore& settings() override { return m_inner.settings(); }
    bool tryLockInstance() override { return m_inner.tryLockInstance(); }
    QString handOverAddress() override { return m_inner.handOverAddress(); }
    // Seeding is the start-up step made to fail. Every other call is recorded by the wrapped
    // platform, so the test can see that start() carries on past it.
    void seedRandomFromClock() override { throw std::runtime_error("no clock"); }
    float nextRandom() override { return m_inner.nextRandom(); }
    QDate today() override { return m_inner.today(); }

private:
    // Not owned: the RecordingPlatform passed in must outlive this wrapper.
    RecordingPlatform& m_inner;
};

// The case tables below live outside any fixture; this gives them control().
struct Controls : GuiTest {
    using GuiTest::control;
};

} // namespace

using ExitFlowTest = ReadingFlowTest;

// On a normal start, the random source is seeded once and only the main window is visible, with
// its first name box empty. Nothing has quit and no exit window exists yet.
TEST_F(ExitFlowTest, StartUpShowsTheMainWindow)
{
    EXPECT_TRUE(app->start());
    EXPECT_EQ(platform.seeds, 1);
    ASSERT_NE(app->mainWindow(), nullptr);
    EXPECT_TRUE(app->mainWindow()->isVisible());
    EXPECT_EQ(shown<QWidget>().size(), 1);
    EXPECT_TRUE(control<QLineEdit>(*app->mainWindow(), "txtName1")->text().isEmpty());
    EXPECT_FALSE(app->hasQuit());
    EXPECT_EQ(app->exitWindow(), nullptr);
}

TEST_F(ExitFlowTest, SecondCopyOnlySaysSoAndEnds)
{
    // A taken instance lock means another copy is already running.
    platform.instanceLockFree = false;
    // Holds -1 until the message hook runs, so if no message is shown the check below fails
    // instead of reading 0.
    int windowsDuringMessage = -1;
    platform.onMessage = [&](const RecordingPlatform::Message&) { windowsDuringMessage = shown<QWidget>().size(); };

    EXPECT_FALSE(app->start());

    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Application is already running");
    EXPECT_EQ(platform.messages[0].icon, platform::Icon::Information);
    EXPECT_EQ(platform.messages[0].buttons, platform::Buttons::Ok);
    // Above every window, the running copy's always-on-top exit window too.
    EXPECT_TRUE(platform.messages[0].onTop);
    // Zero means the message came before any window was built or shown.
    EXPECT_EQ(windowsDuringMessage, 0);
    EXPECT_TRUE(app->hasQuit());
    EXPECT_EQ(app->mainWindow(), nullptr) << "the refused copy builds no window";
    EXPECT_EQ(app->exitWindow(), nullptr);
    EXPECT_EQ(shown<QWidget>().size(), 0);
    // Touches nothing: no seeding, no reminder, no settings, no page.
    EXPECT_EQ(platform.seeds, 0);
    EXPECT_EQ(platform.store.writes, 0);
    EXPECT_TRUE(platform.store.entries.isEmpty());
    EXPECT_TRUE(platform.urls.isEmpty());
}

// A start-up step that throws is skipped rather than aborting start(): start() still returns true
// and the main window still appears.
TEST_F(ExitFlowTest, FailingStartUpStepIsSkipped)
{
    // A separate Application around the wrapper, so that only seeding fails while every other
    // platform call still reaches the fixture's recorder.
    FailingSeedPlatform failing(platform);
    Application failingApp(failing);
    EXPECT_TRUE(failingApp.start());
    ASSERT_NE(failingApp.mainWindow(), nullptr);
    EXPECT_TRUE(failingApp.mainWindow()->isVisible());
    // The banner draw after the main window still ran.
    EXPECT_NE(failingApp.bannerDraw(), 0);
}

// Ways of closing the main window outside a hand-over.
struct MainClose {
    // Becomes the suffix of the generated test name.
    const char* label;
    // Carries out one way of closing the given main window.
    std::function<void(MainWindow&)> close;
};

class MainWindowClosing : public ReadingFlowTest, public testing::WithParamInterface<MainClose> { };

TEST_P(MainWindowClosing, OpensTheExitWindowOnceAndItsClosingEndsTheProgram)
{
    ASSERT_TRUE(app->start());
    // Tracks the main window across the close; the checks below expect it to be hidden rather than
    // deleted.
    QPointer<MainWindow> main = app->mainWindow();
    GetParam().close(*main);
    // Deferred deletions are run before counting, so that a window queued for deletion is not
    // counted as shown.
    flushDeletes();

    EXPECT_FALSE(main->isVisible());
    const QList<ExitWindow*> exits = shown<ExitWindow>();
    // Exactly one exit window, whichever route was taken, and it is the one the application keeps.
    ASSERT_EQ(exits.size(), 1);
    EXPECT_EQ(exits.front(), app->exitWindow());
    EXPECT_EQ(shown<QWidget>().size(), 1);
    EXPECT_FALSE(app->hasQuit());

    // Closing the exit window is the step that ends the program; before it, hasQuit stayed false.
    exits.front()->close();
    flushDeletes();
    EXPECT_TRUE(app->hasQuit());
    EXPECT_EQ(shown<QWidget>().size(), 0);
}

// The third argument turns each label into the test name, for example
// Ways/MainWindowClosing.FileExit/…
INSTANTIATE_TEST_SUITE_P(Ways, MainWindowClosing,
                         testing::Values(MainClose{"CloseBox", [](MainWindow& window) { window.close(); }},
                                         MainClose{"FileExit",
                                                   [](MainWindow& window) {
                                                       Controls::control<QAction>(window, "mnuExit")->trigger();
                                                   }},
                                         MainClose{"AfterMissingName",
                                                   [](MainWindow& window) {
                                                       // Proceed is pressed while the name boxes are still
                                                       // empty, and the window is closed only after that
                                                       // attempt.
                                                       Controls::control<QPushButton>(window, "cmdProceed")->click();
                                                       window.close();
                                                   }}),
                         [](const testing::TestParamInfo<MainClose>& info) { return std::string(info.param.label); });

// Ways of closing the results window other than Back.
struct ResultsClose {
    const char* label;
    std::function<void(ResultsWindow&)> close;
};

class ResultsWindowClosing : public ReadingFlowTest, public testing::WithParamInterface<ResultsClose> { };

// Closing the results window by any route other than Back opens the exit window once and never
// brings the main window back.
TEST_P(ResultsWindowClosing, OpensTheExitWindowOnceAndNeverTheMainWindow)
{
    ASSERT_TRUE(app->start());
    // The fixture helper fills in two people's entries on the main window and returns the results
    // window it leads to, or null.
    ResultsWindow* window = read(*app->mainWindow(), QStringLiteral("Ann"), QStringLiteral("May"), QStringLiteral("9"),
                                 QStringLiteral("Bob"), QStringLiteral("July"), QStringLiteral("30"));
    ASSERT_NE(window, nullptr);
    // Reaching the results window is not an exit, so no exit window exists yet.
    EXPECT_EQ(app->exitWindow(), nullptr);
    QPointer<ResultsWindow> results(window);

    GetParam().close(*window);
    flushDeletes();

    EXPECT_FALSE(results->isVisible());
    EXPECT_EQ(shown<ExitWindow>().size(), 1);
    // No main window is visible, so closing results does not return to it.
    EXPECT_EQ(shown<MainWindow>().size(), 0);
    EXPECT_FALSE(app->mainWindow()->isVisible());
    EXPECT_EQ(shown<QWidget>().size(), 1);

    app->exitWindow()->close();
    flushDeletes();
    EXPECT_TRUE(app->hasQuit());
    EXPECT_EQ(shown<QWidget>().size(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ResultsWindowClosing,
    testing::Values(
        ResultsClose{"ExitButton",
                     [](ResultsWindow& window) { Controls::control<QPushButton>(window, "cmdExit")->click(); }},
        ResultsClose{"FileExit",
                     [](ResultsWindow& window) { Controls::control<QAction>(window, "mnuExit")->trigger(); }},
        ResultsClose{"CloseBox", [](ResultsWindow& window) { window.close(); }},
        ResultsClose{"EnterOnExit",
                     [](ResultsWindow& window) {
                         // Focus is put on Exit first so that Return goes to that button itself.
                         QPushButton* exit = Controls::control<QPushButton>(window, "cmdExit");
                         exit->setFocus();
                         QTest::keyClick(exit, Qt::Key_Return);
                     }}),
    [](const testing::TestParamInfo<ResultsClose>& info) { return std::string(info.param.label); });

TEST_F(ExitFlowTest, QuitClosesEveryWindowOnceWithoutTheExitSequence)
{
    ASSERT_TRUE(app->start());
    MainWindow* main = app->mainWindow();
    int closes = 0;
    // Owned by the main window through its parent, so no delete is needed.
    new CloseCounter(main, closes);

    app->quit();
    // A second quit() must do nothing more: the count of one below shows the main window was not
    // closed twice.
    app->quit();
    flushDeletes();

    EXPECT_TRUE(app->hasQuit());
    EXPECT_EQ(closes, 1);
    // Quitting directly skips the exit sequence, so no exit window is ever made.
    EXPECT_EQ(app->exitWindow(), nullptr);
    EXPECT_EQ(shown<QWidget>().size(), 0);
}

TEST_F(ExitFlowTest, ExitWindowClosingDuringQuitDoesNotStartItAgain)
{
    ASSERT_TRUE(app->start());
    app->mainWindow()->close();
    flushDeletes();
    ExitWindow* exitWindow = app->exitWindow();
    ASSERT_NE(exitWindow, nullptr);
    int closes = 0;
    // Counts only the exit window's closes; the main window is already hidden at this point.
    new CloseCounter(exitWindow, closes);

    // The exit window's own closing calls quit() once more.
    app->quit();
    flushDeletes();

    EXPECT_TRUE(app->hasQuit());
    // One close shows that the exit window's closing, which calls quit() while quit() is running,
    // neither closes it again nor restarts quitting.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(shown<QWidget>().size(), 0);
}
