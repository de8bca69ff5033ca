/*
 * Turns animator triggers into movements of the hand picture. Update resets the triggers it
 * handles, which lets UpdateIsIdle report true again until another is set. The hand stays hidden
 * from Start until a trigger with a target arrives.
 */
#include "garden/TutorialHandMotion.h"

#include "platform/core/GameObject.h"
#include "platform/render/Animator.h"
#include "platform/tween/Tween.h"

namespace kg {

void TutorialHandMotion::Start() {
    if (hand) hand->SetActive(false);
}

bool TutorialHandMotion::UpdateIsIdle() const {
    auto anim = GetComponent<Animator>();
    if (!anim || !hand) return true;
    if (anim->IsTriggerSet("none")) return false;
    for (const auto& t : triggers)
        if (anim->IsTriggerSet(t)) return false;
    return true;
}

void TutorialHandMotion::Update() {
    auto anim = GetComponent<Animator>();
    if (!anim || !hand) return;
    // "none" wins over the rest: other listed triggers set in the same frame are dropped, so the
    // hand cannot reappear at once.
    if (anim->IsTriggerSet("none")) {
        anim->ResetTrigger("none");
        for (auto& t : triggers) anim->ResetTrigger(t);
        Tween::Stop(*hand);
        hand->SetActive(false);
        return;
    }
    // One target at a time: the first of the triggers set since the last frame.
    int first = -1;
    for (std::size_t i = 0; i < triggers.size(); ++i) {
        if (!anim->IsTriggerSet(triggers[i])) continue;
        // Later triggers are reset too, though unused. If entries 1 and 3 are set, the hand goes
        // to target 1 and 3 is forgotten.
        anim->ResetTrigger(triggers[i]);
        if (first < 0) first = static_cast<int>(i);
    }
    if (first >= 0 && first < static_cast<int>(targets.size()) && targets[first]) PointAt(*targets[first]);
}

void TutorialHandMotion::PointAt(GameObject& target) {
    // The earlier loop has no end of its own and would keep pulling the hand to the old target.
    Tween::Stop(*hand);
    hand->SetActive(true);
    const Vector3 at = target.transform().Position();
    hand->transform().SetPosition({at.x + 0.5f, at.y - 0.7f, 0});
    Tween::MoveTo(*hand, TweenArgs().Position({at.x + 0.3f, at.y - 0.4f, 0}).Time(0.6f).Ease(EaseType::easeInOutSine).Loop(LoopType::pingPong));
}

}  // namespace kg
