#include "platform/input/PointerHitTest.h"

#include <unordered_set>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Button.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderServer.h"
#include "platform/render/Viewport.h"

namespace kg {
namespace {

Ref<GameObject> RefTo(GameObject& go) { return Ref<GameObject>(std::static_pointer_cast<GameObject>(go.shared_from_this())); }

Ref<Button> ButtonOf(GameObject& go) {
    for (GameObject* p = &go; p; p = p->Parent())
        if (auto b = p->GetComponent<Button>(); b && b->enabled()) return b;
    return {};
}

// The topmost UI element that takes taps at the point. Buttons reach a finger's width around
// them, so a small button wins over the panel behind it even when the finger lands just beside
// it; a point inside another button still belongs to that one.
GameObject* UiAt(const std::vector<RenderItem*>& targets, Vector2 world) {
    const float finger = Viewport::MinTouchWorldSize();
    GameObject* nearButton = nullptr;
    for (RenderItem* item : targets) {
        if (item->Layer() != RenderLayer::Canvas || !item->Object()) continue;
        const bool isButton = static_cast<bool>(ButtonOf(*item->Object()));
        if (item->Taps()->Contains(world)) return (nearButton && !isButton) ? nearButton : item->Object();
        if (isButton && !nearButton && item->Taps()->Contains(world, finger)) nearButton = item->Object();
    }
    return nearButton;
}

// Whether something running on the object handles the pointer.
bool HandlesPointer(const GameObject& go) {
    for (auto& c : go.Components())
        if (c->HandlesPointer() && c->IsActiveAndEnabled()) return true;
    return false;
}

// The world objects under the point: those whose collider holds it (the physics world answers),
// and those without a collider that handle the pointer where one of their visuals takes taps.
std::unordered_set<const GameObject*> WorldUnder(const std::vector<RenderItem*>& targets, Vector2 world, float margin) {
    std::unordered_set<const GameObject*> out;
    for (auto& c : Physics2D::OverlapPointAll(world, Physics2D::kDefaultRaycastLayers, margin)) out.insert(c->Owner());
    for (RenderItem* item : targets) {
        const GameObject* go = item->Object();
        const bool inWorld = item->Layer() == RenderLayer::World || item->Layer() == RenderLayer::Front;
        if (!inWorld || !go || go->layer == Physics2D::kIgnoreRaycastLayer) continue;
        if (go->GetComponent<Collider>() || !HandlesPointer(*go)) continue;
        if (item->Taps()->Contains(world, margin)) out.insert(go);
    }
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

// Which of the world objects under the point is on top: the drawing order decides.
GameObject* WorldAt(const std::vector<RenderItem*>& targets, Vector2 world) {
    const float finger = Viewport::MinTouchWorldSize();
    Engine& engine = Engine::Current();
    RenderServer& render = RenderServer::Of(engine);
    for (float margin : {0.0f, finger}) {
        const auto under = WorldUnder(targets, world, margin);
        if (under.empty()) continue;
        GameObject* best = nullptr;
        DrawPlace bestPlace{};
        int index = 0;
        engine.ForEachObject([&](GameObject& go) {
            ++index;
            if (under.count(&go) == 0) return;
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
    const std::vector<RenderItem*> targets = RenderServer::Of(Engine::Current()).TapTargets();
    if (GameObject* ui = UiAt(targets, world)) {
        hit.object = RefTo(*ui);
        hit.ui = true;
        hit.button = ButtonOf(*ui);
        return hit;
    }
    if (GameObject* go = WorldAt(targets, world)) hit.object = RefTo(*go);
    return hit;
}

PointerHit PointerHitTest::At(Vector2 screen) {
    const Vector3 w = Camera::main()->ScreenToWorldPoint({screen.x, screen.y, 0});
    return AtWorld({w.x, w.y});
}

}  // namespace kg
