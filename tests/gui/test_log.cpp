// The program's log: quiet by default, warnings always.
#include "platform/Log.h"
#include "support/LoggedLines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Pairs the category name expected with the function that returns the category, so each row can
// compare the two.
struct Category {
    const char* name;
    const QLoggingCategory& (*category)();
};

class LogCategories : public testing::TestWithParam<Category> {
protected:
    void SetUp() override
    {
        // Rules from the environment would change which levels each category has enabled, so the
        // default-level checks would not hold.
        if (qEnvironmentVariableIsSet("QT_LOGGING_RULES"))
            GTEST_SKIP() << "QT_LOGGING_RULES is set here; this test needs Qt's defaults";
    }
    // Clears the rules a test has set, so a rule such as the info one below does not carry over
    // into the next test.
    void TearDown() override { QLoggingCategory::setFilterRules(QString()); }

    const QLoggingCategory& category() const { return GetParam().category(); }
    // For qCInfo and qCWarning, which call what they are given.
    static const QLoggingCategory& logged() { return GetParam().category(); }
};

} // namespace

TEST_P(LogCategories, ShowWarningsAndHideInformationByDefault)
{
    // Checks that each function returns the category of its own row's name.
    EXPECT_STREQ(category().categoryName(), GetParam().name);
    EXPECT_TRUE(category().isWarningEnabled());
    EXPECT_TRUE(category().isCriticalEnabled());
    EXPECT_FALSE(category().isInfoEnabled());
    EXPECT_FALSE(category().isDebugEnabled());

    const LoggedLines log;
    qCInfo(logged) << "opening the team";
    qCWarning(logged) << "cannot write";
    // Only the warning is expected: the info line written just before it must be dropped at the
    // default levels.
    EXPECT_EQ(log.lines(), QStringList{QString::fromUtf8(GetParam().name) + QStringLiteral(": cannot write")});
}

// As QT_LOGGING_RULES="corvalen.*.info=true" does.
TEST_P(LogCategories, ShowInformationWhenARuleAsks)
{
    QLoggingCategory::setFilterRules(QStringLiteral("corvalen.*.info=true"));
    EXPECT_TRUE(category().isInfoEnabled());
    const LoggedLines log;
    qCInfo(logged) << "opening the team";
    EXPECT_EQ(log.lines(), QStringList{QString::fromUtf8(GetParam().name) + QStringLiteral(": opening the team")});
}

INSTANTIATE_TEST_SUITE_P(Log, LogCategories,
                         testing::Values(Category{"corvalen.startup", &lcStartup}, Category{"corvalen.files", &lcFiles},
                                         Category{"corvalen.links", &lcLinks}, Category{"corvalen.print", &lcPrint}),
                         [](const testing::TestParamInfo<Category>& info) {
                             std::string name = info.param.name;
                             // Names each test after the text past the first dot, so
                             // corvalen.startup gives startup; with no dot, find gives npos, npos
                             // + 1 wraps to 0 and the whole name is kept.
                             return name.substr(name.find('.') + 1);
                         });
