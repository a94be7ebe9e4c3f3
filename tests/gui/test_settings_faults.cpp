// Start-up over a settings file that cannot be used: the real settings store
// on the real file system, everything else recorded.
#include "test_main_fixture.h"

#include "platform/QtPlatform.h"
#include "support/UnwritableFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each value puts a different unusable thing at the settings path; FifoWithWriter is a fifo the
// test keeps open for writing.
enum class Fault { Corrupt, Binary, Folder, Fifo, FifoWithWriter, UnwritableFolder };

struct FaultCase {
    const char* label;
    Fault fault;
};

class SettingsFaults : public ReadingFlowTest, public testing::WithParamInterface<FaultCase> {
protected:
    void SetUp() override
    {
        ReadingFlowTest::SetUp();
        // The app under test uses this real store, whose file path fixes the folder the faults go
        // in.
        platform.realSettings = &real;
        folder = QFileInfo(real.filePath()).absolutePath();
        // Starting from an empty folder keeps a settings file from an earlier run from masking the
        // fault.
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
    }

    void TearDown() override
    {
        // Released before the folder is removed.
        locked.reset();
        // Closes the fifo descriptor opened by make, if any.
        if (writer >= 0)
            ::close(writer);
        QDir(folder).removeRecursively();
        ReadingFlowTest::TearDown();
    }

    // Puts the fault in place; false when this machine cannot make it.
    bool make(Fault fault)
    {
        const QString file = real.filePath();
        const QByteArray name = QFile::encodeName(file);
        switch (fault) {
        case Fault::Corrupt:
            return write(file, "[Settings\n\xff\xfe=\n[[[\n%General=\\\n");
        case Fault::Binary:
            return write(file, QByteArray("\0\x01\x02\x89PNG\r\n\x1a\n", 12) + QByteArray(4096, '\xc3'));
        case Fault::Folder:
            // The settings path becomes a directory.
            return QDir().mkpath(file);
        case Fault::Fifo:
            return ::mkfifo(name.constData(), 0600) == 0;
        case Fault::FifoWithWriter:
            if (::mkfifo(name.constData(), 0600) != 0)
                return false;
            // On Linux, O_RDWR opens a fifo without waiting for a reader; the descriptor stays
            // open until TearDown so the fifo has a writer throughout the test.
            writer = ::open(name.constData(), O_RDWR | O_NONBLOCK);
            return writer >= 0;
        case Fault::UnwritableFolder:
            locked = std::make_unique<UnwritableFolder>(folder);
            return locked->works();
        }
        // Reached only for a value outside the enum.
        return false;
    }

    static bool write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    platform::QtSettingsStore real{QStringLiteral("Corvalen")};
    QString folder;
    std::unique_ptr<UnwritableFolder> locked;
    int writer = -1;
};

TEST_P(SettingsFaults, StartUpReachesTheMainWindowWithoutAReminder)
{
    if (!make(GetParam().fault))
        GTEST_SKIP() << "cannot make this fault here";
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(app->start());
    // Start-up must finish within five seconds, so waiting on a fifo counts as a failure.
    EXPECT_LT(timer.elapsed(), 5000);
    ASSERT_NE(app->mainWindow(), nullptr);
    EXPECT_TRUE(app->mainWindow()->isVisible());
    // No reminder or error message is shown for the unusable file.
    EXPECT_TRUE(platform.messages.empty()) << platform.messages.front().text.toStdString();
    // No link is opened either.
    EXPECT_TRUE(platform.urls.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Settings, SettingsFaults,
                         testing::Values(FaultCase{"Corrupt", Fault::Corrupt}, FaultCase{"Binary", Fault::Binary},
                                         FaultCase{"Folder", Fault::Folder}, FaultCase{"Fifo", Fault::Fifo},
                                         FaultCase{"FifoWithWriter", Fault::FifoWithWriter},
                                         FaultCase{"UnwritableFolder", Fault::UnwritableFolder}),
                         [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.label); });

} // namespace
