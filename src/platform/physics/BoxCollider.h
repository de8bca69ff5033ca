#pragma once
#include "platform/physics/Collider.h"

namespace kg {

// A trigger volume or solid box: `size` around `center` in the object's local space. The game
// is 2D, so only x and y count: the box is its outline in the x-y plane. Overlaps with it
// report to OnTriggerEnter/OnTriggerExit.
class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size{1, 1, 1};

    ColliderShape LocalShape() const override;
};

}  // namespace kg
