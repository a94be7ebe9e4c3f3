// CSV import: any bytes give people who can join a team and numbered lines
// that could not, never more people than there is room for, and every person
// read comes back the same from a CSV file written for them.
#include "FuzzSupport.h"

#include "core/reading/ReadingInput.h"
#include "core/team/CsvImport.h"
#include "core/team/Team.h"

namespace {

std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

std::string isoDate(const PersonDetails& person)
{
    const std::vector<std::string> months = ReadingInput::monthItems();
    const auto month = std::find(months.begin(), months.end(), person.month) - months.begin() + 1;
    char date[16];
    std::snprintf(date, sizeof date, "%s-%02d-%02d", person.year.c_str(), static_cast<int>(month),
                  std::stoi(person.day));
    return date;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks how much room the team has left.
    const std::size_t room = data[0] % 8 == 0 ? Team::kMaxPeople : data[0] % 8;
    const std::string_view bytes = fuzz::bytesOf(data + 1, size - 1);
    const CsvImport::Result result = CsvImport::parse(bytes, room);

    FUZZ_CHECK((result.file == CsvImport::FileProblem::TooLarge) == (bytes.size() > CsvImport::kMaxFileBytes));
    // A NUL is never text.
    if (bytes.find('\0') != std::string_view::npos && bytes.size() <= CsvImport::kMaxFileBytes)
        FUZZ_CHECK(result.file == CsvImport::FileProblem::NotText);
    if (result.file != CsvImport::FileProblem::None) {
        FUZZ_CHECK(result.people.empty() && result.errors.empty());
        FUZZ_CHECK(!CsvImport::summary(result).empty());
        return 0;
    }
    FUZZ_CHECK(!result.people.empty() || !result.errors.empty());
    FUZZ_CHECK(result.people.size() <= room);
    Team team;
    for (const PersonDetails& person : result.people) {
        FUZZ_CHECK(Team::check(person) == Team::Problem::None);
        FUZZ_CHECK(team.add(person));
    }

    // Lines counted from 1, in file order, none past the last.
    const auto lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    std::size_t previous = 0;
    for (const CsvImport::LineError& error : result.errors) {
        FUZZ_CHECK(error.line > previous && error.line <= lines);
        previous = error.line;
        FUZZ_CHECK(CsvImport::describe(error).starts_with("Line " + std::to_string(error.line) + ": "));
        FUZZ_CHECK((error.problem == CsvImport::Problem::Person) == (error.person != Team::Problem::None));
        if (error.person == Team::Problem::TeamFull)
            FUZZ_CHECK(result.people.size() == room);
    }
    FUZZ_CHECK(!CsvImport::summary(result).empty());

    std::string file = "Name,Birth date\r\n";
    for (const PersonDetails& person : result.people)
        file += quoted(person.name) + "," + isoDate(person) + "\r\n";
    const CsvImport::Result again = CsvImport::parse(file, Team::kMaxPeople);
    FUZZ_CHECK(again.errors.empty());
    FUZZ_CHECK(again.people == result.people);
    return 0;
}
