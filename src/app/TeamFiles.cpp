/*
 * Saves, opens and imports team data through the platform's file dialogs and RegularFile. saveTeam
 * and openTeam run a dialog, then call writeTeam or readTeam, which callers can also use directly
 * with a known path. Reads go through readBounded, which asks for one byte past each format's
 * limit so an oversize file shows. Every failure is reported in a message box and then returns
 * nothing, false or an empty list, so callers only need to check the result.
 */
#include "app/TeamFiles.h"

#include "app/FileMessages.h"
#include "app/SaveName.h"
#include "core/documents/DocumentKind.h"
#include "core/team/CsvImport.h"
#include "core/team/TeamFileFormat.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/RegularFile.h"

namespace TeamFiles {

namespace {

const char* const kTeamFilter = "Corvalen team (*.cwt)";
const char* const kNotSaved = "The team could not be saved.";
const char* const kNotOpened = "The team could not be opened.";

// Stop is the default; importPeople passes Information for an import that is only partly good.
void tell(platform::Platform& platform, QWidget* parent, const QString& text,
          platform::Icon icon = platform::Icon::Stop)
{
    platform.messageBox(parent, text, icon, platform::Buttons::Ok);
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
        tell(platform, parent, FileMessages::notRead(path, prefix.status));
        return std::nullopt;
    }
    return prefix.bytes;
}

// The view borrows the array's bytes, so the array must outlive the parse that reads them.
std::string_view viewOf(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace

std::optional<QString> saveTeam(platform::Platform& platform, const Team& team, QWidget* parent)
{
    platform::FileDialogSetup setup;
    setup.title = QStringLiteral("Save Team");
    setup.nameFilters = {QString::fromUtf8(kTeamFilter)};
    setup.defaultSuffix = QStringLiteral("cwt");
    setup.confirmOverwrite = true;
    setup.kind = platform::FileKind::Team;
    const QString chosen = platform.getSaveFileName(parent, setup);
    if (chosen.isEmpty())
        return std::nullopt;
    // Every way in knows a team by ".cwt", so any other name gets it.
    const QString path = SaveName::finalPath(platform, parent, chosen, DocumentKind::Team);
    // A declined replacement and a failed write both give nothing; a failed write has already
    // shown its message.
    if (path.isEmpty() || !writeTeam(platform, team, path, parent))
        return std::nullopt;
    // The returned path is the final one, which can differ from the dialog's by the added suffix.
    return path;
}

bool writeTeam(platform::Platform& platform, const Team& team, const QString& path, QWidget* parent)
{
    const std::string bytes = TeamFileFormat::write(team);
    if (platform::RegularFile::write(path, QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size()))))
        return true;
    tell(platform, parent, QString::fromUtf8(kNotSaved));
    return false;
}

std::optional<OpenedTeam> openTeam(platform::Platform& platform, QWidget* parent)
{
    platform::FileDialogSetup setup;
    setup.title = QStringLiteral("Open Team");
    setup.nameFilters = {QString::fromUtf8(kTeamFilter)};
    setup.defaultSuffix = QStringLiteral("cwt");
    setup.fileMustExist = true;
    setup.kind = platform::FileKind::Team;
    const QString path = platform.getOpenFileName(parent, setup);
    if (path.isEmpty())
        return std::nullopt;
    // readTeam has already reported a file that cannot be read or parsed, so nothing more is shown
    // here.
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
        // The same description goes to the log, with the path, and to the user under the fixed
        // heading.
        qCWarning(lcFiles) << "the team file" << path << "is damaged:" << TeamFileFormat::describe(read).c_str();
        tell(platform, parent,
             QString::fromUtf8(kNotOpened) + QLatin1Char('\n')
                 + QString::fromStdString(TeamFileFormat::describe(read)));
        return std::nullopt;
    }
    // Moved out of the result, so the team is not copied.
    return std::move(read.team);
}

std::vector<PersonDetails> importPeople(platform::Platform& platform, std::size_t room, QWidget* parent)
{
    platform::FileDialogSetup setup;
    setup.title = QStringLiteral("Import People");
    setup.nameFilters = {QStringLiteral("CSV file (*.csv)"), QStringLiteral("All files (*)")};
    setup.fileMustExist = true;
    setup.kind = platform::FileKind::CsvImport;
    const QString path = platform.getOpenFileName(parent, setup);
    // Cancelling gives an empty list, as an unreadable file does below.
    if (path.isEmpty())
        return {};
    const std::optional<QByteArray> bytes = readBounded(platform, path, CsvImport::kMaxFileBytes, parent);
    if (!bytes)
        return {};
    CsvImport::Result result = CsvImport::parse(viewOf(*bytes), room);
    // Good news needs no box: the people show in the list. A file refused
    // as a whole gives nobody, so it is told too, with the Stop icon.
    if (!result.errors.empty() || result.people.empty()) {
        tell(platform, parent, QString::fromStdString(CsvImport::summary(result)),
             result.people.empty() ? platform::Icon::Stop : platform::Icon::Information);
    }
    // Moved out, so the list of people is not copied.
    return std::move(result.people);
}

} // namespace TeamFiles
