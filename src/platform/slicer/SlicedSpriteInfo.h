#pragma once
#include <string>

#include "platform/core/Math.h"

namespace kg {

// The record a shatter leaves: what was shattered, where, and into how many pieces.
struct SlicedSpriteInfo {
    std::string name;
    Vector3 position;
    int pieces = 0;
};

}  // namespace kg
