#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/RunStatic.h"

namespace kg {

class AudioSource;

// Tap-then-tap for every drag controller: a child who cannot drag yet taps a piece (it grows a
// little and a pop sounds), then taps where it belongs; the piece flies there and its controller
// runs the same release as for a drag that ended there. Tapping the chosen piece again puts it
// down; pressing another piece chooses that one (or drags it); a UI button cancels the choice.
class TapToPlace {
public:
    static constexpr float kTapDistance = 0.3f;    // world units a finger may slide in a tap
    static constexpr float kFlightSeconds = 0.35f;
    // After landing, long enough for the physics steps to report the piece over its target.
    static constexpr float kSettleSeconds = 0.06f;

    // A gesture on the host began / moved / ended at this pointer world point.
    void Press(Component& host, Vector3 pointerWorld);
    void Move(Vector3 pointerWorld);
    // True when the gesture was a tap (the host is now chosen, or put down when it was chosen);
    // choosing plays `pick` (none: silent).
    bool Release(Component& host, const Ref<AudioSource>& pick);
    // From the host's Update: when it is the chosen piece and the pointer just went down on
    // anything but a drag piece or a UI control, the world point to fly to (the choice ends).
    std::optional<Vector3> FlightTarget(Component& host);

    static bool IsChosen(const GameObject& go);
    // Puts the chosen piece down (its size comes back).
    static void Clear();
    // Whether the object carries a drag controller.
    static bool IsDragPiece(const GameObject& go);

private:
    struct Choice {
        Ref<GameObject> piece;
        Vector3 scale;
    };
    static inline RunStatic<Choice> chosen_;
    Vector3 pressAt_;
    float farthest_ = 0;
    bool wasChosen_ = false;
};

}  // namespace kg
