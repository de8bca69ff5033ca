#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace kg {

// A trail drawn behind a moving object, from startWidth at the object to endWidth at its tail.
class TrailRenderer : public Component {
public:
    float startWidth = 1;
    float endWidth = 0;
    float time = 0.5f;  // seconds a point of the trail lasts
    Color color = Color::White();
};

}  // namespace kg
