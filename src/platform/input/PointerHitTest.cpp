#include "platform/input/PointerHitTest.h"

#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Button.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/SortingOrder.h"
#include "platform/render/UiLayout.h"
#include "platform/render/Viewport.h"

namespace kg {
namespace {

bool TakesPointer(const GameObject& go) {
    if (auto img = go.GetComponent<Image>(); img && img->enabled() && img->raycastTarget) return true;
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

GameObject* WorldAt(Vector2 world) {
    const float finger = Viewport::MinTouchWorldSize();
    for (float margin : {0.0f, finger}) {
        GameObject* best = nullptr;
        int bestIndex = -1, index = 0;
        Engine::Current().ForEachObject([&](GameObject& go) {
            ++index;
            if (go.layer == Physics2D::kIgnoreRaycastLayer) return;
            for (auto& c : go.GetComponents<Collider2D>()) {
                if (!c->enabled() || !c->OverlapPoint(world, margin)) continue;
                if (!best || SortingOrder::Above(go, index, *best, bestIndex)) {
                    best = &go;
                    bestIndex = index;
                }
                break;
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
