#pragma once

#include "core/reading/Reading.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// A reading file: eight lines, each the encoded Windows-1252 form of one person
// field followed by CR LF: your name, month, day and year, then the coworker's.
namespace ReadingFileFormat {

inline constexpr int kLineCount = 8;

// Far beyond any name, yet small enough that opening any file, however large
// or however long its lines, reads a bounded prefix at once.
inline constexpr std::size_t kMaxLineBytes = std::size_t{32} * 1024;
inline constexpr std::size_t kMaxReadBytes = kLineCount * (kMaxLineBytes + 2);

// UTF-8 texts in line order.
using Fields = std::array<std::string, kLineCount>;

// Which field stands on which line. The file keeps the month before the day,
// unlike PersonDetails: convert only through fieldsOf and peopleOf.
enum Line : std::size_t {
    UserName,
    UserMonth,
    UserDay,
    UserYear,
    CoworkerName,
    CoworkerMonth,
    CoworkerDay,
    CoworkerYear,
};

struct People {
    PersonDetails user;
    PersonDetails coworker;
};

Fields fieldsOf(const PersonDetails& user, const PersonDetails& coworker);
People peopleOf(const Fields& fields);

enum class EncodeError {
    None,
    // A printable character that Windows-1252 has no byte for (Cyrillic, emoji).
    Unencodable,
    // A field longer than a line may be.
    TooLong,
};

struct EncodedFile {
    EncodeError error = EncodeError::None;
    std::string bytes; // empty unless error is None
    // With Unencodable: the first such field and its first such character.
    Line field = UserName;
    char32_t character = 0;
};

// Control characters are left out of the fields; any other character that
// cannot be written refuses the whole file rather than losing it.
EncodedFile encode(const Fields& fields);

// Reads the first eight lines of any bytes: CR LF or LF endings, NUL bytes,
// junk and missing lines all give fields (a missing line an empty text). Only
// the first kMaxReadBytes bytes and the first kMaxLineBytes of each line count.
Fields parse(std::string_view bytes);

// The case-sensitive test that the path ends in "cwc".
bool hasReadingExtension(std::string_view path);

// The path a save writes for the chosen one: that path when it ends in ".cwc",
// else the path with ".cwc" added, so that every saved file opens again.
std::string savedPath(std::string_view chosen);

} // namespace ReadingFileFormat
