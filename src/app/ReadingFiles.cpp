#include "app/ReadingFiles.h"

#include "core/report/ReadingFileFormat.h"
#include "platform/Platform.h"

#include <QFile>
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

void stop(platform::Platform& platform, QWidget* parent, const char* text)
{
    platform.messageBox(parent, QString::fromUtf8(text), platform::Icon::Stop, platform::Buttons::Ok);
}

// Writes the whole file or nothing: a failure leaves any earlier file as it was.
bool writeFile(const QString& path, const std::string& bytes)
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

ReadingFileFormat::Fields readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A bounded prefix: a huge file or an endless line opens at once.
    const QByteArray bytes = file.read(static_cast<qint64>(ReadingFileFormat::kMaxReadBytes));
    return ReadingFileFormat::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace

void saveReading(platform::Platform& platform, const Reading& reading, QWidget* parent)
{
    // Check before asking for a path: a name that cannot be written is never
    // saved shortened.
    const ReadingFileFormat::EncodedFile file =
        ReadingFileFormat::encode(ReadingFileFormat::fieldsOf(reading.user, reading.coworker));
    if (file.error == ReadingFileFormat::EncodeError::Unencodable) {
        stop(platform, parent, kUnencodable);
        return;
    }
    if (file.error == ReadingFileFormat::EncodeError::TooLong) {
        stop(platform, parent, kTooLong);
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

    if (!writeFile(path, file.bytes))
        stop(platform, parent, kNotSaved);
}

std::optional<ReadingFileFormat::Fields> openReading(platform::Platform& platform, QWidget* parent)
{
    platform::FileDialogSetup setup;
    setup.title = QString::fromUtf8(kOpenTitle);
    setup.nameFilters = {QStringLiteral("Corvalen (*.cwc)")};
    setup.defaultSuffix = QStringLiteral("cwc");
    setup.fileMustExist = true;
    const QString path = platform.getOpenFileName(parent, setup);
    if (path.isEmpty())
        return std::nullopt;
    if (!ReadingFileFormat::hasReadingExtension(path.toStdString())) {
        stop(platform, parent, kCheckFile);
        return std::nullopt;
    }
    return readFile(path);
}

} // namespace ReadingFiles
