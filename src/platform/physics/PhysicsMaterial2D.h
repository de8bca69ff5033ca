#pragma once

namespace kg {

// How a 2D collider's surface behaves against others: friction 0 (ice) to 1 and more, and
// bounciness 0 (no bounce) to 1 (all of the speed kept).
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0;
    bool operator==(const PhysicsMaterial2D&) const = default;
};

}  // namespace kg
