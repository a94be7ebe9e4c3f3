#pragma once

#include <cstdint>

// The start-up draw of which banner offer the main window shows in front.
namespace BannerDraw {

enum class InFront { CoBrand, FullBrand, Unchanged };

// r * 6 + 1 in single precision, rounded to the nearest whole number with a
// half going to the even neighbour: 1 to 7 for 0 <= r < 1.
std::int16_t draw(float r);

// 1, 3, 5 put the co-branding offer in front; 2, 4, 6 the fully-branded one;
// 7 leaves the design order.
InFront bannerFor(std::int16_t draw);

} // namespace BannerDraw
