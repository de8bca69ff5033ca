#pragma once
#include "platform/core/Math.h"
#include "platform/tween/EaseType.h"
#include "platform/tween/TweenArgs.h"
#include "platform/tween/TweenHandle.h"

namespace kg {

class GameObject;

// The tween engine as game code uses it. Tweens run on the current engine's game clock
// (advanced once per frame in FramePhase::Tweens, so a time scale of 0 stops them), start
// counting on the frame after they were made, hold their object weakly (a tween ends with
// its object, with no completion) and wait while their object is inactive.
// A tween that begins (after its delay) stops the looping tweens of the same kind (position,
// scale or rotation) already running on that object, so two endless tweens never fight over
// one value; one-shot tweens run side by side and each completes.
class Tween {
public:
    // Moves to args.position, or to the given "x"/"y"/"z" (others keep their value); world unless IsLocal.
    static TweenHandle MoveTo(GameObject& go, const TweenArgs& args);
    // Scales (local scale) to args.scale, or to the given "x"/"y"/"z" factors.
    static TweenHandle ScaleTo(GameObject& go, const TweenArgs& args);
    // Turns to absolute Euler angles in degrees (args.rotation or "x"/"y"/"z"), without wrapping:
    // a target of -1080 turns three full times. World angles unless IsLocal.
    static TweenHandle RotateTo(GameObject& go, const TweenArgs& args);

    // Jumps to `target` in `jumps` arcs of `height` over `duration` seconds (local position when `local`);
    // `snapping` rounds the position to whole units.
    static TweenHandle Jump(GameObject& go, Vector3 target, float height, int jumps, float duration,
                            bool local = false, bool snapping = false);
    // Swings the local rotation by `punch` degrees and back to where it was: `vibrato` swings over
    // `duration`, shrinking to nothing; `elasticity` (0..1) is how far each swing goes past the start.
    static TweenHandle PunchRotation(GameObject& go, Vector3 punch, float duration, int vibrato = 10,
                                     float elasticity = 1);

    // Pauses / resumes every tween of the object (and of its children when asked).
    static void Pause(GameObject& go, bool includeChildren = false);
    static void Resume(GameObject& go, bool includeChildren = false);
    // Stops every tween of the object without completion.
    static void Stop(GameObject& go, bool includeChildren = false);
    // Number of live tweens on the object (waiting, running or paused).
    static int Count(const GameObject& go);
};

}  // namespace kg
