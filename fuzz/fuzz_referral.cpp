// The refer-a-friend form: any five texts give a message or a page address
// from which the page decodes exactly the trimmed texts.
#include "FuzzSupport.h"

#include "core/publisher/PageUrl.h"
#include "core/publisher/Referral.h"
#include "core/report/WebAddress.h"

#include <algorithm>
#include <QUrl>
#include <QUrlQuery>

using namespace Referral;

namespace {

// Bytes that percentEncode may leave as they are; every other byte, high bytes included through
// the unsigned cast, must become a three-character escape.
bool isUnreserved(char c)
{
    return fuzz::isAsciiAlnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_' || c == '~';
}

// Decodes with Qt rather than the code under test, and passes the size explicitly so embedded NUL
// bytes survive in both directions.
std::string percentDecoded(std::string_view encoded)
{
    const QByteArray bytes =
        QByteArray::fromPercentEncoding(QByteArray(encoded.data(), static_cast<qsizetype>(encoded.size())));
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

std::string withoutSpaces(std::string_view text)
{
    std::string result;
    for (const char c : text) {
        if (c != ' ')
            result += c;
    }
    return result;
}

void checkTrim(std::string_view text)
{
    // Only spaces go, only at the ends; line breaks and tabs stay.
    const std::string trimmed = trimSpaces(text);
    FUZZ_CHECK(trimmed.empty() || (trimmed.front() != ' ' && trimmed.back() != ' '));
    // Finds where the trimmed text sits in the input; for an all-space or empty input the trimmed
    // text is empty and this is 0. Example: "  ab " gives "ab" at 2, and the prefix "  " has
    // nothing but spaces.
    const std::size_t at = text.find(trimmed);
    FUZZ_CHECK(at != std::string_view::npos);
    FUZZ_CHECK(withoutSpaces(text) == withoutSpaces(trimmed));
    FUZZ_CHECK(withoutSpaces(text.substr(0, at)).empty());
    FUZZ_CHECK(trimSpaces(trimmed) == trimmed);
    // Restoring on focus-out happens exactly for texts made only of spaces, the empty text
    // included.
    FUZZ_CHECK(restoresOnFocusOut(text) == trimmed.empty());
    FUZZ_CHECK(clearsOnFocusIn(text, Placeholder::Name) == (trimmed == Placeholder::Name));
}

void checkPercentEncode(std::string_view text)
{
    const std::string encoded = percentEncode(text);
    std::size_t reserved = 0;
    for (const char c : text)
        reserved += isUnreserved(c) ? 0 : 1;
    // Each escaped byte grows by two characters. Example: "a b" has one byte to escape, so "a%20b"
    // is 3 + 2 = 5 long.
    FUZZ_CHECK(encoded.size() == text.size() + 2 * reserved);
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '%') {
            FUZZ_CHECK(isUnreserved(encoded[i]));
            continue;
        }
        // Both hex digits must fit before the end, and only upper-case digits are accepted.
        FUZZ_CHECK(i + 2 < encoded.size());
        for (const char hex : {encoded[i + 1], encoded[i + 2]})
            FUZZ_CHECK((hex >= '0' && hex <= '9') || (hex >= 'A' && hex <= 'F'));
        i += 2;
    }
    FUZZ_CHECK(percentDecoded(encoded) == text);
}

// A text passes these checks when every CR is followed by LF and every LF is preceded by CR.
// Running withCrLf again must change nothing, and removing the break characters must give the same
// text before and after.
void checkCrLf(std::string_view text)
{
    const std::string crlf = withCrLf(text);
    for (std::size_t i = 0; i < crlf.size(); ++i) {
        if (crlf[i] == '\r')
            FUZZ_CHECK(i + 1 < crlf.size() && crlf[i + 1] == '\n');
        if (crlf[i] == '\n')
            FUZZ_CHECK(i > 0 && crlf[i - 1] == '\r');
    }
    FUZZ_CHECK(withCrLf(crlf) == crlf);
    auto withoutBreaks = [](std::string_view s) {
        std::string result;
        for (const char c : s) {
            if (c != '\r' && c != '\n')
                result += c;
        }
        return result;
    };
    FUZZ_CHECK(withoutBreaks(crlf) == withoutBreaks(text));
}

bool looksLikeAddress(const std::string& text)
{
    // Only requires an '@' and a '.' anywhere, in any order: "a.@" passes.
    return text.find('@') != std::string::npos && text.find('.') != std::string::npos;
}

// The first failing check, in the form's order; empty when all pass.
std::string expectedMessage(const ReferralValues& t)
{
    // This check comes first, so two empty email fields give the distinct-address message rather
    // than a missing-field one.
    if (t.email == t.friendEmail)
        return "Please Enter Distinct Email Addresses";
    if (!looksLikeAddress(t.email) || !looksLikeAddress(t.friendEmail))
        return "Please Enter Proper Email Address";
    // Each field is paired with its placeholder: a field still showing its placeholder counts as
    // unfilled.
    const std::pair<const std::string*, std::string_view> required[] = {
        {&t.name, Placeholder::Name},
        {&t.email, Placeholder::Email},
        {&t.message, Placeholder::Message},
        {&t.friendName, Placeholder::FriendName},
        {&t.friendEmail, Placeholder::FriendEmail},
    };
    const char* messages[] = {"Please Enter Your Name", "Please Enter Your Email", "Please Enter Your Message",
                              "Please Enter Your Friend's Name", "Please Enter Your Friend's Email"};
    // Fields are tried in form order: name, email, message, friend's name, friend's email.
    for (int i = 0; i < 5; ++i) {
        if (required[i].first->empty() || *required[i].first == required[i].second)
            return messages[i];
    }
    return {};
}

// The page gets each trimmed text back byte for byte, in its own parameter.
void checkUrl(const std::string& url, const ReferralValues& trimmed)
{
    const std::string page = Publisher::pageUrl(Publisher::PageKey::ReferAFriend);
    FUZZ_CHECK(url.compare(0, page.size(), page) == 0);
    // The sixth parameter is not typed by anyone; it is always the site root followed by
    // "/corvalen/".
    const std::string folder = std::string(Publisher::siteRoot()) + "/corvalen/";
    const std::string* values[] = {&trimmed.name,       &trimmed.email,       &trimmed.message,
                                   &trimmed.friendName, &trimmed.friendEmail, &folder};
    // Piece 0 must be empty, so the page address is followed directly by '&'. Pieces 1 to 6 must
    // hold taf1 to taf6 in that order, and piece 7 must be empty.
    const auto parameters = fuzz::split(std::string_view(url).substr(page.size()), '&', 8);
    FUZZ_CHECK(parameters[0].empty() && parameters[7].empty());
    const QUrl parsed = QUrl::fromEncoded(QByteArray::fromStdString(url), QUrl::StrictMode);
    FUZZ_CHECK(parsed.isValid());
    const QUrlQuery query(parsed);
    for (int i = 0; i < 6; ++i) {
        const std::string key = "taf" + std::to_string(i + 1);
        const std::string& parameter = parameters[i + 1];
        FUZZ_CHECK(parameter.compare(0, key.size() + 1, key + "=") == 0);
        // This checks the raw bytes after "=" without Qt's query parsing. Example: for i = 2 the
        // parameter must start with "taf3=".
        FUZZ_CHECK(percentDecoded(std::string_view(parameter).substr(key.size() + 1)) == *values[i]);
        // Qt's URL decoding does not hand back Unicode noncharacters (U+FFFFF,
        // U+FDD0 and the like) as they were; the bytes were checked above.
        const std::optional<std::u32string> codes = fuzz::codePointsOf(*values[i]);
        // U+FDD0 to U+FDEF, plus every code point whose low 16 bits are FFFE or FFFF.
        const auto noncharacter = [](char32_t c) { return (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE; };
        // Qt's decoded value is compared only for valid UTF-8 with no noncharacter and no NUL
        // byte.
        if (codes && std::none_of(codes->begin(), codes->end(), noncharacter)
            && values[i]->find('\0') == std::string::npos) {
            const QString value = query.queryItemValue(QString::fromStdString(key), QUrl::FullyDecoded);
            FUZZ_CHECK(value.toStdString() == *values[i]);
        }
    }
    // The page is a plain web page on the publisher's site.
    FUZZ_CHECK(WebAddress::isOpenable(url));
    // The slash right after the site root stops the host written in the address from running on
    // past the root.
    FUZZ_CHECK(url.compare(0, Publisher::siteRoot().size() + 1, std::string(Publisher::siteRoot()) + "/") == 0);
    // With the path and query gone, the parsed address must equal the site root.
    FUZZ_CHECK(parsed.adjusted(QUrl::RemovePath | QUrl::RemoveQuery).toString().toStdString() == Publisher::siteRoot());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzz::bytesOf(data, size);
    checkTrim(bytes);
    checkPercentEncode(bytes);
    checkCrLf(bytes);

    // 0xFF never occurs in UTF-8, so splitting there keeps valid UTF-8 texts whole.
    const auto texts = fuzz::split(bytes, '\xFF', 5);
    const ReferralValues typed{texts[0], texts[1], texts[2], texts[3], texts[4]};
    const ReferralValues trimmed{trimSpaces(typed.name), trimSpaces(typed.email), trimSpaces(typed.message),
                                 trimSpaces(typed.friendName), trimSpaces(typed.friendEmail)};
    const Submission submission = submitReferral(typed);
    // The expected message is worked out from the trimmed texts, so the submission has to trim
    // before it checks anything.
    const std::string expected = expectedMessage(trimmed);
    FUZZ_CHECK(submission.message == expected);
    // An address is produced exactly when no message is given.
    FUZZ_CHECK(submission.url.empty() == !expected.empty());
    if (!submission.url.empty()) {
        FUZZ_CHECK(submission.url == referralUrl(trimmed));
        checkUrl(submission.url, trimmed);
    }
    // The address itself holds for any texts, checked or not.
    checkUrl(referralUrl(trimmed), trimmed);
    return 0;
}
