#pragma once
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Arg.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/EaseType.h"


namespace kg {

class GameObject;

// A value of a named tween parameter (see TweenArgs::Set).
using TweenValue = std::variant<bool, int, float, double, std::string, const char*, Vector3, Ref<GameObject>, EaseType,
                                LoopType>;

// The named parameters of a move, scale or rotate tween. Chain the setters:
//   TweenArgs().Position({2, 1, 0}).Time(1).Ease(EaseType::easeOutBack).OnComplete("nameefect", gameObject())
// or pass them by name, as scene data does: TweenArgs().Set("easeType", "easeOutSine").Set("time", 0.5)
class TweenArgs {
public:
    // Target value on one axis: a scale factor (scale), an absolute angle in degrees (rotate), a coordinate (move).
    TweenArgs& X(float v) { x = v; return *this; }
    TweenArgs& Y(float v) { y = v; return *this; }
    TweenArgs& Z(float v) { z = v; return *this; }
    // Target position of a move (world unless IsLocal).
    TweenArgs& Position(Vector3 v) { position = v; return *this; }
    // Full target of a scale tween (factors) or a rotate tween (Euler degrees).
    TweenArgs& Scale(Vector3 v) { scale = v; return *this; }
    TweenArgs& Rotation(Vector3 v) { rotation = v; return *this; }
    // Duration of one pass in seconds.
    TweenArgs& Time(float seconds) { time = seconds; return *this; }
    // Rate instead of a duration: units (world units, scale, degrees) per second.
    TweenArgs& Speed(float perSecond) { speed = perSecond; return *this; }
    // Seconds of game time before the tween starts (its start values are taken then).
    TweenArgs& Delay(float seconds) { delay = seconds; return *this; }
    TweenArgs& Ease(EaseType e) { ease = e; return *this; }
    // By name ("easeOutSine"); an unknown name logs a line and keeps the current curve.
    TweenArgs& Ease(const std::string& name);
    TweenArgs& Loop(LoopType l) { loop = l; return *this; }
    // By name ("pingPong", "loop", "none"); an unknown name logs a line and keeps the current type.
    TweenArgs& Loop(const std::string& name);
    // Local position/rotation instead of world.
    TweenArgs& IsLocal(bool on = true) { isLocal = on; return *this; }
    // Operation called by name (a message to every component) on `target` when a pass completes;
    // the tweened object itself when `target` is empty.
    TweenArgs& OnComplete(std::string method, Ref<GameObject> target = {});
    TweenArgs& OnCompleteTarget(Ref<GameObject> target);
    TweenArgs& OnCompleteParams(Arg arg) { onCompleteArg = std::move(arg); return *this; }
    // A C++ callback after each completed pass (engine code; game code names its operation instead).
    TweenArgs& OnCompleteCall(std::function<void()> fn) { onCompleteFn = std::move(fn); return *this; }

    // A parameter by name: "x", "y", "z", "position", "scale", "rotation", "time", "speed", "delay", "easeType"/"easetype",
    // "loopType"/"looptype", "islocal", "oncomplete", "oncompletetarget", "oncompleteparams".
    // Names match case-insensitively; unknown names or wrong value kinds log a line and are ignored.
    TweenArgs& Set(const std::string& name, const TweenValue& value);
    // All parameters of a JSON object, e.g. {"x": 0.98, "loopType": "pingPong", "speed": 0.1}.
    static TweenArgs FromJson(const nlohmann::json& j);

    std::optional<float> x, y, z;
    std::optional<Vector3> position, scale, rotation;
    std::optional<float> time, speed;
    float delay = 0;
    EaseType ease = EaseType::easeOutExpo;
    LoopType loop = LoopType::none;
    bool isLocal = false;
    std::string onComplete;
    Ref<GameObject> onCompleteTarget;
    Arg onCompleteArg;
    std::function<void()> onCompleteFn;
};

}  // namespace kg
