/*
 * Converts two people to and from the saved reading file. fieldsOf and peopleOf map between
 * PersonDetails and the fixed field order. encode writes one Windows-1252 line per field, each
 * ending in CR LF, and parse reads the lines back within the read and line limits. The two
 * extension helpers check for the file's extension and add it.
 */
#include "core/report/ReadingFileFormat.h"

#include "core/text/TextEncoding.h"

#include <algorithm>
#include <optional>

namespace ReadingFileFormat {

Fields fieldsOf(const PersonDetails& user, const PersonDetails& coworker)
{
    Fields fields;
    fields[UserName] = user.name;
    fields[UserMonth] = user.month;
    fields[UserDay] = user.day;
    fields[UserYear] = user.year;
    fields[CoworkerName] = coworker.name;
    fields[CoworkerMonth] = coworker.month;
    fields[CoworkerDay] = coworker.day;
    fields[CoworkerYear] = coworker.year;
    return fields;
}

People peopleOf(const Fields& fields)
{
    // Designated initializers must follow PersonDetails' member order of name, day, month and
    // year.
    return People{
        .user = {.name = fields[UserName], .day = fields[UserDay], .month = fields[UserMonth], .year = fields[UserYear]},
        .coworker = {.name = fields[CoworkerName],
                     .day = fields[CoworkerDay],
                     .month = fields[CoworkerMonth],
                     .year = fields[CoworkerYear]},
    };
}

EncodedFile encode(const Fields& fields)
{
    EncodedFile file;
    for (std::size_t index = 0; index < fields.size(); ++index) {
        const std::string& field = fields[index];
        // The first field with a character Windows-1252 cannot hold stops encoding. The result
        // names the field and the character, and its bytes stay empty.
        if (const std::optional<char32_t> character = TextEncoding::firstUnencodable(field))
            return {.error = EncodeError::Unencodable,
                    .bytes = {},
                    .field = static_cast<Line>(index),
                    .character = *character};
        // Every encoded character is a Windows-1252 character by construction.
        const std::string line =
            TextEncoding::windows1252FromUtf8(TextEncoding::encodeText(field)).value_or(std::string());
        // The limit applies to the encoded length in bytes. Any failure returns no bytes at all,
        // not a partial file.
        if (line.size() > kMaxLineBytes)
            return {EncodeError::TooLong, {}};
        file.bytes.append(line).append("\r\n");
    }
    return file;
}

Fields parse(std::string_view bytes)
{
    // Bytes past kMaxReadBytes are ignored and each line is cut to kMaxLineBytes, so a large file
    // cannot make the fields unbounded.
    bytes = bytes.substr(0, std::min(bytes.size(), kMaxReadBytes));
    Fields fields;
    std::size_t pos = 0;
    for (std::string& field : fields) {
        // A file with fewer lines leaves the remaining fields empty; lines after the last field
        // are ignored.
        if (pos >= bytes.size())
            break;
        std::size_t end = bytes.find('\n', pos);
        if (end == std::string_view::npos)
            end = bytes.size();
        const std::string_view line = bytes.substr(pos, std::min(end - pos, kMaxLineBytes));
        // A CR before the LF, NULs and other control bytes all decode to nothing.
        field = TextEncoding::decodeText(TextEncoding::utf8FromWindows1252(line));
        pos = end + 1;
    }
    return fields;
}

bool hasReadingExtension(std::string_view path)
{
    return path.size() >= 3 && path.substr(path.size() - 3) == "cwc";
}

std::string savedPath(std::string_view chosen)
{
    constexpr std::string_view extension = ".cwc";
    std::string path(chosen);
    // The extension is added only when it is missing, so "team" becomes "team.cwc" and "team.cwc"
    // stays as it is.
    if (!path.ends_with(extension))
        path += extension;
    return path;
}

} // namespace ReadingFileFormat
