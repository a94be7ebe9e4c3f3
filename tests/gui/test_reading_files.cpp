/*
 * Exercises saving and opening reading files the way a user does. Saving calls
 * ReadingFiles::saveReading directly on a Reading filled by setReading. Opening clicks the main
 * window's Open button, so the application loads the file and hands over to the results window.
 * File dialogs, message boxes and their answers are scripted through the platform fixture's queues
 * (fileNames, answers) and recorded in dialogs and messages, which each case inspects afterwards.
 * The cases cover the bytes and names written, overwrite questions, characters the format cannot
 * hold, failures from unwritable folders and file size limits, malformed or oversized files, and
 * paths that are not regular files.
 */
#include "test_main_fixture.h"

#include "app/ReadingFiles.h"
#include "core/report/ReadingFileFormat.h"
#include "core/text/TextEncoding.h"
#include "gui/windows/ExitWindow.h"
#include "gui/windows/ReportWindow.h"
#include "support/FileSizeLimit.h"
#include "support/UnwritableFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <memory>
#include <string>

namespace {

// Both names hold UTF-8 letters outside ASCII, so every round trip also exercises the format's
// text encoding.
const PersonDetails kUser{"M\xC3\xBCller", "21", "March", "1980"};
const PersonDetails kCoworker{"Zo\xC3\xAB", "20", "April", "2001"};

// Returns an empty array when the file cannot be opened, so a missing file compares equal to empty
// expected content.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Truncate keeps no bytes of an earlier write. An ASSERT inside this void helper leaves only the
// helper, not the calling case.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The exact bytes the format itself produces for the two people. Saved files are compared against
// this rather than re-deriving the encoding here.
QByteArray fileOf(const PersonDetails& user, const PersonDetails& coworker)
{
    const auto file = ReadingFileFormat::encode(ReadingFileFormat::fieldsOf(user, coworker));
    return QByteArray::fromStdString(file.bytes);
}

// Saving is tried on a reading of its own; opening goes through the main
// window's Open button and the application, as a user opens a file.
class ReadingFilesTest : public ReadingFlowTest {
protected:
    // Inside the per-case temporary folder, so no case sees another's files.
    QString path(const QString& name) const { return folder.filePath(name); }

    void setReading(const PersonDetails& user, const PersonDetails& coworker)
    {
        reading.user = user;
        reading.coworker = coworker;
    }

    // Saves the reading, answering the file dialog with file; true when the
    // dialog was asked.
    bool save(const QString& file)
    {
        // The dialog stub takes one queued name per dialog shown. An empty queue afterwards means
        // the dialog was asked; a leftover name means saveReading returned before asking.
        platform.fileNames.push_back(file);
        ReadingFiles::saveReading(platform, reading, nullptr);
        return platform.fileNames.empty();
    }

    // Clicks Open in the main window, answering the file dialog with file
    // (cancelling it when file is empty).
    void clickOpen(MainWindow& window, const QString& file = {})
    {
        // With nothing queued, the stubbed dialog comes back without a name, and
        // OpenAsksWithTheDesignedDialog relies on that as a cancel.
        if (!file.isEmpty())
            platform.fileNames.push_back(file);
        control<QPushButton>(window, "cmdOpen")->click();
        flushDeletes();
    }

    // Opens the file from a fresh main window; that window, gone when the
    // reading was shown.
    QPointer<MainWindow> open(const QString& file)
    {
        // A guarded pointer, because a successful open deletes the main window; the QPointer then
        // reads null instead of dangling.
        QPointer<MainWindow> window = app->showMainWindow();
        clickOpen(*window, file);
        return window;
    }

    // Types all eight details into the main window and asks for the reading.
    ResultsWindow* readInWindow(MainWindow& window, const PersonDetails& user, const PersonDetails& coworker)
    {
        // Controls carry the person's digit at the end, 1 for the user and 2 for the coworker; for
        // example txtName1 and cboMonth2.
        for (const auto& [details, number] : {std::pair{&user, '1'}, std::pair{&coworker, '2'}}) {
            const auto name = [digit = number](const char* design) { return std::string(design) + digit; };
            control<QLineEdit>(window, name("txtName").c_str())->setText(QString::fromStdString(details->name));
            control<QComboBox>(window, name("cboMonth").c_str())
                ->setCurrentText(QString::fromStdString(details->month));
            control<QComboBox>(window, name("cboDate").c_str())->setCurrentText(QString::fromStdString(details->day));
            control<QComboBox>(window, name("cboYear").c_str())->setCurrentText(QString::fromStdString(details->year));
        }
        control<QPushButton>(window, "cmdProceed")->click();
        flushDeletes();
        // The results window is kept between readings: only a shown one counts.
        ResultsWindow* results = app->resultsWindow();
        return results && results->isVisible() ? results : nullptr;
    }

    // Everything the results window shows of a reading.
    static QStringList shownReading(const ResultsWindow& results)
    {
        QStringList shown;
        // Twenty-six display labels, lblDisplay_0 to lblDisplay_25, then the two sun signs and
        // both compatibility texts. Comparing the whole list catches any difference in what the
        // window shows.
        for (int row = 0; row < 26; ++row)
            shown << control<QLabel>(results, ("lblDisplay_" + std::to_string(row)).c_str())->text();
        for (const char* name : {"lblSunSign_0", "lblSunSign_1", "lblCompatibilitySigns", "lblCompatibilityDesc"})
            shown << control<QLabel>(results, name)->text();
        return shown;
    }

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const auto& message : platform.messages)
            texts << message.text;
        return texts;
    }

    void expectOneStop(const char* text)
    {
        // The joined texts are printed on failure, so an unexpected extra message can be read in
        // the output.
        ASSERT_EQ(platform.messages.size(), 1u) << messageTexts().join('|').toStdString();
        EXPECT_EQ(platform.messages.front().text, QString::fromUtf8(text));
        EXPECT_EQ(platform.messages.front().icon, platform::Icon::Stop);
        EXPECT_EQ(platform.messages.front().buttons, platform::Buttons::Ok);
    }

    // No temporary file or other leftover beside the expected ones.
    void expectFolderHolds(const QString& folderPath, const QStringList& names)
    {
        // Hidden entries are included, so a leftover temporary file whose name starts with a dot
        // also fails the check.
        EXPECT_EQ(QDir(folderPath).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), names);
    }

    // Created per case and removed with the fixture.
    QTemporaryDir folder;
    // Only what saveReading is given. Opened readings are read back from app->reading() instead.
    Reading reading;
};

} // namespace

TEST_F(ReadingFilesTest, SaveAsksWithTheDesignedDialogAndWritesEightEncodedLines)
{
    setReading(kUser, kCoworker);
    // mine.cwc already ends in lower-case cwc, so it is saved under the chosen name.
    ASSERT_TRUE(save(path("mine.cwc")));
    ASSERT_EQ(platform.dialogs.size(), 1u);
    const auto& dialog = platform.dialogs.front();
    EXPECT_TRUE(dialog.save);
    EXPECT_EQ(dialog.setup.title, "Save Your Coworker Compatibility Result ....");
    EXPECT_EQ(dialog.setup.nameFilters, QStringList{"Rich Text Format (*.cwc)"});
    EXPECT_EQ(dialog.setup.defaultSuffix, "cwc");
    EXPECT_TRUE(dialog.setup.confirmOverwrite);
    EXPECT_FALSE(dialog.setup.fileMustExist);

    const QByteArray bytes = readAll(path("mine.cwc"));
    EXPECT_EQ(bytes, fileOf(kUser, kCoworker));
    // Eight lines, the four details of each of the two people, each ended by CR LF.
    EXPECT_EQ(bytes.count("\r\n"), 8);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Every byte except CR and LF must be at or above TextEncoding::kEncodingOffset. Each offender
    // is reported with its index.
    for (int i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte != '\r' && byte != '\n') {
            EXPECT_GE(byte, TextEncoding::kEncodingOffset) << "at " << i;
        }
    }
    // One byte for the u with umlaut: "Müller" is a six-byte line.
    EXPECT_EQ(bytes.indexOf("\r\n"), 6);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ReadingFilesTest, CancellingTheSaveWritesNothing)
{
    setReading(kUser, kCoworker);
    // No name is queued, so the dialog stub returns nothing, which counts as cancelled.
    ReadingFiles::saveReading(platform, reading, nullptr);
    EXPECT_EQ(platform.dialogs.size(), 1u);
    EXPECT_TRUE(platform.messages.empty());
    expectFolderHolds(folder.path(), {});
}

TEST_F(ReadingFilesTest, SavingOverAFileReplacesItWhole)
{
    // 4000 bytes of old content, far longer than the new file, so any leftover tail would show in
    // the comparison.
    writeAll(path("old.cwc"), QByteArray(4000, 'x'));
    setReading(kUser, kCoworker);
    ASSERT_TRUE(save(path("old.cwc")));
    EXPECT_EQ(readAll(path("old.cwc")), fileOf(kUser, kCoworker));
    // Only the one name remains: no temporary or backup file is left beside it.
    expectFolderHolds(folder.path(), {"old.cwc"});
}

TEST_F(ReadingFilesTest, TheReportWindowsSaveButtonSaves)
{
    ResultsWindow* results = readInWindow(*app->showMainWindow(), kUser, kCoworker);
    ASSERT_NE(results, nullptr);
    // Queued before the click, because the save dialog is asked from inside the modal report
    // window.
    platform.fileNames.push_back(path("from-report.cwc"));
    // Shared, so the handler's copy and this case see the same flag.
    auto savedAndStillOpen = std::make_shared<bool>(false);
    // Runs when a modal window comes up. It clicks Save in a report window, records whether the
    // report was still visible afterwards, then closes whatever modal it got so the Print click
    // below returns.
    whenModal([savedAndStillOpen](QWidget* modal) {
        if (auto* report = qobject_cast<ReportWindow*>(modal)) {
            QTest::mouseClick(control<QPushButton>(*report, "cmdSave"), Qt::LeftButton);
            *savedAndStillOpen = report->isVisible();
        }
        modal->close();
    });
    control<QPushButton>(*results, "cmdPrint")->click();
    flushDeletes();
    EXPECT_TRUE(*savedAndStillOpen);
    ASSERT_EQ(platform.dialogs.size(), 1u);
    EXPECT_TRUE(platform.dialogs.front().save);
    EXPECT_EQ(readAll(path("from-report.cwc")), fileOf(kUser, kCoworker));
    EXPECT_TRUE(platform.messages.empty()) << messageTexts().join('|').toStdString();
}

struct ChosenName {
    const char* label;
    const char* chosen;
    const char* saved;
};

class ChosenNames : public ReadingFilesTest, public testing::WithParamInterface<ChosenName> { };

// Opening takes only names ending in lower-case "cwc": whatever name is
// chosen, the saved file opens again.
TEST_P(ChosenNames, AreSavedUnderANameThatOpensAgain)
{
    setReading(kUser, kCoworker);
    ASSERT_TRUE(save(path(GetParam().chosen)));
    EXPECT_TRUE(platform.messages.empty()) << messageTexts().join('|').toStdString();
    expectFolderHolds(folder.path(), {GetParam().saved});
    EXPECT_EQ(readAll(path(GetParam().saved)), fileOf(kUser, kCoworker));

    // Opened again through the Open button, which accepts only names the saved-name rule produces.
    open(path(GetParam().saved));
    EXPECT_TRUE(platform.messages.empty()) << messageTexts().join('|').toStdString();
    EXPECT_EQ(app->reading().user, kUser);
    EXPECT_EQ(app->reading().coworker, kCoworker);
}

// Typed name and name expected on disk. For example, mine.txt gets cwc appended as mine.txt.cwc,
// and mine.CWC likewise becomes mine.CWC.cwc because the case must match exactly.
INSTANTIATE_TEST_SUITE_P(ReadingFiles, ChosenNames,
                         testing::Values(ChosenName{"Cwc", "mine.cwc", "mine.cwc"},
                                         ChosenName{"OtherExtension", "mine.txt", "mine.txt.cwc"},
                                         ChosenName{"UpperCase", "mine.CWC", "mine.CWC.cwc"},
                                         ChosenName{"NoExtension", "mine", "mine.cwc"},
                                         ChosenName{"CwcWithoutADot", "minecwc", "minecwc.cwc"}),
                         [](const testing::TestParamInfo<ChosenName>& info) { return std::string(info.param.label); });

struct ReplaceAnswer {
    const char* label;
    platform::Answer answer;
    bool replaced;
};

class ReplacingTheFinalName : public ReadingFilesTest, public testing::WithParamInterface<ReplaceAnswer> { };

// The dialog asked about "mine.txt" only; the file written is "mine.txt.cwc".
TEST_P(ReplacingTheFinalName, IsAskedAboutFirst)
{
    // A file exists only under the final name, not under the name the dialog was given.
    const QByteArray old = "previous reading\r\n";
    writeAll(path("mine.txt.cwc"), old);
    setReading(kUser, kCoworker);
    // The scripted answer to the replace question: Yes writes the new reading, No keeps the old
    // bytes.
    platform.answers.push_back(GetParam().answer);
    ASSERT_TRUE(save(path("mine.txt")));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages.front().text, "mine.txt.cwc already exists.\nDo you want to replace it?");
    EXPECT_EQ(platform.messages.front().buttons, platform::Buttons::YesNo);
    EXPECT_EQ(readAll(path("mine.txt.cwc")), GetParam().replaced ? fileOf(kUser, kCoworker) : old);
    // Whichever answer is given, just the one file remains.
    expectFolderHolds(folder.path(), {"mine.txt.cwc"});
}

INSTANTIATE_TEST_SUITE_P(ReadingFiles, ReplacingTheFinalName,
                         testing::Values(ReplaceAnswer{"Yes", platform::Answer::Yes, true},
                                         ReplaceAnswer{"No", platform::Answer::No, false}),
                         [](const testing::TestParamInfo<ReplaceAnswer>& info) {
                             return std::string(info.param.label);
                         });

TEST_F(ReadingFilesTest, ANameTheDialogConfirmedIsNotAskedAboutAgain)
{
    writeAll(path("mine.cwc"), "previous reading\r\n");
    setReading(kUser, kCoworker);
    // The dialog already confirmed overwriting mine.cwc, so no second question comes and the old
    // content is replaced.
    ASSERT_TRUE(save(path("mine.cwc")));
    EXPECT_TRUE(platform.messages.empty()) << messageTexts().join('|').toStdString();
    EXPECT_EQ(readAll(path("mine.cwc")), fileOf(kUser, kCoworker));
}

struct UnencodableCase {
    const char* label;
    const char* userName;
    const char* coworkerName;
    const char* whoseWhat; // after the general message and a blank line
};

class UnencodableNames : public ReadingFilesTest, public testing::WithParamInterface<UnencodableCase> { };

TEST_P(UnencodableNames, AreRefusedBeforeAnythingIsWritten)
{
    // Starts from encodable details and swaps only the names, so the names are the only reason for
    // a refusal.
    PersonDetails user = kUser;
    PersonDetails coworker = kCoworker;
    user.name = GetParam().userName;
    coworker.name = GetParam().coworkerName;
    setReading(user, coworker);
    // A name is queued but must stay unused: the refusal comes before any dialog.
    platform.fileNames.push_back(path("refused.cwc"));
    ReadingFiles::saveReading(platform, reading, nullptr);
    expectOneStop((std::string("The reading was not saved: a name contains a character that a reading file cannot "
                               "hold.\n\n")
                   + GetParam().whoseWhat)
                      .c_str());
    EXPECT_TRUE(platform.dialogs.empty());
    expectFolderHolds(folder.path(), {});
}

// Each expected detail says whose name it is and gives the first offending character's code point.
// Printable characters are also quoted; invisible ones are given by code point only.
INSTANTIATE_TEST_SUITE_P(
    ReadingFiles, UnencodableNames,
    testing::Values(
        UnencodableCase{"Cyrillic", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", "Bob",
                        "Your name contains \"\xD0\x98\" (U+0418)."},
        UnencodableCase{"Emoji", "Ann", "Sam \xF0\x9F\x98\x80",
                        "Your coworker's name contains \"\xF0\x9F\x98\x80\" "
                        "(U+1F600)."},
        UnencodableCase{"Greek", "\xCE\xA3\xCF\x89\xCE\xBA", "Bob", "Your name contains \"\xCE\xA3\" (U+03A3)."},
        // The user's name is looked at first.
        UnencodableCase{"BothNames", "Ann \xCF\x89", "\xD0\x98", "Your name contains \"\xCF\x89\" (U+03C9)."},
        // Characters that do not show by themselves: a combining
        // accent, a direction override, an em space.
        UnencodableCase{"CombiningMark", "Ann", "Jose\xCC\x81", "Your coworker's name contains the character U+0301."},
        UnencodableCase{"DirectionOverride",
                        "\xE2\x80\xAE"
                        "Ann",
                        "Bob", "Your name contains the character U+202E."},
        UnencodableCase{"EmSpace",
                        "Ann\xE2\x80\x83"
                        "Lee",
                        "Bob", "Your name contains the character U+2003."}),
    [](const testing::TestParamInfo<UnencodableCase>& info) { return std::string(info.param.label); });

TEST_F(ReadingFilesTest, AFolderThatIsAFileGivesAMessageAndNoFile)
{
    // A regular file stands where the target's folder should be, so the target path cannot be
    // created.
    writeAll(path("plain"), "not a folder");
    setReading(kUser, kCoworker);
    // Whether the dialog was asked is not checked here; only the outcome is.
    save(path("plain/reading.cwc"));
    expectOneStop("The reading could not be saved.");
    // The blocking file keeps its content.
    EXPECT_EQ(readAll(path("plain")), "not a folder");
    expectFolderHolds(folder.path(), {"plain"});
}

// The user may write the file although its folder takes no temporary file:
// the reading is written in place.
TEST_F(ReadingFilesTest, AWritableFileInAnUnwritableFolderIsWrittenInPlace)
{
    const QString sub = path("locked");
    ASSERT_TRUE(QDir().mkpath(sub));
    // The old content differs from the new reading, so an unchanged file would fail the comparison
    // below.
    writeAll(sub + "/mine.cwc", fileOf({"Old", "1", "May", "1950"}, {"Older", "2", "June", "1940"}));
    setReading(kUser, kCoworker);
    {
        // The folder stays unwritable only within this block. The checks after it run once the
        // UnwritableFolder is destroyed.
        UnwritableFolder locked(sub);
        // Where the folder cannot be made unwritable, the case is skipped rather than passing
        // without the condition it needs.
        if (!locked.works())
            GTEST_SKIP() << "no way to make a folder unwritable here";
        save(sub + "/mine.cwc");
    }
    EXPECT_TRUE(platform.messages.empty()) << messageTexts().join('|').toStdString();
    EXPECT_EQ(readAll(sub + "/mine.cwc"), fileOf(kUser, kCoworker));
    expectFolderHolds(sub, {"mine.cwc"});
}

TEST_F(ReadingFilesTest, AFailedWriteInPlaceKeepsTheOldFileByteForByte)
{
    const QString sub = path("locked");
    ASSERT_TRUE(QDir().mkpath(sub));
    const QByteArray old = "previous reading\r\n";
    writeAll(sub + "/mine.cwc", old);
    setReading(kUser, kCoworker);
    {
        UnwritableFolder locked(sub);
        if (!locked.works())
            GTEST_SKIP() << "no way to make a folder unwritable here";
        // A FileSizeLimit of 20 for this save only. The reading is longer than that, since its
        // first line alone takes eight bytes, so the in-place write cannot complete.
        FileSizeLimit full(20);
        save(sub + "/mine.cwc");
    }
    expectOneStop("The reading could not be saved.");
    // Byte for byte the old content: a failed in-place write must not leave the file cut short or
    // half written.
    EXPECT_EQ(readAll(sub + "/mine.cwc"), old);
    expectFolderHolds(sub, {"mine.cwc"});
}

TEST_F(ReadingFilesTest, AnUnwritableFolderTakesNoNewFile)
{
    const QString sub = path("locked");
    ASSERT_TRUE(QDir().mkpath(sub));
    setReading(kUser, kCoworker);
    {
        UnwritableFolder locked(sub);
        if (!locked.works())
            GTEST_SKIP() << "no way to make a folder unwritable here";
        save(sub + "/new.cwc");
    }
    expectOneStop("The reading could not be saved.");
    // Nothing appears in the locked folder, not even a temporary file.
    expectFolderHolds(sub, {});
}

TEST_F(ReadingFilesTest, AFullDiskKeepsTheOldFileAndLeavesNoHalfFile)
{
    const QByteArray old = "previous reading\r\n";
    writeAll(path("mine.cwc"), old);
    setReading(kUser, kCoworker);
    {
        // The same limit of 20 that the longer reading cannot fit under, while the 18-byte old
        // file stays as it was.
        FileSizeLimit full(20);
        save(path("mine.cwc"));
    }
    expectOneStop("The reading could not be saved.");
    EXPECT_EQ(readAll(path("mine.cwc")), old);
    expectFolderHolds(folder.path(), {"mine.cwc"});

    // A new file fails the same way and leaves nothing behind.
    platform.messages.clear();
    {
        FileSizeLimit full(20);
        save(path("new.cwc"));
    }
    expectOneStop("The reading could not be saved.");
    expectFolderHolds(folder.path(), {"mine.cwc"});
}

TEST_F(ReadingFilesTest, OpenAsksWithTheDesignedDialog)
{
    MainWindow& window = *app->showMainWindow();
    // No name is queued, so the dialog is cancelled once its setup has been recorded.
    clickOpen(window);
    ASSERT_EQ(platform.dialogs.size(), 1u);
    const auto& dialog = platform.dialogs.front();
    EXPECT_FALSE(dialog.save);
    EXPECT_EQ(dialog.setup.title, "Select the source file");
    EXPECT_EQ(dialog.setup.nameFilters, QStringList{"Corvalen (*.cwc)"});
    EXPECT_EQ(dialog.setup.defaultSuffix, "cwc");
    EXPECT_TRUE(dialog.setup.fileMustExist);
    EXPECT_FALSE(dialog.setup.confirmOverwrite);
    // Cancelled: nothing else happens.
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(window.isVisible());
    // The results window may exist from earlier use; only a shown one would mean a reading was
    // opened.
    EXPECT_FALSE(app->resultsWindow() && app->resultsWindow()->isVisible());
}

TEST_F(ReadingFilesTest, SavedThenOpenedGivesTheSameReading)
{
    // A reading made in the windows.
    ResultsWindow* results = readInWindow(*app->showMainWindow(), kUser, kCoworker);
    ASSERT_NE(results, nullptr);
    const Reading before = app->reading();
    EXPECT_EQ(before.user, kUser);
    EXPECT_EQ(before.coworker, kCoworker);
    const QStringList shownBefore = shownReading(*results);

    // The fixture's reading is set to the one the windows made, so the saved file matches what the
    // results window showed.
    reading = before;
    ASSERT_TRUE(save(path("round.cwc")));
    // Something else in between.
    control<QPushButton>(*results, "cmdBack")->click();
    flushDeletes();
    // A different reading replaces what the application holds, so a matching result after opening
    // can only come from the file.
    results = readInWindow(*app->mainWindow(), {"Ann", "1", "July", "1990"}, {"Bob", "2", "October", "1991"});
    ASSERT_NE(results, nullptr);
    // If the second reading showed the same texts, the final comparison could not tell that the
    // file was read.
    ASSERT_NE(shownReading(*results), shownBefore);
    control<QPushButton>(*results, "cmdBack")->click();
    flushDeletes();

    MainWindow* second = app->mainWindow();
    ASSERT_NE(second, nullptr);
    clickOpen(*second, path("round.cwc"));

    EXPECT_TRUE(platform.messages.empty()) << messageTexts().join('|').toStdString();
    EXPECT_EQ(app->reading().user, kUser);
    EXPECT_EQ(app->reading().coworker, kCoworker);
    EXPECT_EQ(app->reading().userSign, before.userSign);
    EXPECT_EQ(app->reading().coworkerSign, before.coworkerSign);
    results = app->resultsWindow();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->isVisible());
    EXPECT_EQ(shownReading(*results), shownBefore);
    // A hand-over: the main window is gone and no exit window came up.
    EXPECT_TRUE(shown<MainWindow>().isEmpty());
    EXPECT_TRUE(shown<ExitWindow>().isEmpty());
}

struct RefusedPath {
    const char* label;
    const char* name;
};

class RefusedPaths : public ReadingFilesTest, public testing::WithParamInterface<RefusedPath> { };

TEST_P(RefusedPaths, AskToCheckTheFile)
{
    // The content is a valid reading, so a refusal can only come from the name.
    writeAll(path(GetParam().name), fileOf(kUser, kCoworker));
    const QPointer<MainWindow> window = open(path(GetParam().name));
    expectOneStop("Please Check The File.");
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    // The main window stays, and its name field is still empty: nothing from the file was loaded.
    EXPECT_TRUE(control<QLineEdit>(*window, "txtName1")->text().isEmpty());
    EXPECT_FALSE(app->resultsWindow() && app->resultsWindow()->isVisible());
}

// Only a name ending exactly in lower-case cwc passes; any upper-case letter in those three,
// another extension or a cut-short cw is refused.
INSTANTIATE_TEST_SUITE_P(ReadingFiles, RefusedPaths,
                         testing::Values(RefusedPath{"UpperCase", "reading.CWC"},
                                         RefusedPath{"Capitalised", "reading.Cwc"},
                                         RefusedPath{"LastLetterUpperCase", "reading.cwC"},
                                         RefusedPath{"OtherExtension", "reading.txt"},
                                         RefusedPath{"ExtensionCutShort", "reading.cw"}),
                         [](const testing::TestParamInfo<RefusedPath>& info) { return std::string(info.param.label); });

// The rule looks at how the name ends, not at an extension after a dot.
TEST_F(ReadingFilesTest, ANameEndingInCwcWithoutADotIsAccepted)
{
    writeAll(path("readingcwc"), fileOf(kUser, kCoworker));
    open(path("readingcwc"));
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(app->reading().user, kUser);
}

struct EmptyNameCase {
    const char* label;
    QByteArray bytes;
    const char* message;
};

class FilesWithoutNames : public ReadingFilesTest, public testing::WithParamInterface<EmptyNameCase> { };

TEST_P(FilesWithoutNames, LeaveTheActionToAskForThem)
{
    // The file is accepted as a reading but lacks a name, so the usual missing-name message comes
    // and the main window stays.
    writeAll(path("odd.cwc"), GetParam().bytes);
    const QPointer<MainWindow> window = open(path("odd.cwc"));
    expectOneStop(GetParam().message);
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(app->resultsWindow() && app->resultsWindow()->isVisible());
}

// An empty file, eight bare line breaks or 300 NUL bytes give no user name. The first eight bytes
// of a real file are just the user's name line, six encoded bytes plus CR LF. A 3 MiB line with no
// break likewise gives a user name only, so the coworker's name is asked for.
INSTANTIATE_TEST_SUITE_P(
    ReadingFiles, FilesWithoutNames,
    testing::Values(EmptyNameCase{"Empty", "", "Please enter your name"},
                    EmptyNameCase{"OnlyLineBreaks", "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n", "Please enter your name"},
                    EmptyNameCase{"NulBytes", QByteArray(300, '\0'), "Please enter your name"},
                    EmptyNameCase{"OneLine", fileOf(kUser, kCoworker).left(8), "Please enter your co-worker's name"},
                    EmptyNameCase{"OneEndlessLine", QByteArray(3 * 1024 * 1024, 'a'),
                                  "Please enter your co-worker's name"}),
    [](const testing::TestParamInfo<EmptyNameCase>& info) { return std::string(info.param.label); });

TEST_F(ReadingFilesTest, AVanishedFileOpensAsEmpty)
{
    // The dialog named a file that was gone by the time it was read.
    open(path("gone.cwc"));
    // A file that vanished reads like an empty one, so the name is asked for rather than the file
    // being refused.
    expectOneStop("Please enter your name");
}

TEST_F(ReadingFilesTest, AHugeFileOpensAtOnce)
{
    {
        QFile huge(path("huge.cwc"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        // The user's name line, then 100 bytes of b with no line break before the rest of the
        // gigabyte.
        const QByteArray head = fileOf(kUser, kCoworker).left(8) + QByteArray(100, 'b');
        huge.write(head);
        // Sparse: a gigabyte that costs no disk.
        ASSERT_TRUE(huge.resize(qint64(1) << 30));
    }
    QElapsedTimer timer;
    timer.start();
    open(path("huge.cwc"));
    // Opening has to finish within five seconds despite the one-gigabyte size.
    EXPECT_LT(timer.elapsed(), 5000);
    expectOneStop("Please enter your co-worker's name");
}

TEST_F(ReadingFilesTest, LineFeedEndingsAndJunkStillGiveTheReading)
{
    QByteArray bytes = fileOf(kUser, kCoworker);
    bytes.replace("\r\n", "\n");
    bytes.chop(1); // no line end after the last line
    // LF-only endings and a missing final line break must still split into the eight fields.
    writeAll(path("unix.cwc"), bytes);
    open(path("unix.cwc"));
    EXPECT_TRUE(platform.messages.empty()) << messageTexts().join('|').toStdString();
    EXPECT_EQ(app->reading().user, kUser);
    EXPECT_EQ(app->reading().coworker, kCoworker);
}

TEST_F(ReadingFilesTest, TextsThatNoListHoldsKeepTheListsSelection)
{
    // Values no list holds: day 32, month Smarch and year 1899 for the user; for the coworker day
    // 5 fits, but lower-case may and 2051 do not.
    const QByteArray bytes = fileOf({"Ann", "32", "Smarch", "1899"}, {"Bob", "5", "may", "2051"});
    writeAll(path("odd-dates.cwc"), bytes);
    MainWindow& window = *app->showMainWindow();
    // The user's lists are set first. A text no list holds leaves that list's selection unchanged,
    // so the user gets 7 June 1999 while the coworker keeps the lists' starting values, January
    // and 1900.
    control<QComboBox>(window, "cboMonth1")->setCurrentText("June");
    control<QComboBox>(window, "cboDate1")->setCurrentText("7");
    control<QComboBox>(window, "cboYear1")->setCurrentText("1999");
    clickOpen(window, path("odd-dates.cwc"));
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(app->reading().user, (PersonDetails{"Ann", "7", "June", "1999"}));
    EXPECT_EQ(app->reading().coworker, (PersonDetails{"Bob", "5", "January", "1900"}));
}

namespace {

// Things a dialog may hand over that are not regular files, made for real.
enum class Special { Folder, Fifo, FifoWithWriter, Socket, Device, LinkToFifo };

struct SpecialCase {
    const char* label;
    Special kind;
};

class SpecialFiles : public ReadingFilesTest, public testing::WithParamInterface<SpecialCase> {
protected:
    // Descriptors opened by make are closed before the base fixture tears down and the folder is
    // removed.
    void TearDown() override
    {
        if (m_writer >= 0)
            ::close(m_writer);
        if (m_socket >= 0)
            ::close(m_socket);
        ReadingFilesTest::TearDown();
    }

    // Makes the special file at path; false when this machine cannot.
    bool make(Special kind, const QString& at)
    {
        // Encoded with Qt's file-name encoding for the raw POSIX calls below.
        const QByteArray name = QFile::encodeName(at);
        switch (kind) {
        case Special::Folder:
            return QDir().mkpath(at);
        case Special::Fifo:
            return ::mkfifo(name.constData(), 0600) == 0;
        case Special::FifoWithWriter:
            // mkfifo fails when the name already exists; that returns false and the case is
            // skipped.
            if (::mkfifo(name.constData(), 0600) != 0)
                return false;
            // A writer that keeps the pipe open and never writes.
            m_writer = ::open(name.constData(), O_RDWR | O_NONBLOCK);
            return m_writer >= 0;
        case Special::Socket: {
            // The socket file appears on disk only when bind succeeds. The descriptor is kept in
            // m_socket and closed in TearDown.
            m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // sun_path must also hold the terminating NUL, so a name exactly its size is refused
            // too. address was zero-initialised, so the copy stays terminated.
            if (m_socket < 0 || static_cast<std::size_t>(name.size()) >= sizeof(address.sun_path))
                return false;
            std::copy(name.begin(), name.end(), address.sun_path);
            return ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        }
        case Special::Device:
            // A null device of our own: replacing it would harm nothing.
            return ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
        case Special::LinkToFifo:
            // The fifo is made as pipe beside the target, and the target becomes a symbolic link
            // to it.
            return ::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600) == 0 && QFile::link(path("pipe"), at);
        }
        // Reached only for a value outside the enum.
        return false;
    }

    // A short name: a socket's path must fit in a few dozen bytes.
    QString target() const { return path("x.cwc"); }

    // -1 means not opened; TearDown closes only descriptors that are not negative.
    int m_writer = -1;
    int m_socket = -1;
};

// Each kind once, with its label as the case name.
const SpecialCase kSpecialCases[] = {
    {"Folder", Special::Folder}, {"Fifo", Special::Fifo},     {"FifoWithWriter", Special::FifoWithWriter},
    {"Socket", Special::Socket}, {"Device", Special::Device}, {"LinkToFifo", Special::LinkToFifo},
};

std::string specialName(const testing::TestParamInfo<SpecialCase>& info)
{
    return info.param.label;
}

} // namespace

TEST_P(SpecialFiles, OpenAsksToCheckTheFileAtOnce)
{
    // Skipped rather than failed where this machine cannot make the kind, for example a character
    // device without the privilege mknod needs.
    if (!make(GetParam().kind, target()))
        GTEST_SKIP() << "cannot make this kind of file here";
    QElapsedTimer timer;
    timer.start();
    const QPointer<MainWindow> window = open(target());
    // Opening a fifo for reading can block until a writer appears, and reading one whose writer
    // never writes can block as well, so the time bound shows opening did not hang on them.
    EXPECT_LT(timer.elapsed(), 5000);
    expectOneStop("Please Check The File.");
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(app->resultsWindow() && app->resultsWindow()->isVisible());
}

TEST_P(SpecialFiles, SavingLeavesThemAsTheyWere)
{
    if (!make(GetParam().kind, target()))
        GTEST_SKIP() << "cannot make this kind of file here";
    const QFileInfo before(target());
    // Recorded before saving, so the link case can show that the link was not replaced by a
    // regular file.
    const bool wasLink = before.isSymLink();
    setReading(kUser, kCoworker);
    save(target());
    expectOneStop("The reading could not be saved.");
    const QFileInfo after(target());
    EXPECT_TRUE(after.exists());
    // Still there and still not a regular file: the save was refused instead of replacing it.
    EXPECT_FALSE(after.isFile());
    EXPECT_EQ(after.isSymLink(), wasLink);
}

INSTANTIATE_TEST_SUITE_P(ReadingFiles, SpecialFiles, testing::ValuesIn(kSpecialCases), specialName);

TEST_F(ReadingFilesTest, SavingThroughALinkReplacesTheFileItNames)
{
    writeAll(path("real.cwc"), "previous reading\r\n");
    // link.cwc names real.cwc; the save must write through the link to that file.
    ASSERT_TRUE(QFile::link(path("real.cwc"), path("link.cwc")));
    setReading(kUser, kCoworker);
    save(path("link.cwc"));
    EXPECT_TRUE(platform.messages.empty()) << messageTexts().join('|').toStdString();
    // The link itself survives as a link to the same target, and only the file it names gets the
    // new content.
    EXPECT_TRUE(QFileInfo(path("link.cwc")).isSymLink());
    EXPECT_EQ(QFileInfo(path("link.cwc")).symLinkTarget(), path("real.cwc"));
    EXPECT_EQ(readAll(path("real.cwc")), fileOf(kUser, kCoworker));
}
