/*
 * Starts a decoration's motion: Start asks the subclass for a description, and Play turns it into
 * one tween on the owner. The three static helpers only fill in descriptions and move nothing.
 */
#include "effects/DecorationEffect.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

namespace kg {

void DecorationEffect::Start() { Play(Describe()); }

void DecorationEffect::Play(Motion m) {
    // Done before the tween is created, so that the tween starts from the turned angle.
    if (m.turnFirst != 0) transform().Rotate({0, 0, m.turnFirst});
    switch (m.property) {
        case Property::Position: {
            const Vector3 p = transform().Position();
            // The target is fixed now: from (2, 3, -1) with offset (0, 0.5) it is (2, 3.5, 0).
            Tween::MoveTo(*Owner(), m.args.Position({p.x + m.offset.x, p.y + m.offset.y, 0}));
            break;
        }
        case Property::Scale: Tween::ScaleTo(*Owner(), m.args); break;
        case Property::Rotation: Tween::RotateTo(*Owner(), m.args); break;
    }
}

DecorationEffect::Motion DecorationEffect::Scale(TweenArgs args) {
    return {.property = Property::Scale, .args = std::move(args)};
}

DecorationEffect::Motion DecorationEffect::Turn(TweenArgs args, float turnFirst) {
    return {.property = Property::Rotation, .args = std::move(args), .turnFirst = turnFirst};
}

DecorationEffect::Motion DecorationEffect::Bob(Vector2 offset) {
    return {.property = Property::Position,
            .args = TweenArgs().Ease(EaseType::easeOutSine).Time(0.5f).Loop(LoopType::pingPong),
            .offset = offset};
}

}  // namespace kg
