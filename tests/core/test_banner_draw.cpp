/*
 * Tests BannerDraw::draw, which maps a generator value r in [0, 1) to a whole number, and
 * bannerFor, which picks the banner put in front for that number. The table pins down
 * single-precision rounding where r * 6 + 1 lands exactly on a half: 1.5 and 3.5 go up, 2.5 and
 * 6.5 go down, so halves go to the even neighbour. The plain tests check the odd/even rule, the
 * range 1 to 7 and the share of co-branding over the generator's 24-bit steps.
 */
#include "core/publisher/BannerDraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct DrawCase {
    const char* name;
    float r;
    float scaled; // r * 6 + 1 as the draw computes it
    std::int16_t draw;
    BannerDraw::InFront inFront;
};

class DrawTable : public testing::TestWithParam<DrawCase> { };

TEST_P(DrawTable, RoundsHalvesToEvenInSinglePrecision)
{
    const DrawCase& c = GetParam();
    // The row's premise: what r * 6 + 1 really is in float.
    const float scaled = c.r * 6.0f;
    // This checks the row's float sum first, so a rounding result below really tests a half and
    // not a nearby value.
    EXPECT_EQ(scaled + 1.0f, c.scaled);
    EXPECT_EQ(BannerDraw::draw(c.r), c.draw);
    EXPECT_EQ(BannerDraw::bannerFor(BannerDraw::draw(c.r)), c.inFront);
}

// The largest float below 1: it scales to 6.9999995, which rounds to 7, the one draw bannerFor
// leaves Unchanged.
const float JustBelowOne = std::nextafter(1.0f, 0.0f);

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawTable,
    testing::Values(DrawCase{"ZeroGivesOne", 0.0f, 1.0f, 1, BannerDraw::InFront::CoBrand},
                    DrawCase{"OneAndAHalfGoesUpToTwo", 1.0f / 12.0f, 1.5f, 2, BannerDraw::InFront::FullBrand},
                    DrawCase{"TwoAndAHalfStaysAtTwo", 0.25f, 2.5f, 2, BannerDraw::InFront::FullBrand},
                    DrawCase{"ThreeAndAHalfGoesUpToFour", 2.5f / 6.0f, 3.5f, 4, BannerDraw::InFront::FullBrand},
                    DrawCase{"JustUnderThreeAndAHalfIsThree", std::nextafter(2.5f / 6.0f, 0.0f), 3.4999998f, 3,
                             BannerDraw::InFront::CoBrand},
                    DrawCase{"HalfGivesFour", 0.5f, 4.0f, 4, BannerDraw::InFront::FullBrand},
                    DrawCase{"FiveIsCoBranding", 4.0f / 6.0f, 5.0f, 5, BannerDraw::InFront::CoBrand},
                    DrawCase{"SixAndAHalfStaysAtSix", 5.5f / 6.0f, 6.5f, 6, BannerDraw::InFront::FullBrand},
                    DrawCase{"JustBelowOneGivesSeven", JustBelowOne, 6.9999995f, 7, BannerDraw::InFront::Unchanged}),
    [](const testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

TEST(BannerDraw, OddDrawsPutCoBrandingInFrontEvenDrawsFullBranding)
{
    for (std::int16_t n = 1; n <= 6; ++n)
        EXPECT_EQ(BannerDraw::bannerFor(n), n % 2 ? BannerDraw::InFront::CoBrand : BannerDraw::InFront::FullBrand) << n;
    EXPECT_EQ(BannerDraw::bannerFor(7), BannerDraw::InFront::Unchanged);
}

TEST(BannerDraw, EveryFloatBelowOneDrawsOneToSeven)
{
    // Sweep the generator's 24-bit steps coarsely and the top end exactly.
    for (int i = 0; i < (1 << 24); i += 4099)
        EXPECT_GE(BannerDraw::draw(static_cast<float>(i) / 16777216.0f), 1);
    float r = JustBelowOne;
    for (int i = 0; i < 64; ++i, r = std::nextafter(r, 0.0f))
        EXPECT_LE(BannerDraw::draw(r), 7);
}

// Only the odd draws 1, 3 and 5 give co-branding. Draw 1 covers scaled values 1 to 1.5, which is
// 1/12 of r. Draws 3 and 5 each cover a width of 1, which is 2/12 each. So 1/12 + 2/12 + 2/12 =
// 5/12, checked over every 16th of the 2^24 steps.
TEST(BannerDraw, CoBrandingWinsFiveStartsInTwelve)
{
    int coBrand = 0;
    const int steps = 1 << 24;
    for (int i = 0; i < steps; i += 16)
        coBrand += BannerDraw::bannerFor(BannerDraw::draw(static_cast<float>(i) / 16777216.0f))
            == BannerDraw::InFront::CoBrand;
    EXPECT_NEAR(static_cast<double>(coBrand) / (steps / 16), 5.0 / 12.0, 0.001);
}

} // namespace
