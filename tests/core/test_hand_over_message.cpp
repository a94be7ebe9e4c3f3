/*
 * Tests HandOverMessage, which frames a file path as a header line (a version, the OPEN verb and
 * the path's byte length) followed by the path. It then parses received bytes as Incomplete,
 * Complete or Invalid. The tests cover the exact framing, the size bounds, the paths encode
 * refuses, and malformed input.
 */
#include "core/documents/HandOverMessage.h"

#include <gtest/gtest.h>

#include <string>

using HandOverMessage::Status;

namespace {

// Uses each case's label as its test name; shared by both parameterised suites below.
template <typename Case>
std::string label(const testing::TestParamInfo<Case>& info)
{
    return info.param.label;
}

} // namespace

TEST(HandOverMessage, EncodedPathParsesBackWholeAndAtEveryPrefixIsIncomplete)
{
    const std::string path = "/home/ann/Readings/Ann and Bob \xC3\xBC.cwc";
    const std::string message = HandOverMessage::encode(path);
    // The length counts bytes, so a multi-byte character in the path adds each of its bytes.
    EXPECT_EQ(message, "CORVALEN/1 OPEN " + std::to_string(path.size()) + "\n" + path);
    // Every strict prefix, from zero bytes to one short of the end, must wait for more, so a
    // message that arrives in pieces is never refused partway.
    for (std::size_t size = 0; size < message.size(); ++size)
        EXPECT_EQ(HandOverMessage::parse(message.substr(0, size)).status, Status::Incomplete) << size;
    const HandOverMessage::Parsed parsed = HandOverMessage::parse(message);
    EXPECT_EQ(parsed.status, Status::Complete);
    EXPECT_EQ(parsed.path, path);
}

TEST(HandOverMessage, LongestPathFitsTheBound)
{
    // A path of exactly kMaxPathBytes bytes must still fit in kMaxMessageBytes once framed; one
    // more byte makes encode return empty.
    const std::string path = "/" + std::string(HandOverMessage::kMaxPathBytes - 1, 'a');
    const std::string message = HandOverMessage::encode(path);
    EXPECT_LE(message.size(), HandOverMessage::kMaxMessageBytes);
    EXPECT_EQ(HandOverMessage::parse(message).path, path);
    EXPECT_TRUE(HandOverMessage::encode(path + "a").empty());
}

struct Unsendable {
    const char* label;
    std::string path;
};

class UnsendablePaths : public testing::TestWithParam<Unsendable> { };

TEST_P(UnsendablePaths, AreNotEncoded)
{
    EXPECT_TRUE(HandOverMessage::encode(GetParam().path).empty());
}

// Encode accepts only a non-empty absolute path without NUL. The NUL case passes its length 8
// explicitly, because a plain literal would stop at the NUL.
INSTANTIATE_TEST_SUITE_P(HandOverMessage, UnsendablePaths,
                         testing::Values(Unsendable{"Empty", ""}, Unsendable{"Relative", "ann.cwc"},
                                         Unsendable{"WithNul", std::string("/a\0b.cwc", 8)}),
                         label<Unsendable>);

struct Received {
    const char* label;
    std::string bytes;
    Status status;
};

class ReceivedBytes : public testing::TestWithParam<Received> { };

TEST_P(ReceivedBytes, ParseAs)
{
    EXPECT_EQ(HandOverMessage::parse(GetParam().bytes).status, GetParam().status);
}

// A header that can no longer become valid is Invalid at once, such as five digits with no newline
// yet. A stated length longer than the bytes received so far is Incomplete, while bytes past it
// are Invalid. The NUL case gives its size as 21: 18 header bytes plus "/", NUL and "a".
INSTANTIATE_TEST_SUITE_P(
    HandOverMessage, ReceivedBytes,
    testing::Values(Received{"Nothing", "", Status::Incomplete},
                    Received{"OtherProgram", "GET / HTTP/1.1\r\n", Status::Invalid},
                    Received{"LaterVersion", "CORVALEN/2 OPEN 3\n/a", Status::Invalid},
                    Received{"NoLength", "CORVALEN/1 OPEN \n/a", Status::Invalid},
                    Received{"ZeroLength", "CORVALEN/1 OPEN 0\n", Status::Invalid},
                    Received{"LeadingZero", "CORVALEN/1 OPEN 02\n/a", Status::Invalid},
                    Received{"LengthNotANumber", "CORVALEN/1 OPEN 1x\n/", Status::Invalid},
                    Received{"LengthBeyondTheBound", "CORVALEN/1 OPEN 4097\n/", Status::Invalid},
                    Received{"EndlessLength", "CORVALEN/1 OPEN 11111", Status::Invalid},
                    Received{"RelativePath", "CORVALEN/1 OPEN 5\na.cwc", Status::Invalid},
                    Received{"NulInPath", std::string("CORVALEN/1 OPEN 3\n/\0a", 21), Status::Invalid},
                    Received{"BytesAfterTheMessage", "CORVALEN/1 OPEN 2\n/aOPEN", Status::Invalid},
                    Received{"HalfThePath", "CORVALEN/1 OPEN 9\n/home", Status::Incomplete}),
    label<Received>);
