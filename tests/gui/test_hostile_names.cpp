// Names no form would expect, each through a whole reading: the main window,
// the results, the report, printing to a PDF and saving.
#include "test_main_fixture.h"

#include "core/report/ReadingFileFormat.h"
#include "gui/windows/ReportWindow.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {

struct HostileName {
    const char* label;
    QString name;
    // False where Windows-1252 cannot hold the name: the save is refused.
    bool savable;
};

// Only the start of the refusal text; the sentence naming whose name failed follows it.
const char* const kUnencodable =
    "The reading was not saved: a name contains a character that a reading file cannot hold.";

class HostileNames : public ReadingFlowTest, public testing::WithParamInterface<HostileName> {
protected:
    // Holds the PDF and the reading file, and is removed with the fixture.
    QTemporaryDir folder;
};

TEST_P(HostileNames, GoThroughAWholeReading)
{
    const QString name = GetParam().name;
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    const QString file = folder.filePath(QStringLiteral("reading.cwc"));
    // The PDF path goes to printToPdf, and the reading file is queued in fileNames as the answer
    // to the save dialog.
    platform.printToPdf = pdf;
    platform.fileNames.push_back(file);

    MainWindow& window = *app->showMainWindow();
    // The same hostile name is given to both people, with the dates March 5 and May 2, so each
    // screen should show it twice.
    ResultsWindow* results = read(window, name, QStringLiteral("March"), QStringLiteral("5"), name,
                                  QStringLiteral("May"), QStringLiteral("2"));
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(app->reading().user.name, name.toStdString());

    QString reportText;
    // Clicks Print on the results to open the report modal. The second lambda reads the report
    // text, then prints and saves from it; came is false if no modal appeared.
    const bool came = lookAtModalOpenedBy([&] { control<QPushButton>(*results, "cmdPrint")->click(); },
                                          [&](QWidget* report) {
                                              reportText = control<QTextEdit>(*report, "RTB")->toPlainText();
                                              control<QPushButton>(*report, "cmdPrint")->click();
                                              control<QPushButton>(*report, "cmdSave")->click();
                                          });
    ASSERT_TRUE(came);

    // Nothing of the name is cut, on screen or on paper.
    EXPECT_EQ(reportText.count(name), 2);
    ASSERT_EQ(platform.printedTexts.size(), 1);
    EXPECT_EQ(platform.printedTexts.front().count(name), 2);
    EXPECT_GT(QFile(pdf).size(), 0);

    if (GetParam().savable) {
        EXPECT_TRUE(platform.messages.empty());
        QFile saved(file);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        const ReadingFileFormat::Fields fields =
            ReadingFileFormat::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        // Fields 0 and 4 of the saved reading hold the two names, and both must round-trip through
        // the file unchanged.
        EXPECT_EQ(QString::fromStdString(fields[0]), name);
        EXPECT_EQ(QString::fromStdString(fields[4]), name);
    } else {
        // A refused save gives one Stop message and writes no file.
        ASSERT_EQ(platform.messages.size(), 1u);
        // Both names are the same: the user's is the one named.
        EXPECT_TRUE(platform.messages.front().text.startsWith(QString::fromUtf8(kUnencodable)
                                                              + QStringLiteral("\n\nYour name contains ")))
            << platform.messages.front().text.toStdString();
        EXPECT_EQ(platform.messages.front().icon, platform::Icon::Stop);
        EXPECT_FALSE(QFile::exists(file));
    }

    // Pending deleteLater deletions run before the application object is destroyed, ending the
    // reading before the fixture goes.
    results->close();
    flushDeletes();
    app.reset();
}

// Appends whole copies of part, then cuts to length. For "Abc def " (8 characters) and 10000, it
// appends 1250 copies and cuts nothing; for a 3-character part and 10, it reaches 12 and cuts to
// 10.
QString repeated(const QString& part, int length)
{
    QString text;
    while (text.size() < length)
        text += part;
    return text.left(length);
}

// Names with characters outside Windows-1252 are marked unsavable. The markup-like name is plain
// ASCII, so it saves, and it must still count twice in the plain report text.
INSTANTIATE_TEST_SUITE_P(
    Names, HostileNames,
    testing::Values(HostileName{"TenThousandCharacters", repeated(QStringLiteral("Abc def "), 10000), true},
                    HostileName{"TenThousandWithoutSpaces", QString(10000, QLatin1Char('W')), true},
                    HostileName{"LatinAccents", QStringLiteral("Zo\u00eb \u00c6lfric M\u00fcller-\u00d8rsted"), true},
                    HostileName{"Hebrew", QStringLiteral("\u05d3\u05d5\u05d3 \u05db\u05d4\u05df"), false},
                    HostileName{"ArabicWithLatin", QStringLiteral("\u0645\u062d\u0645\u062f Ali"), false},
                    HostileName{"RightToLeftOverride", QStringLiteral("Ann\u202egnp.exe"), false},
                    HostileName{"CombiningMarks", QStringLiteral("Ze\u0301\u0301\u0301lda"), false},
                    HostileName{"Emoji", QStringLiteral("Sam \U0001F600\U0001F469\u200D\U0001F4BB"), false},
                    HostileName{"HtmlLookalike", QStringLiteral("<b>Ann</b> &amp; <a href=\"file:///\">x</a>"), true}),
    [](const testing::TestParamInfo<HostileName>& info) { return std::string(info.param.label); });

} // namespace
