#pragma once

namespace kg {

// A service that moves objects by itself on every frame while it runs (the tween engine). The
// engine holds it by this face alone: the resting loop asks whether the next frame has motion
// to show without the core knowing the service behind it.
class MotionSource {
public:
    virtual ~MotionSource() = default;
    // Whether something still moves: the next frame changes the picture.
    virtual bool Running() const = 0;
};

}  // namespace kg
