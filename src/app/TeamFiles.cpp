#include "app/TeamFiles.h"

#include "core/team/CsvImport.h"
#include "core/team/TeamFileFormat.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/RegularFile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace TeamFiles {

namespace {

const char* const kTeamFilter = "Corvalen team (*.cwt)";
const char* const kNotSaved = "The team could not be saved.";
const char* const kNotOpened = "The team could not be opened.";
const char* const kNotRead = "The file could not be read.";

void tell(platform::Platform& platform, QWidget* parent, const QString& text,
          platform::Icon icon = platform::Icon::Stop)
{
    platform.messageBox(parent, text, icon, platform::Buttons::Ok);
}

bool writeFile(const QString& path, const std::string& bytes)
{
    // Only a regular file may be replaced; a FIFO or device stays untouched.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) {
        qCWarning(lcFiles) << "not replacing" << path << ": it is not a regular file";
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcFiles) << "cannot write" << path << ":" << file.errorString();
        return false;
    }
    const auto size = static_cast<qint64>(bytes.size());
    // Flushing first reports a short write on a full disk, which commit()
    // alone would miss.
    if (file.write(bytes.data(), size) != size || !file.flush()) {
        qCWarning(lcFiles) << "writing" << path << "failed:" << file.errorString();
        file.cancelWriting();
        file.commit();
        return false;
    }
    if (!file.commit()) {
        qCWarning(lcFiles) << "replacing" << path << "failed:" << file.errorString();
        return false;
    }
    return true;
}

// The file's first bytes, one more than the limit so that a larger file
// shows; nothing, after saying so, when it cannot be read.
std::optional<QByteArray> readBounded(platform::Platform& platform, const QString& path, std::size_t limit,
                                      QWidget* parent)
{
    const platform::RegularFile::Prefix prefix =
        platform::RegularFile::readPrefix(path, static_cast<qint64>(limit) + 1);
    if (prefix.status != platform::RegularFile::Status::Read) {
        qCWarning(lcFiles) << "cannot read" << path << ":" << prefix.reason;
        tell(platform, parent, QString::fromUtf8(kNotRead));
        return std::nullopt;
    }
    return prefix.bytes;
}

std::string_view viewOf(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace

std::optional<QString> saveTeam(platform::Platform& platform, const Team& team, QWidget* parent,
                                const QString& givenPath)
{
    QString path = givenPath;
    if (path.isEmpty()) {
        platform::FileDialogSetup setup;
        setup.title = QStringLiteral("Save Team");
        setup.nameFilters = {QString::fromUtf8(kTeamFilter)};
        setup.defaultSuffix = QStringLiteral("cwt");
        setup.confirmOverwrite = true;
        path = platform.getSaveFileName(parent, setup);
    }
    if (path.isEmpty())
        return std::nullopt;
    if (!writeFile(path, TeamFileFormat::write(team))) {
        tell(platform, parent, QString::fromUtf8(kNotSaved));
        return std::nullopt;
    }
    return path;
}

std::optional<OpenedTeam> openTeam(platform::Platform& platform, QWidget* parent)
{
    platform::FileDialogSetup setup;
    setup.title = QStringLiteral("Open Team");
    setup.nameFilters = {QString::fromUtf8(kTeamFilter)};
    setup.defaultSuffix = QStringLiteral("cwt");
    setup.fileMustExist = true;
    const QString path = platform.getOpenFileName(parent, setup);
    if (path.isEmpty())
        return std::nullopt;
    std::optional<Team> team = readTeam(platform, path, parent);
    if (!team)
        return std::nullopt;
    return OpenedTeam{path, std::move(*team)};
}

std::optional<Team> readTeam(platform::Platform& platform, const QString& path, QWidget* parent)
{
    const std::optional<QByteArray> bytes = readBounded(platform, path, TeamFileFormat::kMaxFileBytes, parent);
    if (!bytes)
        return std::nullopt;
    TeamFileFormat::Result read = TeamFileFormat::parse(viewOf(*bytes));
    if (!read.team) {
        qCWarning(lcFiles) << "the team file" << path << "is damaged:" << TeamFileFormat::describe(read).c_str();
        tell(platform, parent,
             QString::fromUtf8(kNotOpened) + QLatin1Char('\n')
                 + QString::fromStdString(TeamFileFormat::describe(read)));
        return std::nullopt;
    }
    return std::move(read.team);
}

std::vector<PersonDetails> importPeople(platform::Platform& platform, std::size_t room, QWidget* parent)
{
    platform::FileDialogSetup setup;
    setup.title = QStringLiteral("Import People");
    setup.nameFilters = {QStringLiteral("CSV file (*.csv)"), QStringLiteral("All files (*)")};
    setup.fileMustExist = true;
    const QString path = platform.getOpenFileName(parent, setup);
    if (path.isEmpty())
        return {};
    const std::optional<QByteArray> bytes = readBounded(platform, path, CsvImport::kMaxFileBytes, parent);
    if (!bytes)
        return {};
    CsvImport::Result result = CsvImport::parse(viewOf(*bytes), room);
    // Good news needs no box: the people show in the list.
    if (result.tooLarge || !result.errors.empty() || result.people.empty()) {
        tell(platform, parent, QString::fromStdString(CsvImport::summary(result)),
             result.people.empty() ? platform::Icon::Stop : platform::Icon::Information);
    }
    return std::move(result.people);
}

} // namespace TeamFiles
