// The drag kit's flavours: where the piece goes while held and after, its sorting order, whether
// it comes back, the release flag, and tap-then-tap, in one table each.
#include <gtest/gtest.h>

#include <cmath>

#include "Finger.h"
#include "letters/DropTarget.h"
#include "drag/DragPiece.h"
#include "drag/TapToPlace.h"
#include "platform/render/SpriteRenderer.h"

namespace kg::test {
namespace {

// One piece at (-2, -1, 0.5) with the controller and its settings (a JSON fragment, may be empty).
std::string SceneWith(const char* controller, const char* settings, bool sprite) {
    // The camera is there so that finger positions can be turned into world points. The settings
    // are spliced into the controller's own JSON object, so they must be bare "key": value pairs
    // without braces or a leading comma.
    std::string s = R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "piece", "position": [-2, -1, 0.5], "components": [)";
    // Order 3 is the resting value that the drag test expects back after the release.
    if (sprite) s += R"({"type": "SpriteRenderer", "sortingOrder": 3, "size": [1, 1]}, )";
    s += R"({"type": "BoxCollider2D", "size": [1, 1]}, {"type": ")" + std::string(controller) + "\"";
    // An empty fragment must add no comma, or the document would not be valid JSON.
    if (*settings) s += std::string(", ") + settings;
    return s + "}]}]}";
}

struct DragCase {
    const char* what;
    const char* controller;
    const char* settings;
    bool sprite;
    // Not checked in a row without a sprite, where it is just 0.
    int heldOrder;              // sorting order while held
    float heldX, heldY, heldZ;  // while held at (5, 3) after a press at (-2, -1)
    float endX, endY, endZ;     // 1.2 s after the release
    bool raisesFlag;
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.what; }

class Flavours : public ::testing::TestWithParam<DragCase> {};

// Each row runs one full drag: press on the piece's centre, five moves to (5, 3), release there,
// then a wait. Pressing the centre leaves no grab offset, so a piece that follows freely sits
// exactly under the finger.
TEST_P(Flavours, FollowHoldAndLetGoAsTheirSettingsSay) {
    const auto& c = GetParam();
    FingerWorld w;
    w.LoadDocument(SceneWith(c.controller, c.settings, c.sprite));
    auto go = w.Find("piece");
    auto at = [&] { return go->transform().Position(); };
    DropTarget::MouseUp = true;  // a release before that placed nothing
    w.Press({-2, -1});
    if (c.raisesFlag) {
        EXPECT_FALSE(DropTarget::MouseUp.get()) << "a drag begins with the flag down";
    }
    // Steps of 1.4 in x and 0.8 in y: the first move goes to (-0.6, -0.2), the fifth to (5, 3).
    for (int i = 1; i <= 5; ++i) w.MoveTo({-2 + 7.0f * i / 5, -1 + 4.0f * i / 5});
    EXPECT_NEAR(at().x, c.heldX, 1e-3f);
    EXPECT_NEAR(at().y, c.heldY, 1e-3f);
    EXPECT_NEAR(at().z, c.heldZ, 1e-3f);
    if (auto s = go->GetComponent<SpriteRenderer>()) {
        EXPECT_EQ(s->GetSortingOrder(), c.heldOrder);
    }
    // Lowered by hand so that a raised flag after the release can only come from the release
    // itself; a flavour that leaves the flag alone must keep it down.
    DropTarget::MouseUp = false;
    w.Release({5, 3});
    EXPECT_EQ(DropTarget::MouseUp.get(), c.raisesFlag);
    if (auto s = go->GetComponent<SpriteRenderer>()) {
        EXPECT_EQ(s->GetSortingOrder(), 3);
    }
    // Long enough for a snap or a bounce back to finish. The dg1 row then rests at z 0, although
    // its piece began at 0.5: only x and y return to the start.
    w.Advance(1.2);
    EXPECT_NEAR(at().x, c.endX, 1e-3f);
    EXPECT_NEAR(at().y, c.endY, 1e-3f);
    EXPECT_NEAR(at().z, c.endZ, 1e-3f);
}

// Tests are named by row index because the descriptions contain spaces, which test names may not;
// the description is still printed with the parameter.
INSTANTIATE_TEST_SUITE_P(
    Table, Flavours,
    ::testing::Values(
        DragCase{"Drag follows in x, y and z and snaps back", "Drag", "", true, 20, 5, 3, 0.5f, -2, -1, 0.5f, true},
        DragCase{"Drag without a sprite does the same", "Drag", "", false, 0, 5, 3, 0.5f, -2, -1, 0.5f, true},
        DragCase{"dg1 follows at z 0 and bounces back", "dg1", "", true, 50, 5, 3, 0, -2, -1, 0, true},
        // The basket: x stops at 4, y stays at -2.43; it stays where it was let go.
        DragCase{"dg set to follow along the bottom", "dg", R"("follow": "alongBottom")", true, 50, 4, -2.43f, 0.5f, 4,
                 -2.43f, 0.5f, false},
        DragCase{"dg by default only lifts", "dg", "", true, 50, -2, -1, 0.5f, -2, -1, 0.5f, false},
        DragCase{"DragPiece set to stay where it is let go", "DragPiece",
                 R"("follow": "plane", "comesBack": "stay", "heldOrder": 7, "raisesReleaseFlag": false)", true, 7, 5, 3,
                 0, 5, 3, 0, false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

struct TapCase {
    const char* what;
    const char* controller;
    const char* settings;
    float landX, landY;  // just after the flight to the tap at (3, 2)
    float endX, endY;    // once it has been let go there
    bool raisesFlag;
    // Defaults to true, so only the row with tap-then-tap switched off has to set it.
    bool chosen = true;  // the first tap chooses it
};

void PrintTo(const TapCase& c, std::ostream* os) { *os << c.what; }

class TapThenTap : public ::testing::TestWithParam<TapCase> {};

// The first tap picks the piece and the second, well away from it, names the place. The position
// is read twice: right after the flight, to catch the piece at the target, and 1.5 s later, when a
// snap or bounce has taken it home. For Drag that gives (3, 2) and then (-2, -1).
TEST_P(TapThenTap, ATapOnThePieceAndATapWhereItBelongsCarryItThereAndLetItGo) {
    const auto& c = GetParam();
    FingerWorld w;
    w.LoadDocument(SceneWith(c.controller, c.settings, true));
    auto go = w.Find("piece");
    w.Tap({-2, -1});
    EXPECT_EQ(TapToPlace::IsChosen(*go), c.chosen);
    EXPECT_NEAR(go->transform().LocalScale().x, c.chosen ? 1.2f : 1, 1e-3f) << "the chosen piece grows";
    DropTarget::MouseUp = false;
    w.Tap({3, 2});
    // Holds for each row: the second tap ends the choice even when the piece cannot fly, as with a
    // dg that only lifts.
    EXPECT_FALSE(TapToPlace::IsChosen(*go));
    EXPECT_NEAR(go->transform().LocalScale().x, 1, 1e-3f);
    // The small extra lets the flight end while the return has hardly begun; the wider tolerance
    // below allows for that.
    w.Advance(TapToPlace::kFlightSeconds + 0.02);
    EXPECT_NEAR(go->transform().Position().x, c.landX, 1e-2f);
    EXPECT_NEAR(go->transform().Position().y, c.landY, 1e-2f);
    w.Advance(1.5);
    EXPECT_NEAR(go->transform().Position().x, c.endX, 1e-3f);
    EXPECT_NEAR(go->transform().Position().y, c.endY, 1e-3f);
    EXPECT_EQ(DropTarget::MouseUp.get(), c.raisesFlag);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TapThenTap,
    ::testing::Values(TapCase{"Drag flies there, is let go and snaps back", "Drag", "", 3, 2, -2, -1, true},
                      TapCase{"dg1 flies there, is let go and bounces back", "dg1", "", 3, 2, -2, -1, true},
                      TapCase{"the basket slides to the tapped x and stays", "dg", R"("follow": "alongBottom")", 3,
                              -2.43f, 3, -2.43f, false},
                      TapCase{"a dg that only lifts does not fly", "dg", "", -2, -1, -2, -1, false},
                      TapCase{"tap-then-tap switched off", "Drag", R"("tapThenTap": false)", -2, -1, -2, -1, false,
                              false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Both dg1 pieces have punchesTwin on, but only "3" names a twin and a hint. "x" goes first, while
// the twin is still at rest, so an angle near 0 proves that its press moved nothing; after "3" the
// twin could still be swinging.
TEST(DragSettings, APiecePunchesTheTwinItIsHandedAndTheReleaseHidesTheHint) {
    FingerWorld w;
    w.LoadDocument(R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "3", "position": [-2, -1, 0], "components": [{"type": "SpriteRenderer", "size": [1, 1]},
        {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "dg1", "punchesTwin": true, "twin": "twin", "hideOnRelease": "hint"}]},
      {"name": "x", "position": [2, -1, 0], "components": [{"type": "SpriteRenderer", "size": [1, 1]},
        {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "dg1", "punchesTwin": true}]},
      {"name": "twin", "position": [0, 3, 0]},
      {"name": "hint", "position": [0, -3, 0], "components": [{"type": "SpriteRenderer", "size": [1, 1]}]}
    ]})");
    auto angle = [&] { return w.Find("twin")->transform().LocalEulerAngles().z; };
    w.Press({2, -1});
    w.Advance(0.2);
    EXPECT_NEAR(angle(), 0, 1e-3f) << "a piece the scene hands no twin punches nothing";
    w.Release({2, -1});
    // Releasing "x" leaves the hint visible, since that piece has no hideOnRelease.
    EXPECT_TRUE(w.Find("hint")->GetComponent<SpriteRenderer>()->enabled());
    w.Press({-2, -1});
    w.Advance(0.1);
    // The absolute value accepts a swing to either side.
    EXPECT_GT(std::fabs(angle()), 1) << "the twin swings";
    w.Release({-2, -1});
    // Hiding turns the renderer off; the hint object itself can still be found.
    EXPECT_FALSE(w.Find("hint")->GetComponent<SpriteRenderer>()->enabled());
}

TEST(DragNotifications, DownMoveAndUpReachTheirSubscribersUntilTheyLeave) {
    FingerWorld w;
    w.LoadDocument(SceneWith("Drag", "", true));
    auto drag = w.Find("piece")->GetComponent<DragPiece>();
    std::string heard;
    drag->ActionDownEvent.Subscribe([&] { heard += "d"; });
    // Only this subscription's number is kept, because it is the one cancelled halfway through the
    // drag.
    const int move = drag->ActionMoveEvent.Subscribe([&] { heard += "m"; });
    drag->ActionUpEvent.Subscribe([&] { heard += "u"; });
    w.Press({-2, -1});
    w.MoveTo({0, 0});
    drag->ActionMoveEvent.Unsubscribe(move);
    // This move comes after the unsubscribe and must add no second "m", while the release still
    // adds its "u": the subscribers of the other events are unaffected.
    w.MoveTo({1, 0});
    w.Release({1, 0});
    EXPECT_EQ(heard, "dmu");
}

}  // namespace
}  // namespace kg::test
