// Ten copies started at the same instant, as real processes on a real X
// server: exactly one shows its main window, the others say so and end, and
// no lock is left once all have ended.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kCopies = 10;
constexpr int kWaitMs = 30000;

// Window ids of the visible windows whose title is exactly the given one.
QStringList windowsTitled(const QString& display, const QString& title)
{
    QProcess search;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    search.setProcessEnvironment(environment);
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                  QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')});
    if (!search.waitForFinished(10000))
        return {};
    return QString::fromLatin1(search.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Focuses the window and types the keys into it, as a user would.
bool typeInto(const QString& display, const QString& window, const QStringList& keys)
{
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStringLiteral("xdotool"),
                  QStringList{QStringLiteral("windowfocus"), QStringLiteral("--sync"), window, QStringLiteral("key"),
                              QStringLiteral("--delay"), QStringLiteral("50")}
                      + keys);
    return xdotool.waitForFinished(10000) && xdotool.exitCode() == 0;
}

class LaunchRace : public testing::Test {
protected:
    void SetUp() override
    {
#ifdef CORVALEN_SANITIZED
        GTEST_SKIP() << "sanitized copies stop in libxkbcommon on X; the plain build runs this";
#endif
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            GTEST_SKIP() << "needs Xvfb and xdotool (scripts/setup.sh installs them)";
        ASSERT_TRUE(runtime.isValid() && home.isValid());
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        startServer();
    }

    void TearDown() override
    {
        for (const auto& copy : copies) {
            if (copy->state() != QProcess::NotRunning) {
                copy->kill();
                copy->waitForFinished(5000);
            }
        }
        if (server.state() != QProcess::NotRunning) {
            server.terminate();
            server.waitForFinished(5000);
        }
    }

    // An X server on a display it picks itself: it writes the number once it
    // accepts connections, so no other server's display is ever taken for ours.
    void startServer()
    {
        server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                              QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                                              QStringLiteral("tcp"), QStringLiteral("-noreset")});
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return server.canReadLine() || server.state() == QProcess::NotRunning; }, kWaitMs));
        const QByteArray number = server.readLine().trimmed();
        ASSERT_TRUE(server.state() == QProcess::Running && !number.isEmpty())
            << "no X server could be started: " << server.readAllStandardError().toStdString();
        display = QLatin1Char(':') + QString::fromLatin1(number);
    }

    // What each copy is doing, for a failure message: running, or how it ended
    // and the last of what it wrote.
    QString copiesReport() const
    {
        QString report;
        for (std::size_t i = 0; i < copies.size(); ++i) {
            QProcess& copy = *copies[i];
            report += QStringLiteral("\ncopy %1: ").arg(i);
            if (copy.state() != QProcess::NotRunning)
                report += QStringLiteral("running");
            else if (copy.exitStatus() == QProcess::CrashExit)
                report += QStringLiteral("crashed");
            else
                report += QStringLiteral("exit %1").arg(copy.exitCode());
            report += QLatin1Char(' ') + QString::fromLocal8Bit(copy.readAllStandardError().right(400));
        }
        return report;
    }

    QProcessEnvironment copyEnvironment() const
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

    QString lockPath() const
    {
        return runtime.filePath(QStringLiteral("Corvalen.lock"));
    }

    QTemporaryDir runtime;
    QTemporaryDir home;
    QProcess server;
    QString display;
    std::vector<std::unique_ptr<QProcess>> copies;
};

} // namespace

TEST_F(LaunchRace, TenCopiesAtOnceGiveOneMainWindowAndNoLockLeftBehind)
{
    const QProcessEnvironment environment = copyEnvironment();
    for (int i = 0; i < kCopies; ++i) {
        auto copy = std::make_unique<QProcess>();
        copy->setProcessEnvironment(environment);
        copy->setStandardOutputFile(QProcess::nullDevice());
        copies.push_back(std::move(copy));
    }
    // Started back to back, before any of them has got far.
    for (const auto& copy : copies)
        copy->start(QStringLiteral(CORVALEN_EXECUTABLE), {});
    for (const auto& copy : copies)
        ASSERT_TRUE(copy->waitForStarted(kWaitMs));

    // One main window, and the refusal's message box from each of the others.
    const QString mainTitle = QStringLiteral("Corvalen v1.15");
    const QString boxTitle = QStringLiteral("Corvalen");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return windowsTitled(display, boxTitle).size() == kCopies - 1
                && windowsTitled(display, mainTitle).size() == 1;
        },
        kWaitMs))
        << windowsTitled(display, boxTitle).size() << " boxes, " << windowsTitled(display, mainTitle).size()
        << " main windows" << copiesReport().toStdString();

    // OK on each box ends its copy.
    for (const QString& box : windowsTitled(display, boxTitle))
        EXPECT_TRUE(typeInto(display, box, {QStringLiteral("Return")}));
    const auto ended = [this] {
        return std::count_if(copies.begin(), copies.end(),
                             [](const auto& copy) { return copy->state() == QProcess::NotRunning; });
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended() == kCopies - 1; }, kWaitMs)) << ended() << " ended" << copiesReport().toStdString();
    for (const auto& copy : copies) {
        if (copy->state() != QProcess::NotRunning)
            continue;
        EXPECT_EQ(copy->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(copy->exitCode(), 0);
    }
    EXPECT_TRUE(QFile::exists(lockPath()));

    // The one that runs ends the usual way: File, Exit, then Exit in the exit window.
    const QStringList main = windowsTitled(display, mainTitle);
    ASSERT_EQ(main.size(), 1);
    EXPECT_TRUE(typeInto(display, main.front(), {QStringLiteral("alt+f"), QStringLiteral("x")}));
    QStringList exitWindow;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            exitWindow = windowsTitled(display, mainTitle);
            return exitWindow.size() == 1 && exitWindow != main;
        },
        kWaitMs));
    EXPECT_TRUE(typeInto(display, exitWindow.front(), {QStringLiteral("Return")}));
    for (const auto& copy : copies) {
        EXPECT_TRUE(copy->state() == QProcess::NotRunning || copy->waitForFinished(kWaitMs));
        EXPECT_EQ(copy->exitCode(), 0);
    }
    EXPECT_FALSE(QFile::exists(lockPath()));
}
