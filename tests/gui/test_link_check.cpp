// A report link opens only when Qt will open the host that the text shows.
#include "gui/widgets/LinkCheck.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: label becomes the generated test's name, address is passed to
// opensAsWritten, and opens is the answer expected for it.
struct HostCase {
    const char* label;
    const char* address;
    bool opens;
};

// Empty fixture; it only lets the test take a HostCase parameter.
class OpensAsWritten : public testing::TestWithParam<HostCase> { };

TEST_P(OpensAsWritten, OnlyTheHostTheTextShows)
{
    // Streams the address into the failure message, so a failing row names its input and not only
    // the expected and actual booleans.
    EXPECT_EQ(LinkCheck::opensAsWritten(GetParam().address), GetParam().opens) << GetParam().address;
}

// Each row becomes its own test, named by its label through the lambda below; googletest needs
// those names unique and made of letters, digits or underscores, so a new row needs a fresh label
// of that form. The rows mix addresses expected to open with ones expected to be refused,
// including hosts written as numbers in several forms.
INSTANTIATE_TEST_SUITE_P(Hosts, OpensAsWritten,
                         testing::Values(HostCase{"SiteRoot", "https://www.starloom.example", true},
                                         HostCase{"PathAndPort", "http://example.com:8080/a?b=c#d", true},
                                         HostCase{"DottedQuad", "http://127.0.0.1/", true},
                                         HostCase{"MixedCase", "HTTPS://WwW.StarLoom.Example/Page", true},
                                         HostCase{"TrailingDot", "http://example.com./", true},
                                         HostCase{"PunycodeOutsideIdnList", "http://xn--bcher-kva.example/", true},
                                         // Qt shows this host as Unicode, but sends the encoded form.
                                         HostCase{"PunycodeOnIdnList", "http://xn--bcher-kva.de/", true},
                                         HostCase{"UpperCasePunycode", "http://XN--BCHER-KVA.de/", true},
                                         // Qt rewrites these hosts before opening them.
                                         HostCase{"HexAndShortForm", "http://0x7f.1/", false},
                                         HostCase{"HexQuad", "http://0x7f.0x0.0x0.0x1/", false},
                                         HostCase{"OctalQuad", "http://0177.0.0.1/", false},
                                         HostCase{"SingleNumber", "http://2130706433/", false},
                                         HostCase{"ShortQuad", "http://127.1/", false},
                                         HostCase{"LeadingZeros", "http://127.000.000.001/", false},

                                         // Already refused by the address rules.
                                         HostCase{"UserPart", "http://www.starloom.example@evil.example/", false},
                                         HostCase{"PercentInHost", "http://%77ww.example/", false},
                                         HostCase{"NotWeb", "file:///etc/passwd", false}),
                         [](const testing::TestParamInfo<HostCase>& info) { return std::string(info.param.label); });

} // namespace
