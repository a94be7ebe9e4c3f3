// Team files: any bytes give a whole team or one line at fault, and a team
// that was read writes back to a file that reads as the same team.
#include "FuzzSupport.h"

#include "core/team/TeamFileFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzz::bytesOf(data, size);
    const TeamFileFormat::Result read = TeamFileFormat::parse(bytes);

    if (!read.team) {
        FUZZ_CHECK(read.error != TeamFileFormat::Error::None);
        FUZZ_CHECK((read.error == TeamFileFormat::Error::Person) == (read.problem != Team::Problem::None));
        const std::string message = TeamFileFormat::describe(read);
        if (read.error == TeamFileFormat::Error::TooLarge) {
            FUZZ_CHECK(bytes.size() > TeamFileFormat::kMaxFileBytes);
            FUZZ_CHECK(read.line == 0);
        } else {
            // The line at fault is one of the file's lines.
            const auto lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
            FUZZ_CHECK(read.line >= 1 && read.line <= lines);
            FUZZ_CHECK(message.starts_with("Line " + std::to_string(read.line) + ": "));
        }
        FUZZ_CHECK(!message.empty());
        return 0;
    }

    FUZZ_CHECK(read.error == TeamFileFormat::Error::None);
    const Team& team = *read.team;
    FUZZ_CHECK(team.size() <= Team::kMaxPeople);
    for (const Team::Person& person : team.people()) {
        FUZZ_CHECK(Team::check(person.details) == Team::Problem::None);
        FUZZ_CHECK(fuzz::codePointsOf(person.details.name).has_value());
        FUZZ_CHECK(person.sign >= 0 && person.sign < 12);
    }
    const std::string written = TeamFileFormat::write(team);
    FUZZ_CHECK(written.size() <= TeamFileFormat::kMaxFileBytes);
    const TeamFileFormat::Result again = TeamFileFormat::parse(written);
    FUZZ_CHECK(again.team.has_value());
    FUZZ_CHECK(*again.team == team);
    FUZZ_CHECK(TeamFileFormat::write(*again.team) == written);
    return 0;
}
