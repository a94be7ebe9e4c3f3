// Real copies of the program on a real X server under a real window manager
// (openbox), driven by the keys X11 really delivers: what only shows there,
// such as stacking and the xcb key mapping, is checked here.
#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr int kWaitMs = 30000;
const QString kMainTitle = QStringLiteral("Corvalen v1.15");

class Desktop : public testing::Test {
protected:
    void SetUp() override
    {
#ifdef CORVALEN_SANITIZED
        GTEST_SKIP() << "sanitized copies stop in libxkbcommon on X; the plain build runs this";
#endif
        for (const char* tool : {"Xvfb", "openbox", "xdotool", "xprop", "xwd", "xclip"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << "needs " << tool << " (scripts/setup.sh --test installs it)";
        }
        ASSERT_TRUE(runtime.isValid() && home.isValid());
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        startServer();
        startWindowManager();
    }

    void TearDown() override
    {
        for (const auto& copy : copies)
            stop(*copy);
        stop(windowManager);
        if (server.state() != QProcess::NotRunning) {
            server.terminate();
            server.waitForFinished(5000);
        }
    }

    static void stop(QProcess& process)
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    // An X server on a display it picks itself, so no other server's display
    // is ever taken for ours.
    void startServer()
    {
        server.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                      QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                      QStringLiteral("-noreset")});
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return server.canReadLine() || server.state() == QProcess::NotRunning; }, kWaitMs));
        const QByteArray number = server.readLine().trimmed();
        ASSERT_TRUE(server.state() == QProcess::Running && !number.isEmpty())
            << "no X server could be started: " << server.readAllStandardError().toStdString();
        display = QLatin1Char(':') + QString::fromLatin1(number);
    }

    // Ready once it has announced itself on the root window.
    void startWindowManager()
    {
        windowManager.setProcessEnvironment(environment());
        windowManager.setStandardOutputFile(QProcess::nullDevice());
        windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        ASSERT_TRUE(windowManager.waitForStarted(kWaitMs));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return run(QStringLiteral("xprop"),
                           {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                    .contains("window id");
            },
            kWaitMs))
            << "openbox did not start: " << windowManager.readAllStandardError().toStdString();
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        return environment;
    }

    // Runs an X tool on our display; true when it succeeded.
    bool runs(const QString& program, const QStringList& arguments, QByteArray* output = nullptr) const
    {
        QProcess tool;
        tool.setProcessEnvironment(environment());
        tool.start(program, arguments);
        if (!tool.waitForFinished(10000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
            return false;
        if (output)
            *output = tool.readAllStandardOutput();
        return true;
    }

    // The tool's standard output; empty when it failed.
    QByteArray run(const QString& program, const QStringList& arguments) const
    {
        QByteArray output;
        runs(program, arguments, &output);
        return output;
    }

    QProcess& startCopy()
    {
        auto copy = std::make_unique<QProcess>();
        copy->setProcessEnvironment(environment());
        copy->setStandardOutputFile(QProcess::nullDevice());
        copy->start(QStringLiteral(CORVALEN_EXECUTABLE), {});
        copies.push_back(std::move(copy));
        return *copies.back();
    }

    // Window ids of the visible windows whose title is exactly the given one.
    QStringList windowsTitled(const QString& title) const
    {
        return QString::fromLatin1(
                   run(QStringLiteral("xdotool"),
                       {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                        QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')}))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Waits for a visible window of that title that is not among the known
    // ones; empty when none came.
    QString newWindowTitled(const QString& title, const QStringList& known = {}) const
    {
        QString found;
        static_cast<void>(QTest::qWaitFor(
            [&] {
                for (const QString& window : windowsTitled(title)) {
                    if (!known.contains(window))
                        found = window;
                }
                return !found.isEmpty();
            },
            kWaitMs));
        return found;
    }

    // Focuses the window and types the keys into it, as a user would.
    bool typeInto(const QString& window, const QStringList& keys) const
    {
        return runs(QStringLiteral("xdotool"),
                    QStringList{QStringLiteral("windowfocus"), QStringLiteral("--sync"), window, QStringLiteral("key"),
                                QStringLiteral("--delay"), QStringLiteral("60")}
                        + keys);
    }

    bool focus(const QString& window) const
    {
        return runs(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    }

    // The window's pixels as the X server holds them.
    QByteArray pixels(const QString& window) const
    {
        return run(QStringLiteral("xwd"), {QStringLiteral("-silent"), QStringLiteral("-id"), window});
    }

    // The pixels once two looks a moment apart agree: the window has drawn.
    QByteArray settledPixels(const QString& window) const
    {
        QByteArray last = pixels(window);
        QByteArray settled;
        static_cast<void>(QTest::qWaitFor(
            [&] {
                QTest::qWait(200);
                const QByteArray now = pixels(window);
                if (!now.isEmpty() && now == last)
                    settled = now;
                last = now;
                return !settled.isEmpty();
            },
            kWaitMs));
        return settled;
    }

    // True once the window shows exactly these pixels.
    bool showsPixels(const QString& window, const QByteArray& expected) const
    {
        return QTest::qWaitFor([&] { return pixels(window) == expected; }, 5000);
    }

    // The managed windows from bottom to top, as the window manager stacks them.
    QStringList stacking() const
    {
        const QString list = QString::fromLatin1(
            run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")}));
        QStringList windows;
        static const QRegularExpression id(QStringLiteral("0x[0-9a-f]+"));
        for (const QRegularExpressionMatch& match : id.globalMatch(list))
            windows.append(QString::number(match.captured().toULongLong(nullptr, 16)));
        return windows;
    }

    // The window manager's states of the window, such as _NET_WM_STATE_ABOVE.
    QString states(const QString& window) const
    {
        return QString::fromLatin1(
            run(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_STATE")}));
    }

    // Fills in the main window of a fresh copy and asks for the reading; the
    // results window's id.
    QString readingWindow(const QString& main) const
    {
        if (!typeInto(main, {"A", "n", "n",   "Tab", "M", "Tab", "2", "1", "Tab", "1", "9", "8", "0", "Tab", "B",
                             "o", "b", "Tab", "A",   "p", "Tab", "2", "0", "Tab", "2", "0", "0", "1", "Tab", "Return"}))
            return {};
        return newWindowTitled(kMainTitle, {main});
    }

    QTemporaryDir runtime;
    QTemporaryDir home;
    QProcess server;
    QProcess windowManager;
    QString display;
    std::vector<std::unique_ptr<QProcess>> copies;
};

} // namespace

TEST_F(Desktop, CtrlShiftTabGoesBackAPageAndWraps)
{
    startCopy();
    const QString main = newWindowTitled(kMainTitle);
    ASSERT_FALSE(main.isEmpty());
    const QString results = readingWindow(main);
    ASSERT_FALSE(results.isEmpty());

    // What each page looks like, reached with Ctrl+PgDn.
    ASSERT_TRUE(focus(results));
    std::vector<QByteArray> pages{settledPixels(results)};
    for (int page = 1; page < 3; ++page) {
        ASSERT_TRUE(typeInto(results, {"ctrl+Next"}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return pixels(results) != pages.back(); }, 5000)) << "page " << page;
        pages.push_back(settledPixels(results));
    }
    ASSERT_TRUE(typeInto(results, {"ctrl+Next"}));
    ASSERT_TRUE(showsPixels(results, pages[0]));

    // xdotool presses Tab with Ctrl and Shift held; X11 turns it into Backtab.
    for (const int expected : {2, 1, 0}) {
        ASSERT_TRUE(typeInto(results, {"ctrl+shift+Tab"}));
        EXPECT_TRUE(showsPixels(results, pages[expected])) << "expected page " << expected;
    }
}

TEST_F(Desktop, ASecondCopysRefusalShowsAboveTheRunningCopysExitWindow)
{
    QProcess& first = startCopy();
    const QString main = newWindowTitled(kMainTitle);
    ASSERT_FALSE(main.isEmpty());
    // File, Exit: the exit window, which stays on top of other windows.
    ASSERT_TRUE(typeInto(main, {"alt+f", "x"}));
    const QString exitWindow = newWindowTitled(kMainTitle, {main});
    ASSERT_FALSE(exitWindow.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return states(exitWindow).contains("_NET_WM_STATE_ABOVE"); }, kWaitMs))
        << states(exitWindow).toStdString();

    QProcess& second = startCopy();
    const QString box = newWindowTitled(QStringLiteral("Corvalen"));
    ASSERT_FALSE(box.isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return stacking().value(stacking().size() - 1) == box; }, 5000))
        << "stacking " << stacking().join(QLatin1Char(' ')).toStdString() << ", box " << box.toStdString()
        << ", exit window " << exitWindow.toStdString();
    EXPECT_GT(stacking().indexOf(box), stacking().indexOf(exitWindow));
    EXPECT_TRUE(states(box).contains("_NET_WM_STATE_ABOVE")) << states(box).toStdString();

    // OK ends the second copy; the first runs on with its exit window.
    ASSERT_TRUE(typeInto(box, {"Return"}));
    ASSERT_TRUE(second.waitForFinished(kWaitMs));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_EQ(windowsTitled(kMainTitle), QStringList{exitWindow});
}

TEST_F(Desktop, TextTheUserCopiedSurvivesTheReport)
{
    startCopy();
    const QString main = newWindowTitled(kMainTitle);
    ASSERT_FALSE(main.isEmpty());
    // Ctrl+C in a name box: the program itself holds the clipboard.
    ASSERT_TRUE(typeInto(main, {"A", "n", "n", "ctrl+a", "ctrl+c", "End"}));
    const QStringList readClipboard{QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")};
    ASSERT_TRUE(QTest::qWaitFor([&] { return run(QStringLiteral("xclip"), readClipboard) == "Ann"; }, 5000));
    ASSERT_TRUE(typeInto(main, {"Tab", "M", "Tab", "2",   "1", "Tab", "1",   "9", "8", "0", "Tab", "B",   "o",     "b",
                                "Tab", "A", "p",   "Tab", "2", "0",   "Tab", "2", "0", "0", "1",   "Tab", "Return"}));
    const QString results = newWindowTitled(kMainTitle, {main});
    ASSERT_FALSE(results.isEmpty());

    // The report is composed, the pointer goes over it, and it is closed.
    ASSERT_TRUE(typeInto(results, {"alt+p"}));
    const QString report = newWindowTitled(kMainTitle, {main, results});
    ASSERT_FALSE(report.isEmpty());
    ASSERT_TRUE(runs(QStringLiteral("xdotool"),
                     {QStringLiteral("mousemove"), QStringLiteral("--window"), report, QStringLiteral("100"),
                      QStringLiteral("200"), QStringLiteral("mousemove"), QStringLiteral("--window"), report,
                      QStringLiteral("120"), QStringLiteral("220")}));
    ASSERT_TRUE(typeInto(report, {"alt+F4"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !windowsTitled(kMainTitle).contains(report); }, kWaitMs));

    EXPECT_EQ(run(QStringLiteral("xclip"), readClipboard), "Ann");
}
