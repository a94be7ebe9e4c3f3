#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Finding web addresses in a text and deciding which of them may be handed
// to the desktop. The report shows names that anyone may have typed, also in
// a reading file from someone else, so only plain web pages ever open.
namespace WebAddress {

// The longest link text that is opened; a longer link opens its first part.
inline constexpr std::size_t kMaxLinkLength = 1023;

struct Range {
    std::size_t start = 0;
    std::size_t length = 0;
    bool operator==(const Range&) const = default;
};

// True only for an http or https address with a host, without a user or
// password part, made of URL characters only (no spaces, backslashes or
// controls).
bool isOpenable(std::string_view address);

// The host as written in an openable address: what lies between "//" and the
// port, path, query or fragment. Empty for an address that is not openable.
std::string_view hostOf(std::string_view address);

// The openable addresses in a text of UTF-16 code units, in order. An address
// starts at "http://" or "https://" (any case) that does not follow a letter
// or digit, runs over URL characters and leaves out trailing punctuation.
std::vector<Range> findAll(std::u16string_view text);

} // namespace WebAddress
