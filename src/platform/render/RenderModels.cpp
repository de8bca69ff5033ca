/*
 * Gates button clicks and keeps an animator's current state name, its bools and triggers, and the
 * moment its state last started. That start is taken on two clocks together, Time::time and
 * realtimeSinceStartup, so elapsed time can be read on either.
 */
#include "platform/core/Time.h"
#include "platform/core/GameObject.h"
#include "platform/render/Animator.h"
#include "platform/render/Button.h"

namespace kg {

void Button::Click() {
    if (IsActiveAndEnabled() && interactable) onClick.Invoke();
}

// A panel's look follows its animator: what it and everything below it show must be redrawn.
void Animator::ShowChange() {
    if (Owner()) Owner()->NotifyTransformChanged();
}

void Animator::Awake() {
    current_ = defaultState;
    stateStart_ = Time::time();
    stateStartReal_ = Time::realtimeSinceStartup();
}

// Setting the value already stored changes nothing, so repeated calls do not restart the clocks. A
// name never set before counts as a change, even for false.
void Animator::SetBool(const std::string& name, bool value) {
    auto it = bools_.find(name);
    if (it != bools_.end() && it->second == value) return;
    bools_[name] = value;
    stateStart_ = Time::time();
    stateStartReal_ = Time::realtimeSinceStartup();
    ShowChange();
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::SetTrigger(const std::string& name) {
    triggers_[name] = true;
    ShowChange();
}
void Animator::ResetTrigger(const std::string& name) { triggers_[name] = false; }
bool Animator::IsTriggerSet(const std::string& name) const {
    auto it = triggers_.find(name);
    return it != triggers_.end() && it->second;
}

// Restarts the clocks even when the state is already current.
void Animator::Play(const std::string& state) {
    current_ = state;
    stateStart_ = Time::time();
    stateStartReal_ = Time::realtimeSinceStartup();
    ShowChange();
}

double Animator::StateTime() const { return Time::time() - stateStart_; }
double Animator::StateRealTime() const { return Time::realtimeSinceStartup() - stateStartReal_; }

// An unknown state gives 0, the same as a clip of zero length.
float Animator::ClipLength(const std::string& state) const {
    for (auto& s : states)
        if (s.name == state) return s.length;
    return 0;
}

}  // namespace kg
