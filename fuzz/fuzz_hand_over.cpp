// Hand-over messages from another process: any bytes, in any pieces, are read
// as a path the encoder could have sent, or dropped.
#include "FuzzSupport.h"

#include "core/documents/HandOverMessage.h"

using namespace HandOverMessage;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzz::bytesOf(data, size);
    const Parsed whole = parse(bytes);
    if (whole.status == Status::Complete) {
        // Only what encode writes is ever taken, and it is taken whole.
        FUZZ_CHECK(encode(whole.path) == bytes);
        FUZZ_CHECK(bytes.size() <= kMaxMessageBytes);
    }
    // A reader that looks after every byte never gives up on a message that
    // later completes, and never completes before the end. Long inputs are
    // cut at some 64 places, not at every byte.
    const std::size_t step = bytes.size() / 64 + 1;
    for (std::size_t end = 0; end < bytes.size(); end += step) {
        const Status status = parse(bytes.substr(0, end)).status;
        if (whole.status == Status::Complete)
            FUZZ_CHECK(status == Status::Incomplete);
        if (status == Status::Invalid)
            FUZZ_CHECK(whole.status == Status::Invalid);
    }
    // Any sendable path goes through.
    const std::string message = encode(bytes);
    if (!message.empty())
        FUZZ_CHECK(parse(message).path == bytes);
    return 0;
}
