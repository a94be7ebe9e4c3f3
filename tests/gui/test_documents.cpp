// Readings opened like documents: by path from outside, by dropping them on a
// window, handed over by a later copy; and the report written as a PDF file.
#include "test_main_fixture.h"

#include "app/HandOver.h"
#include "core/ProgramInfo.h"
#include "core/reading/ReadingTables.h"
#include "core/report/ReadingFileFormat.h"
#include "core/report/ReportDocument.h"
#include "core/team/Team.h"
#include "core/team/TeamFileFormat.h"
#include "gui/windows/AboutWindow.h"
#include "gui/windows/ExitWindow.h"
#include "gui/windows/ReportWindow.h"
#include "gui/widgets/TeamDocument.h"
#include "gui/windows/TeamWindow.h"
#include "support/UnwritableFolder.h"

#include <QDragEnterEvent>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLocalSocket>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <atomic>
#include <thread>

namespace {

// Three people with made-up birth dates. Ann and Bob are the pair most tests open, and the PDF
// test expects Ann's 12 March and Bob's 1 May to come out as the Pisces-Taurus pair.
const PersonDetails kAnn{"Ann", "12", "March", "1980"};
const PersonDetails kBob{"Bob", "1", "May", "2001"};
const PersonDetails kCy{"Cy", "30", "July", "1975"};

// Adds a temporary folder to the reading-flow fixture, so that each test writes its reading, team
// and PDF files where nothing else can collide with them.
class DocumentsTest : public ReadingFlowTest {
protected:
    void SetUp() override
    {
        ReadingFlowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
    }

    // Writes the two people as a reading file under that name in the folder and returns the path.
    // A failed open is recorded as a test failure, but the path is still returned, so the caller
    // goes on with a file that may be missing.
    QString writeReading(const QString& name, const PersonDetails& user, const PersonDetails& coworker)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(
            ReadingFileFormat::encode(ReadingFileFormat::fieldsOf(user, coworker)).bytes));
        return path;
    }

    // The names the results window shows, or empty when it is not shown.
    QString shownPair() const
    {
        // A results window that exists but is hidden counts as not shown, so the name pair stays
        // empty after Back or behind the team window.
        ResultsWindow* results = app->resultsWindow();
        if (!results || !results->isVisible())
            return {};
        // Joins the two names from the app's current reading with '+', so Ann and Bob give
        // "Ann+Bob".
        return QString::fromStdString(app->reading().user.name + "+" + app->reading().coworker.name);
    }

    // The folder is deleted with the fixture, and every file a test writes goes away with it.
    QTemporaryDir folder;
};

TEST_F(DocumentsTest, AFileOpensFromTheMainWindowAsTheOpenButtonWould)
{
    // Starting with a path stands in for the program being opened on a file from outside: the
    // reading goes straight to the results window, with no message shown.
    ASSERT_TRUE(app->start(writeReading(QStringLiteral("ann.cwc"), kAnn, kBob)));
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(shownPair(), QStringLiteral("Ann+Bob"));
    EXPECT_FALSE(app->mainWindow()->isVisible());
}

// One way a file given at start-up is refused, together with the message the open button would
// show for it.
struct RefusedFile {
    // Used as the test's name suffix by the instantiation below.
    const char* label;
    // Taken relative to the temporary folder. An empty name makes the path the folder itself.
    const char* name;
    QByteArray bytes; // nothing written when null
    // The expected message text; "%1" in it is replaced with the path in native separators before
    // comparing.
    const char* message;
};

// Runs the same refusal check once for each RefusedFile given to INSTANTIATE_TEST_SUITE_P.
class RefusedFiles : public DocumentsTest, public testing::WithParamInterface<RefusedFile> { };

TEST_P(RefusedFiles, SayWhatTheOpenButtonSaysAndTheMainWindowStays)
{
    const QString path = folder.filePath(QString::fromLatin1(GetParam().name));
    // A non-null but empty array still writes a file. This is how the "NoNamesInside" case gets an
    // empty .cwc file, while "Missing" writes nothing at all.
    if (!GetParam().bytes.isNull()) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().bytes);
    }
    // start still returns true for a refused file. The program carries on with the main window
    // rather than quitting.
    ASSERT_TRUE(app->start(path));
    ASSERT_EQ(platform.messages.size(), 1u);
    // For "Missing", a path such as <folder>/gone.cwc is put into the quotes of the expected text.
    EXPECT_EQ(platform.messages[0].text,
              QString::fromUtf8(GetParam().message).replace(QStringLiteral("%1"), QDir::toNativeSeparators(path)));
    EXPECT_TRUE(app->mainWindow()->isVisible());
    EXPECT_EQ(shownPair(), QString());
    EXPECT_FALSE(app->hasQuit());
}

// Covers four refusals: a wrong suffix, a folder, an empty reading file and a path with nothing on
// it.
INSTANTIATE_TEST_SUITE_P(
    Documents, RefusedFiles,
    testing::Values(RefusedFile{"NotAReadingName", "notes.txt", "Ann\r\n", "Please Check The File."},
                    RefusedFile{"AFolder", "", QByteArray(), "Please Check The File."},
                    RefusedFile{"NoNamesInside", "empty.cwc", "", "Please enter your name"},
                    RefusedFile{"Missing", "gone.cwc", QByteArray(), "There is no file \"%1\"."}),
    [](const testing::TestParamInfo<RefusedFile>& info) { return std::string(info.param.label); });

TEST_F(DocumentsTest, AFileReplacesTheReadingShownInTheResultsWindow)
{
    ASSERT_TRUE(app->start(writeReading(QStringLiteral("ann.cwc"), kAnn, kBob)));
    // A second reading opened while results are shown replaces them in place, with no message.
    app->openReadingFile(writeReading(QStringLiteral("cy.cwc"), kCy, kAnn));
    EXPECT_EQ(shownPair(), QStringLiteral("Cy+Ann"));
    // A file that is refused leaves the reading shown, and says so over it.
    app->openReadingFile(folder.filePath(QStringLiteral("nothing.txt")));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(shownPair(), QStringLiteral("Cy+Ann"));
}

TEST_F(DocumentsTest, WhileAModalWindowIsOpenTheFileWaitsForIt)
{
    ASSERT_TRUE(app->start());
    const QString path = writeReading(QStringLiteral("ann.cwc"), kAnn, kBob);
    // Both values are set inside the timer callback, which runs while the About window's modal
    // loop is spinning.
    bool waited = false;
    QString modal;
    // A zero-delay timer fires only once the event loop runs, which is inside the modal loop
    // started by the trigger below. The callback can therefore see the About window and open the
    // file while it is up.
    QTimer::singleShot(0, [&] {
        // An ASSERT here only leaves the lambda; the test still goes on to the checks after the
        // trigger.
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, kModalDeadlineMs));
        QWidget* about = QApplication::activeModalWidget();
        modal = QString::fromLatin1(about->metaObject()->className());
        // Asked for while the modal is open: the test expects nothing to open yet and the same
        // modal to stay active.
        app->openReadingFile(path);
        waited = shownPair().isEmpty() && QApplication::activeModalWidget() == about;
        about->close();
    });
    // trigger does not return until the About window is closed by the callback above.
    control<QAction>(*app->mainWindow(), "mnuAbout")->trigger();
    EXPECT_EQ(modal, QStringLiteral("AboutWindow"));
    EXPECT_TRUE(waited);
    // After the modal closes the waiting file is opened, possibly on a later turn of the event
    // loop, so the check polls for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownPair() == QStringLiteral("Ann+Bob"); }, 5000));
}

TEST_F(DocumentsTest, OverTheReportTheFileWaitsAndThenReplacesTheReading)
{
    ASSERT_TRUE(app->start(writeReading(QStringLiteral("ann.cwc"), kAnn, kBob)));
    const QString path = writeReading(QStringLiteral("cy.cwc"), kCy, kAnn);
    bool waited = false;
    // The click opens the report modally. The second lambda runs while it is up and asks for a new
    // reading, which must not replace Ann+Bob yet.
    const bool came = lookAtModalOpenedBy([&] { control<QPushButton>(*app->resultsWindow(), "cmdPrint")->click(); },
                                          [&](QWidget*) {
                                              app->openReadingFile(path);
                                              waited = shownPair() == QStringLiteral("Ann+Bob");
                                          });
    ASSERT_TRUE(came);
    EXPECT_TRUE(waited);
    // Once the report is closed the waiting file takes over as Cy+Ann, and no message is shown.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownPair() == QStringLiteral("Cy+Ann"); }, 5000));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(DocumentsTest, TheExitWindowGivesWayToAFileAndTheProgramGoesOn)
{
    ASSERT_TRUE(app->start());
    // Closing the main window brings up the exit window instead of quitting, as the next assertion
    // requires.
    app->mainWindow()->close();
    ASSERT_NE(app->exitWindow(), nullptr);
    app->openReadingFile(writeReading(QStringLiteral("ann.cwc"), kAnn, kBob));
    // Processes pending deleteLater calls, so a window scheduled for deletion is really gone
    // before exitWindow() is checked.
    flushDeletes();
    EXPECT_EQ(app->exitWindow(), nullptr);
    EXPECT_FALSE(app->hasQuit());
    EXPECT_FALSE(app->isQuitting());
    EXPECT_EQ(shownPair(), QStringLiteral("Ann+Bob"));
}

// Builds a Team from the people in order and writes it to the named file in the folder. If the
// file cannot be opened, the path is still returned and nothing is written.
QString writeTeam(const QTemporaryDir& folder, const QString& name, const std::vector<PersonDetails>& people)
{
    Team team;
    for (const PersonDetails& person : people)
        team.add(person);
    const QString path = folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray::fromStdString(TeamFileFormat::write(team)));
    return path;
}

TEST_F(DocumentsTest, ATeamFileOpensTheTeamWindowFromStartUpAndFromTheRunningCopy)
{
    // A team file given at start-up opens the team window with both people and hides the main
    // window.
    ASSERT_TRUE(app->start(writeTeam(folder, QStringLiteral("team.cwt"), {kAnn, kBob})));
    ASSERT_NE(app->teamWindow(), nullptr);
    EXPECT_TRUE(app->teamWindow()->isVisible());
    EXPECT_EQ(app->teamWindow()->team().size(), 2u);
    EXPECT_FALSE(app->mainWindow()->isVisible());
    EXPECT_TRUE(platform.messages.empty());

    // Handed over later, from the results window: the team window takes its place.
    app->teamWindow()->close();
    app->openFile(writeReading(QStringLiteral("ann.cwc"), kAnn, kBob));
    ASSERT_EQ(shownPair(), QStringLiteral("Ann+Bob"));
    // openFile tells the two kinds of file apart: this team file replaces the shown results with a
    // team window of three people.
    app->openFile(writeTeam(folder, QStringLiteral("three.cwt"), {kAnn, kBob, kCy}));
    EXPECT_TRUE(app->teamWindow()->isVisible());
    EXPECT_EQ(app->teamWindow()->team().size(), 3u);
    EXPECT_EQ(shownPair(), QString());
}

TEST_F(DocumentsTest, AReadingOverTheTeamWindowOpensAsItsPairsDoAndBackReturnsToTheTeam)
{
    ASSERT_TRUE(app->start(writeTeam(folder, QStringLiteral("team.cwt"), {kAnn, kBob})));
    // Adds Cy without saving, so the document is modified while the reading is opened over it.
    app->teamWindow()->document().addPeople({kCy}); // an unsaved change
    app->openFile(writeReading(QStringLiteral("cy.cwc"), kCy, kAnn));
    EXPECT_EQ(shownPair(), QStringLiteral("Cy+Ann"));
    EXPECT_FALSE(app->teamWindow()->isVisible());
    EXPECT_TRUE(platform.messages.empty());

    // Back from results that were opened over the team window returns to that window, not to the
    // main window, and the edited team with its three people is kept.
    control<QPushButton>(*app->resultsWindow(), "cmdBack")->click();
    EXPECT_TRUE(app->teamWindow()->isVisible());
    EXPECT_EQ(app->teamWindow()->team().size(), 3u) << "the team as it was, unsaved change and all";
    EXPECT_TRUE(app->teamWindow()->document().isModified());
    EXPECT_FALSE(app->mainWindow()->isVisible());
}

// Drags as a file manager sends them.
std::unique_ptr<QMimeData> dragOf(const QStringList& paths)
{
    // Each path becomes a file: URL in the drag's URL list. An empty list gives a drag carrying no
    // URLs at all.
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

bool dragIsAccepted(QWidget* target, const QMimeData* data)
{
    // The event is delivered synchronously. Its accepted flag afterwards is the target's answer to
    // whether it would take the drop.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    return enter.isAccepted();
}

void drop(QWidget* target, const QMimeData* data)
{
    // The drop is sent even when the enter was refused, so the tests also check that a refused
    // drop opens nothing.
    QDropEvent event(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

TEST_F(DocumentsTest, OneDroppedReadingOpensAndNothingElseIsTaken)
{
    ASSERT_TRUE(app->start());
    MainWindow& main = *app->mainWindow();
    const QString ann = writeReading(QStringLiteral("ann.cwc"), kAnn, kBob);
    const QString cy = writeReading(QStringLiteral("cy.cwc"), kCy, kAnn);
    QFile text(folder.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // A folder whose name ends in .cwc, to check that acceptance does not go by the suffix alone.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("box.cwc")));

    // Refused: two readings at once, a text file (which exists because it is open for writing),
    // the folder named box.cwc, and a drag with no URLs.
    for (const QStringList& refused : {QStringList{ann, cy}, QStringList{text.fileName()},
                                       QStringList{folder.filePath(QStringLiteral("box.cwc"))}, QStringList{}}) {
        const auto data = dragOf(refused);
        EXPECT_FALSE(dragIsAccepted(&main, data.get())) << refused.join(' ').toStdString();
        drop(&main, data.get());
    }
    EXPECT_EQ(shownPair(), QString());

    // Over the name box, which would otherwise paste the file's name.
    QLineEdit* name = control<QLineEdit>(main, "txtName1");
    const auto one = dragOf({ann});
    EXPECT_TRUE(dragIsAccepted(name, one.get()));
    drop(name, one.get());
    EXPECT_EQ(shownPair(), QStringLiteral("Ann+Bob"));

    // On the results window too.
    const auto other = dragOf({cy});
    // The results window accepts a reading too, and the reading replaces the one shown.
    EXPECT_TRUE(dragIsAccepted(app->resultsWindow(), other.get()));
    drop(app->resultsWindow(), other.get());
    EXPECT_EQ(shownPair(), QStringLiteral("Cy+Ann"));
    EXPECT_TRUE(platform.messages.empty());
}

// A team dropped on the main window opens in the team window; a reading
// dropped on the team window opens as one of its pairs, and a team dropped
// there replaces the team after asking about unsaved changes.
TEST_F(DocumentsTest, TeamsAndReadingsAreTakenByDropOnEveryWindow)
{
    ASSERT_TRUE(app->start());
    // An upper-case suffix; the test expects the team to be accepted all the same.
    const QString team = folder.filePath(QStringLiteral("crew.CWT"));
    QFile file(team);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(TeamFileFormat::write([] {
        Team people;
        people.add(kAnn);
        people.add(kBob);
        return people;
    }())));
    file.close();

    const auto teamDrag = dragOf({team});
    QLineEdit* name = control<QLineEdit>(*app->mainWindow(), "txtName1");
    // Dropped on the main window's name box, the team opens in the team window and the main window
    // is hidden.
    EXPECT_TRUE(dragIsAccepted(name, teamDrag.get()));
    drop(name, teamDrag.get());
    TeamWindow* window = app->teamWindow();
    ASSERT_TRUE(window && window->isVisible());
    EXPECT_EQ(window->team().size(), 2u);
    EXPECT_FALSE(app->mainWindow()->isVisible());

    const auto reading = dragOf({writeReading(QStringLiteral("cy.cwc"), kCy, kAnn)});
    // The people grid inside the team window takes a reading and opens it as results.
    QWidget* grid = control<QWidget>(*window, "grdPeople");
    EXPECT_TRUE(dragIsAccepted(grid, reading.get()));
    drop(grid, reading.get());
    EXPECT_EQ(shownPair(), QStringLiteral("Cy+Ann"));
    control<QPushButton>(*app->resultsWindow(), "cmdBack")->click();
    EXPECT_TRUE(window->isVisible());

    // Makes an unsaved change, so the next team drop first asks about saving it.
    window->document().add(kCy);
    // The queued Cancel answers the save question. The dropped team of two is not loaded, and the
    // team keeps Cy as its third person.
    platform.answers = {platform::Answer::Cancel};
    EXPECT_TRUE(dragIsAccepted(window, teamDrag.get()));
    drop(window, teamDrag.get());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, QStringLiteral("Do you want to save the changes to this team?"));
    EXPECT_EQ(window->team().size(), 3u);
    // Clears the change made here, so nothing unsaved is left in the team window when the test
    // ends.
    window->document().setModified(false);
}

// What pdftotext reads from the file, ligatures undone; empty when the tool
// is missing or the file is no PDF.
QString pdfText(const QString& path)
{
    QProcess tool;
    // -layout keeps the text in the page's order; "-" sends it to standard output instead of a
    // file.
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // A tool that failed to start or ran too long counts the same as one that failed, and gives
    // empty text.
    if (!tool.waitForFinished(20000) || tool.exitCode() != 0)
        return {};
    // U+FB01 and U+FB02 are the fi and fl ligature characters. Replacing them lets a search for
    // headings like "fi..." match text set with ligatures.
    return QString::fromUtf8(tool.readAllStandardOutput())
        .replace(QChar(0xFB01), QStringLiteral("fi"))
        .replace(QChar(0xFB02), QStringLiteral("fl"));
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    // Empty when the file cannot be opened, so a missing file compares unequal to "old" and does
    // not start with "%PDF-".
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ReportPdfTest : public DocumentsTest {
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        // The PDF's text is read back with pdftotext, so without the tool there is nothing to
        // check.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        ASSERT_TRUE(app->start(writeReading(QStringLiteral("ann.cwc"), kAnn, kBob)));
        ASSERT_NE(shownPair(), QString());
    }

    void savePdfFromTheMenu(const QString& answer)
    {
        // Queues the path the save dialog will hand back, then uses the results window's menu
        // entry to save.
        platform.fileNames.push_back(answer);
        control<QAction>(*app->resultsWindow(), "mnuSavePdf")->trigger();
    }

    // Each of the report's headings and both names, in the PDF's text.
    static void expectTheWholeReport(const QString& text)
    {
        // Goes through every report item by index. Each heading is trimmed, so only its words must
        // appear in the PDF text.
        for (int item = 0; item < Report::kItemCount; ++item) {
            const QString heading = QString::fromUtf8(Report::heading(item).data()).trimmed();
            EXPECT_TRUE(text.contains(heading)) << heading.toStdString();
        }
        EXPECT_TRUE(text.contains(QStringLiteral("Ann")));
        EXPECT_TRUE(text.contains(QStringLiteral("Bob")));
    }
};

TEST_F(ReportPdfTest, TheMenuEntryWritesTheReportAsSearchableTextWithLinks)
{
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    savePdfFromTheMenu(path);

    ASSERT_EQ(platform.dialogs.size(), 1u);
    // What the program asked of the file dialog: save mode, a PDF filter, a suggested name built
    // from both names, and overwrite confirmation.
    const platform::FileDialogSetup& dialog = platform.dialogs[0].setup;
    EXPECT_TRUE(platform.dialogs[0].save);
    EXPECT_EQ(dialog.nameFilters, QStringList{QStringLiteral("PDF (*.pdf)")});
    EXPECT_EQ(dialog.suggestedName, QStringLiteral("Ann and Bob.pdf"));
    EXPECT_TRUE(dialog.confirmOverwrite);
    // The PDF dialog remembers its own folder, apart from the readings'.
    EXPECT_EQ(dialog.kind, platform::FileKind::Pdf);
    EXPECT_TRUE(platform.messages.empty());

    expectTheWholeReport(pdfText(path));
    const QByteArray bytes = bytesOf(path);
    // The file starts like a PDF and holds at least one link annotation whose URI starts with the
    // program's site root.
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.contains("/Subtype /Link")) << "the site addresses are links";
    EXPECT_TRUE(bytes.contains("/URI (" + QByteArray(ProgramInfo::kSiteRoot))) << "to the publisher's site";
    EXPECT_TRUE(bytes.contains("Coworker compatibility of Ann and Bob")) << "the title";
    EXPECT_TRUE(bytes.contains("<dc:creator><rdf:Seq><rdf:li>Corvalen</rdf:li>")) << "the author";
    // The pair's compatibility first, then the same report the report
    // window prints.
    ASSERT_EQ(platform.pdfs.size(), 1u);
    // The text the program put on the PDF pages, as the platform layer recorded it.
    const QString pages = platform.pdfs[0].text;
    const QString pair = QString::fromUtf8(ReadingTables::lookUpPair("Pisces", "Taurus")->text.data());
    // The pair's compatibility text starts the pages right after its heading, and its end comes
    // before the "Name: Ann" line that begins the report part.
    EXPECT_TRUE(pages.startsWith(QStringLiteral("Compatibility\nPisces-Taurus\n") + pair.left(40)))
        << pages.left(200).toStdString();
    EXPECT_LT(pages.indexOf(pair.right(30)), pages.indexOf(QStringLiteral("Name: Ann")));
}

// A birth date on a cusp gets its line in the PDF, after the pair's
// compatibility; the printed report knows nothing of it.
TEST_F(ReportPdfTest, ABirthDateOnACuspGetsItsLineInThePdfOnly)
{
    // Cus is born on 20 March 2024. The test expects a line on the PDF pages about when the sun
    // left Pisces, but no such line for Bob.
    app->openReadingFile(writeReading(QStringLiteral("cusp.cwc"), PersonDetails{"Cus", "20", "March", "2024"}, kBob));
    ASSERT_EQ(shownPair(), QStringLiteral("Cus+Bob"));
    savePdfFromTheMenu(folder.filePath(QStringLiteral("cusp.pdf")));
    ASSERT_EQ(platform.pdfs.size(), 1u);
    const QString pages = platform.pdfs[0].text;
    // The line must sit after the start of the pages and before the report's "Name: Cus".
    const int line = pages.indexOf(QStringLiteral("Cus: The sun was in Pisces until March 20, 2024 at 03:06 UTC"));
    EXPECT_GT(line, 0) << pages.left(600).toStdString();
    EXPECT_LT(line, pages.indexOf(QStringLiteral("Name: Cus")));
    EXPECT_FALSE(pages.contains(QStringLiteral("Bob: The sun")));
    // simplified() folds layout whitespace, so the phrase is found even where pdftotext spreads it
    // out.
    EXPECT_TRUE(pdfText(folder.filePath(QStringLiteral("cusp.pdf"))).simplified().contains(QStringLiteral("03:06 UTC")));

    // Printing goes to this PDF file, and the printed text is recorded, so the test can check that
    // the cusp line stays out of the printout.
    platform.printToPdf = folder.filePath(QStringLiteral("printed.pdf"));
    const bool came = lookAtModalOpenedBy([&] { control<QPushButton>(*app->resultsWindow(), "cmdPrint")->click(); },
                                          [](QWidget* report) {
                                              QTest::mouseClick(control<QPushButton>(*report, "cmdPrint"),
                                                                Qt::LeftButton);
                                          });
    ASSERT_TRUE(came);
    ASSERT_FALSE(platform.printedTexts.isEmpty());
    EXPECT_FALSE(platform.printedTexts.back().contains(QStringLiteral("UTC")));
}

TEST_F(ReportPdfTest, ANameWithoutTheSuffixGetsItAndAnExistingFileIsAskedAbout)
{
    const QString existing = folder.filePath(QStringLiteral("mine.pdf"));
    QFile old(existing);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    // No: the old file stays.
    savePdfFromTheMenu(folder.filePath(QStringLiteral("mine")));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, QStringLiteral("mine.pdf already exists.\nDo you want to replace it?"));
    EXPECT_EQ(platform.messages[0].buttons, platform::Buttons::YesNo);
    EXPECT_EQ(bytesOf(existing), QByteArray("old"));

    // Yes: replaced.
    platform.answers.push_back(platform::Answer::Yes);
    savePdfFromTheMenu(folder.filePath(QStringLiteral("mine")));
    EXPECT_TRUE(bytesOf(existing).startsWith("%PDF-"));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("mine"))));
}

TEST_F(ReportPdfTest, AFailedWriteSaysSoAndKeepsTheOldFile)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    const QString path = folder.filePath(QStringLiteral("sub/report.pdf"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    {
        // A folder that takes no new file: the temporary file cannot be made.
        UnwritableFolder locked(folder.filePath(QStringLiteral("sub")));
        UnwritableFolder lockedFile(path);
        // Some systems cannot make the folder refuse new files; the test skips there instead of
        // passing by accident.
        if (!locked.works())
            GTEST_SKIP() << "no way to make a folder unwritable here";
        savePdfFromTheMenu(path);
    }
    ASSERT_EQ(platform.messages.size(), 1u);
    // A failed save shows a stop-icon message and leaves the file at the path as it was.
    EXPECT_EQ(platform.messages[0].text, QStringLiteral("The report could not be saved as a PDF file."));
    EXPECT_EQ(platform.messages[0].icon, platform::Icon::Stop);
    EXPECT_EQ(bytesOf(path), QByteArray("old"));
}

TEST_F(ReportPdfTest, WhenPrintingFailsYesSavesThePrintedReportAsAPdf)
{
    // With no printer the print fails. The queued Yes takes up the offer to save instead, and the
    // queued path is the name the dialog gives back.
    platform.printerAvailable = false;
    platform.answers.push_back(platform::Answer::Yes);
    const QString path = folder.filePath(QStringLiteral("instead.pdf"));
    platform.fileNames.push_back(path);
    const bool came = lookAtModalOpenedBy([&] { control<QPushButton>(*app->resultsWindow(), "cmdPrint")->click(); },
                                          [](QWidget* report) {
                                              QTest::mouseClick(control<QPushButton>(*report, "cmdPrint"),
                                                                Qt::LeftButton);
                                          });
    ASSERT_TRUE(came);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages[0].text.startsWith(
        QStringLiteral("The report could not be printed. Check that a printer is installed and set as the default.")));
    // The PDF saved in place of the printout holds the whole report.
    expectTheWholeReport(pdfText(path));
}

// The running copy's end of the hand-over, over a real local socket.
class HandOverTest : public GuiTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Listens on a socket file inside the temporary folder, so each test gets its own address.
        ASSERT_TRUE(server.listen(address()));
    }
    QString address() const { return folder.filePath(QStringLiteral("corvalen.socket")); }

    // Sends raw bytes and waits for the server to end the connection; what it
    // answered.
    QByteArray sendRaw(const QByteArray& bytes, int waitMs = 5000)
    {
        QLocalSocket socket;
        socket.connectToServer(address());
        EXPECT_TRUE(socket.waitForConnected(1000));
        socket.write(bytes);
        socket.waitForBytesWritten(1000);
        QByteArray answer;
        // Reads whatever comes in until the server closes the connection. An empty answer means
        // the server dropped the message without replying.
        const bool ended = QTest::qWaitFor(
            [&] {
                answer += socket.readAll();
                return socket.state() == QLocalSocket::UnconnectedState;
            },
            waitMs);
        EXPECT_TRUE(ended) << "the server ends every connection";
        return answer;
    }

    QTemporaryDir folder;
    QStringList received;
    // Every path the server accepts is appended here, in the order it arrives.
    HandOverServer server{[this](const QString& path) { received << path; }};
};

TEST_F(HandOverTest, APathIsTakenAndAnswered)
{
    // A non-ASCII letter and a space in the name check that the path comes through unchanged.
    const QString path = folder.filePath(QStringLiteral("Ann und B\u00f6b.cwc"));
    // The later copy blocks while it waits, as a starting copy does; the
    // server answers from this thread's event loop.
    std::atomic<bool> done = false;
    bool taken = false;
    // handOver blocks until answered, so it runs on its own thread. The server can only answer
    // while this thread spins its event loop in qWaitFor.
    std::thread later([&] {
        taken = handOver(address(), path);
        done = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return done.load(); }, 10000));
    // Joining before reading taken makes the other thread's write visible here; taken is a plain
    // bool.
    later.join();
    EXPECT_EQ(received, QStringList{path});
    EXPECT_TRUE(taken);
}

TEST_F(HandOverTest, MalformedOversizedAndSlowMessagesAreDroppedUnread)
{
    // Traffic that does not begin with the hand-over header gets no answer and is closed.
    EXPECT_EQ(sendRaw("GET / HTTP/1.1\r\n\r\n"), QByteArray());
    // Declares and sends 5000 bytes of path; the server closes the connection without an answer.
    EXPECT_EQ(sendRaw("CORVALEN/1 OPEN 5000\n/" + QByteArray(5000, 'a')), QByteArray());
    // The declared length matches, but "abc" is a relative path, and it is dropped like the rest.
    EXPECT_EQ(sendRaw("CORVALEN/1 OPEN 3\nabc"), QByteArray());
    // Half a message, then nothing: dropped after the deadline.
    QElapsedTimer timer;
    timer.start();
    // Only 5 of the 20 declared bytes arrive. The server waits out its deadline before closing, so
    // sendRaw is given the deadline plus three seconds.
    EXPECT_EQ(sendRaw("CORVALEN/1 OPEN 20\n/home", HandOverServer::kMessageDeadlineMs + 3000), QByteArray());
    // The 100 ms of slack allows for timer granularity on the lower bound.
    EXPECT_GE(timer.elapsed(), HandOverServer::kMessageDeadlineMs - 100);
    EXPECT_TRUE(received.isEmpty());
    // And the server still takes a good one.
    EXPECT_EQ(sendRaw("CORVALEN/1 OPEN 6\n/a.cwcX"), QByteArray()) << "a byte too many is dropped";
    // An exact message is answered "OK\n" and passed to the callback.
    EXPECT_EQ(sendRaw("CORVALEN/1 OPEN 6\n/a.cwc"), QByteArray("OK\n"));
    EXPECT_EQ(received, QStringList{QStringLiteral("/a.cwc")});
}

TEST_F(HandOverTest, NobodyListeningMeansNotHandedOver)
{
    // No server on that socket file, so nothing is handed over.
    EXPECT_FALSE(handOver(folder.filePath(QStringLiteral("nobody.socket")), QStringLiteral("/a.cwc")));
    // The server is listening at address(), but the test expects a relative path not to be handed
    // over.
    EXPECT_FALSE(handOver(address(), QStringLiteral("relative.cwc")));
}

} // namespace
