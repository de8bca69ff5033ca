#pragma once

namespace kg {

class GameObject;

// Drawing order of world objects, shared by the renderer and the pointer hit test:
// higher sorting order on top; then nearer the camera (smaller z); then later in the hierarchy.
class SortingOrder {
public:
    // The sorting order of the object's renderer (0 when it has none).
    static int Of(const GameObject& go);
    // Whether `a` (hierarchy position ia) draws above `b` (position ib).
    static bool Above(const GameObject& a, int ia, const GameObject& b, int ib);
};

}  // namespace kg
