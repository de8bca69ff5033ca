/*
 * Pure geometry with no state, used to cut an outline into triangles and map them onto a picture.
 * An outline from a box or circle goes to Triangulate, whose triangles then feed the area shares
 * and push points. Corner order carries meaning throughout: it gives the winding, and the first
 * corner decides where cutting starts.
 */
#include "platform/slicer/SliceGeometry.h"

#include <algorithm>
#include <cmath>

namespace kg {
namespace {

// Twice the signed area of the triangle o, a, b: positive for a left turn, zero when the three are
// in line.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Whether p lies inside or on the anticlockwise triangle abc.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// An ear of the anticlockwise polygon `ring` at position i: a convex corner whose triangle
// holds no other corner of the ring.
bool IsEar(const std::vector<Vector2>& ring, size_t i) {
    const size_t n = ring.size();
    const Vector2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
    // Turns inwards or runs straight on, so there is no triangle to cut off.
    if (Cross(a, b, c) <= 0) return false;
    for (size_t k = 0; k < n; ++k) {
        if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
        const Vector2 p = ring[k];
        if (p == a || p == b || p == c) continue;  // a repeated corner does not block the ear
        if (InTriangle(p, a, b, c)) return false;
    }
    return true;
}

}  // namespace

std::vector<Vector2> SliceGeometry::BoxOutline(Vector2 size, Vector2 offset, int directionClass) {
    const float w = size.x, h = size.y;
    std::vector<Vector2> pts;
    switch (directionClass) {
        // Triangulate joins the second and fourth points, so the listing order picks the cut: here
        // lower right to upper left. Classes 2 and up use a diamond whose tips lie at 0.58 of the
        // size, beyond the box's edge at 0.5.
        case 0: pts = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}}; break;
        case 1: pts = {{-w / 2, h / 2}, {-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}}; break;
        case 2: pts = {{0, -0.58f * h}, {0.58f * w, -0.1f * h}, {0, 0.58f * h}, {-0.58f * w, -0.1f * h}}; break;
        default: pts = {{-0.58f * w, -0.1f * h}, {0, -0.58f * h}, {0.58f * w, -0.1f * h}, {0, 0.58f * h}}; break;
    }
    for (auto& p : pts) p = p + offset;
    return pts;
}

std::vector<Vector2> SliceGeometry::CircleOutline(float radius, Vector2 offset) {
    std::vector<Vector2> pts;
    pts.reserve(kCirclePoints);
    for (int i = 0; i < kCirclePoints; ++i) {
        const float a = 2 * kPi * i / kCirclePoints;
        pts.push_back({offset.x + radius * std::cos(a), offset.y + radius * std::sin(a)});
    }
    return pts;
}

float SliceGeometry::SignedArea(const std::vector<Vector2>& poly) {
    double sum = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vector2 a = poly[i], b = poly[(i + 1) % poly.size()];
        sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return static_cast<float>(sum / 2);
}

std::vector<SliceGeometry::Triangle> SliceGeometry::Triangulate(const std::vector<Vector2>& outline) {
    std::vector<Triangle> out;
    if (outline.size() < 3) return out;
    std::vector<Vector2> ring = outline;
    // Work anticlockwise, keeping the first vertex first so the cut pattern stays predictable.
    if (SignedArea(ring) < 0) std::reverse(ring.begin() + 1, ring.end());
    out.reserve(ring.size() - 2);
    size_t i = 0, misses = 0;
    while (ring.size() > 3) {
        const size_t n = ring.size();
        // A polygon with no ear left (crossing or collinear edges) still ends: the corner is cut anyway.
        if (IsEar(ring, i) || misses >= n) {
            out.push_back({ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n]});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            // After the erase, i already names the next corner, unless the last was removed.
            if (i >= ring.size()) i = 0;
            misses = 0;
        } else {
            i = (i + 1) % n;
            // Once misses reaches n, each corner has been tried and the next is cut regardless,
            // which guarantees that the loop ends.
            ++misses;
        }
    }
    out.push_back({ring[0], ring[1], ring[2]});
    return out;
}

float SliceGeometry::Area(const Triangle& t) { return std::fabs(Cross(t[0], t[1], t[2])) / 2; }

Vector2 SliceGeometry::PushPoint(const Triangle& t) { return (t[0] + t[1] + t[2]) * 0.33f; }

std::vector<float> SliceGeometry::AreaShares(const std::vector<Triangle>& triangles) {
    std::vector<float> shares;
    shares.reserve(triangles.size());
    float total = 0;
    for (auto& t : triangles) total += Area(t);
    for (auto& t : triangles)
        shares.push_back(total > 0 ? Area(t) / total : 1.0f / static_cast<float>(triangles.size()));
    return shares;
}

Vector2 SliceGeometry::TextureCoord(Vector2 local, Vector2 size) {
    // For size 2 by 4, the point (0.5, 1) gives u = 0.75 and v = 0.25. A negative width mirrors u,
    // here to 0.25.
    const float u = size.x != 0 ? local.x / size.x + 0.5f : 0.5f;
    const float v = size.y != 0 ? 0.5f - local.y / size.y : 0.5f;
    // Outline points beyond the picture, such as the diamond's tips at u = 1.08, take its edge.
    return {std::clamp(u, 0.0f, 1.0f), std::clamp(v, 0.0f, 1.0f)};
}

}  // namespace kg
