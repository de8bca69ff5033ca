// The geometry of shattering: outlines from collider shapes, ear clipping, shares and texture coordinates.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/slicer/SliceGeometry.h"

namespace kg {
namespace {

using Tri = SliceGeometry::Triangle;

bool Near(Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f; }

bool HasCorner(const Tri& t, Vector2 p) {
    for (auto& c : t)
        if (Near(c, p)) return true;
    return false;
}

// The edge both triangles of a cut quadrilateral share: the line it was cut along.
std::pair<Vector2, Vector2> SharedEdge(const std::vector<Tri>& tris) {
    std::vector<Vector2> shared;
    for (auto& c : tris[0])
        if (HasCorner(tris[1], c)) shared.push_back(c);
    EXPECT_EQ(shared.size(), 2u);
    return {shared[0], shared[1]};
}

float Cross(const Tri& t) { return (t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[1].y - t[0].y) * (t[2].x - t[0].x); }

TEST(SliceGeometry, ABoxIsCutAlongTheStrokeOfEachDirectionClass) {
    const Vector2 size{2, 4};
    struct Case {
        int directionClass;
        Vector2 from, to;  // ends of the cut, either order
        const char* what;
    } cases[] = {
        {0, {1, -2}, {-1, 2}, "falling diagonal"},
        {1, {-1, -2}, {1, 2}, "rising diagonal"},
        {2, {1.16f, -0.4f}, {-1.16f, -0.4f}, "horizontal"},
        {3, {0, -2.32f}, {0, 2.32f}, "vertical"},
        {7, {0, -2.32f}, {0, 2.32f}, "an unknown class cuts vertically"},
    };
    for (const auto& c : cases) {
        const auto outline = SliceGeometry::BoxOutline(size, {0, 0}, c.directionClass);
        ASSERT_EQ(outline.size(), 4u) << c.what;
        const auto tris = SliceGeometry::Triangulate(outline);
        ASSERT_EQ(tris.size(), 2u) << c.what;
        const auto [a, b] = SharedEdge(tris);
        EXPECT_TRUE((Near(a, c.from) && Near(b, c.to)) || (Near(a, c.to) && Near(b, c.from)))
            << c.what << ": cut from (" << a.x << "," << a.y << ") to (" << b.x << "," << b.y << ")";
    }
}

TEST(SliceGeometry, TheBoxOutlineFollowsTheColliderOffset) {
    const auto outline = SliceGeometry::BoxOutline({2, 2}, {3, -1}, 0);
    EXPECT_TRUE(Near(outline[0], {2, -2}));
    EXPECT_TRUE(Near(outline[2], {4, 0}));
}

TEST(SliceGeometry, OutlinesGiveOneTriangleFewerThanTwoPerPoint) {
    const auto circle = SliceGeometry::CircleOutline(0.5f, {0, 0});
    ASSERT_EQ(circle.size(), 32u);
    for (size_t i = 0; i < circle.size(); ++i) {
        EXPECT_NEAR(circle[i].Length(), 0.5f, 1e-5f);
        const float a = 2 * kPi * static_cast<float>(i) / 32;
        EXPECT_TRUE(Near(circle[i], {0.5f * std::cos(a), 0.5f * std::sin(a)})) << i;
    }
    EXPECT_EQ(SliceGeometry::Triangulate(circle).size(), 30u);
    for (int n : {3, 5, 8, 13}) {
        std::vector<Vector2> poly;
        for (int i = 0; i < n; ++i) poly.push_back({std::cos(2 * kPi * i / n), std::sin(2 * kPi * i / n)});
        EXPECT_EQ(SliceGeometry::Triangulate(poly).size(), static_cast<size_t>(n - 2)) << n;
    }
    EXPECT_TRUE(SliceGeometry::Triangulate({{0, 0}, {1, 0}}).empty());
}

// A concave outline (an arrow head pointing up, with a notch) in both windings: the triangles
// cover it exactly, each turns anticlockwise, and none pokes into the notch.
TEST(SliceGeometry, AConcaveOutlineIsCoveredExactlyInEitherWinding) {
    std::vector<Vector2> ccw = {{0, 2}, {-2, -1}, {-0.5f, -1}, {0, 0.5f}, {0.5f, -1}, {2, -1}};
    // Reorder so the first vertex is the notch: ear clipping may not cut a reflex corner.
    std::vector<Vector2> notchFirst = {{0, 0.5f}, {0.5f, -1}, {2, -1}, {0, 2}, {-2, -1}, {-0.5f, -1}};
    for (auto outline : {ccw, notchFirst}) {
        for (bool reversed : {false, true}) {
            auto poly = outline;
            if (reversed) std::reverse(poly.begin(), poly.end());
            const auto tris = SliceGeometry::Triangulate(poly);
            ASSERT_EQ(tris.size(), 4u);
            float sum = 0;
            for (auto& t : tris) {
                EXPECT_GT(Cross(t), 0) << "anticlockwise";
                sum += SliceGeometry::Area(t);
                // The notch (-0.5,-1) (0,0.5) (0.5,-1) is outside the outline.
                const Vector2 c = (t[0] + t[1] + t[2]) * (1.0f / 3);
                const Tri notch{Vector2{-0.5f, -1}, Vector2{0.5f, -1}, Vector2{0, 0.5f}};
                const bool inNotch = Cross({notch[0], notch[1], c}) > 0 && Cross({notch[1], notch[2], c}) > 0 &&
                                     Cross({notch[2], notch[0], c}) > 0;
                EXPECT_FALSE(inNotch) << "a triangle covers the notch";
            }
            EXPECT_NEAR(sum, std::fabs(SliceGeometry::SignedArea(poly)), 1e-4f);
        }
    }
}

TEST(SliceGeometry, CrossingOutlinesStillEndWithTheRightCount) {
    // A bow tie: no true ear at some corners; the clipping must still finish.
    const std::vector<Vector2> bowTie = {{-1, -1}, {1, 1}, {1, -1}, {-1, 1}, {0, 3}};
    EXPECT_EQ(SliceGeometry::Triangulate(bowTie).size(), 3u);
    const std::vector<Vector2> collinear = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    EXPECT_EQ(SliceGeometry::Triangulate(collinear).size(), 2u);
}

TEST(SliceGeometry, SharesFollowTheAreaAndPushPointsTheVertexSum) {
    const std::vector<Tri> tris = {Tri{Vector2{0, 0}, Vector2{2, 0}, Vector2{0, 2}},
                                   Tri{Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}}};
    const auto shares = SliceGeometry::AreaShares(tris);
    EXPECT_NEAR(shares[0], 0.8f, 1e-6f);
    EXPECT_NEAR(shares[1], 0.2f, 1e-6f);
    const auto flat = SliceGeometry::AreaShares({Tri{Vector2{0, 0}, Vector2{1, 0}, Vector2{2, 0}},
                                                 Tri{Vector2{0, 0}, Vector2{1, 0}, Vector2{2, 0}}});
    EXPECT_FLOAT_EQ(flat[0], 0.5f) << "no area: equal shares, never a division by zero";
    const Vector2 p = SliceGeometry::PushPoint(tris[0]);
    EXPECT_NEAR(p.x, 0.66f, 1e-6f);
    EXPECT_NEAR(p.y, 0.66f, 1e-6f);
}

TEST(SliceGeometry, TextureCoordinatesMapThePictureWithVDownwards) {
    struct Case {
        Vector2 local, size, uv;
    } cases[] = {
        {{0, 0}, {2, 2}, {0.5f, 0.5f}},   {{-1, 1}, {2, 2}, {0, 0}},    {{1, -1}, {2, 2}, {1, 1}},
        {{1, -1}, {-2, 2}, {0, 1}},       // a mirrored picture
        {{5, 5}, {2, 2}, {1, 0}},         // beyond the picture: clamped to its edge
        {{0.3f, 0.2f}, {0, 0}, {0.5f, 0.5f}},  // no size: the middle, never a division by zero
    };
    for (const auto& c : cases) {
        const Vector2 uv = SliceGeometry::TextureCoord(c.local, c.size);
        EXPECT_TRUE(Near(uv, c.uv)) << c.local.x << "," << c.local.y << " -> " << uv.x << "," << uv.y;
    }
}

}  // namespace
}  // namespace kg
