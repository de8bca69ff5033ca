/*
 * Computes the upright box around a turned rectangle, keeping its centre.
 */
#include "platform/render/DrawList.h"

#include <cmath>

namespace kg {

PixelRect DrawQuad::Bounds() const {
    const float r = angle * kDeg2Rad;
    const float c = std::fabs(std::cos(r)), s = std::fabs(std::sin(r));
    // At 90 degrees, 40 by 10 becomes 10 by 40.
    const float bw = w * c + h * s, bh = w * s + h * c;
    return {cx - bw / 2, cy - bh / 2, bw, bh};
}

}  // namespace kg
