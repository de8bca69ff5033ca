#pragma once
#include <vector>

#include "platform/slicer/SlicedSpriteInfo.h"

namespace kg {

class GameObject;

// The sprite-slicing kit: shatters a sprite with a 2D body into triangle pieces, each a textured
// piece of the picture with its own body and polygon collider, pushed out from the centre.
class SpriteSlicer {
public:
    // Shatters `go`: outline from its collider (a polygon's points; a box's quadrilateral cut
    // along the stroke of `directionClass`, see SliceGeometry::BoxOutline; 32 points on a
    // circle), one piece per triangle of it, each pushed by `force` towards its triangle. Pieces
    // share the body's settings, velocity and the collider's material, and its mass by area.
    // Outlines of fewer than 4 points are left alone, so pieces never shatter again. Appends a
    // record and destroys `go` when `destroy`. Returns the number of pieces made.
    static int ShatterSprite(GameObject& go, float force, bool destroy, std::vector<SlicedSpriteInfo>& records,
                             int directionClass);
};

}  // namespace kg
