// Pointer routing: what a press reaches, where drags and the release go, and what controls do.
#include <gtest/gtest.h>

#include "FrontendProbe.h"
#include "platform/core/Reflect.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Button.h"
#include "platform/render/DrawContext.h"
#include "platform/render/Tk2dButton.h"
#include "platform/render/VisualComponent.h"

namespace kg::test {
namespace {

using Trace = std::vector<std::string>;

// Three overlapping world objects around the origin and a canvas with a button at the right.
const char* kScene = R"({"objects": [
  {"name": "Receiver", "components": [{"type": "PointerProbe"}]},
  {"name": "Low", "position": [-0.5, 0, 0], "components": [
    {"type": "SpriteRenderer", "sortingOrder": 1}, {"type": "BoxCollider2D", "size": [2, 2]}, {"type": "PointerProbe"}]},
  {"name": "High", "position": [0.5, 0, 0], "components": [
    {"type": "SpriteRenderer", "sortingOrder": 5}, {"type": "BoxCollider2D", "size": [2, 2]}, {"type": "PointerProbe"}]},
  {"name": "SameOrderLater", "position": [-0.6, 0, 0], "components": [
    {"type": "SpriteRenderer", "sortingOrder": 1}, {"type": "CircleCollider2D", "radius": 0.5}, {"type": "PointerProbe"}]},
  {"name": "Ignored", "layer": 2, "position": [0, 0, 0], "components": [
    {"type": "SpriteRenderer", "sortingOrder": 99}, {"type": "BoxCollider2D", "size": [4, 4]}, {"type": "PointerProbe"}]},
  {"name": "Canvas", "children": [
    {"name": "Btn", "components": [
      {"type": "RectTransform", "offsetMin": [5, -1], "offsetMax": [7, 1]},
      {"type": "Image", "color": "#3366ff"},
      {"type": "Button", "onClick": [{"target": "Receiver", "method": "Pick", "arg": 7}]}]},
    {"name": "Cover", "components": [
      {"type": "RectTransform", "offsetMin": [-3, 3], "offsetMax": [-2, 4]},
      {"type": "Image", "color": "#000000"}]}
  ]},
  {"name": "UnderCover", "position": [-2.5, 3.5, 0], "components": [
    {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "PointerProbe"}]}
]})";

// One press and what should hear it. The line in `first` is the whole expected trace: "High:down"
// means that High heard the press and no other probe did.
struct PressCase {
    const char* name;
    float x, y;         // world point pressed
    const char* first;  // first trace line, or "" for nothing
};

void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class PressTarget : public ::testing::TestWithParam<PressCase> {};

// Loads the scene, presses at the case's point and checks who heard it.
void ExpectPressReaches(const char* scene, const PressCase& c) {
    PointerWorld w;
    w.LoadDocument(scene);
    const Vector2 s = PointerWorld::Screen(c.x, c.y);
    w.Press(s.x, s.y);
    // An empty string has to become an empty list, not a list with one empty line, to equal a
    // trace nobody wrote to.
    const Trace expected = std::string(c.first).empty() ? Trace{} : Trace{c.first};
    EXPECT_EQ(PointerProbe::trace, expected) << c.name;
}

TEST_P(PressTarget, TheTopmostObjectUnderThePointerGetsThePress) { ExpectPressReaches(kScene, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Routing, PressTarget,
    ::testing::Values(PressCase{"higher sorting order wins over a later object", -0.3f, 0, "High:down"},
                      PressCase{"only the low one there", -1.4f, 0.8f, "Low:down"},
                      PressCase{"same order: later in the hierarchy wins", -0.9f, 0, "SameOrderLater:down"},
                      PressCase{"the canvas is above the world", -2.5f, 3.5f, ""},
                      PressCase{"empty space", 0, -4, ""}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// A visual of the tests' own, to show that a new visual takes taps by saying so on its item:
// a unit square at sorting order 3, drawn as nothing.
class TapPad : public VisualComponent {
public:
    TapPad() : VisualComponent(RenderLayer::World) {}
    void FillRenderItem(RenderFill& fill) override {
        fill.sortingOrder = 3;
        // The area is given in the object's own frame, so it moves with the object: Pad at x 4
        // takes taps from 3.5 to 4.5, with no collider.
        fill.taps = TapArea{DrawContext::ObjectFrame(*Owner()), {-0.5f, -0.5f}, {0.5f, 0.5f}};
    }
};

// Items that take taps and items that let them through, in the world and on the canvas.
const char* kTapTakers = R"({"objects": [
  {"name": "Piece", "components": [
    {"type": "SpriteRenderer", "sortingOrder": 1}, {"type": "BoxCollider2D", "size": [2, 2]}, {"type": "PointerProbe"}]},
  {"name": "Decoration", "components": [{"type": "SpriteRenderer", "sortingOrder": 9, "size": [3, 3]}]},
  {"name": "PadLow", "position": [4.5, 0, 0], "components": [
    {"type": "SpriteRenderer", "sortingOrder": -1, "size": [2, 2]}, {"type": "PointerProbe"}]},
  {"name": "Pad", "position": [4, 0, 0], "components": [{"type": "TapPad"}, {"type": "PointerProbe"}]},
  {"name": "UnderGlass", "position": [-5, 0, 0], "components": [
    {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "PointerProbe"}]},
  {"name": "UnderCover", "position": [-5, 3, 0], "components": [
    {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "PointerProbe"}]},
  {"name": "Canvas", "children": [
    {"name": "Glass", "components": [
      {"type": "RectTransform", "offsetMin": [-6, -1], "offsetMax": [-4, 1]},
      {"type": "Image", "color": "#ffffff40", "raycastTarget": false}]},
    {"name": "Cover", "components": [
      {"type": "RectTransform", "offsetMin": [-6, 2], "offsetMax": [-4, 4]},
      {"type": "Image", "color": "#000000"}]}
  ]}
]})";

// A suite of its own, because values are bound to a suite and those of PressTarget belong to
// another scene.
class TapTakers : public ::testing::TestWithParam<PressCase> {};

TEST_P(TapTakers, TheTopmostItemThatTakesTapsGetsThePressAndOthersLetItThrough) {
    // The scene names the type "TapPad", so it is registered before the scene is loaded.
    Reflect<TapPad>("TapPad");
    ExpectPressReaches(kTapTakers, GetParam());
}

// Decoration covers the first point at order 9 but has no probe, so the press goes down to Piece
// at order 1. Pad and PadLow both cover x 4, where order 3 beats -1; at 5.2 only PadLow is left,
// hit through its sprite as it has no collider. Glass and Cover each lie over a probed box, but
// Glass has raycastTarget false, so only the box under Glass hears its press.
INSTANTIATE_TEST_SUITE_P(
    Items, TapTakers,
    ::testing::Values(PressCase{"a picture nothing listens to lets the tap through", 0.2f, 0.2f, "Piece:down"},
                      PressCase{"a new visual takes taps by saying so on its item", 4, 0, "Pad:down"},
                      PressCase{"below it, a sprite whose object listens takes the rest", 5.2f, 0.5f, "PadLow:down"},
                      PressCase{"a UI image that takes no taps lets them through", -5, 0, "UnderGlass:down"},
                      PressCase{"a UI image that takes taps keeps them", -5, 3, ""}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The pressed object keeps the pointer until the release. Each of the two frames between gives one
// drag, the second without any new movement, and the release frame gives an up but no drag,
// although a move is queued before it.
TEST(PointerRouting, DragsAndTheReleaseReachThePressedObjectWhereverThePointerIs) {
    PointerWorld w;
    w.LoadDocument(kScene);
    // High ends at x -0.5, so 1 is on it and -1.2 is past its edge.
    const Vector2 on = PointerWorld::Screen(1, 0), away = PointerWorld::Screen(-1.2f, 0);
    w.Press(on.x, on.y);
    w.input().Push(InputEvent::Move(away.x, away.y));  // over Low and SameOrderLater now
    w.Frame();
    w.Frame();
    w.Release(away.x, away.y);
    EXPECT_EQ(PointerProbe::trace, (Trace{"High:down", "High:drag", "High:drag", "High:up"}));
    w.Frame();
    EXPECT_EQ(PointerProbe::trace.size(), 4u) << "nothing after the release";
}

// The routing remembers the pressed object across frames, so that memory must not outlive the
// object: after Destroy there is neither a drag nor an up, though the pointer stays on the spot.
TEST(PointerRouting, ADestroyedPressedObjectGetsNothingMore) {
    PointerWorld w;
    w.LoadDocument(kScene);
    const Vector2 on = PointerWorld::Screen(1, 0);
    w.Press(on.x, on.y);
    Destroy(w.Find("High"));
    w.Frame();
    w.Release(on.x, on.y);
    EXPECT_EQ(PointerProbe::trace, (Trace{"High:down"}));
}

// Btn spans x from 5 to 7, so 6 is its centre. The trace carries Receiver's name because the probe
// there writes it, as the target of the binding.
TEST(UiButton, ATapRunsTheBoundOperationWithItsArgument) {
    PointerWorld w;
    w.LoadDocument(kScene);
    const Vector2 b = PointerWorld::Screen(6, 0);
    w.Tap(b.x, b.y);
    EXPECT_EQ(PointerProbe::trace, (Trace{"Receiver:pick 7"}));
}

// A click needs both the press and the release on the button. Both halves share one world and one
// trace, so a press left over from the first would show up as a pick in the second.
TEST(UiButton, PressOnItAndReleaseElsewhereDoesNothing) {
    PointerWorld w;
    w.LoadDocument(kScene);
    const Vector2 b = PointerWorld::Screen(6, 0), off = PointerWorld::Screen(3, -3);
    w.Press(b.x, b.y);
    w.Release(off.x, off.y);
    // Nor does a press elsewhere released on the button.
    w.Press(off.x, off.y);
    w.Release(b.x, b.y);
    EXPECT_TRUE(PointerProbe::trace.empty());
}

// One way to switch a button off, applied to the live object after the scene is loaded. A plain
// function pointer is enough because the lambdas below capture nothing.
struct SwitchedOff {
    const char* name;
    void (*apply)(GameObject& button);
};

void PrintTo(const SwitchedOff& c, std::ostream* os) { *os << c.name; }

class OffButton : public ::testing::TestWithParam<SwitchedOff> {};

TEST_P(OffButton, DoesNothingWhenTapped) {
    PointerWorld w;
    w.LoadDocument(kScene);
    GetParam().apply(*w.FindAny("Canvas/Btn"));
    const Vector2 b = PointerWorld::Screen(6, 0);
    w.Tap(b.x, b.y);
    EXPECT_TRUE(PointerProbe::trace.empty()) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Routing, OffButton,
    ::testing::Values(SwitchedOff{"not interactable", [](GameObject& g) { g.GetComponent<Button>()->interactable = false; }},
                      SwitchedOff{"component disabled", [](GameObject& g) { g.GetComponent<Button>()->SetEnabled(false); }},
                      SwitchedOff{"object inactive", [](GameObject& g) { g.SetActive(false); }}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// A small button reaches past its rectangle, but an exact hit comes first. The panel lies under
// both taps and takes the pointer itself, so the reach has to win against it too.
TEST(UiButton, ASmallButtonIsHitAFingerWidthAroundItButAButtonTappedSquarelyKeepsTheTap) {
    PointerWorld w;
    // Two small buttons side by side (0.3 units, far below a finger) on a panel that takes the pointer.
    w.LoadDocument(R"({"objects": [
      {"name": "Receiver", "components": [{"type": "PointerProbe"}]},
      {"name": "Panel", "components": [{"type": "RectTransform", "offsetMin": [-4, -3], "offsetMax": [4, 3]}, {"type": "Image"}],
       "children": [
        {"name": "A", "components": [{"type": "RectTransform", "offsetMin": [-0.35, -0.15], "offsetMax": [-0.05, 0.15]},
          {"type": "Image"}, {"type": "Button", "onClick": [{"target": "Receiver", "method": "Pick", "arg": 1}]}]},
        {"name": "B", "components": [{"type": "RectTransform", "offsetMin": [0.05, -0.15], "offsetMax": [0.35, 0.15]},
          {"type": "Image"}, {"type": "Button", "onClick": [{"target": "Receiver", "method": "Pick", "arg": 2}]}]}]}
    ]})");
    // B ends at y 0.15, so this point is 0.25 above its middle. A is just as far below and another
    // 0.25 to the side.
    const Vector2 beside = PointerWorld::Screen(0.2f, 0.4f);  // above B, outside it
    w.Tap(beside.x, beside.y);
    // B starts at x 0.05, only 0.15 away and so nearer than in the tap before, which B did take. A
    // contains the point and gets it.
    const Vector2 inA = PointerWorld::Screen(-0.1f, 0);  // inside A, within B's finger reach
    w.Tap(inA.x, inA.y);
    EXPECT_EQ(PointerProbe::trace, (Trace{"Receiver:pick 2", "Receiver:pick 1"}));
}

// Ping has no parameter and Pick takes one, so the trace tells the press call from the release
// call and shows the number with the latter.
const char* kToolkit = R"({"objects": [
  {"name": "Receiver", "components": [{"type": "PointerProbe"}]},
  {"name": "Tile", "components": [
    {"type": "BoxCollider2D", "size": [2, 2]},
    {"type": "Tk2dButton", "ObjectNumber": 3, "targetObject": "Receiver", "pressedMethod": "Ping", "releasedMethod": "Pick"}]}
]})";

TEST(ToolkitButton, PressCallsThePressedMethodAndReleaseTheReleasedMethodWithTheNumber) {
    PointerWorld w;
    w.LoadDocument(kToolkit);
    const Vector2 t = PointerWorld::Screen(0, 0);
    w.Press(t.x, t.y);
    EXPECT_TRUE(w.Find("Tile")->GetComponent<Tk2dButton>()->IsPressed());
    w.Release(t.x, t.y);
    EXPECT_EQ(PointerProbe::trace, (Trace{"Receiver:ping", "Receiver:pick 3"}));
    EXPECT_FALSE(w.Find("Tile")->GetComponent<Tk2dButton>()->IsPressed());
}

// The box ends at 1 on each axis, so 5, 3 is well outside. Ping has already run at the press and
// stays in the trace; only the release call is dropped.
TEST(ToolkitButton, ReleaseOutsideCallsNoReleasedMethod) {
    PointerWorld w;
    w.LoadDocument(kToolkit);
    const Vector2 t = PointerWorld::Screen(0, 0), off = PointerWorld::Screen(5, 3);
    w.Press(t.x, t.y);
    w.Release(off.x, off.y);
    EXPECT_EQ(PointerProbe::trace, (Trace{"Receiver:ping"}));
}

// The first tap is complete while the button is off, so no half-finished press carries over into
// the second.
TEST(ToolkitButton, SwitchedOffItIgnoresThePointerAndSwitchedOnAgainItWorks) {
    PointerWorld w;
    w.LoadDocument(kToolkit);
    auto button = w.Find("Tile")->GetComponent<Tk2dButton>();
    const Vector2 t = PointerWorld::Screen(0, 0);
    button->SetEnabled(false);
    w.Tap(t.x, t.y);
    EXPECT_TRUE(PointerProbe::trace.empty());
    button->SetEnabled(true);
    w.Tap(t.x, t.y);
    EXPECT_EQ(PointerProbe::trace, (Trace{"Receiver:ping", "Receiver:pick 3"}));
}

// Scaled by 2 in x, the unit sprite reaches from x 1 to 3 and from y 0.5 to 1.5. The first tap at
// 2.9 is a hit only because the scale counts: unscaled, the sprite would end at 2.5. The second is
// 0.6 past the edge. With no pressedMethod given, a hit shows as the release call alone.
TEST(ToolkitButton, WithoutAColliderItIsHitThroughItsSprite) {
    PointerWorld w;
    w.LoadDocument(R"({"objects": [
      {"name": "Receiver", "components": [{"type": "PointerProbe"}]},
      {"name": "Tile", "position": [2, 1, 0], "scale": [2, 1, 1], "components": [
        {"type": "SpriteRenderer", "size": [1, 1]},
        {"type": "Tk2dButton", "ObjectNumber": 4, "targetObject": "Receiver", "releasedMethod": "Pick"}]}
    ]})");
    const Vector2 edge = PointerWorld::Screen(2.9f, 1.4f), outside = PointerWorld::Screen(3.6f, 1);
    w.Tap(edge.x, edge.y);
    w.Tap(outside.x, outside.y);
    EXPECT_EQ(PointerProbe::trace, (Trace{"Receiver:pick 4"}));
}

// With the number 0 the release calls its method without an argument, so an operation that takes
// none can be bound. Clearing pressedMethod leaves the release as the only source of a trace line.
TEST(ToolkitButton, NumberZeroPassesNoArgument) {
    PointerWorld w;
    w.LoadDocument(kToolkit);
    auto button = w.Find("Tile")->GetComponent<Tk2dButton>();
    button->ObjectNumber = 0;
    button->pressedMethod.clear();
    button->releasedMethod = "Ping";  // an operation without a parameter
    const Vector2 t = PointerWorld::Screen(0, 0);
    w.Tap(t.x, t.y);
    EXPECT_EQ(PointerProbe::trace, (Trace{"Receiver:ping"}));
    // The trace would not show a complaint about how the method was called, so the log must not
    // mention it either.
    for (auto& line : w.Log()) EXPECT_EQ(line.find("Ping"), std::string::npos) << line;
}

}  // namespace
}  // namespace kg::test
