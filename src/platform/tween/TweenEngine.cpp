#include "platform/tween/TweenEngine.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace kg {
namespace {

// Frame times are sums of doubles: a pass of 1 s made of 100 steps of 0.01 s must end on the 100th.
constexpr double kEps = 1e-6;
// A pass much shorter than a frame could otherwise complete thousands of times in one frame.
constexpr int kMaxPassesPerFrame = 64;

// Moves and jumps fight over the position, scales over the scale, turns and punches over the rotation.
int ConflictGroup(TweenKind k) {
    switch (k) {
        case TweenKind::Move:
        case TweenKind::Jump: return 0;
        case TweenKind::Scale: return 1;
        case TweenKind::Rotate:
        case TweenKind::Punch: return 2;
    }
    return 0;
}

Vector3 ReadValue(const TweenState& t, const GameObject& go) {
    const Transform& tr = go.transform();
    switch (t.kind) {
        case TweenKind::Move:
        case TweenKind::Jump: return t.isLocal ? tr.LocalPosition() : tr.Position();
        case TweenKind::Scale: return tr.LocalScale();
        case TweenKind::Rotate: return t.isLocal ? tr.LocalEulerAngles() : tr.EulerAngles();
        case TweenKind::Punch: return tr.LocalEulerAngles();
    }
    return {};
}

void WriteValue(const TweenState& t, GameObject& go, Vector3 v) {
    Transform& tr = go.transform();
    switch (t.kind) {
        case TweenKind::Move:
        case TweenKind::Jump:
            if (t.isLocal) tr.SetLocalPosition(v);
            else tr.SetPosition(v);
            break;
        case TweenKind::Scale: tr.SetLocalScale(v); break;
        case TweenKind::Rotate:
            if (t.isLocal) tr.SetLocalEulerAngles(v);
            else tr.SetEulerAngles(v);
            break;
        case TweenKind::Punch: tr.SetLocalEulerAngles(v); break;
    }
}

// Arcs of a jump: a parabola per jump, 0 at both ends of each, `height` at its middle.
float JumpArc(float u, int jumps, float height) {
    if (u <= 0 || u >= 1) return 0;
    float g = u * static_cast<float>(std::max(1, jumps));
    float f = g - std::floor(g);
    return height * 4 * f * (1 - f);
}

// Swings of a punch: `vibrato` half waves shrinking linearly to nothing at the end; the swings
// past the start are scaled by `elasticity`.
float PunchWave(float f, int vibrato, float elasticity) {
    float w = std::sin(kPi * static_cast<float>(std::max(1, vibrato)) * f);
    if (w < 0) w *= std::clamp(elasticity, 0.f, 1.f);
    return (1 - f) * w;
}

// The target while it lives; an object already marked for destruction gets no more motion or completions.
// Exact at both ends (a + (b - a) * 1 can miss b by a rounding step).
Vector3 Mix(Vector3 a, Vector3 b, float t) {
    float s = 1 - t;
    return {a.x * s + b.x * t, a.y * s + b.y * t, a.z * s + b.z * t};
}

std::shared_ptr<GameObject> Locked(const TweenState& t) {
    auto go = t.target.lock();
    return go && go->Alive() && !go->PendingDestroy() ? go : nullptr;
}

bool IsOrIsBelow(const GameObject& go, const GameObject& root) {
    for (const GameObject* p = &go; p; p = p->Parent())
        if (p == &root) return true;
    return false;
}

}  // namespace

TweenHandle TweenEngine::Add(std::shared_ptr<TweenState> tween) {
    TweenHandle handle(tween);
    incoming_.push_back(std::move(tween));
    return handle;
}

void TweenEngine::MergeIncoming(std::uint64_t frame) {
    // Tweens made during this frame (before or inside this phase) start counting next frame.
    auto firstNew = std::stable_partition(incoming_.begin(), incoming_.end(),
                                          [frame](const auto& t) { return t->createdFrame < frame; });
    tweens_.insert(tweens_.end(), std::make_move_iterator(incoming_.begin()), std::make_move_iterator(firstNew));
    incoming_.erase(incoming_.begin(), firstNew);
}

void TweenEngine::Advance(double dt, std::uint64_t frame) {
    MergeIncoming(frame);
    if (dt > 0) {
        std::vector<std::size_t> begun;
        for (std::size_t i = 0; i < tweens_.size(); ++i) {
            TweenState& t = *tweens_[i];
            t.step = -1;
            if (t.finished || t.paused) continue;
            auto go = Locked(t);
            if (!go) {
                t.finished = true;  // its object is gone: the tween ends without completion
                continue;
            }
            if (!go->activeInHierarchy()) continue;
            if (t.started) {
                t.step = dt;
                continue;
            }
            t.delayLeft -= dt;
            if (t.delayLeft > kEps) continue;
            t.step = std::max(0.0, -t.delayLeft);
            Begin(t, *go);
            begun.push_back(i);
        }
        if (!begun.empty()) StopConflicts(begun);
        // Completions may start tweens (they wait in incoming_) or stop some (flags only),
        // so tweens_ itself does not change during this loop.
        for (auto& t : tweens_)
            if (!t->finished && !t->paused && t->step >= 0) Step(*t);
    }
    std::erase_if(tweens_, [](const auto& t) { return t->finished; });
}

void TweenEngine::Begin(TweenState& t, GameObject& go) {
    t.started = true;
    t.elapsed = 0;
    t.from = ReadValue(t, go);
    switch (t.kind) {
        case TweenKind::Move:
        case TweenKind::Scale:
        case TweenKind::Rotate:
            t.to = t.wanted.value_or(t.from);
            if (!t.wanted) {
                if (t.wantX) t.to.x = *t.wantX;
                if (t.wantY) t.to.y = *t.wantY;
                if (t.wantZ) t.to.z = *t.wantZ;
            }
            break;
        case TweenKind::Jump: t.to = t.wanted.value_or(t.from); break;
        case TweenKind::Punch: t.to = t.from; break;
    }
    t.duration = t.time.value_or(1.f);
    if (t.speed && t.kind != TweenKind::Jump && t.kind != TweenKind::Punch) {
        if (*t.speed > 0) t.duration = (t.to - t.from).Length() / *t.speed;
        else Log::Write("Tween: speed must be above 0 (on " + go.name() + "), using the time");
    }
    t.duration = std::max(0.0, t.duration);
}

void TweenEngine::StopConflicts(const std::vector<std::size_t>& begun) {
    // A tween that begins stops the looping tweens of the same group that began before it
    // on the same object; one-shot tweens are left to finish.
    std::unordered_map<const GameObject*, std::vector<std::size_t>> looping;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        const TweenState& t = *tweens_[i];
        if (t.started && !t.finished && t.loop != LoopType::none) looping[t.key].push_back(i);
    }
    if (looping.empty()) return;
    for (std::size_t b : begun) {
        auto it = looping.find(tweens_[b]->key);
        if (it == looping.end()) continue;
        int group = ConflictGroup(tweens_[b]->kind);
        for (std::size_t i : it->second)
            if (i < b && ConflictGroup(tweens_[i]->kind) == group) tweens_[i]->finished = true;
    }
}

void TweenEngine::Step(TweenState& t) {
    auto go = Locked(t);
    if (!go) {
        t.finished = true;
        return;
    }
    t.elapsed += t.step;
    for (int pass = 1;; ++pass) {
        if (t.duration > 0 && t.elapsed < t.duration - kEps) {
            Apply(t, *go, static_cast<float>(t.elapsed / t.duration));
            return;
        }
        // The pass is over: show its exact end, carry the time beyond it into the next pass.
        double over = t.duration > 0 ? std::max(0.0, t.elapsed - t.duration) : 0;
        Apply(t, *go, 1);
        if (t.loop == LoopType::none) {
            t.finished = true;
            Complete(t, go);
            return;
        }
        if (t.loop == LoopType::pingPong) t.reverse = !t.reverse;
        t.elapsed = over;
        Complete(t, go);
        if (t.finished || t.paused || !go->Alive()) return;
        if (t.duration <= 0 || over < t.duration - kEps) return;  // the rest shows from next frame
        if (pass >= kMaxPassesPerFrame) {
            t.elapsed = std::fmod(over, t.duration);
            return;
        }
    }
}

void TweenEngine::Apply(TweenState& t, GameObject& go, float fraction) {
    float f = t.reverse ? 1 - fraction : fraction;
    switch (t.kind) {
        case TweenKind::Move:
        case TweenKind::Scale:
        case TweenKind::Rotate: WriteValue(t, go, Mix(t.from, t.to, Ease(t.ease, f))); break;
        case TweenKind::Jump: {
            float u = Ease(t.ease, f);
            Vector3 p = Mix(t.from, t.to, u);
            p.y += JumpArc(u, t.jumps, t.height);
            if (t.snapping) p = {std::round(p.x), std::round(p.y), std::round(p.z)};
            WriteValue(t, go, p);
            break;
        }
        case TweenKind::Punch: WriteValue(t, go, t.from + t.punch * PunchWave(f, t.vibrato, t.elasticity)); break;
    }
}

void TweenEngine::Complete(TweenState& t, const std::shared_ptr<GameObject>& go) {
    if (t.onCompleteFn) {
        auto fn = t.onCompleteFn;  // the callback may replace it
        fn();
    }
    if (t.onComplete.empty()) return;
    std::shared_ptr<GameObject> receiver = t.hasCompleteTarget ? t.onCompleteTarget.lock() : go;
    if (receiver && receiver->Alive()) {
        receiver->SendMessage(t.onComplete, t.onCompleteArg);
        return;
    }
    Log::Write("Tween: the target of completion \"" + t.onComplete + "\" on " + go->name() + " is gone");
    t.onComplete.clear();  // tell it once, not on every later pass
}

void TweenEngine::ForObject(const GameObject& go, bool includeChildren, const std::function<void(TweenState&)>& visit) {
    for (auto* list : {&tweens_, &incoming_})
        for (auto& t : *list) {
            if (t->finished || !Locked(*t)) continue;
            if (t->key == &go) {
                visit(*t);
                continue;
            }
            if (!includeChildren) continue;
            if (IsOrIsBelow(*Locked(*t), go)) visit(*t);
        }
}

bool TweenEngine::Running() const {
    for (auto* list : {&tweens_, &incoming_})
        for (auto& t : *list)
            if (!t->finished && !t->paused && Locked(*t)) return true;
    return false;
}

std::size_t TweenEngine::Count() const {
    std::size_t n = 0;
    for (auto* list : {&tweens_, &incoming_})
        for (auto& t : *list)
            if (!t->finished && Locked(*t)) ++n;
    return n;
}

// The engine's tween engine, made on first use.
TweenEngine& Engine::Tweens() {
    if (!tweens_) {
        tweens_ = std::make_shared<TweenEngine>();
        motion_ = tweens_.get();
        AddPhaseHook(FramePhase::Tweens, [this, tw = tweens_.get()] { tw->Advance(deltaTime_, frame_); });
    }
    return *tweens_;
}

}  // namespace kg
