#include "platform/core/Time.h"
#include "platform/core/VisualChanges.h"
#include "platform/render/Animator.h"
#include "platform/render/Button.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"

namespace kg {

void Image::SetSprite(const Sprite& s) {
    sprite = s;
    VisualChanges::Mark();
}
void Image::SetColor(const Color& c) {
    color = c;
    VisualChanges::Mark();
}
void Image::SetFillAmount(float f) {
    fillAmount = f < 0 ? 0 : (f > 1 ? 1 : f);
    VisualChanges::Mark();
}

void Button::Click() {
    if (IsActiveAndEnabled() && interactable) onClick.Invoke();
}

void Text::SetText(const std::string& t) {
    text = t;
    VisualChanges::Mark();
}

void Animator::Awake() {
    current_ = defaultState;
    stateStart_ = Time::time();
    stateStartReal_ = Time::realtimeSinceStartup();
}

void Animator::SetBool(const std::string& name, bool value) {
    auto it = bools_.find(name);
    if (it != bools_.end() && it->second == value) return;
    bools_[name] = value;
    stateStart_ = Time::time();
    stateStartReal_ = Time::realtimeSinceStartup();
    VisualChanges::Mark();
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::SetTrigger(const std::string& name) {
    triggers_[name] = true;
    VisualChanges::Mark();
}
void Animator::ResetTrigger(const std::string& name) { triggers_[name] = false; }
bool Animator::IsTriggerSet(const std::string& name) const {
    auto it = triggers_.find(name);
    return it != triggers_.end() && it->second;
}

void Animator::Play(const std::string& state) {
    current_ = state;
    stateStart_ = Time::time();
    stateStartReal_ = Time::realtimeSinceStartup();
    VisualChanges::Mark();
}

double Animator::StateTime() const { return Time::time() - stateStart_; }
double Animator::StateRealTime() const { return Time::realtimeSinceStartup() - stateStartReal_; }

float Animator::ClipLength(const std::string& state) const {
    for (auto& s : states)
        if (s.name == state) return s.length;
    return 0;
}

}  // namespace kg
