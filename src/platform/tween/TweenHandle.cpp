/*
 * Forwards each call to the tween state behind a weak reference, locking it first; once the state
 * is gone, setters do nothing and queries answer false or zero. The methods only read or change
 * fields of that state, so none of them advances or removes the tween.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TweenState.h"

namespace kg {

bool TweenHandle::IsActive() const {
    auto s = Lock();
    if (!s || s->finished) return false;
    auto go = s->target.lock();
    return go && go->Alive();
}

void TweenHandle::Kill() {
    if (auto s = Lock()) s->finished = true;
}

bool TweenHandle::IsPaused() const {
    auto s = Lock();
    return s && s->paused;
}

void TweenHandle::Pause() {
    if (auto s = Lock()) s->paused = true;
}

void TweenHandle::Resume() {
    if (auto s = Lock()) s->paused = false;
}

TweenHandle& TweenHandle::SetEase(EaseType e) {
    if (auto s = Lock()) s->ease = e;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // Unlike the other setters, this one is ignored once the tween has started.
    if (auto s = Lock(); s && !s->started) s->delayLeft = seconds;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(LoopType l) {
    if (auto s = Lock()) s->loop = l;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::string method, Ref<GameObject> target, Arg arg) {
    if (auto s = Lock()) {
        s->onComplete = std::move(method);
        // Remembers that a target was given, because an expired weak pointer looks the same as one
        // that was never set.
        s->hasCompleteTarget = static_cast<bool>(target);
        s->onCompleteTarget = target.shared();
        s->onCompleteArg = std::move(arg);
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    if (auto s = Lock()) s->onCompleteFn = std::move(fn);
    return *this;
}

float TweenHandle::Duration() const {
    auto s = Lock();
    return s ? static_cast<float>(s->duration) : 0.f;
}

}  // namespace kg
