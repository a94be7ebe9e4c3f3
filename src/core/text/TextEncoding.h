#pragma once

#include <optional>
#include <string>
#include <string_view>

// The program's own disguise for settings and reading files: every character
// is taken as its Windows-1252 code and shifted by a fixed offset. Texts in and
// out are UTF-8; the encoded text is UTF-8 too, one Windows-1252 character per
// encoded code, so it turns into the file's bytes with windows1252FromUtf8.
//
// Windows-1252 is the single-byte code page on every platform, so a file saved
// anywhere opens anywhere. Its five unassigned bytes 0x81, 0x8D, 0x8F, 0x90 and
// 0x9D stand for U+0081, U+008D, U+008F, U+0090 and U+009D, as Windows maps
// them: every byte has a character, so any file reads, and those five count
// as control characters like the rest of C0, DEL and C1.
namespace TextEncoding {

// Every encoded code is at least this; a code that would pass 255 wraps into
// the codes K to 2K-1, which only control characters could otherwise produce.
// 32 keeps every encoded byte out of the ASCII control range (no line break,
// no NUL, no Ctrl-Z that old readers take for the end of a text file).
inline constexpr int kEncodingOffset = 32;

// Control characters and characters outside Windows-1252 are left out; neither
// transform ever fails. decodeText(encodeText(t)) == t for every text made of
// printable Windows-1252 characters.
std::string encodeText(std::string_view text);
std::string decodeText(std::string_view text);

// True when encodeText keeps every character of the text except control
// characters, that is when no printable character falls outside Windows-1252.
bool canEncodeText(std::string_view text);
// The first character that makes canEncodeText false: a printable character
// outside Windows-1252, or U+FFFD where the text is not UTF-8. Nothing when
// canEncodeText is true.
std::optional<char32_t> firstUnencodable(std::string_view text);

// UTF-8 to Windows-1252 bytes; nothing when a character has no byte.
std::optional<std::string> windows1252FromUtf8(std::string_view text);
// Windows-1252 bytes to UTF-8; every byte has a character.
std::string utf8FromWindows1252(std::string_view bytes);

} // namespace TextEncoding
