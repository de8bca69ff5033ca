#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace kg {

// Easing curves of the tween engine. The names are the ones scene data and game code use
// ("easeOutBack", "spring", ...), so they keep their lower-camel spelling.
enum class EaseType {
    linear,
    spring,
    easeInQuad, easeOutQuad, easeInOutQuad,
    easeInCubic, easeOutCubic, easeInOutCubic,
    easeInQuart, easeOutQuart, easeInOutQuart,
    easeInQuint, easeOutQuint, easeInOutQuint,
    easeInSine, easeOutSine, easeInOutSine,
    easeInExpo, easeOutExpo, easeInOutExpo,
    easeInCirc, easeOutCirc, easeInOutCirc,
    easeInBack, easeOutBack, easeInOutBack,
    easeInBounce, easeOutBounce, easeInOutBounce,
    easeInElastic, easeOutElastic, easeInOutElastic,
};

// How a tween repeats: play once, restart from the start each pass, or play forward and back.
enum class LoopType { none, loop, pingPong };

// The curve's value at fraction t of a pass (0 at t=0, 1 at t=1; back/elastic/spring overshoot between).
float Ease(EaseType type, float t);

// Name <-> value. Names match case-insensitively ("easeoutsine" works); nullopt when unknown.
std::optional<EaseType> EaseTypeFromName(std::string_view name);
const char* EaseTypeName(EaseType type);
// "none", "loop", "pingPong" (case-insensitive, "ping-pong" too).
std::optional<LoopType> LoopTypeFromName(std::string_view name);
const char* LoopTypeName(LoopType type);

}  // namespace kg
