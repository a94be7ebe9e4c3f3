#include "core/publisher/BannerDraw.h"

#include <cmath>

namespace BannerDraw {

std::int16_t draw(float r)
{
    // Kept in float on purpose: the draw was always made in single precision,
    // and a double would move some halves. nearbyint rounds a half to even.
    const float scaled = r * 6.0f;
    const float value = scaled + 1.0f;
    return static_cast<std::int16_t>(std::nearbyint(value));
}

InFront bannerFor(std::int16_t draw)
{
    if (draw == 7)
        return InFront::Unchanged;
    return draw % 2 == 1 ? InFront::CoBrand : InFront::FullBrand;
}

} // namespace BannerDraw
