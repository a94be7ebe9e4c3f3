#include "core/documents/HandOverMessage.h"

#include <algorithm>

namespace HandOverMessage {

namespace {

// Up to four digits, no leading zero: 1 to 4096.
constexpr std::size_t kMaxLengthDigits = 4;

bool isSendable(std::string_view path)
{
    return !path.empty() && path.size() <= kMaxPathBytes && path.front() == '/'
        && path.find('\0') == std::string_view::npos;
}

} // namespace

std::string encode(std::string_view path)
{
    if (!isSendable(path))
        return {};
    std::string message(kHeader);
    message += std::to_string(path.size());
    message += '\n';
    message += path;
    return message;
}

Parsed parse(std::string_view received)
{
    // The header, as far as it has arrived.
    const std::size_t headerPart = std::min(received.size(), kHeader.size());
    if (received.substr(0, headerPart) != kHeader.substr(0, headerPart))
        return {Status::Invalid, {}};
    if (received.size() <= kHeader.size())
        return {Status::Incomplete, {}};

    std::size_t at = kHeader.size();
    std::size_t length = 0;
    std::size_t digits = 0;
    for (; at < received.size() && received[at] != '\n'; ++at, ++digits) {
        const char c = received[at];
        if (c < '0' || c > '9' || digits == kMaxLengthDigits || (digits == 0 && c == '0'))
            return {Status::Invalid, {}};
        length = length * 10 + static_cast<std::size_t>(c - '0');
    }
    if (at == received.size())
        return {Status::Incomplete, {}};
    if (digits == 0 || length > kMaxPathBytes)
        return {Status::Invalid, {}};

    const std::string_view body = received.substr(at + 1);
    if (body.size() > length)
        return {Status::Invalid, {}}; // one message per connection
    // Checked as it arrives, so a bad path is dropped before the rest comes.
    if ((!body.empty() && body.front() != '/') || body.find('\0') != std::string_view::npos)
        return {Status::Invalid, {}};
    if (body.size() < length)
        return {Status::Incomplete, {}};
    return {Status::Complete, std::string(body)};
}

} // namespace HandOverMessage
