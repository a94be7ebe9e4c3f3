// Every file the program writes (a reading, a team, a PDF) goes through one
// writer, whole or not at all; each kind gets its extension so it opens again,
// and a file from outside that cannot be read is named in the message.
#include "app/ReadingFiles.h"
#include "app/TeamFiles.h"
#include "core/documents/DocumentKind.h"
#include "core/reading/Reading.h"
#include "core/team/Team.h"
#include "platform/PdfFile.h"
#include "support/FileSizeLimit.h"
#include "support/GuiTest.h"
#include "support/UnwritableFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextDocument>

#include <sys/stat.h>

#include <functional>
#include <string>

namespace {

const PersonDetails kAnn{"Ann", "12", "March", "1980"};
const PersonDetails kBob{"Bob", "1", "May", "2001"};

// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one instead of failing here.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncate leaves the file holding exactly these bytes; the result is false on a failed open or a
// short write, and callers assert on it.
bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Adds people in the listed order, so two calls with the same list build equal teams for the
// round-trip comparisons below.
Team teamOf(std::initializer_list<PersonDetails> people)
{
    Team team;
    for (const PersonDetails& person : people)
        team.add(person);
    return team;
}

// Hidden and System are included so that a leftover dot file, temporary file or fifo is listed
// too; tests compare this list against the one expected name to show nothing was left beside it.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// One of the program's saves, answering its dialog with the path: true when
// it says the file was written.
struct Writer {
    // Becomes the suffix of each instantiated test's name.
    const char* label;
    // Joined onto the test's temporary folder by target().
    const char* fileName;
    // The first bytes of what it writes.
    QByteArray start;
    // Gets the fixture's RecordingPlatform so a save can take its queued dialog answers and its
    // messages can be checked afterwards.
    std::function<bool(RecordingPlatform&, const QString& path)> save;
};

// The reading's start is empty, so startsWith always passes for it and only the size check
// constrains what it writes.
const Writer kWriters[] = {
    {"Reading", "mine.cwc", {},
     [](RecordingPlatform& platform, const QString& path) {
         Reading reading;
         reading.user = kAnn;
         reading.coworker = kBob;
         // The queued path answers the save dialog; since saveReading's result is not used,
         // success is judged by no message having been shown.
         platform.fileNames.push_back(path);
         ReadingFiles::saveReading(platform, reading, nullptr);
         return platform.messages.empty();
     }},
    {"Team", "team.cwt", "Corvalen team\t1\nAnn\tMarch\t12\t1980\n",
     [](RecordingPlatform& platform, const QString& path) {
         platform.fileNames.push_back(path);
         // Success is the returned path being present.
         return TeamFiles::saveTeam(platform, teamOf({kAnn, kBob}), nullptr).has_value();
     }},
    {"Pdf", "team.pdf", "%PDF-",
     [](RecordingPlatform&, const QString& path) {
         QTextDocument document;
         document.setPlainText(QStringLiteral("Ann and Bob"));
         // Ignores the platform; the document and the pair of strings go straight to the PDF
         // writer.
         return platform::writePdfFile(document, path, {QStringLiteral("Ann and Bob"), QStringLiteral("Corvalen")});
     }},
};

// Each test gets a fresh temporary folder, and save() passes the fixture's platform to the
// parameter's writer.
class Writers : public GuiTest, public testing::WithParamInterface<Writer> {
protected:
    QString path(const QString& name) const { return folder.filePath(name); }
    QString target() const { return path(QString::fromLatin1(GetParam().fileName)); }
    bool save(const QString& file) { return GetParam().save(platform, file); }

    QTemporaryDir folder;
};

// What the file holds before a save; tests compare against it byte for byte to tell whether a save
// replaced the file or kept it.
const QByteArray kOld = "the old file, byte for byte\n";

} // namespace

TEST_P(Writers, WriteTheWholeFileAndNothingBeside)
{
    ASSERT_TRUE(save(target()));
    EXPECT_TRUE(readAll(target()).startsWith(GetParam().start));
    // Strictly larger than start, so a file holding only the header fails; for the reading, whose
    // start is empty, this asks for any nonempty file.
    EXPECT_GT(readAll(target()).size(), GetParam().start.size());
    // Only the target name remains, so no temporary or backup file was left beside it.
    EXPECT_EQ(entries(folder.path()), QStringList{QString::fromLatin1(GetParam().fileName)});
}

TEST_P(Writers, KeepTheOldFileOnAFullDiskAndLeaveNoHalfFile)
{
    ASSERT_TRUE(writeAll(target(), kOld));
    {
        // Caps file sizes at 20 bytes while in scope, which every writer's output exceeds, so the
        // save must fail; the scope ends the cap before the old file is read back.
        const FileSizeLimit full(20);
        EXPECT_FALSE(save(target()));
    }
    // The old file survives whole, neither truncated nor half written.
    EXPECT_EQ(readAll(target()), kOld);
    EXPECT_EQ(entries(folder.path()), QStringList{QString::fromLatin1(GetParam().fileName)});
}

// The user may write the file although its folder takes no temporary file.
TEST_P(Writers, WriteInPlaceWhereTheFolderTakesNoTemporaryFile)
{
    const QString locked = path(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(locked));
    const QString file = locked + QLatin1Char('/') + QString::fromLatin1(GetParam().fileName);
    ASSERT_TRUE(writeAll(file, kOld));
    {
        // Within this scope the folder is made unwritable; where works() is false this machine
        // cannot do that and the test skips.
        const UnwritableFolder unwritable(locked);
        if (!unwritable.works())
            GTEST_SKIP() << "no way to make a folder unwritable here";
        // The save must succeed even though no sibling temporary file can be created in the
        // folder.
        EXPECT_TRUE(save(file));
        // And a failure there puts the old bytes back.
        ASSERT_TRUE(writeAll(file, kOld));
        // kOld's size plus 4 bytes leaves room for the old bytes to be put back but not for a full
        // new file, so the in-place write must fail and restore.
        const FileSizeLimit full(kOld.size() + 4);
        EXPECT_FALSE(save(file));
    }
    EXPECT_EQ(readAll(file), kOld);
    // Nothing but the file itself is left in the locked folder.
    EXPECT_EQ(entries(locked), QStringList{QString::fromLatin1(GetParam().fileName)});
}

TEST_P(Writers, ReplaceTheFileALinkNamesAndKeepTheLink)
{
    const QString real = path(QStringLiteral("real"));
    ASSERT_TRUE(writeAll(real, kOld));
    // target() becomes a symlink to real, which holds the old bytes.
    ASSERT_TRUE(QFile::link(real, target()));
    ASSERT_TRUE(save(target()));
    // The save wrote through the link to its target instead of replacing the link with a regular
    // file.
    EXPECT_TRUE(QFileInfo(target()).isSymLink());
    EXPECT_TRUE(readAll(real).startsWith(GetParam().start));
    EXPECT_NE(readAll(real), kOld);
}

TEST_P(Writers, LeaveAFifoAloneWithoutWaitingOnIt)
{
    // A fifo with no writer: a blocking open for writing would wait for a reader, so this test
    // returning at all shows the writer does not wait on it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(target()).constData(), 0600), 0);
    EXPECT_FALSE(save(target()));
    // The fifo is still there, not replaced by a regular file.
    EXPECT_FALSE(QFileInfo(target()).isFile());
    EXPECT_EQ(entries(folder.path()), QStringList{QString::fromLatin1(GetParam().fileName)});
}

INSTANTIATE_TEST_SUITE_P(SavedFiles, Writers, testing::ValuesIn(kWriters),
                         [](const testing::TestParamInfo<Writer>& info) { return std::string(info.param.label); });

namespace {

// chosen is the name the save dialog returns; saved is the name the file must end up with.
struct TeamName {
    const char* label;
    const char* chosen;
    const char* saved;
};

class TeamNames : public GuiTest, public testing::WithParamInterface<TeamName> {
protected:
    QTemporaryDir folder;
};

} // namespace

// As a reading gets ".cwc": whatever name is chosen, the team saved opens
// again as a team, by any way in.
TEST_P(TeamNames, AreSavedUnderANameThatOpensAsATeam)
{
    const Team team = teamOf({kAnn, kBob});
    platform.fileNames.push_back(folder.filePath(QString::fromLatin1(GetParam().chosen)));
    const std::optional<QString> saved = TeamFiles::saveTeam(platform, team, nullptr);
    ASSERT_TRUE(saved);
    // saveTeam returns the final path, which may differ from the chosen one.
    EXPECT_EQ(*saved, folder.filePath(QString::fromLatin1(GetParam().saved)));
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(entries(folder.path()), QStringList{QString::fromLatin1(GetParam().saved)});
    // documentKindOf takes the encoded file name and must classify the saved file as a team.
    EXPECT_EQ(documentKindOf(QFile::encodeName(*saved).toStdString()), DocumentKind::Team);
    // Reading it back gives a team equal to the one saved.
    EXPECT_EQ(TeamFiles::readTeam(platform, *saved, nullptr), team);
}

// Traced cases: "team.CWT" is kept, so the extension match ignores case; "team.txt" keeps its
// extension and gains ".cwt"; "teamcwt" needs the dot to count; "team.cwc" becomes "team.cwc.cwt"
// so it opens as a team, not a reading.
INSTANTIATE_TEST_SUITE_P(SavedFiles, TeamNames,
                         testing::Values(TeamName{"Cwt", "team.cwt", "team.cwt"},
                                         TeamName{"UpperCase", "team.CWT", "team.CWT"},
                                         TeamName{"OtherExtension", "team.txt", "team.txt.cwt"},
                                         TeamName{"NoExtension", "team", "team.cwt"},
                                         TeamName{"CwtWithoutADot", "teamcwt", "teamcwt.cwt"},
                                         TeamName{"Reading", "team.cwc", "team.cwc.cwt"}),
                         [](const testing::TestParamInfo<TeamName>& info) { return std::string(info.param.label); });

namespace {

// answer is queued for the replace question; replaced says whether the save then goes ahead.
struct ReplaceAnswer {
    const char* label;
    platform::Answer answer;
    bool replaced;
};

class ReplacingTheTeamsFinalName : public GuiTest, public testing::WithParamInterface<ReplaceAnswer> {
protected:
    QTemporaryDir folder;
};

} // namespace

// The dialog asked about "team.txt" only; the file written is "team.txt.cwt".
TEST_P(ReplacingTheTeamsFinalName, IsAskedAboutFirst)
{
    // The final name exists beforehand while the chosen name "team.txt" does not.
    const QString final = folder.filePath(QStringLiteral("team.txt.cwt"));
    ASSERT_TRUE(writeAll(final, kOld));
    platform.answers.push_back(GetParam().answer);
    platform.fileNames.push_back(folder.filePath(QStringLiteral("team.txt")));
    const std::optional<QString> saved = TeamFiles::saveTeam(platform, teamOf({kAnn}), nullptr);
    // Exactly one message: the replace question, and no error after it.
    ASSERT_EQ(platform.messages.size(), 1u);
    // The question names the final file, not the one chosen in the dialog.
    EXPECT_EQ(platform.messages.front().text, "team.txt.cwt already exists.\nDo you want to replace it?");
    EXPECT_EQ(platform.messages.front().buttons, platform::Buttons::YesNo);
    EXPECT_EQ(saved.has_value(), GetParam().replaced);
    // The file changes only on Yes; on No the old bytes stay.
    EXPECT_EQ(readAll(final) != kOld, GetParam().replaced);
    // No file named "team.txt" is ever created.
    EXPECT_EQ(entries(folder.path()), QStringList{QStringLiteral("team.txt.cwt")});
}

INSTANTIATE_TEST_SUITE_P(SavedFiles, ReplacingTheTeamsFinalName,
                         testing::Values(ReplaceAnswer{"Yes", platform::Answer::Yes, true},
                                         ReplaceAnswer{"No", platform::Answer::No, false}),
                         [](const testing::TestParamInfo<ReplaceAnswer>& info) {
                             return std::string(info.param.label);
                         });

namespace {

class TeamFile : public GuiTest { };

} // namespace

TEST_F(TeamFile, SavedToItsOwnPathIsWrittenThereWithoutAsking)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("team.CWT"));
    ASSERT_TRUE(writeAll(path, kOld));
    const Team team = teamOf({kAnn, kBob});
    // writeTeam writes straight to the given path: no save dialog and no replace question, even
    // though the file exists.
    EXPECT_TRUE(TeamFiles::writeTeam(platform, team, path, nullptr));
    EXPECT_TRUE(platform.dialogs.empty());
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(TeamFiles::readTeam(platform, path, nullptr), team);

    // A failed write says so and keeps the file.
    {
        // 20 bytes is too little for this team file, so the write fails while the cap is in scope.
        const FileSizeLimit full(20);
        EXPECT_FALSE(TeamFiles::writeTeam(platform, teamOf({kBob}), path, nullptr));
    }
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages.front().text, "The team could not be saved.");
    EXPECT_EQ(platform.messages.front().icon, platform::Icon::Stop);
    // The team from the first write is still read back.
    EXPECT_EQ(TeamFiles::readTeam(platform, path, nullptr), team);
}

namespace {

// A file from outside (the command line, a later copy, the desktop) that is
// not there: a reading or a team.
struct MissingFile {
    const char* label;
    const char* name; // under the test's folder
    std::function<bool(RecordingPlatform&, const QString& path)> open; // true when something opened
};

class MissingFiles : public GuiTest, public testing::WithParamInterface<MissingFile> {
protected:
    QTemporaryDir folder;
};

// The two readings differ only in whether their folder exists; no file is created before
// AreNamedInTheMessage opens it.
const MissingFile kMissingFiles[] = {
    {"Reading", "gone.cwc",
     [](RecordingPlatform& platform, const QString& path) {
         return ReadingFiles::openReadingFile(platform, path, nullptr).has_value();
     }},
    {"ReadingInAMissingFolder", "gone/gone.cwc",
     [](RecordingPlatform& platform, const QString& path) {
         return ReadingFiles::openReadingFile(platform, path, nullptr).has_value();
     }},
    {"Team", "gone.cwt",
     [](RecordingPlatform& platform, const QString& path) {
         return TeamFiles::readTeam(platform, path, nullptr).has_value();
     }},
};

} // namespace

// Not "Please enter your name": the reading's checks never see an empty one.
TEST_P(MissingFiles, AreNamedInTheMessage)
{
    const QString path = folder.filePath(QString::fromLatin1(GetParam().name));
    EXPECT_FALSE(GetParam().open(platform, path));
    ASSERT_EQ(platform.messages.size(), 1u);
    // The message quotes the full path that was asked for.
    EXPECT_EQ(platform.messages.front().text, QStringLiteral("There is no file \"%1\".").arg(path));
    EXPECT_EQ(platform.messages.front().icon, platform::Icon::Stop);
}

TEST_P(MissingFiles, ThatCannotBeReadAreNamedInTheMessage)
{
    // Root skips, because removing the read permission would not stop it reading.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    const QString path = folder.filePath(QString::fromLatin1(GetParam().name));
    // Creates the parent folder first, which the missing-folder case needs.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    ASSERT_TRUE(writeAll(path, kOld));
    // Leaves only the owner's write bit, so the file exists but cannot be opened for reading.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    EXPECT_FALSE(GetParam().open(platform, path));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages.front().text, QStringLiteral("The file \"%1\" could not be read.").arg(path));
}

INSTANTIATE_TEST_SUITE_P(SavedFiles, MissingFiles, testing::ValuesIn(kMissingFiles),
                         [](const testing::TestParamInfo<MissingFile>& info) { return std::string(info.param.label); });
