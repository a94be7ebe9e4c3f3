// The layers' include rules, read from the sources: core includes no Qt and
// nothing above it, platform nothing of ours, gui nothing of the app.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One include line found: the file it sits in and the include's target.
struct Include {
    std::string file;
    std::string target; // what follows #include, with its quotes or brackets
};

// Walks every .h, .cpp and .in file under the folder of the source tree, recursively, and collects
// each line whose first non-blank text is #include. The target starts at the first angle bracket
// or quote after the directive, so an include written through a macro is not collected.
std::vector<Include> includesUnder(const std::string& folder)
{
    std::vector<Include> found;
    const fs::path root = fs::path(CORVALEN_SOURCE_DIR) / folder;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".in"))
            continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            const std::size_t start = line.find_first_not_of(" \t");
            if (start == std::string::npos || line.compare(start, 8, "#include") != 0)
                continue;
            const std::size_t target = line.find_first_of("<\"", start + 8);
            if (target != std::string::npos)
                found.push_back({entry.path().string(), line.substr(target)});
        }
    }
    return found;
}

// Qt headers are recognised by name alone: the target's name starts with Q, or with qt inside
// angle brackets.
bool isQt(const std::string& target)
{
    return target.starts_with("<Q") || target.starts_with("\"Q") || target.starts_with("<qt")
        || target.starts_with("<Qt");
}

// A folder, the include prefixes its files must not use, and whether Qt headers may appear there.
struct LayerCase {
    const char* folder;
    std::vector<std::string> forbidden; // include prefixes, e.g. "\"gui/"
    bool qtAllowed;
};

class Layers : public testing::TestWithParam<LayerCase> { };

TEST_P(Layers, IncludeOnlyWhatLiesBelow)
{
    const LayerCase& c = GetParam();
    const std::vector<Include> includes = includesUnder(c.folder);
    // An empty result means the folder was missing or held no includes, which would let every
    // check below pass without testing anything.
    ASSERT_FALSE(includes.empty()) << c.folder;
    for (const Include& include : includes) {
        if (!c.qtAllowed) {
            EXPECT_FALSE(isQt(include.target)) << include.file << " includes " << include.target;
        }
        for (const std::string& prefix : c.forbidden)
            EXPECT_FALSE(include.target.starts_with(prefix)) << include.file << " includes " << include.target;
    }
}

// gui/widgets has its own case because, beyond the gui rule, it must not reach into gui/windows.
INSTANTIATE_TEST_SUITE_P(Src, Layers,
                         testing::Values(LayerCase{"core", {"\"gui/", "\"app/", "\"platform/"}, false},
                                         LayerCase{"platform", {"\"core/", "\"gui/", "\"app/"}, true},
                                         LayerCase{"gui", {"\"app/"}, true},
                                         LayerCase{"gui/widgets", {"\"app/", "\"gui/windows/"}, true}),
                         [](const testing::TestParamInfo<LayerCase>& info) {
                             std::string name = info.param.folder;
                             // Test names may not contain '/', so gui/widgets becomes guiwidgets.
                             std::erase(name, '/');
                             return name;
                         });

} // namespace
