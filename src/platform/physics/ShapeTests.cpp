/*
 * Tells whether a point lies in a collider and how far the collider reaches, for circles, boxes
 * and polygons at a given pose. Boxes and polygons are tested by bringing the point into local
 * space, where the outline is neither turned nor scaled; circles are tested in world space. Only
 * `Holds` applies the minimum extent, so `HalfExtents` can report less than what a touch would
 * hit.
 */
#include "platform/physics/ShapeTests.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace kg {
namespace {

constexpr float kCollapsed = 1e-6f;

// Crossing-number test: works for concave outlines and either winding.
bool InsideOutline(const std::vector<Vector2>& pts, Vector2 p) {
    bool inside = false;
    // `j` trails `i` and starts at the last point, so the closing edge is tested too.
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Vector2 a = pts[i], b = pts[j];
        // An edge counts only if exactly one end is above `p`, so level edges drop out and the
        // divisor is never zero. For a square from 0 to 2, (1, 1) has one edge to its right and is
        // inside; (-1, 1) has two and is outside.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// A local box of half sizes (hx, hy) around `centre`, grown to the finger minimum per axis
// (a world size, so converted to local units by the scale).
bool BoxHolds(Vector2 centre, float hx, float hy, Vector2 local, Vector2 absScale, float minExtent) {
    // At scale 2, a minimum of 1 gives a half size of 0.5 / 2 = 0.25 local units.
    hx = std::max(hx, minExtent * 0.5f / absScale.x);
    hy = std::max(hy, minExtent * 0.5f / absScale.y);
    return std::fabs(local.x - centre.x) <= hx && std::fabs(local.y - centre.y) <= hy;
}

bool PolygonHolds(const std::vector<Vector2>& pts, Vector2 local, Vector2 absScale, float minExtent) {
    if (pts.size() < 3) return false;
    if (InsideOutline(pts, local)) return true;
    if (minExtent <= 0) return false;
    Vector2 lo = pts[0], hi = pts[0];
    for (auto q : pts) {
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    // Only an outline narrower than a finger grows, and then as its bounding box.
    if ((hi.x - lo.x) * absScale.x >= minExtent && (hi.y - lo.y) * absScale.y >= minExtent) return false;
    return BoxHolds({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2}, (hi.x - lo.x) / 2, (hi.y - lo.y) / 2, local, absScale,
                    minExtent);
}

float CircleRadius(const ColliderShape& s, const ShapePose& pose) {
    // The larger axis wins, so uneven scale still gives a circle: radius 1 at scale (2, -3)
    // becomes 3.
    return std::fabs(s.radius) * std::max(std::fabs(pose.scale.x), std::fabs(pose.scale.y));
}

}  // namespace

ShapePose ShapeTests::PoseOf(const Transform& t) {
    const Vector3 p = t.Position(), s = t.LossyScale();
    return {{p.x, p.y}, t.EulerAngles().z * kDeg2Rad, {s.x, s.y}};
}

Vector2 ShapeTests::ToWorld(const ShapePose& pose, Vector2 l) {
    const float x = l.x * pose.scale.x, y = l.y * pose.scale.y;
    const float c = std::cos(pose.angle), s = std::sin(pose.angle);
    return {pose.position.x + c * x - s * y, pose.position.y + s * x + c * y};
}

Vector2 ShapeTests::ToLocal(const ShapePose& pose, Vector2 w) {
    const float dx = w.x - pose.position.x, dy = w.y - pose.position.y;
    const float c = std::cos(pose.angle), s = std::sin(pose.angle);
    // Undoes `ToWorld` in reverse order, the turn first and then the scale. The scale keeps its
    // sign so mirrored objects map back; it must not be zero, which `Holds` rules out beforehand.
    return {(c * dx + s * dy) / pose.scale.x, (-s * dx + c * dy) / pose.scale.y};
}

bool ShapeTests::Holds(const ColliderShape& shape, const ShapePose& pose, Vector2 p, float minExtent) {
    const Vector2 absScale{std::fabs(pose.scale.x), std::fabs(pose.scale.y)};
    if (absScale.x < kCollapsed || absScale.y < kCollapsed) return false;  // a collapsed object has no area
    switch (shape.kind) {
        case ColliderShape::Kind::Circle: {
            const float r = std::max(CircleRadius(shape, pose), minExtent * 0.5f);
            const Vector2 d = p - ToWorld(pose, shape.center);
            return d.x * d.x + d.y * d.y <= r * r;
        }
        case ColliderShape::Kind::Polygon:
            return PolygonHolds(shape.points, ToLocal(pose, p), absScale, minExtent);
        case ColliderShape::Kind::Box:
            break;
    }
    return BoxHolds(shape.center, std::fabs(shape.size.x) / 2, std::fabs(shape.size.y) / 2, ToLocal(pose, p), absScale,
                    minExtent);
}

Vector2 ShapeTests::Center(const ColliderShape& shape, const ShapePose& pose) {
    // A polygon's centre is the mean of its corners, not the middle of its bounds: (0, 0), (6, 0),
    // (0, 3) gives (2, 1), not (3, 1.5).
    if (shape.kind != ColliderShape::Kind::Polygon || shape.points.empty()) return ToWorld(pose, shape.center);
    Vector2 c;
    for (auto q : shape.points) c = c + q;
    return ToWorld(pose, c * (1.0f / static_cast<float>(shape.points.size())));
}

Vector2 ShapeTests::HalfExtents(const ColliderShape& shape, const ShapePose& pose) {
    switch (shape.kind) {
        case ColliderShape::Kind::Circle: {
            const float r = CircleRadius(shape, pose);
            return {r, r};
        }
        case ColliderShape::Kind::Polygon: {
            if (shape.points.empty()) return {0, 0};
            Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
            for (auto q : shape.points) {
                const Vector2 w = ToWorld(pose, q);
                lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
                hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
            }
            return {(hi.x - lo.x) / 2, (hi.y - lo.y) / 2};
        }
        case ColliderShape::Kind::Box:
            break;
    }
    const float hx = std::fabs(shape.size.x * pose.scale.x) * 0.5f, hy = std::fabs(shape.size.y * pose.scale.y) * 0.5f;
    const float c = std::fabs(std::cos(pose.angle)), sn = std::fabs(std::sin(pose.angle));
    // Half sizes of the upright box around the turned one: (2, 1) turned by 90 degrees gives (1,
    // 2).
    return {hx * c + hy * sn, hx * sn + hy * c};
}

}  // namespace kg
