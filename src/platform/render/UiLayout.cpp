/*
 * Turns the object hierarchy into flat UI rectangles, each with a frame that maps it to world
 * units. Build descends from the scene roots, while ElementOf climbs from one object and replays
 * its ancestors downwards. Both begin with the camera's view as the root frame and share one step,
 * which resolves a rectangle against its parent's and then applies the transform and panel
 * animation. Nothing is kept between calls, so a result holds only for the moment it was made.
 */
#include "platform/render/UiLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/Animator.h"
#include "platform/render/Button.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/PanelAnimation.h"
#include "platform/render/RectTransform.h"
#include "platform/render/RenderItem.h"
#include "platform/render/Text.h"

namespace kg {
namespace {

// With these defaults both anchors sit at the parent's centre: in a parent spanning -5 to 5, min
// is -5 + 0.5 * 10 - 0.5 = -0.5 and max is 0.5.
struct RectValues {
    Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, offsetMin{-0.5f, -0.5f}, offsetMax{0.5f, 0.5f},
        pivot{0.5f, 0.5f};
};

struct Frame {
    Affine2D toWorld;
    Vector2 rectMin, rectMax;
    float alpha = 1;
    bool animating = false;
};

// The frame of a UI element inside its parent's (or the canvas's) frame.
Frame Step(GameObject& go, const Frame& p, bool underUi) {
    auto rt = go.GetComponent<RectTransform>();
    // An element with no RectTransform below a UI parent fills it; a lone one is a unit square.
    RectValues r;
    if (rt) r = {rt->GetAnchorMin(), rt->GetAnchorMax(), rt->GetOffsetMin(), rt->GetOffsetMax(), rt->GetPivot()};
    else if (underUi) r = {{0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}};
    const Vector2 psize = p.rectMax - p.rectMin;
    const Vector2 min{p.rectMin.x + r.anchorMin.x * psize.x + r.offsetMin.x,
                      p.rectMin.y + r.anchorMin.y * psize.y + r.offsetMin.y};
    const Vector2 max{p.rectMin.x + r.anchorMax.x * psize.x + r.offsetMax.x,
                      p.rectMin.y + r.anchorMax.y * psize.y + r.offsetMax.y};
    const Vector2 pivot{min.x + r.pivot.x * (max.x - min.x), min.y + r.pivot.y * (max.y - min.y)};

    PanelLook look;
    if (auto anim = go.GetComponent<Animator>(); anim && anim->enabled()) look = PanelAnimation::Evaluate(*anim);
    const Transform& t = go.transform();
    const Vector3 lp = t.LocalPosition(), ls = t.LocalScale();
    Frame f;
    // The pivot becomes the new origin, so rotation and scale act about it, and the rectangle is
    // rebased to match. One from 2 to 6 with pivot 0.25 gets its origin at 3 and spans -1 to 3.
    f.toWorld = p.toWorld * Affine2D::Translate(pivot.x + lp.x, pivot.y + lp.y) *
                Affine2D::Rotate(t.LocalEulerAngles().z) * Affine2D::Scale(ls.x * look.scale, ls.y * look.scale);
    f.rectMin = min - pivot;
    f.rectMax = max - pivot;
    f.alpha = p.alpha * look.alpha;
    f.animating = p.animating || look.animating;
    return f;
}

UiElement ElementFrom(GameObject& go, const Frame& f) {
    UiElement e;
    e.object = &go;
    e.toWorld = f.toWorld;
    e.rectMin = f.rectMin;
    e.rectMax = f.rectMax;
    e.alpha = f.alpha;
    e.animating = f.animating;
    return e;
}

// An inactive or dying object drops its whole subtree. The parent stays null until the first UI
// element, so the transforms of plain objects above it are ignored and it is measured against the
// canvas.
void Walk(GameObject& go, const Frame* parent, const Frame& canvas, std::vector<UiElement>& out) {
    if (!go.Alive() || go.PendingDestroy() || !go.activeSelf()) return;
    const bool ui = parent || go.GetComponent<RectTransform>() || UiLayout::IsUiObject(go);
    if (!ui) {
        for (auto& ch : go.Children()) Walk(*ch, nullptr, canvas, out);
        return;
    }
    const Frame f = Step(go, parent ? *parent : canvas, parent != nullptr);
    out.push_back(ElementFrom(go, f));
    for (auto& ch : go.Children()) Walk(*ch, &f, canvas, out);
}

Frame CanvasFrame(const Camera& camera) {
    Frame canvas;
    const Vector3 c = camera.Center();
    const Vector2 half = camera.HalfExtents();
    canvas.toWorld = Affine2D::Translate(c.x, c.y);
    canvas.rectMin = {-half.x, -half.y};
    canvas.rectMax = {half.x, half.y};
    return canvas;
}

}  // namespace

bool UiLayout::IsUiObject(const GameObject& go) {
    return go.GetComponent<RectTransform>() || go.GetComponent<Image>() || go.GetComponent<Text>() ||
           go.GetComponent<Button>();
}

std::vector<UiElement> UiLayout::Build(const Camera& camera) {
    std::vector<UiElement> out;
    if (!Engine::HasCurrent()) return out;
    const Frame canvas = CanvasFrame(camera);
    Engine& engine = Engine::Current();
    for (auto* scene : {&engine.ActiveScene(), &engine.PersistentScene()}) {
        auto roots = scene->Roots();
        for (auto& r : roots) Walk(*r, nullptr, canvas, out);
    }
    return out;
}

UiElement UiLayout::ElementOf(GameObject& go, const Camera& camera) {
    std::vector<GameObject*> chain;
    for (GameObject* g = &go; g; g = g->Parent()) chain.push_back(g);
    const Frame canvas = CanvasFrame(camera);
    Frame f = canvas;
    bool underUi = false;
    // Runs root first, because each frame builds on the one above. Unlike Walk it does not test
    // active state, so a hidden object still gets an element; a chain without UI objects yields
    // the canvas rectangle.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        GameObject& g = **it;
        if (!underUi && !g.GetComponent<RectTransform>() && !IsUiObject(g)) continue;
        f = Step(g, underUi ? f : canvas, underUi);
        underUi = true;
    }
    return ElementFrom(go, f);
}

bool UiElement::Contains(Vector2 p, float minExtent) const {
    return TapArea{toWorld, rectMin, rectMax}.Contains(p, minExtent);
}

Vector2 UiElement::WorldCenter() const {
    // The frame's origin is the pivot, not the middle: a rectangle from -1 to 3 has its centre at
    // 1.
    return toWorld.Apply({(rectMin.x + rectMax.x) / 2, (rectMin.y + rectMax.y) / 2});
}

}  // namespace kg
