#include "core/report/ReadingFileFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <optional>
#include <vector>

namespace {

// What the kernel says of a process: whether it sleeps, and the processor
// time it has used so far, in clock ticks.
struct ProcessSample {
    bool sleeping = false;
    qulonglong cpuTicks = 0;
};

std::optional<ProcessSample> sampleProcess(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = stat.readAll();
    // The command name in parentheses may hold spaces; the fields after it do
    // not: the state, then eleven others, then user and system time.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return std::nullopt;
    return ProcessSample{fields[0] == "S", fields[11].toULongLong() + fields[12].toULongLong()};
}

// Waits until the process is idle: asleep, and using no processor time over
// many polls in a row. A copy waiting for a click in its message box is; one
// that is still starting or working is not. False when it ended or stayed busy.
bool waitUntilIdle(const QProcess& process)
{
    constexpr int quietPollsNeeded = 50;
    int quietPolls = 0;
    std::optional<ProcessSample> last;
    const bool settled = QTest::qWaitFor(
        [&] {
            if (process.state() != QProcess::Running)
                return true;
            const std::optional<ProcessSample> now = sampleProcess(process.processId());
            const bool quiet = now && last && now->sleeping && now->cpuTicks == last->cpuTicks;
            quietPolls = quiet ? quietPolls + 1 : 0;
            last = now;
            return quietPolls >= quietPollsNeeded;
        },
        30000);
    return settled && process.state() == QProcess::Running;
}

} // namespace

// Starts real copies of the program, headless, with their own runtime and
// settings folders so that the user's files are never touched.
class LaunchTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(runtime.isValid());
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(QFile::exists(QStringLiteral(CORVALEN_EXECUTABLE)));
    }

    void TearDown() override
    {
        for (const auto& process : processes) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
    }

    // A copy started with the arguments, in the folder; with a log file, its
    // corvalen.* messages go there.
    QProcess& start(const QStringList& arguments = {}, const QString& log = {}, const QString& folder = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder());
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        if (!log.isEmpty())
            environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("corvalen.*=true"));

        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(log.isEmpty() ? QProcess::nullDevice() : log);
        if (!folder.isEmpty())
            process->setWorkingDirectory(folder);
        process->start(QStringLiteral(CORVALEN_EXECUTABLE), arguments);
        EXPECT_TRUE(process->waitForStarted(10000));
        processes.push_back(std::move(process));
        return *processes.back();
    }

    QString configFolder() const { return home.filePath(QStringLiteral("config")); }
    QString lockPath() const { return runtime.filePath(QStringLiteral("Corvalen.lock")); }
    QString socketPath() const { return runtime.filePath(QStringLiteral("Corvalen.socket")); }
    QString settingsPath() const { return configFolder() + QStringLiteral("/Corvalen/Corvalen.conf"); }

    // The process id written in the instance lock, 0 when there is none.
    qint64 lockOwner() const
    {
        QLockFile lock(lockPath());
        qint64 pid = 0;
        QString host;
        QString application;
        return lock.getLockInfo(&pid, &host, &application) ? pid : 0;
    }

    bool waitForLockOwner(qint64 pid) const
    {
        return QTest::qWaitFor([&] { return lockOwner() == pid; }, 15000);
    }

    QTemporaryDir runtime;
    QTemporaryDir home;
    std::vector<std::unique_ptr<QProcess>> processes;
};

TEST_F(LaunchTest, SecondCopyIsRefusedAndTouchesNothing)
{
    QProcess& first = start();
    ASSERT_TRUE(waitForLockOwner(first.processId()));
    // The first start ever keeps the reminder date; once it is written the
    // first copy has finished starting.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(settingsPath()); }, 15000));
    // With no kept date, a copy that ran its start-up would write one again.
    ASSERT_TRUE(QFile::remove(settingsPath()));

    QProcess& second = start();
    // Refused, it waits in its message box for OK; it neither ends at once
    // nor starts up behind the box.
    EXPECT_TRUE(waitUntilIdle(second));
    EXPECT_EQ(second.state(), QProcess::Running);
    EXPECT_FALSE(QFile::exists(settingsPath()));
    EXPECT_EQ(lockOwner(), first.processId());

    second.kill();
    ASSERT_TRUE(second.waitForFinished(10000));
    // The running copy is left as it was.
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_EQ(lockOwner(), first.processId());
}

TEST_F(LaunchTest, LockLeftByAKilledCopyDoesNotBlockTheNextStart)
{
    QProcess& killed = start();
    ASSERT_TRUE(waitForLockOwner(killed.processId()));
    const qint64 deadPid = killed.processId();
    killed.kill();
    ASSERT_TRUE(killed.waitForFinished(10000));
    ASSERT_TRUE(QFile::exists(lockPath()));
    ASSERT_EQ(lockOwner(), deadPid);

    QProcess& next = start();
    EXPECT_TRUE(waitForLockOwner(next.processId()));
    EXPECT_EQ(next.state(), QProcess::Running);
}

// A saved reading, as the program writes it.
QString writeReading(const QTemporaryDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        const PersonDetails ann{.name = "Ann", .day = "12", .month = "March", .year = "1980"};
        const PersonDetails bob{.name = "Bob", .day = "1", .month = "May", .year = "2001"};
        file.write(QByteArray::fromStdString(ReadingFileFormat::encode(ReadingFileFormat::fieldsOf(ann, bob)).bytes));
    }
    return path;
}

QByteArray readLog(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(LaunchTest, ASecondCopyWithAFileHandsItToTheRunningCopyAndEnds)
{
    const QString log = home.filePath(QStringLiteral("first.log"));
    QProcess& first = start({}, log);
    ASSERT_TRUE(waitForLockOwner(first.processId()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(socketPath()); }, 15000));
    // Only this user may reach the socket.
    EXPECT_EQ(QFileInfo(socketPath()).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther
                                                         | QFileDevice::ReadGroup | QFileDevice::WriteGroup),
              QFileDevice::Permissions());

    // An ordinary start maps no network, print or PDF library: the hand-over
    // module comes only with the first later copy, the print module with the
    // first print, the PDF module with the first PDF. Nor does it link an SVG
    // renderer: its pictures are PNGs.
    const auto mapped = [&first](const char* library) {
        QFile maps(QStringLiteral("/proc/%1/maps").arg(first.processId()));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
    };
    for (const char* library : {"libQt6Network", "libcorvalen_handover", "libQt6PrintSupport", "libcorvalen_print",
                                "libcorvalen_pdf", "libqpdf", "libQt6Svg"})
        EXPECT_FALSE(mapped(library)) << library;

    // Named relative to the second copy's folder, as a shell passes it.
    const QString reading = writeReading(home, QStringLiteral("Ann and Bob.cwc"));
    QProcess& second = start({QStringLiteral("Ann and Bob.cwc")}, {}, home.path());
    ASSERT_TRUE(second.waitForFinished(15000)) << "the second copy waits for nothing";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);

    EXPECT_TRUE(QTest::qWaitFor([&] { return readLog(log).contains(QFile::encodeName(reading)); }, 10000))
        << readLog(log).toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_EQ(lockOwner(), first.processId());
    EXPECT_TRUE(mapped("libcorvalen_handover"));
}

TEST_F(LaunchTest, WhenTheRunningCopyDoesNotAnswerTheSecondCopySaysItIsRunning)
{
    QProcess& first = start();
    ASSERT_TRUE(waitForLockOwner(first.processId()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(socketPath()); }, 15000));
    // Stopped, the first copy takes the connection (the system does) but
    // never answers.
    ::kill(static_cast<pid_t>(first.processId()), SIGSTOP);
    const QString log = home.filePath(QStringLiteral("second.log"));
    QProcess& second = start({writeReading(home, QStringLiteral("ann.cwc"))}, log);
    // It gives up on the hand-over, falls back to the message box and waits
    // there for OK.
    EXPECT_TRUE(QTest::qWaitFor([&] { return readLog(log).contains("did not take"); }, 15000))
        << readLog(log).toStdString();
    EXPECT_TRUE(waitUntilIdle(second));
    EXPECT_EQ(second.state(), QProcess::Running);
    ::kill(static_cast<pid_t>(first.processId()), SIGCONT);
    EXPECT_EQ(first.state(), QProcess::Running);
}

TEST_F(LaunchTest, HelpAndVersionAnswerOnTheTerminalWithoutStarting)
{
    // With a platform to start on, and with none at all, as on a text
    // console or over ssh: neither is needed for an answer on the terminal.
    const auto withOffscreen = [](QProcessEnvironment& environment) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    };
    const auto withoutDisplay = [](QProcessEnvironment& environment) {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
    };
    for (const auto& [setting, setUp] :
         {std::pair{"offscreen", +withOffscreen}, std::pair{"no display", +withoutDisplay}}) {
        for (const QString& option : {QStringLiteral("--help"), QStringLiteral("--version")}) {
            SCOPED_TRACE(std::string(setting) + " " + option.toStdString());
            QProcess process;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            setUp(environment);
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
            process.setProcessEnvironment(environment);
            process.start(QStringLiteral(CORVALEN_EXECUTABLE), {option});
            ASSERT_TRUE(process.waitForFinished(15000));
            EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
            const QByteArray out = process.readAllStandardOutput();
            EXPECT_TRUE(out.contains(option == QStringLiteral("--help") ? "[file]" : "1.15")) << out.toStdString();
            EXPECT_FALSE(QFile::exists(lockPath())) << "nothing started";
        }
    }
}
