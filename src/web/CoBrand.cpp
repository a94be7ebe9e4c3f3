#include "web/CoBrand.h"

#include <cmath>

namespace CoBrand {

std::int16_t Draw(float r)
{
    // Kept in float on purpose: the draw was always made in single precision,
    // and a double would move some halves.
    const float scaled = r * 6.0f;
    const float value = scaled + 1.0f;
    const float whole = std::floor(value);
    const float fraction = value - whole;
    float rounded = whole;
    if (fraction > 0.5f || (fraction == 0.5f && std::fmod(whole, 2.0f) != 0.0f))
        rounded = whole + 1.0f;
    return static_cast<std::int16_t>(rounded);
}

InFront BannerFor(std::int16_t draw)
{
    if (draw == 7)
        return InFront::Unchanged;
    return draw % 2 == 1 ? InFront::CoBrand : InFront::FullBrand;
}

} // namespace CoBrand
