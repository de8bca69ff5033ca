// The three drag controllers: where the piece goes, its sorting order while held and after,
// whether it comes back, and the release flag.
#include <gtest/gtest.h>

#include <cmath>

#include "Finger.h"
#include "letters/DropTarget.h"
#include "minigames/Drag.h"
#include "platform/render/SpriteRenderer.h"

namespace kg::test {
namespace {

std::string SceneWith(const char* controller, const char* name, bool sprite) {
    std::string s = R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": ")" + std::string(name) + R"(", "position": [-2, -1, 0], "components": [)";
    if (sprite) s += R"({"type": "SpriteRenderer", "sortingOrder": 3, "size": [1, 1]}, )";
    s += R"({"type": "BoxCollider2D", "size": [1, 1]}, {"type": ")" + std::string(controller) + R"("}]}]})";
    return s;
}

struct DragCase {
    const char* controller;
    const char* scene;
    const char* name;
    bool sprite;
    int heldOrder;       // sorting order while held (-1: no sprite)
    float heldX, heldY;  // where the object is while held at (5, 3) after a press at (-2, -1)
    float endX, endY;    // 1.2 s after the release
    bool raisesFlag;
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.controller << " " << c.name << " in " << c.scene; }

class Controllers : public ::testing::TestWithParam<DragCase> {};

TEST_P(Controllers, FollowHoldAndLetGoAsTheyShould) {
    const auto& c = GetParam();
    FingerWorld w;
    w.LoadDocument(SceneWith(c.controller, c.name, c.sprite), c.scene);
    auto go = w.Find(c.name);
    DropTarget::MouseUp = false;
    w.Press({-2, -1});
    for (int i = 1; i <= 5; ++i) w.MoveTo({-2 + 7.0f * i / 5, -1 + 4.0f * i / 5});
    EXPECT_NEAR(go->transform().Position().x, c.heldX, 1e-3f);
    EXPECT_NEAR(go->transform().Position().y, c.heldY, 1e-3f);
    if (auto s = go->GetComponent<SpriteRenderer>()) {
        EXPECT_EQ(s->GetSortingOrder(), c.heldOrder);
    }
    w.Release({5, 3});
    EXPECT_EQ(DropTarget::MouseUp.get(), c.raisesFlag);
    if (auto s = go->GetComponent<SpriteRenderer>()) {
        EXPECT_EQ(s->GetSortingOrder(), 3);
    }
    w.Advance(1.2);
    EXPECT_NEAR(go->transform().Position().x, c.endX, 1e-3f);
    EXPECT_NEAR(go->transform().Position().y, c.endY, 1e-3f);
    EXPECT_NEAR(go->transform().Position().z, 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Controllers,
    ::testing::Values(
        DragCase{"Drag", "Test", "piece", true, 20, 5, 3, -2, -1, true},
        DragCase{"Drag", "Test", "plain", false, -1, 5, 3, -2, -1, true},
        DragCase{"dg1", "Test", "piece", true, 50, 5, 3, -2, -1, true},
        // The basket: x stops at 4, y stays at -2.43; it stays where it was let go.
        DragCase{"dg", "MiniGame1", "baskit", true, 50, 4, -2.43f, 4, -2.43f, false},
        DragCase{"dg", "MiniGame1", "other", true, 50, -2, -1, -2, -1, false},
        DragCase{"dg", "Test", "baskit", true, 50, -2, -1, -2, -1, false}),
    [](const auto& info) { return std::string(info.param.controller) + "_" + info.param.name + "_" + info.param.scene; });

TEST(DragNotifications, DownMoveAndUpReachTheirSubscribersUntilTheyLeave) {
    FingerWorld w;
    w.LoadDocument(SceneWith("Drag", "piece", true));
    auto drag = w.Find("piece")->GetComponent<Drag>();
    std::string heard;
    drag->ActionDownEvent.Subscribe([&] { heard += "d"; });
    const int move = drag->ActionMoveEvent.Subscribe([&] { heard += "m"; });
    drag->ActionUpEvent.Subscribe([&] { heard += "u"; });
    w.Press({-2, -1});
    w.MoveTo({0, 0});
    drag->ActionMoveEvent.Unsubscribe(move);
    w.MoveTo({1, 0});
    w.Release({1, 0});
    EXPECT_EQ(heard, "dmu");
}

}  // namespace
}  // namespace kg::test
