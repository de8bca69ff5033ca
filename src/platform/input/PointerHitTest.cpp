#include "platform/input/PointerHitTest.h"

#include <unordered_set>

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Button.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawContext.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Tk2dButton.h"
#include "platform/render/Tk2dSprite.h"
#include "platform/render/Image.h"
#include "platform/render/RenderServer.h"
#include "platform/render/UiLayout.h"
#include "platform/render/Viewport.h"

namespace kg {
namespace {

bool TakesPointer(const GameObject& go) {
    if (auto img = go.GetComponent<Image>(); img && img->enabled() && img->GetRaycastTarget()) return true;
    if (auto b = go.GetComponent<Button>(); b && b->enabled()) return true;
    return false;
}

Ref<Button> ButtonOf(GameObject& go) {
    for (GameObject* p = &go; p; p = p->Parent())
        if (auto b = p->GetComponent<Button>(); b && b->enabled()) return b;
    return {};
}

// The topmost UI element at the point. Buttons reach a finger's width around them, so a
// small button wins over the panel behind it even when the finger lands just beside it; a
// point inside another button still belongs to that one.
GameObject* UiAt(Vector2 world) {
    const auto elements = UiLayout::Build(*Camera::main());
    const float finger = Viewport::MinTouchWorldSize();
    GameObject* nearButton = nullptr;
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (it->alpha <= 0.01f || !TakesPointer(*it->object)) continue;
        const bool isButton = static_cast<bool>(ButtonOf(*it->object));
        if (it->Contains(world)) return (nearButton && !isButton) ? nearButton : it->object;
        if (isButton && !nearButton && it->Contains(world, finger)) nearButton = it->object;
    }
    return nearButton;
}

// A toolkit button without a collider is hit through its sprite's rectangle.
bool ButtonSpriteHolds(const GameObject& go, Vector2 world, float margin) {
    auto button = go.GetComponent<Tk2dButton>();
    if (!button || !button->enabled() || go.GetComponent<Collider>()) return false;
    Vector2 size;
    if (auto s = go.GetComponent<SpriteRenderer>(); s && s->enabled()) size = s->GetSize();
    else if (auto t = go.GetComponent<Tk2dSprite>(); t && t->enabled())
        if (auto world = t->WorldSize()) size = *world;
    if (size.x <= 0 || size.y <= 0) return false;
    UiElement box;  // the same rectangle test as UI elements, in the object's frame
    box.toWorld = DrawContext::ObjectFrame(go);
    box.rectMin = {-size.x / 2, -size.y / 2};
    box.rectMax = {size.x / 2, size.y / 2};
    return box.Contains(world, margin);
}

// Which objects' colliders hold the point: the physics world answers (a finger-wide margin
// grows small shapes).
std::unordered_set<const GameObject*> CollidersUnder(Vector2 world, float margin) {
    std::unordered_set<const GameObject*> out;
    for (auto& c : Physics2D::OverlapPointAll(world, Physics2D::kDefaultRaycastLayers, margin)) out.insert(c->Owner());
    return out;
}

// Where an object stands in the drawing order: the sorting order of its topmost render item
// (0 when it shows nothing), then nearer the camera, then later in the hierarchy.
struct DrawPlace {
    int order;
    float z;
    int index;
    bool Above(const DrawPlace& o) const {
        if (order != o.order) return order > o.order;
        if (z != o.z) return z < o.z;
        return index > o.index;
    }
};

// Which of the objects under the point is on top: the render server's drawing order decides.
GameObject* WorldAt(Vector2 world) {
    const float finger = Viewport::MinTouchWorldSize();
    Engine& engine = Engine::Current();
    RenderServer& render = RenderServer::Of(engine);
    for (float margin : {0.0f, finger}) {
        const auto under = CollidersUnder(world, margin);
        GameObject* best = nullptr;
        DrawPlace bestPlace{};
        int index = 0;
        engine.ForEachObject([&](GameObject& go) {
            ++index;
            const bool holds = under.count(&go) != 0 ||
                               (go.layer != Physics2D::kIgnoreRaycastLayer && ButtonSpriteHolds(go, world, margin));
            if (!holds) return;
            const DrawPlace place{render.SortingOrderOf(go).value_or(0), go.transform().Position().z, index};
            if (!best || place.Above(bestPlace)) {
                best = &go;
                bestPlace = place;
            }
        });
        if (best) return best;
    }
    return nullptr;
}

}  // namespace

PointerHit PointerHitTest::AtWorld(Vector2 world) {
    PointerHit hit;
    if (!Engine::HasCurrent()) return hit;
    if (GameObject* ui = UiAt(world)) {
        hit.object = Ref<GameObject>(std::static_pointer_cast<GameObject>(ui->shared_from_this()));
        hit.ui = true;
        hit.button = ButtonOf(*ui);
        return hit;
    }
    if (GameObject* go = WorldAt(world))
        hit.object = Ref<GameObject>(std::static_pointer_cast<GameObject>(go->shared_from_this()));
    return hit;
}

PointerHit PointerHitTest::At(Vector2 screen) {
    const Vector3 w = Camera::main()->ScreenToWorldPoint({screen.x, screen.y, 0});
    return AtWorld({w.x, w.y});
}

}  // namespace kg
