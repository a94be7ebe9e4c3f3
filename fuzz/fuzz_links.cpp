// Links in the report: finding addresses in any text, the open check, and the
// last check that Qt will open the host the text shows.
#include "FuzzSupport.h"

#include "core/report/WebAddress.h"
#include "gui/widgets/LinkCheck.h"

#include <QUrl>

#include <arpa/inet.h>

using namespace WebAddress;

namespace {

// RFC 3986 unreserved and reserved characters and '%'.
bool isUrlChar(char32_t c)
{
    constexpr std::u32string_view others = U"-._~:/?#[]@!$&'()*+,;=%";
    return fuzz::isAsciiAlnum(c) || others.find(c) != std::u32string_view::npos;
}

char32_t lower(char32_t c)
{
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}

template <typename Text>
std::size_t schemeAt(const Text& text, std::size_t at)
{
    for (const std::string_view scheme : {std::string_view("https://"), std::string_view("http://")}) {
        if (text.size() - at < scheme.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; i < scheme.size(); ++i)
            same = same && lower(static_cast<char32_t>(text[at + i])) == static_cast<char32_t>(scheme[i]);
        if (same)
            return scheme.size();
    }
    return 0;
}

std::string lowered(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(lower(static_cast<unsigned char>(c)));
    return result;
}

// What the platform does with a link before opening it.
QUrl parsedForOpening(std::string_view address)
{
    return QUrl::fromEncoded(QByteArray(address.data(), static_cast<qsizetype>(address.size())), QUrl::StrictMode);
}

void checkAddress(std::string_view address)
{
    const bool openable = isOpenable(address);
    const std::string_view host = hostOf(address);
    const bool opens = LinkCheck::opensAsWritten(address);
    FUZZ_CHECK(!opens || openable);
    if (!openable) {
        FUZZ_CHECK(host.empty());
        return;
    }

    // http or https, URL characters only, the host right after the scheme,
    // then only a port, path, query or fragment: no user part.
    const std::size_t scheme = schemeAt(address, 0);
    FUZZ_CHECK(scheme > 0);
    for (const char c : address)
        FUZZ_CHECK(isUrlChar(static_cast<unsigned char>(c)));
    FUZZ_CHECK(!host.empty() && host.data() == address.data() + scheme);
    FUZZ_CHECK(fuzz::isAsciiAlnum(static_cast<unsigned char>(host.front())));
    for (const char c : host)
        FUZZ_CHECK(fuzz::isAsciiAlnum(static_cast<unsigned char>(c)) || c == '-' || c == '.');
    std::string_view after = address.substr(scheme + host.size());
    if (!after.empty() && after.front() == ':') {
        after.remove_prefix(1);
        while (!after.empty() && after.front() >= '0' && after.front() <= '9')
            after.remove_prefix(1);
    }
    FUZZ_CHECK(after.empty() || after.front() == '/' || after.front() == '?' || after.front() == '#');

    // Qt, in either parsing mode, sees a web address without a user part.
    const QString latin1 = QString::fromLatin1(address.data(), static_cast<qsizetype>(address.size()));
    for (const QUrl& url : {parsedForOpening(address), QUrl(latin1, QUrl::TolerantMode)}) {
        if (!url.isValid())
            continue;
        FUZZ_CHECK(url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
        FUZZ_CHECK(url.userInfo().isEmpty());
        FUZZ_CHECK(!url.host().isEmpty());
    }

    // The host opened is the host written, whatever its letter case.
    std::string otherCase(address);
    for (std::size_t i = scheme; i < scheme + host.size(); ++i) {
        const char c = otherCase[i];
        otherCase[i] = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : lower(static_cast<unsigned char>(c)));
    }
    FUZZ_CHECK(LinkCheck::opensAsWritten(otherCase) == opens);
    const QUrl url = parsedForOpening(address);
    const bool sameHost = url.isValid() && url.host(QUrl::FullyEncoded).toLower().toStdString() == lowered(host);
    FUZZ_CHECK(opens == sameHost);
    if (!opens)
        return;
    // A numeric host that the C library reads as IPv4 opens only when written
    // as the plain dotted quad that any parser gives back.
    const std::string hostText(host);
    in_addr ipv4{};
    if (inet_aton(hostText.c_str(), &ipv4) != 0)
        FUZZ_CHECK(hostText == inet_ntoa(ipv4));
}

template <typename Text>
void checkFound(const Text& text)
{
    const std::u16string_view view(text.data(), text.size());
    const std::vector<Range> found = findAll(view);
    std::size_t previousEnd = 0;
    for (const Range& range : found) {
        // In order, apart, inside the text.
        FUZZ_CHECK(range.start >= previousEnd);
        FUZZ_CHECK(range.length > 0 && range.start + range.length <= text.size());
        previousEnd = range.start + range.length;

        std::string address;
        for (std::size_t i = range.start; i < previousEnd; ++i) {
            FUZZ_CHECK(isUrlChar(text[i]));
            address += static_cast<char>(text[i]);
        }
        FUZZ_CHECK(schemeAt(address, 0) > 0);
        FUZZ_CHECK(isOpenable(address));
        checkAddress(address);
        // Not inside a word, not ending in a sentence's punctuation, and never
        // cut before a letter or digit of the same run.
        FUZZ_CHECK(range.start == 0 || !fuzz::isAsciiAlnum(text[range.start - 1]));
        FUZZ_CHECK(std::u32string_view(U".,;:!?").find(static_cast<char32_t>(address.back()))
                   == std::u32string_view::npos);
        for (std::size_t i = previousEnd; i < text.size() && isUrlChar(text[i]); ++i)
            FUZZ_CHECK(!fuzz::isAsciiAlnum(text[i]));

        // Found the same on its own and inside a sentence.
        const std::u16string alone(address.begin(), address.end());
        FUZZ_CHECK((findAll(alone) == std::vector<Range>{{0, alone.size()}}));
        const std::u16string quoted = u"See (" + alone + u").";
        FUZZ_CHECK((findAll(quoted) == std::vector<Range>{{5, alone.size()}}));
    }

    // Every run of URL characters that starts a word with a scheme, ends in a
    // letter, digit or slash and is openable is found whole.
    std::size_t at = 0;
    while (at < text.size()) {
        if (!isUrlChar(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        std::string run;
        while (end < text.size() && isUrlChar(text[end]))
            run += static_cast<char>(text[end++]);
        if (schemeAt(run, 0) > 0 && (fuzz::isAsciiAlnum(run.back()) || run.back() == '/') && isOpenable(run)) {
            bool whole = false;
            for (const Range& range : found)
                whole = whole || (range == Range{at, end - at});
            FUZZ_CHECK(whole);
        }
        at = end;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzz::bytesOf(data, size);
    checkAddress(bytes);
    checkAddress(bytes.substr(0, kMaxLinkLength));

    // The report's text as Qt holds it: the bytes read as UTF-8, and the bytes
    // taken as raw UTF-16 code units (lone surrogates included).
    const QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(size));
    checkFound(std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
    std::u16string units(size / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    checkFound(units);
    return 0;
}
