#pragma once
#include <array>
#include <vector>

#include "platform/core/Math.h"

namespace kg {

// The geometry of shattering a sprite into triangle pieces: the outline a collider gives, its
// triangulation, and the share of the area and texture coordinates of each triangle.
class SliceGeometry {
public:
    using Triangle = std::array<Vector2, 3>;
    // Points of a circle outline.
    static constexpr int kCirclePoints = 32;

    // The box's quadrilateral for a stroke of direction class 0 to 3, laid out so that the
    // triangulation cuts it along the stroke: 0 falling diagonal, 1 rising diagonal,
    // 2 horizontal, 3 vertical. Other classes count as 3 (a finger held still cuts vertically).
    static std::vector<Vector2> BoxOutline(Vector2 size, Vector2 offset, int directionClass);
    // `kCirclePoints` points evenly spaced on the circle, starting at angle 0, anticlockwise.
    static std::vector<Vector2> CircleOutline(float radius, Vector2 offset);

    // Ear clipping of a simple polygon (either winding). Starts at the first vertex, so a convex
    // quadrilateral is cut along the diagonal from its second to its fourth vertex. n points
    // give n - 2 triangles, each anticlockwise; fewer than 3 points give none.
    static std::vector<Triangle> Triangulate(const std::vector<Vector2>& outline);

    // Signed area (positive when anticlockwise).
    static float SignedArea(const std::vector<Vector2>& polygon);
    static float Area(const Triangle& t);
    // 0.33 times the sum of the vertices: the point each piece is pushed towards.
    static Vector2 PushPoint(const Triangle& t);
    // Each triangle's share of the summed area (all equal when the area is zero).
    static std::vector<float> AreaShares(const std::vector<Triangle>& triangles);
    // Texture coordinates (u right, v down, 0..1) of a local point on a picture of `size`
    // centred on the object.
    static Vector2 TextureCoord(Vector2 local, Vector2 size);
};

}  // namespace kg
