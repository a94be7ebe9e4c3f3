#include "report/ReadingFiles.h"

#include "app/Application.h"
#include "app/frmMain.h"
#include "platform/Platform.h"
#include "report/ReadingFileFormat.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSaveFile>

namespace ReadingFiles {

namespace {

const char* const kSaveTitle = "Save Your Coworker Compatibility Result ....";
const char* const kOpenTitle = "Select the source file";
const char* const kNotSaved = "The reading could not be saved.";
const char* const kUnencodable =
    "The reading was not saved: a name contains a character that a reading file cannot hold.";
const char* const kTooLong = "The reading was not saved: a name is too long for a reading file.";
const char* const kCheckFile = "Please Check The File.";

void Stop(platform::Platform& platform, QWidget* parent, const char* text)
{
    platform.messageBox(parent, QString::fromUtf8(text), platform::Icon::Stop, platform::Buttons::Ok);
}

// Writes the whole file or nothing: a failure leaves any earlier file as it was.
bool WriteFile(const QString& path, const std::string& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const auto size = static_cast<qint64>(bytes.size());
    // QSaveFile (Qt 6.4) misses an error that only shows when its buffer is
    // written out at commit(): a short write on a full disk would replace the
    // old file with the part that fitted. Flushing first reports it.
    if (file.write(bytes.data(), size) != size || !file.flush()) {
        file.cancelWriting();
        file.commit(); // drops the temporary file
        return false;
    }
    return file.commit();
}

ReadingFileFormat::Fields ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A bounded prefix: a huge file or an endless line opens at once.
    const QByteArray bytes = file.read(static_cast<qint64>(ReadingFileFormat::kMaxReadBytes));
    return ReadingFileFormat::Parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void SelectMatching(QComboBox* list, const std::string& text)
{
    const int index = list->findText(QString::fromStdString(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        list->setCurrentIndex(index);
}

} // namespace

void SaveReading(Application& app, QWidget* parent)
{
    platform::Platform& platform = app.platform();
    const Reading& reading = app.reading();
    // Check before asking for a path: a name that cannot be written is never
    // saved shortened.
    const ReadingFileFormat::EncodedFile file =
        ReadingFileFormat::Encode(ReadingFileFormat::FieldsOf(reading.user, reading.coworker));
    if (file.error == ReadingFileFormat::EncodeError::Unencodable) {
        Stop(platform, parent, kUnencodable);
        return;
    }
    if (file.error == ReadingFileFormat::EncodeError::TooLong) {
        Stop(platform, parent, kTooLong);
        return;
    }

    platform::FileDialogSetup setup;
    setup.title = QString::fromUtf8(kSaveTitle);
    setup.nameFilters = {QStringLiteral("Rich Text Format (*.cwc)")};
    setup.defaultSuffix = QStringLiteral("cwc");
    setup.confirmOverwrite = true;
    const QString path = platform.getSaveFileName(parent, setup);
    if (path.isEmpty())
        return;

    if (!WriteFile(path, file.bytes))
        Stop(platform, parent, kNotSaved);
}

void OpenReading(Application& app, frmMain& window)
{
    platform::Platform& platform = app.platform();
    platform::FileDialogSetup setup;
    setup.title = QString::fromUtf8(kOpenTitle);
    setup.nameFilters = {QStringLiteral("Corvalen (*.cwc)")};
    setup.defaultSuffix = QStringLiteral("cwc");
    setup.fileMustExist = true;
    const QString path = platform.getOpenFileName(&window, setup);
    if (path.isEmpty())
        return;
    if (!ReadingFileFormat::HasReadingExtension(path.toStdString())) {
        Stop(platform, &window, kCheckFile);
        return;
    }

    // An unreadable file gives eight empty fields; the compatibility action
    // then asks for the missing name.
    const ReadingFileFormat::Fields fields = ReadFile(path);
    window.txtName1->setText(QString::fromStdString(fields[0]));
    SelectMatching(window.cboMonth1, fields[1]);
    SelectMatching(window.cboDate1, fields[2]);
    SelectMatching(window.cboYear1, fields[3]);
    window.txtName2->setText(QString::fromStdString(fields[4]));
    SelectMatching(window.cboMonth2, fields[5]);
    SelectMatching(window.cboDate2, fields[6]);
    SelectMatching(window.cboYear2, fields[7]);

    window.cmdProceed_Click();
}

} // namespace ReadingFiles
