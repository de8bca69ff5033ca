#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/TweenArgs.h"

namespace kg {

// A decoration that moves by itself from its first frame: an optional turn at once, then one
// tween on its object. Each decoration class only describes its motion (Describe).
class DecorationEffect : public Component {
public:
    enum class Property { Position, Scale, Rotation };

    // One decoration's motion. A move's target is where the object stands plus `offset`, at
    // z 0; a scale or turn takes its target from `args` (x/y/z), like every tween.
    struct Motion {
        Property property = Property::Scale;
        TweenArgs args;
        Vector2 offset;
        float turnFirst = 0;  // degrees about z, at once, before the tween
    };

    void Start() override;

protected:
    virtual Motion Describe() const = 0;
    // Starts a motion on the object now.
    void Play(Motion motion);

    // The shapes the decorations share.
    static Motion Scale(TweenArgs args);
    static Motion Turn(TweenArgs args, float turnFirst = 0);
    // A half-second ease-out-sine ping-pong move by `offset` (the pointing arrows' bob).
    static Motion Bob(Vector2 offset);
};

}  // namespace kg
