#include "app/ReadingFiles.h"

#include "app/FileMessages.h"
#include "app/SaveName.h"
#include "core/documents/DocumentKind.h"
#include "core/report/ReadingFileFormat.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/RegularFile.h"

#include <QFile>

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

// The file's fields; nothing when the path is not a regular file, or, for a
// file from outside, cannot be read (after saying so). A file picked in the
// Open dialog that cannot be read gives eight empty fields, as it always has.
std::optional<ReadingFileFormat::Fields> readFile(platform::Platform& platform, const QString& path,
                                                  QWidget* parent, bool fromOutside)
{
    using platform::RegularFile::Status;
    // A bounded prefix: a huge file or an endless line opens at once.
    const platform::RegularFile::Prefix prefix =
        platform::RegularFile::readPrefix(path, static_cast<qint64>(ReadingFileFormat::kMaxReadBytes));
    if (prefix.status != Status::Read)
        qCWarning(lcFiles) << "cannot read" << path << ":" << prefix.reason;
    if (prefix.status == Status::NotRegular) {
        stop(platform, parent, kCheckFile);
        return std::nullopt;
    }
    if (prefix.status != Status::Read && fromOutside) {
        stop(platform, parent, FileMessages::notRead(path, prefix.status));
        return std::nullopt;
    }
    const QByteArray& bytes = prefix.bytes;
    return ReadingFileFormat::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

std::optional<ReadingFileFormat::Fields> openPath(platform::Platform& platform, const QString& path,
                                                  QWidget* parent, bool fromOutside)
{
    if (documentKindOf(QFile::encodeName(path).toStdString()) != DocumentKind::Reading) {
        stop(platform, parent, kCheckFile);
        return std::nullopt;
    }
    return readFile(platform, path, parent, fromOutside);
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
    setup.kind = platform::FileKind::Reading;
    const QString chosen = platform.getSaveFileName(parent, setup);
    if (chosen.isEmpty())
        return;
    // Opening takes only names ending in "cwc", so any other name gets ".cwc".
    const QString path = SaveName::finalPath(platform, parent, chosen, DocumentKind::Reading);
    if (path.isEmpty())
        return;
    const QByteArrayView bytes(file.bytes.data(), static_cast<qsizetype>(file.bytes.size()));
    if (!platform::RegularFile::write(path, bytes))
        stop(platform, parent, kNotSaved);
}

std::optional<ReadingFileFormat::Fields> openReading(platform::Platform& platform, QWidget* parent)
{
    platform::FileDialogSetup setup;
    setup.title = QString::fromUtf8(kOpenTitle);
    setup.nameFilters = {QStringLiteral("Corvalen (*.cwc)")};
    setup.defaultSuffix = QStringLiteral("cwc");
    setup.fileMustExist = true;
    setup.kind = platform::FileKind::Reading;
    const QString path = platform.getOpenFileName(parent, setup);
    if (path.isEmpty())
        return std::nullopt;
    return openPath(platform, path, parent, false);
}

std::optional<ReadingFileFormat::Fields> openReadingFile(platform::Platform& platform, const QString& path,
                                                         QWidget* parent)
{
    return openPath(platform, path, parent, true);
}

} // namespace ReadingFiles
