/*
 * Resolves the target strings of a play script to live objects, and objects or bound operations to
 * points on the screen. Find handles the special forms by stripping their marker and calling
 * itself on the remainder, so the forms can nest. TapPoint and ControlFor check a candidate point
 * against the pointer hit test, so a covered control counts as having no point. Nothing is
 * remembered between calls, so a point holds only for the layout at the moment it was asked for.
 */
#include "platform/input/ScriptTargets.h"

#include <cstring>

#include "platform/core/Engine.h"
#include "platform/core/SceneBuilder.h"
#include "platform/input/PointerHitTest.h"
#include "platform/physics/Collider.h"
#include "platform/render/Button.h"
#include "platform/render/Camera.h"
#include "platform/render/Tk2dButton.h"
#include "platform/render/UiLayout.h"
#include "platform/render/Viewport.h"

namespace kg {
namespace {

constexpr const char* kTagPrefix = "tag:";
constexpr const char* kTwinPrefix = "twin:";
constexpr const char* kAnyChild = "/*";

// An object counts as within itself, so the twin search leaves out the original along with its
// descendants.
bool Within(const GameObject& go, const GameObject& ancestor) {
    for (const GameObject* at = &go; at; at = at->Parent())
        if (at == &ancestor) return true;
    return false;
}

Ref<GameObject> RefTo(GameObject& go) { return Ref<GameObject>(std::static_pointer_cast<GameObject>(go.shared_from_this())); }

// Needs a main camera. The point is projected from the plane z = 0, so an object's own depth plays
// no part.
Vector2 WorldToScreen(Vector2 w) {
    const Vector3 s = Camera::main()->WorldToScreenPoint({w.x, w.y, 0});
    return {s.x, s.y};
}

// Whether a tap at `screen` reaches `go` (its button, for UI).
bool Reaches(Vector2 screen, const GameObject& go) {
    const PointerHit hit = PointerHitTest::At(screen);
    if (!hit) return false;
    if (hit.object.get() == &go) return true;
    // The hit object can differ from the button that takes the click, so the button's owner is
    // accepted as well.
    return hit.ui && hit.button && hit.button->Owner() == &go;
}

// The argument as a script writes it.
std::string ArgText(const Arg& a) {
    if (auto b = std::get_if<bool>(&a)) return *b ? "true" : "false";
    if (auto i = std::get_if<int>(&a)) return std::to_string(*i);
    if (auto f = std::get_if<float>(&a)) {
        std::string s = std::to_string(*f);
        s.erase(s.find_last_not_of('0') + 1);  // 1.500000 -> 1.5, 2.000000 -> 2.
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }
    // An object argument is compared by the object's name, and a null reference by empty text.
    if (auto r = std::get_if<Ref<GameObject>>(&a)) return r->get() ? (*r)->name() : "";
    return ArgToString(a);
}

}  // namespace

Ref<GameObject> ScriptTargets::Find(Engine& engine, const std::string& nameOrPath) {
    if (nameOrPath.rfind(kTagPrefix, 0) == 0) {
        for (auto& go : engine.FindAllWithTag(nameOrPath.substr(std::strlen(kTagPrefix))))
            if (!go->PendingDestroy() && TapPoint(*go)) return go;
        return {};
    }
    if (nameOrPath.rfind(kTwinPrefix, 0) == 0) {
        auto original = Find(engine, nameOrPath.substr(std::strlen(kTwinPrefix)));
        if (!original) return {};
        Ref<GameObject> twin;
        engine.ForEachObject([&](GameObject& go) {
            // The visit has no early exit here, so !twin keeps the first match and ignores later
            // ones.
            if (!twin && go.name() == original->name() && !Within(go, *original) && !go.PendingDestroy() &&
                go.activeInHierarchy())
                twin = RefTo(go);
        });
        // A name on a part (the letter on a box): the nearest of it and its parents a tap reaches.
        for (GameObject* at = twin.get(); at; at = at->Parent())
            if (TapPoint(*at)) return RefTo(*at);
        // No parent can be tapped either: the twin itself is still returned, so a caller can tell
        // an unreachable object from a missing one.
        return twin;
    }
    const std::size_t n = nameOrPath.size(), tail = std::strlen(kAnyChild);
    if (n > tail && nameOrPath.compare(n - tail, tail, kAnyChild) == 0) {
        auto parent = Find(engine, nameOrPath.substr(0, n - tail));
        if (!parent) return {};
        for (auto& child : parent->Children())
            if (!child->PendingDestroy() && TapPoint(*child)) return Ref<GameObject>(child);
        return {};
    }
    if (auto active = engine.Find(nameOrPath)) return active;
    // A path is tried in the active scene first, then in the persistent one, and does not fall
    // through to the name search below.
    if (nameOrPath.find('/') != std::string::npos) {
        for (auto* scene : {&engine.ActiveScene(), &engine.PersistentScene()})
            if (auto go = SceneBuilder::ResolvePath(scene->Roots(), nameOrPath); go && !go->PendingDestroy())
                return Ref<GameObject>(go);
        return {};
    }
    Ref<GameObject> found;
    engine.ForEachObject(
        [&](GameObject& go) {
            if (!found && go.name() == nameOrPath) found = RefTo(go);
        },
        true);
    return found;
}

// Tries the UI rectangle, then an enabled collider, then the bare position. Only the first of
// these that exists is tested: if a tap there lands on something else, the others are not tried.
std::optional<Vector2> ScriptTargets::TapPoint(const GameObject& go) {
    if (!go.activeInHierarchy()) return std::nullopt;
    std::optional<Vector2> point;
    // The loop does not stop at a match, so if the object has several elements the last one gives
    // the point.
    for (const UiElement& e : UiLayout::Build(*Camera::main()))
        if (e.object == &go) point = WorldToScreen(e.WorldCenter());
    if (!point)
        if (auto c = go.GetComponent<Collider>(); c && c->enabled()) point = WorldToScreen(c->WorldCenter());
    if (!point) {
        const Vector3 p = go.transform().Position();
        point = WorldToScreen({p.x, p.y});
    }
    if (!Reaches(*point, go)) return std::nullopt;
    return point;
}

std::optional<Vector2> ScriptTargets::ControlFor(const Engine& engine, const std::string& operation,
                                                 const std::optional<std::string>& arg, std::string& why) {
    // Counts the matching controls met before one could be tapped, so the message can tell
    // "nothing bound" from "bound but covered".
    int bound = 0;
    std::optional<Vector2> point;
    engine.ForEachObject([&](GameObject& go) {
        if (point) return;
        bool matches = false;
        if (auto b = go.GetComponent<Button>(); b && b->IsActiveAndEnabled() && b->interactable)
            for (auto& call : b->onClick.calls)
                if (call.method == operation && (!arg || ArgText(call.arg) == *arg)) matches = true;
        // The toolkit button's argument is its number as decimal text, so 3 matches "3" but not
        // "03".
        for (auto& t : go.GetComponents<Tk2dButton>())
            if (t->IsActiveAndEnabled() && t->releasedMethod == operation &&
                (!arg || std::to_string(t->ObjectNumber) == *arg))
                matches = true;
        if (!matches) return;
        ++bound;
        point = TapPoint(go);
    });
    // The reason is written only on failure; on success the caller's text stays as it was.
    if (!point)
        why = bound == 0 ? "no active control is bound to " + operation + (arg ? " with " + *arg : "")
                         : std::to_string(bound) + " control(s) bound to " + operation + ", none can be tapped (covered?)";
    return point;
}

// The script measures down from the top while screen y grows upward, hence 1 - fy. In a view of
// 800 by 600, (0.25, 0.1) becomes (200, 540).
Vector2 ScriptTargets::ViewPoint(double fx, double fy) {
    const PixelRect v = Viewport::Current().View();
    return {static_cast<float>(fx * v.w), static_cast<float>((1 - fy) * v.h)};
}

}  // namespace kg
