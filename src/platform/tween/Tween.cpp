/*
 * Turns each call of game code into a filled TweenState and hands it to the current engine's
 * TweenEngine, which does the motion in later frames. Creation runs NewTween, the field
 * assignments, then Launch; when NewTween gives null, the caller gets an empty handle. The control
 * calls visit the object's live states through ForEachTween and only set flags, which the engine
 * reads as it advances.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenEngine.h"

namespace kg {
namespace {

std::shared_ptr<TweenState> NewTween(GameObject& go, TweenKind kind) {
    if (!Engine::HasCurrent()) {
        Log::Write("Tween: no engine is running; tween on " + go.name() + " ignored");
        return nullptr;
    }
    // lock() gives null instead of throwing when no shared_ptr owns the object, so such an object
    // gets no tween.
    auto self = std::static_pointer_cast<GameObject>(go.weak_from_this().lock());
    if (!self || !go.Alive()) return nullptr;  // a destroyed object takes no new tweens
    auto t = std::make_shared<TweenState>();
    t->kind = kind;
    t->target = self;
    t->key = &go;
    t->createdFrame = Engine::Current().frameCount();
    return t;
}

TweenHandle Launch(std::shared_ptr<TweenState> t) {
    if (!t) return {};
    return Engine::Current().Tweens().Add(std::move(t));
}

// `full` outranks the single axes, since Begin reads wantX, wantY and wantZ only when `wanted` is
// empty: position (2, 1, 0) with x = 5 still ends at (2, 1, 0).
TweenHandle FromArgs(GameObject& go, TweenKind kind, const TweenArgs& a, const std::optional<Vector3>& full) {
    auto t = NewTween(go, kind);
    if (!t) return {};
    t->wanted = full;
    t->wantX = a.x;
    t->wantY = a.y;
    t->wantZ = a.z;
    t->time = a.time;
    t->speed = a.speed;
    t->delayLeft = a.delay;
    t->ease = a.ease;
    t->loop = a.loop;
    t->isLocal = a.isLocal;
    t->onComplete = a.onComplete;
    // Kept apart from the pointer so that Complete can tell a target that has since died (logged,
    // no message) from one never named (the message goes to the tweened object).
    t->hasCompleteTarget = static_cast<bool>(a.onCompleteTarget);
    t->onCompleteTarget = a.onCompleteTarget.shared();
    t->onCompleteArg = a.onCompleteArg;
    t->onCompleteFn = a.onCompleteFn;
    return Launch(std::move(t));
}

void ForEachTween(GameObject& go, bool includeChildren, const std::function<void(TweenState&)>& fn) {
    if (!Engine::HasCurrent()) return;
    Engine::Current().Tweens().ForObject(go, includeChildren, fn);
}

}  // namespace

TweenHandle Tween::MoveTo(GameObject& go, const TweenArgs& args) {
    return FromArgs(go, TweenKind::Move, args, args.position);
}

TweenHandle Tween::ScaleTo(GameObject& go, const TweenArgs& args) {
    return FromArgs(go, TweenKind::Scale, args, args.scale);
}

TweenHandle Tween::RotateTo(GameObject& go, const TweenArgs& args) {
    return FromArgs(go, TweenKind::Rotate, args, args.rotation);
}

TweenHandle Tween::Jump(GameObject& go, Vector3 target, float height, int jumps, float duration, bool local,
                        bool snapping) {
    auto t = NewTween(go, TweenKind::Jump);
    if (!t) return {};
    t->wanted = target;
    t->height = height;
    t->jumps = jumps < 1 ? 1 : jumps;
    t->time = duration;
    t->isLocal = local;
    t->snapping = snapping;
    // With a linear curve the arcs take equal time: 2 jumps in 1 s land at 0.5 s and 1 s.
    t->ease = EaseType::linear;
    return Launch(std::move(t));
}

TweenHandle Tween::PunchRotation(GameObject& go, Vector3 punch, float duration, int vibrato, float elasticity) {
    auto t = NewTween(go, TweenKind::Punch);
    if (!t) return {};
    t->punch = punch;
    t->time = duration;
    t->vibrato = vibrato < 1 ? 1 : vibrato;
    t->elasticity = elasticity;
    t->ease = EaseType::linear;
    return Launch(std::move(t));
}

void Tween::Pause(GameObject& go, bool includeChildren) {
    ForEachTween(go, includeChildren, [](TweenState& t) { t.paused = true; });
}

void Tween::Resume(GameObject& go, bool includeChildren) {
    ForEachTween(go, includeChildren, [](TweenState& t) { t.paused = false; });
}

void Tween::Stop(GameObject& go, bool includeChildren) {
    // Only a flag: the state leaves the list at the end of Advance, so a completion can stop
    // tweens while the engine walks that list.
    ForEachTween(go, includeChildren, [](TweenState& t) { t.finished = true; });
}

int Tween::Count(const GameObject& go) {
    if (!Engine::HasCurrent()) return 0;
    int n = 0;
    Engine::Current().Tweens().ForObject(go, false, [&n](TweenState&) { ++n; });
    return n;
}

}  // namespace kg
