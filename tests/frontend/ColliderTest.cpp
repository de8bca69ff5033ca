// Point hit tests of the 2D colliders, with the object's position, turn and scale.
#include <gtest/gtest.h>

#include "support/TestWorld.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"

namespace kg::test {
namespace {

struct HitCase {
    const char* object;
    float x, y;
    bool hit;
};

// A 2x1 box at (3, 0) turned 90 degrees and scaled twice in x (so 4 tall, 1 wide in the world),
// with its centre shifted by an offset; a circle of radius 1 scaled by (0.5, 2) at the origin.
const char* kShapes = R"({"objects": [
  {"name": "Box", "position": [3, 0, 0], "rotation": 90, "scale": [2, 1, 1],
   "components": [{"type": "BoxCollider2D", "size": [2, 1], "offset": [0.5, 0]}]},
  {"name": "Circle", "components": [{"type": "CircleCollider2D", "radius": 1}], "scale": [0.5, 2, 1]}
]})";

void PrintTo(const HitCase& c, std::ostream* os) { *os << c.object << " at (" << c.x << ", " << c.y << ")"; }

class ColliderHit : public ::testing::TestWithParam<HitCase> {};

TEST_P(ColliderHit, ContainsThePointAsTransformed) {
    TestWorld w;
    w.LoadDocument(kShapes);
    const auto& c = GetParam();
    auto go = w.Find(c.object);
    ASSERT_TRUE(go);
    bool hit = false;
    if (auto box = go->GetComponent<BoxCollider2D>()) hit = box->OverlapPoint({c.x, c.y});
    if (auto circle = go->GetComponent<CircleCollider2D>()) hit = circle->OverlapPoint({c.x, c.y});
    EXPECT_EQ(hit, c.hit) << c.object << " at " << c.x << ", " << c.y;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ColliderHit,
    ::testing::Values(
        // The offset moves the box up by 1 (0.5 local x, scaled by 2, turned to +y): y from -1 to 3.
        HitCase{"Box", 3, 2.9f, true}, HitCase{"Box", 3, 3.1f, false}, HitCase{"Box", 3, -0.9f, true},
        HitCase{"Box", 3, -1.1f, false}, HitCase{"Box", 3.45f, 0, true}, HitCase{"Box", 3.55f, 0, false},
        // The circle's radius follows the larger scale: 2.
        HitCase{"Circle", 1.9f, 0, true}, HitCase{"Circle", 0, -1.9f, true}, HitCase{"Circle", 1.5f, 1.5f, false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(Collider, TheFingerMarginGrowsOnlySmallShapes) {
    TestWorld w;
    w.LoadDocument(R"({"objects": [{"name": "Dot", "components": [{"type": "BoxCollider2D", "size": [0.2, 0.2]}]}]})");
    auto box = w.Find("Dot")->GetComponent<BoxCollider2D>();
    EXPECT_FALSE(box->OverlapPoint({0.3f, 0}));
    EXPECT_TRUE(box->OverlapPoint({0.3f, 0}, 0.8f));
    EXPECT_FALSE(box->OverlapPoint({0.5f, 0}, 0.8f));
}

TEST(Physics2D, OverlapPointSkipsDisabledCollidersInactiveObjectsAndTheIgnoreRaycastLayer) {
    TestWorld w;
    w.LoadDocument(R"({"objects": [
      {"name": "Off", "components": [{"type": "BoxCollider2D", "enabled": false}]},
      {"name": "Asleep", "active": false, "components": [{"type": "BoxCollider2D"}]},
      {"name": "Ignored", "layer": 2, "components": [{"type": "BoxCollider2D"}]},
      {"name": "Hit", "components": [{"type": "CircleCollider2D"}]}
    ]})");
    auto all = Physics2D::OverlapPointAll({0, 0});
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->Owner()->name(), "Hit");
    EXPECT_FALSE(Physics2D::OverlapPoint({3, 3}));
}

}  // namespace
}  // namespace kg::test
