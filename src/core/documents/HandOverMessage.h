#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What a second copy of the program sends the running copy over the local
// socket: the file the user asked to open. One message per connection, small,
// versioned and bounded, so anything else can be dropped unread.
//
//   "CORVALEN/1 OPEN <length>\n<path bytes>"
//
// The path is absolute, as the file system spells it, without NUL bytes.
namespace HandOverMessage {

inline constexpr std::string_view kHeader = "CORVALEN/1 OPEN ";
// Linux's PATH_MAX: no longer path can be opened anyway.
inline constexpr std::size_t kMaxPathBytes = 4096;
// The largest message a reader ever needs to hold.
inline constexpr std::size_t kMaxMessageBytes = kHeader.size() + 4 + 1 + kMaxPathBytes;
// The running copy's answer once it has taken the file.
inline constexpr std::string_view kAccepted = "OK\n";

// Empty when the path cannot be sent (empty, relative, too long, with NUL).
std::string encode(std::string_view path);

enum class Status {
    // A prefix of a valid message: read more.
    Incomplete,
    Complete,
    // Can never become a valid message: drop the connection.
    Invalid,
};

struct Parsed {
    Status status = Status::Incomplete;
    std::string path; // set when Complete
};

// Reads everything received so far on one connection.
Parsed parse(std::string_view received);

} // namespace HandOverMessage
