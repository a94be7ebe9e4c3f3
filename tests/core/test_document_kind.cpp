/*
 * Checks how documentKindOf sorts a path into a DocumentKind from its name alone, and how
 * savedPath makes a chosen name carry the kind it is saved as. Each case table feeds a
 * parameterised test. The saved-path test also sends every result back through documentKindOf, so
 * the two functions must agree.
 */
#include "core/documents/DocumentKind.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

// One path and the kind documentKindOf must return for it.
struct KindCase {
    const char* path;
    DocumentKind kind;
};

class Kinds : public testing::TestWithParam<KindCase> { };

} // namespace

TEST_P(Kinds, AreToldByTheNameAlone)
{
    EXPECT_EQ(documentKindOf(GetParam().path), GetParam().kind) << GetParam().path;
}

// Team and Pdf endings match in any case but need the dot, so ".cwt" alone is Team while "cwt" and
// "teamcwt" are Other. Only the end of the whole path counts: "team.cwt.txt" is Other, and a
// folder named team.cwt does not stop "reading.cwc" from being a Reading. Non-ASCII bytes earlier
// in the name leave the result unchanged.
INSTANTIATE_TEST_SUITE_P(
    DocumentKind, Kinds,
    testing::Values(KindCase{"/home/a/team.cwt", DocumentKind::Team}, KindCase{"/home/a/team.CWT", DocumentKind::Team},
                    KindCase{"/home/a/team.Cwt", DocumentKind::Team}, KindCase{".cwt", DocumentKind::Team},
                    // A reading keeps the Open dialog's own test: "cwc" in lower case, no dot needed.
                    KindCase{"/home/a/reading.cwc", DocumentKind::Reading},
                    KindCase{"/home/a/readingcwc", DocumentKind::Reading},
                    KindCase{"/home/a/reading.CWC", DocumentKind::Other},
                    KindCase{"/home/a/reading.cwC", DocumentKind::Other},
                    KindCase{"/home/a/teamcwt", DocumentKind::Other},
                    KindCase{"/home/a/team.cwt.txt", DocumentKind::Other},
                    KindCase{"/home/a/team.cwt/reading.cwc", DocumentKind::Reading},
                    KindCase{"/home/a/r\xC3\xA9sum\xC3\xA9.PDF", DocumentKind::Pdf},
                    KindCase{"/home/a/\xC3\xA9.cwt", DocumentKind::Team}, KindCase{"cwt", DocumentKind::Other},
                    KindCase{"", DocumentKind::Other}),
    [](const testing::TestParamInfo<KindCase>& info) { return caseName(info.param.path); });

namespace {

// A name the user chose, the kind it is saved as, and the exact path savedPath must return for
// that pair.
struct SavedCase {
    const char* chosen;
    DocumentKind kind;
    const char* saved;
};

class SavedPaths : public testing::TestWithParam<SavedCase> { };

} // namespace

// Whatever name the user chose, the file saved is of the kind it was saved as.
TEST_P(SavedPaths, CarryTheirKind)
{
    const std::string saved = savedPath(GetParam().chosen, GetParam().kind);
    EXPECT_EQ(saved, GetParam().saved);
    EXPECT_EQ(documentKindOf(saved), GetParam().kind);
}

// A name already of the kind is kept as typed, case included; otherwise the lower-case extension
// is appended, never swapped in. For example, "/a/team.cwc" saved as a Team becomes
// "/a/team.cwc.cwt", and "/a/reading.CWC" gains ".cwc" because upper case does not make a Reading.
INSTANTIATE_TEST_SUITE_P(
    DocumentKind, SavedPaths,
    testing::Values(SavedCase{"/a/team.cwt", DocumentKind::Team, "/a/team.cwt"},
                    SavedCase{"/a/team.CWT", DocumentKind::Team, "/a/team.CWT"},
                    SavedCase{"/a/team", DocumentKind::Team, "/a/team.cwt"},
                    SavedCase{"/a/team.cwc", DocumentKind::Team, "/a/team.cwc.cwt"},
                    SavedCase{"/a/reading.cwc", DocumentKind::Reading, "/a/reading.cwc"},
                    SavedCase{"/a/reading.CWC", DocumentKind::Reading, "/a/reading.CWC.cwc"},
                    SavedCase{"/a/readingcwc", DocumentKind::Reading, "/a/readingcwc.cwc"},
                    SavedCase{"/a/report.PDF", DocumentKind::Pdf, "/a/report.PDF"},
                    SavedCase{"/a/report", DocumentKind::Pdf, "/a/report.pdf"},
                    SavedCase{"/a/report.cwt", DocumentKind::Pdf, "/a/report.cwt.pdf"}),
    [](const testing::TestParamInfo<SavedCase>& info) {
        // The kind's number is appended so that the same chosen path tested under two kinds would
        // still give distinct test names.
        return caseName(info.param.chosen) + "_" + std::to_string(static_cast<int>(info.param.kind));
    });
