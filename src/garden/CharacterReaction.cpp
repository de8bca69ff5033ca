/*
 * Polls the animator on its own object and turns each change of state into a picture and a
 * movement. Start keeps the resting place, from which both the arrival and the departures are
 * measured.
 */
#include "garden/CharacterReaction.h"

#include "effects/TapFeedback.h"
#include "platform/core/GameObject.h"
#include "platform/render/Animator.h"
#include "platform/tween/Tween.h"

namespace kg {

void CharacterReaction::Start() { home_ = transform().LocalPosition(); }

bool CharacterReaction::UpdateIsIdle() const {
    auto anim = GetComponent<Animator>();
    return !anim || anim->CurrentState() == shown_;
}

void CharacterReaction::Update() {
    auto anim = GetComponent<Animator>();
    if (!anim || anim->CurrentState() == shown_) return;
    // Stored before reacting, so a state is answered once however long it lasts, and a state
    // without a reaction also counts as seen.
    shown_ = anim->CurrentState();
    React(shown_);
}

void CharacterReaction::React(const std::string& state) {
    auto& go = *Owner();
    Tween::Stop(go);
    if (state == "CharacterArriving") {
        if (waitingSprite) TapFeedback::SetPicture(go, waitingSprite);
        // With home at x 2 and a distance of 6, the arrival starts at -4 and a departure ends at
        // 8.
        transform().SetLocalPosition({home_.x - leaveDistance, home_.y, home_.z});
        Tween::MoveTo(go, TweenArgs().Position(home_).Time(0.6f).IsLocal().Ease(EaseType::easeOutBack));
    } else if (state == "CharacterHappyDeparting" || state == "CharacterMadDeparting") {
        const bool happy = state == "CharacterHappyDeparting";
        TapFeedback::SetPicture(go, happy ? happySprite : madSprite);
        if (happy) Tween::Jump(go, {home_.x + leaveDistance, home_.y, home_.z}, 0.6f, 2, 1.0f, /*local*/ true);
        else
            Tween::MoveTo(go, TweenArgs().Position({home_.x + leaveDistance, home_.y, home_.z}).Time(1.6f).Delay(0.6f).IsLocal());
        if (!happy) TapFeedback::Wobble(go);
    }
}

}  // namespace kg
