/*
 * Converts the user's and the coworker's name, month, day and year to and from the reading file:
 * one Windows-1252 line per field, each ended by CR LF. Encode refuses the whole file when a field
 * cannot be encoded or is too long. Parse never fails: it leaves empty any field past the last
 * line.
 */
#include "report/ReadingFileFormat.h"

#include "web/TextEncoding.h"

#include <algorithm>

namespace ReadingFileFormat {

Fields FieldsOf(const PersonDetails& user, const PersonDetails& coworker)
{
    return {user.name, user.month, user.day, user.year,
            coworker.name, coworker.month, coworker.day, coworker.year};
}

EncodedFile Encode(const Fields& fields)
{
    EncodedFile file;
    for (const std::string& field : fields) {
        if (!modHelp::CanEncodeText(field))
            return {EncodeError::Unencodable, {}};
        // Every encoded character is a Windows-1252 character by construction.
        const std::string line = modHelp::Windows1252FromUtf8(modHelp::EncodeText(field)).value_or(std::string());
        // The limit counts the converted bytes, the same measure Parse caps each line at.
        if (line.size() > kMaxLineBytes)
            return {EncodeError::TooLong, {}};
        file.bytes.append(line).append("\r\n");
    }
    return file;
}

Fields Parse(std::string_view bytes)
{
    // Bytes past kMaxReadBytes are never looked at.
    bytes = bytes.substr(0, std::min(bytes.size(), kMaxReadBytes));
    Fields fields;
    std::size_t pos = 0;
    for (std::string& field : fields) {
        if (pos >= bytes.size())
            break;
        // A last line without LF runs to the end, so "Ann\r\n3" gives "Ann" and "3".
        std::size_t end = bytes.find('\n', pos);
        if (end == std::string_view::npos)
            end = bytes.size();
        const std::string_view line = bytes.substr(pos, std::min(end - pos, kMaxLineBytes));
        // A CR before the LF, NULs and other control bytes all decode to nothing.
        field = modHelp::DecodeText(modHelp::Utf8FromWindows1252(line));
        // pos skips the whole line even when only its first kMaxLineBytes were kept, so an
        // overlong line never spills into the next field.
        pos = end + 1;
    }
    return fields;
}

bool HasReadingExtension(std::string_view path)
{
    // Only the last three characters count, case-sensitively and with no dot: "a.cwc" and "acwc"
    // both pass, "a.CWC" does not.
    return path.size() >= 3 && path.substr(path.size() - 3) == "cwc";
}

} // namespace ReadingFileFormat
