// The real file dialogs remember, per kind of file, the folder of the last
// file chosen, across runs, in the program's settings (the test's own).
#include "app/ReadingFiles.h"
#include "app/TeamFiles.h"
#include "core/reading/Reading.h"
#include "platform/QtPlatform.h"
#include "support/GuiTest.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>

namespace {

class FileDialogFolders : public GuiTest {
protected:
    void SetUp() override
    {
        // Both temporary folders must exist, because every test compares where a dialog started or
        // what it returned against their paths.
        ASSERT_TRUE(first.isValid() && second.isValid());
        // Removing the settings file first means no folder kept by an earlier test or run decides
        // where the first dialog starts.
        QFile::remove(settingsFile());
    }
    void TearDown() override
    {
        // Removing it again leaves no remembered folders behind for the next test.
        QFile::remove(settingsFile());
        GuiTest::TearDown();
    }

    // Uses the same application name as the QtPlatform in run, so this is the file where those
    // dialogs keep their folders.
    static QString settingsFile() { return platform::QtSettingsStore(QStringLiteral("Corvalen")).filePath(); }

    // One dialog's result: the starting folder is read before any move to moveTo, so it shows what
    // the platform chose.
    struct Shown {
        QString folder; // where the dialog started
        QString chosen; // what it returned
    };

    // One dialog in a fresh QtPlatform, as in a new run: where it started,
    // and what came of choosing the file (cancelling when it is empty,
    // after going to the folder moveTo when one is given).
    static Shown run(platform::FileKind kind, bool save, const QString& file, const QString& moveTo = {})
    {
        // A new QtPlatform for each dialog, so a remembered folder can come only from the settings
        // file, not from an earlier object's memory.
        platform::QtPlatform real(QStringLiteral("Corvalen"));
        platform::FileDialogSetup setup;
        setup.title = QStringLiteral("Choose");
        setup.kind = kind;
        Shown shown;
        // The callback runs while the get…FileName call below blocks on the modal dialog. It takes
        // file and moveTo by value and writes into shown by reference, which is still alive
        // because the call returns before run does.
        whenModal([&shown, file, moveTo](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            shown.folder = dialog->directory().absolutePath();
            // Moving before cancelling lets a test check that a folder visited in a cancelled
            // dialog is not remembered.
            if (!moveTo.isEmpty())
                dialog->setDirectory(moveTo);
            if (file.isEmpty()) {
                // A rejected dialog makes the get…FileName call return an empty string.
                dialog->reject();
                return;
            }
            dialog->selectFile(file);
            // The cast reaches QDialog's public accept; the virtual call still runs QFileDialog's
            // own accept.
            static_cast<QDialog*>(dialog)->accept();
        });
        // Open dialogs accept only files that exist, which is why the tests create their open
        // targets with touch. Save targets such as team.cwt need not exist.
        shown.chosen = save ? real.getSaveFileName(nullptr, setup) : real.getOpenFileName(nullptr, setup);
        return shown;
    }

    // Creates an empty file so an open dialog can accept it, and returns its full path.
    static QString touch(const QTemporaryDir& folder, const char* name)
    {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        file.open(QIODevice::WriteOnly);
        return file.fileName();
    }

    // Two distinct folders, so the folder remembered for one kind can be told apart from
    // another's.
    QTemporaryDir first;
    QTemporaryDir second;
};

} // namespace

// Qt's own dialog starts where any dialog was last; each kind here starts
// where a file of its kind was last chosen.
TEST_F(FileDialogFolders, EachKindStartsWhereItsLastFileWasChosenInAnEarlierRun)
{
    const QString team = first.filePath(QStringLiteral("team.cwt"));
    // Saving team.cwt into first makes first the Team folder; opening ann.cwc from second makes
    // second the Reading folder.
    EXPECT_EQ(run(platform::FileKind::Team, true, team).chosen, team);
    const QString reading = touch(second, "ann.cwc");
    EXPECT_EQ(run(platform::FileKind::Reading, false, reading).chosen, reading);

    // Later runs, saving or opening.
    EXPECT_EQ(run(platform::FileKind::Team, false, {}).folder, first.path());
    EXPECT_EQ(run(platform::FileKind::Reading, true, {}).folder, second.path());
    EXPECT_EQ(run(platform::FileKind::Team, true, {}).folder, first.path());
    const QString people = touch(first, "people.csv");
    EXPECT_EQ(run(platform::FileKind::CsvImport, false, people).chosen, people);
    // The CSV dialog that just ran in first does not move Reading, which still starts in second.
    EXPECT_EQ(run(platform::FileKind::Reading, false, {}).folder, second.path());
    EXPECT_EQ(run(platform::FileKind::CsvImport, false, {}).folder, first.path());
}

TEST_F(FileDialogFolders, ASuggestedNameIsOfferedInTheRememberedFolder)
{
    // Remembers first as the Pdf folder; the PDF file itself is never created.
    run(platform::FileKind::Pdf, true, first.filePath(QStringLiteral("report.pdf")));
    platform::QtPlatform real(QStringLiteral("Corvalen"));
    platform::FileDialogSetup setup;
    setup.kind = platform::FileKind::Pdf;
    setup.suggestedName = QStringLiteral("Team Reading.pdf");
    QStringList selected;
    whenModal([&selected](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // Read before accepting, selectedFiles shows the name the dialog offered: the suggested
        // name joined to the remembered folder.
        selected = dialog->selectedFiles();
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(real.getSaveFileName(nullptr, setup), first.filePath(QStringLiteral("Team Reading.pdf")));
    EXPECT_EQ(selected, QStringList{first.filePath(QStringLiteral("Team Reading.pdf"))});
}

TEST_F(FileDialogFolders, ACancelledDialogOrAKindlessOneRemembersNothing)
{
    run(platform::FileKind::Team, true, first.filePath(QStringLiteral("team.cwt")));
    // Cancelled after going elsewhere.
    EXPECT_EQ(run(platform::FileKind::Team, false, {}, second.path()).chosen, QString());
    EXPECT_EQ(run(platform::FileKind::Team, false, {}).folder, first.path());

    // A file chosen with FileKind::None, even in another folder, leaves the Team folder unchanged.
    run(platform::FileKind::None, true, second.filePath(QStringLiteral("other.txt")));
    EXPECT_EQ(run(platform::FileKind::Team, true, {}).folder, first.path());
    // Kept in the program's settings, by kind.
    platform::QtSettingsStore settings(QStringLiteral("Corvalen"));
    // Folders are stored under the "Folders" group, keyed by kind name. Reading was never chosen
    // in this test, so its value is empty.
    EXPECT_EQ(settings.value(QStringLiteral("Folders"), QStringLiteral("Team")), first.path());
    EXPECT_EQ(settings.value(QStringLiteral("Folders"), QStringLiteral("Reading")), QString());
}

TEST_F(FileDialogFolders, AFolderSinceRemovedIsForgotten)
{
    // Held by a unique_ptr so the folder can be deleted partway through the test with reset.
    auto gone = std::make_unique<QTemporaryDir>();
    const QString folder = gone->path();
    run(platform::FileKind::CsvImport, false, touch(*gone, "people.csv"));
    EXPECT_EQ(run(platform::FileKind::CsvImport, false, {}).folder, folder);
    // Qt's own dialog went elsewhere since.
    run(platform::FileKind::None, false, {}, second.path());
    gone.reset();
    // Checks that the folder is really gone, so that the start in second is a fallback rather than
    // chance.
    ASSERT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(run(platform::FileKind::CsvImport, false, {}).folder, second.path());
}

namespace {

// One program action per test: open calls it against the recording platform, and kind is the
// FileKind its dialog must ask for.
struct DialogKind {
    const char* label;
    std::function<void(RecordingPlatform&)> open;
    platform::FileKind kind;
};

class DialogKinds : public GuiTest, public testing::WithParamInterface<DialogKind> { };

} // namespace

// Which folder each of the program's dialogs starts in: its kind's own.
TEST_P(DialogKinds, AskForTheirKindsFolder)
{
    // Each action runs with null parents and empty data; the recording platform only records the
    // dialog setups it receives.
    GetParam().open(platform);
    // Each action must ask for exactly one dialog, so front() is that dialog's setup.
    ASSERT_EQ(platform.dialogs.size(), 1u);
    EXPECT_EQ(platform.dialogs.front().setup.kind, GetParam().kind);
}

// The label becomes the test name.
INSTANTIATE_TEST_SUITE_P(
    FileDialogs, DialogKinds,
    testing::Values(
        DialogKind{"SaveReading", [](RecordingPlatform& p) { ReadingFiles::saveReading(p, Reading{}, nullptr); },
                   platform::FileKind::Reading},
        DialogKind{"OpenReading", [](RecordingPlatform& p) { ReadingFiles::openReading(p, nullptr); },
                   platform::FileKind::Reading},
        DialogKind{"SaveTeam", [](RecordingPlatform& p) { TeamFiles::saveTeam(p, Team{}, nullptr); },
                   platform::FileKind::Team},
        DialogKind{"OpenTeam", [](RecordingPlatform& p) { TeamFiles::openTeam(p, nullptr); },
                   platform::FileKind::Team},
        DialogKind{"ImportPeople", [](RecordingPlatform& p) { TeamFiles::importPeople(p, Team::kMaxPeople, nullptr); },
                   platform::FileKind::CsvImport}),
    [](const testing::TestParamInfo<DialogKind>& info) { return std::string(info.param.label); });
