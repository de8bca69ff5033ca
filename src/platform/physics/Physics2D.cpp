#include "platform/physics/Physics2D.h"

#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"

namespace kg {

std::vector<Ref<Collider2D>> Physics2D::OverlapPointAll(Vector2 p) {
    std::vector<Ref<Collider2D>> out;
    if (!Engine::HasCurrent()) return out;
    Engine::Current().ForEachObject([&](GameObject& go) {
        if (go.layer == kIgnoreRaycastLayer) return;
        for (auto& c : go.GetComponents<Collider2D>())
            if (c->enabled() && c->OverlapPoint(p)) out.push_back(c);
    });
    return out;
}

Ref<Collider2D> Physics2D::OverlapPoint(Vector2 p) {
    auto all = OverlapPointAll(p);
    return all.empty() ? Ref<Collider2D>() : all.front();
}

}  // namespace kg
