/*
 * Tests the referral form's submission and the text helpers behind it. submitReferral runs its
 * checks over the five typed values in a fixed order and returns either the first failing check's
 * message with an empty URL, or a URL with no message. The URL's query is read back by a decoder
 * written here and compared with the typed values. Separate tests pin down percentEncode,
 * trimSpaces, the placeholder focus rules and withCrLf.
 */
#include "core/publisher/Referral.h"

#include "core/publisher/PageUrl.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Referral::ReferralValues;

// Each field holds its placeholder text, as the form shows it before anything is typed; the
// message placeholder ends in CR LF.
const ReferralValues Untouched{"Your Name", "Your Email Address", "Your Message\r\n", "Friend's Name",
                               "Friend's Email Address"};
// Passes every check even though its message is still the placeholder, as UntouchedMessageIsSent
// confirms.
const ReferralValues Filled{"Ann", "ann@example.org", "Your Message\r\n", "Bob", "bob@example.org"};

// Returns a copy with one field, chosen by pointer to member, replaced. Because values is taken by
// value the shared constants never change, and calls can be nested to change two fields.
ReferralValues With(ReferralValues values, std::string ReferralValues::*field, std::string text)
{
    values.*field = std::move(text);
    return values;
}

struct CheckCase {
    const char* name;
    ReferralValues typed;
    // A case expects either a message or an open page, never both.
    std::string message; // empty: the page opens
};

class SubmitTable : public testing::TestWithParam<CheckCase> { };

TEST_P(SubmitTable, FirstFailingCheckGivesItsMessage)
{
    const Referral::Submission submission = Referral::submitReferral(GetParam().typed);
    EXPECT_EQ(submission.message, GetParam().message);
    // The URL is empty exactly when a message is expected, so a failed check must never also build
    // a URL.
    EXPECT_EQ(submission.url.empty(), !GetParam().message.empty());
}

using R = ReferralValues;

// Together these cases fix the check order and its details. Distinct-address comparison comes
// first and works on trimmed text, so "  x " equals "x" and two blank addresses count as equal; it
// is case-sensitive. The address-shape check follows: both addresses need an '@' and a '.'. The
// untouched form therefore reports addresses rather than its name. Name and friend's-name
// placeholders match after trimming and are case-sensitive, and the name is checked before the
// friend's name. A message of only the placeholder without its CR LF, or of spaces, is rejected.
INSTANTIATE_TEST_SUITE_P(
    Cases, SubmitTable,
    testing::Values(
        CheckCase{"UntouchedForm", Untouched, "Please Enter Proper Email Address"},
        CheckCase{"EqualAddresses", With(Filled, &R::friendEmail, "ann@example.org"),
                  "Please Enter Distinct Email Addresses"},
        CheckCase{"EqualAddressesBeforeEmptyName",
                  With(With(Filled, &R::friendEmail, "  ann@example.org "), &R::name, ""),
                  "Please Enter Distinct Email Addresses"},
        CheckCase{"EqualButEmptyAddresses", With(With(Filled, &R::email, " "), &R::friendEmail, ""),
                  "Please Enter Distinct Email Addresses"},
        CheckCase{"AddressesDifferingInCaseAreDistinct", With(Filled, &R::friendEmail, "Ann@example.org"), ""},
        CheckCase{"NoAtInOwnAddress", With(Filled, &R::email, "ann.example.org"), "Please Enter Proper Email Address"},
        CheckCase{"NoAtInFriendsAddress", With(Filled, &R::friendEmail, "bob.example.org"),
                  "Please Enter Proper Email Address"},
        CheckCase{"NoDotInOwnAddress", With(Filled, &R::email, "ann@example"), "Please Enter Proper Email Address"},
        CheckCase{"NoDotInFriendsAddress", With(Filled, &R::friendEmail, "bob@example"),
                  "Please Enter Proper Email Address"},
        CheckCase{"SpacesOnlyName", With(Filled, &R::name, "    "), "Please Enter Your Name"},
        CheckCase{"NamePlaceholder", With(Filled, &R::name, " Your Name "), "Please Enter Your Name"},
        CheckCase{"NamePlaceholderIsCaseSensitive", With(Filled, &R::name, "your name"), ""},
        CheckCase{"MessagePlaceholderWithoutLineBreak", With(Filled, &R::message, "Your Message"),
                  "Please Enter Your Message"},
        CheckCase{"EmptyMessage", With(Filled, &R::message, "  "), "Please Enter Your Message"},
        CheckCase{"FriendsNamePlaceholder", With(Filled, &R::friendName, "Friend's Name"),
                  "Please Enter Your Friend's Name"},
        CheckCase{"NameCheckedBeforeFriendsName", With(With(Filled, &R::name, ""), &R::friendName, ""),
                  "Please Enter Your Name"},
        CheckCase{"UntouchedMessageIsSent", Filled, ""}),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// A decoder written here, independent of the encoder, as a web page would read
// the query: split at "&", then at the first "=", then decode %XX and "+".
std::map<std::string, std::string> DecodeQuery(const std::string& url)
{
    std::map<std::string, std::string> result;
    // Everything after the first '?' is the query. With no '?', npos + 1 wraps to 0 and the whole
    // URL is used.
    const std::string query = url.substr(url.find('?') + 1);
    std::size_t start = 0;
    // Using <= lets an empty query or a trailing '&' still yield one empty pair. For "a=1" (size
    // 3): end becomes 3, start becomes 4, and the loop ends.
    while (start <= query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string::npos)
            end = query.size();
        const std::string pair = query.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        std::string value;
        // Without an '=', equals is npos and npos + 1 wraps to 0, so the whole pair becomes both
        // key and value.
        const std::string raw = pair.substr(equals + 1);
        for (std::size_t i = 0; i < raw.size(); ++i) {
            // Only a '%' with two characters after it is decoded, read as base-16 digits; a
            // trailing "%4" is copied as typed.
            if (raw[i] == '%' && i + 2 < raw.size()) {
                value += static_cast<char>(std::stoi(raw.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                // '+' is read as a space, as form queries use it, so the encoder must send a
                // literal plus as %2B for it to survive.
                value += raw[i] == '+' ? ' ' : raw[i];
            }
        }
        result[pair.substr(0, equals)] = value;
        start = end + 1;
    }
    return result;
}

TEST(ReferralUrl, EveryValueArrivesAsTyped)
{
    // Each value holds characters that would split or cut the query if sent raw: '&', '=', '#',
    // '+', '%', non-ASCII letters and CR LF.
    const ReferralValues typed{"Ann & Bob = #1 + Zoë", "ann+tag@example.org", "Your Message\r\nSee you & bye",
                               "Renée 100%", "bob@example.org"};
    const Referral::Submission submission = Referral::submitReferral(typed);
    ASSERT_TRUE(submission.message.empty()) << submission.message;

    const std::string prefix = std::string(Publisher::siteRoot()) + "/corvalen/ssd.php?page=qzsl-refer-a-friend&taf1=";
    ASSERT_EQ(submission.url.substr(0, prefix.size()), prefix);
    // A raw space, '#', CR or LF would end or break the URL.
    EXPECT_EQ(submission.url.find_first_of(" #\r\n"), std::string::npos) << submission.url;

    const auto query = DecodeQuery(submission.url);
    // Besides the page and the five typed values, taf6 carries the site's directory URL.
    const std::map<std::string, std::string> expected{
        {"page", "qzsl-refer-a-friend"},
        {"taf1", typed.name},
        {"taf2", typed.email},
        {"taf3", typed.message},
        {"taf4", typed.friendName},
        {"taf5", typed.friendEmail},
        {"taf6", std::string(Publisher::siteRoot()) + "/corvalen/"},
    };
    EXPECT_EQ(query, expected);
}

TEST(ReferralUrl, ValuesAreSentTrimmedInTheirOrder)
{
    // Padded values show that trimming happens before encoding. They also show that spaces become
    // %20 rather than '+', and that the message keeps its CR LF as %0D%0A.
    const ReferralValues typed{"  Ann  ", " ann@example.org", "Your Message\r\n", "Bob ", "bob@example.org  "};
    EXPECT_EQ(Referral::submitReferral(typed).url,
              std::string(Publisher::siteRoot())
                  + "/corvalen/ssd.php?page=qzsl-refer-a-friend&taf1=Ann&taf2=ann%40example.org"
                    "&taf3=Your%20Message%0D%0A&taf4=Bob&taf5=bob%40example.org&taf6="
                  + Referral::percentEncode(std::string(Publisher::siteRoot()) + "/corvalen/"));
}

TEST(ReferralUrl, PercentEncodingKeepsOnlyUnreservedCharacters)
{
    // Only ASCII letters, digits and "-._~" pass through. Every other byte becomes %XX in
    // uppercase hex, one escape per byte for multi-byte characters. Empty input gives empty
    // output.
    EXPECT_EQ(Referral::percentEncode("aZ09-._~"), "aZ09-._~");
    EXPECT_EQ(Referral::percentEncode("a b&c=d#e+f/g?h%"), "a%20b%26c%3Dd%23e%2Bf%2Fg%3Fh%25");
    EXPECT_EQ(Referral::percentEncode("\xC3\xA9"), "%C3%A9");
    EXPECT_EQ(Referral::percentEncode(""), "");
}

TEST(ReferralText, TrimRemovesSpacesOnly)
{
    // Only the ' ' character is trimmed, so tabs and CR LF at the ends stay.
    EXPECT_EQ(Referral::trimSpaces("  a b  "), "a b");
    EXPECT_EQ(Referral::trimSpaces("   "), "");
    EXPECT_EQ(Referral::trimSpaces(" \tx\r\n "), "\tx\r\n");
}

// Expected results of the two focus rules for one field text.
struct PlaceholderCase {
    const char* text;
    bool clearsOnFocusIn;
    bool restoresOnFocusOut;
};

class Placeholders : public testing::TestWithParam<PlaceholderCase> { };

TEST_P(Placeholders, FocusInAndOut)
{
    // A field clears on focus only when its space-trimmed text equals the placeholder exactly.
    // Case differs, or a kept CR LF makes it differ. It restores the placeholder on focus out only
    // when the text trims to nothing.
    EXPECT_EQ(Referral::clearsOnFocusIn(GetParam().text, "Your Name"), GetParam().clearsOnFocusIn);
    EXPECT_EQ(Referral::restoresOnFocusOut(GetParam().text), GetParam().restoresOnFocusOut);
}

INSTANTIATE_TEST_SUITE_P(Cases, Placeholders,
                         testing::Values(PlaceholderCase{"Your Name", true, false},
                                         PlaceholderCase{"  Your Name ", true, false},
                                         PlaceholderCase{"your name", false, false},
                                         PlaceholderCase{"Your Name\r\n", false, false},
                                         PlaceholderCase{"Ann", false, false}, PlaceholderCase{"", false, true},
                                         PlaceholderCase{"   ", false, true}),
                         [](const testing::TestParamInfo<PlaceholderCase>& info) { return caseName(info.param.text); });

TEST(ReferralText, MultiLineTextGetsCrLfBreaks)
{
    // Every LF, lone CR or CR LF ends up as one CR LF; an existing CR LF is not doubled.
    EXPECT_EQ(Referral::withCrLf("a\nb\r\nc\rd\n"), "a\r\nb\r\nc\r\nd\r\n");
    EXPECT_EQ(Referral::withCrLf("Your Message\n"), "Your Message\r\n");
}

} // namespace
