#include "app/ReadingFiles.h"

#include "app/SaveName.h"
#include "core/report/ReadingFileFormat.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/RegularFile.h"

#include <QFile>
#include <QFileInfo>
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

void stop(platform::Platform& platform, QWidget* parent, const QString& text)
{
    platform.messageBox(parent, text, platform::Icon::Stop, platform::Buttons::Ok);
}

void stop(platform::Platform& platform, QWidget* parent, const char* text)
{
    stop(platform, parent, QString::fromUtf8(text));
}

// Says whose name holds what: the user may not see which character is meant.
// A character that does not show by itself (a mark, a space, a direction
// control) is given by its code alone.
QString unencodableMessage(const ReadingFileFormat::EncodedFile& file)
{
    QString text = QString::fromUtf8(kUnencodable);
    QString whose;
    if (file.field == ReadingFileFormat::UserName)
        whose = QStringLiteral("Your name");
    else if (file.field == ReadingFileFormat::CoworkerName)
        whose = QStringLiteral("Your coworker's name");
    else
        return text;
    const char32_t character = file.character;
    const QString code = QStringLiteral("U+%1").arg(static_cast<uint>(character), 4, 16, QLatin1Char('0')).toUpper();
    if (QChar::isPrint(character) && !QChar::isMark(character) && !QChar::isSpace(character))
        return text + QStringLiteral("\n\n%1 contains \"%2\" (%3).").arg(whose, QString::fromUcs4(&character, 1), code);
    return text + QStringLiteral("\n\n%1 contains the character %2.").arg(whose, code);
}

// A reading file is a few hundred bytes; a bigger target is nobody's reading,
// and writing it in place could not promise to put it back.
constexpr qint64 kMaxInPlaceBytes = qint64{1024} * 1024;

// Only a regular file may be replaced; a link is followed to what it names.
// Anything else (a FIFO, a device, a socket, a folder) stays untouched.
bool mayReplace(const QString& path)
{
    const QFileInfo target(path);
    return !target.exists() || target.isFile();
}

// Writes the whole file or nothing: a failure leaves any earlier file as it was.
bool writeThroughTemporaryFile(const QString& path, const std::string& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcFiles) << "cannot write" << path << "through a temporary file:" << file.errorString();
        return false;
    }
    const auto size = static_cast<qint64>(bytes.size());
    // QSaveFile (Qt 6.4) misses an error that only shows when its buffer is
    // written out at commit(): a short write on a full disk would replace the
    // old file with the part that fitted. Flushing first reports it.
    if (file.write(bytes.data(), size) != size || !file.flush()) {
        qCWarning(lcFiles) << "writing" << path << "failed:" << file.errorString();
        file.cancelWriting();
        file.commit(); // drops the temporary file
        return false;
    }
    if (!file.commit()) {
        qCWarning(lcFiles) << "replacing" << path << "failed:" << file.errorString();
        return false;
    }
    return true;
}

// For a file the user may write in a folder that takes no temporary file:
// writes over it, and puts the old bytes back when that fails.
bool writeInPlace(const QString& path, const std::string& bytes)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        qCWarning(lcFiles) << "cannot write" << path << "in place:" << file.errorString();
        return false;
    }
    if (file.size() > kMaxInPlaceBytes) {
        qCWarning(lcFiles) << "not writing" << path << "in place: it is too large to put back";
        return false;
    }
    const QByteArray old = file.readAll();
    if (old.size() != file.size())
        return false;
    const auto size = static_cast<qint64>(bytes.size());
    if (file.seek(0) && file.write(bytes.data(), size) == size && file.resize(size) && file.flush())
        return true;
    qCWarning(lcFiles) << "writing" << path << "in place failed, putting the old bytes back:" << file.errorString();
    file.seek(0);
    file.write(old);
    file.resize(old.size());
    return false;
}

bool writeFile(const QString& path, const std::string& bytes)
{
    if (!mayReplace(path)) {
        qCWarning(lcFiles) << "not replacing" << path << ": it is not a regular file";
        return false;
    }
    if (writeThroughTemporaryFile(path, bytes))
        return true;
    // The folder may refuse the temporary file while the file itself is
    // writable: then the user can save, so write in place.
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (QFileInfo(path).isFile() && !QFileInfo(folder.absoluteFilePath() + QStringLiteral("/.")).isWritable())
        return writeInPlace(path, bytes);
    return false;
}

// The file's fields; nothing when the path is not a regular file. A file that
// cannot be opened gives eight empty fields.
std::optional<ReadingFileFormat::Fields> readFile(const QString& path)
{
    using platform::RegularFile::Status;
    // A bounded prefix: a huge file or an endless line opens at once.
    const platform::RegularFile::Prefix prefix =
        platform::RegularFile::readPrefix(path, static_cast<qint64>(ReadingFileFormat::kMaxReadBytes));
    if (prefix.status != Status::Read)
        qCWarning(lcFiles) << "cannot read" << path << ":" << prefix.reason;
    if (prefix.status == Status::NotRegular)
        return std::nullopt;
    const QByteArray& bytes = prefix.bytes;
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
        stop(platform, parent, unencodableMessage(file));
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
    const QString chosen = platform.getSaveFileName(parent, setup);
    if (chosen.isEmpty())
        return;
    // Opening takes only names ending in "cwc", so any other name gets ".cwc".
    // The dialog asked about replacing the name it returned; a name changed
    // since is asked about here.
    const QString path = QString::fromStdString(ReadingFileFormat::savedPath(chosen.toStdString()));
    if (path != chosen && !SaveName::mayWriteChangedName(platform, parent, path))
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
    return openReadingFile(platform, path, parent);
}

std::optional<ReadingFileFormat::Fields> openReadingFile(platform::Platform& platform, const QString& path,
                                                         QWidget* parent)
{
    if (!ReadingFileFormat::hasReadingExtension(path.toStdString())) {
        stop(platform, parent, kCheckFile);
        return std::nullopt;
    }
    std::optional<ReadingFileFormat::Fields> fields = readFile(path);
    if (!fields)
        stop(platform, parent, kCheckFile);
    return fields;
}

} // namespace ReadingFiles
