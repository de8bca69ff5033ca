/*
 * Maps animation progress to eased progress and converts ease and loop types to and from their
 * names. Ease picks a formula by type, with helpers for the longer curves; the curves run from 0
 * at t = 0 to 1 at t = 1, though some leave that range in between. Name lookups fold case and
 * punctuation on both sides before comparing, and kNames serves both directions for ease types.
 */
#include "platform/tween/EaseType.h"

#include <array>
#include <cctype>
#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"

namespace kg {
namespace {

constexpr float kBack = 1.70158f;      // Penner's overshoot: about 10% past the end
constexpr float kHalfPi = 1.57079632679489661923f;
constexpr float kTwoPi = 6.28318530717958647692f;

float OutBounce(float t) {
    // Four parabolas of shrinking height, as a ball dropped on the end value.
    constexpr float n = 7.5625f, d = 2.75f;
    // n is d squared, so the first parabola reaches exactly 1 at t = 1 / d.
    if (t < 1 / d) return n * t * t;
    // Each later arc is shifted to its own low point, and the added constant is its height there:
    // dips of 1/4, 1/16 and 1/64 below the end. For t = 0.5 the shifted t is about -0.045, giving
    // 0.765625.
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t) {
    // At t = 0 the formula would leave a remainder of about -0.0005, so the ends are returned
    // exactly.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // p is the length of one swing and s a quarter of it, which puts the sine at its extreme when
    // u = 0, so the curve arrives at 1.
    constexpr float p = 0.3f, s = p / 4;
    float u = t - 1;
    return -std::pow(2.f, 10 * u) * std::sin((u - s) * kTwoPi / p);
}

float OutElastic(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float p = 0.3f, s = p / 4;
    // InElastic run backwards: the swings die out towards 1 instead of growing from 0.
    return std::pow(2.f, -10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
}

float InOutElastic(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // Swings are half as long again as in the one-sided curves. Both halves give 0.5 at u = 0, so
    // they join without a jump.
    constexpr float p = 0.3f * 1.5f, s = p / 4;
    float u = 2 * t - 1;
    if (u < 0) return -0.5f * std::pow(2.f, 10 * u) * std::sin((u - s) * kTwoPi / p);
    return 0.5f * std::pow(2.f, -10 * u) * std::sin((u - s) * kTwoPi / p) + 1;
}

float Spring(float t) {
    // Overshoots and settles: a damped sine on top of the straight line.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    // The sine term and the extra factor both vanish at t = 1, leaving exactly 1. Halfway the
    // value is already about 1.05.
    return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
}

// In/out/in-out of a power curve t^n.
float InPow(float t, int n) { return std::pow(t, static_cast<float>(n)); }
// InPow turned round: for n = 2 and t = 0.5 it gives 0.75 where InPow gives 0.25.
float OutPow(float t, int n) { return 1 - std::pow(1 - t, static_cast<float>(n)); }
// Two half-size copies that meet at 0.5: for n = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float InOutPow(float t, int n) {
    if (t < 0.5f) return 0.5f * std::pow(2 * t, static_cast<float>(n));
    return 1 - 0.5f * std::pow(2 - 2 * t, static_cast<float>(n));
}

struct Named {
    EaseType type;
    const char* name;
};

// The size must match the number of entries. A size too large would leave entries with a null
// name, which the lookup would then try to read.
constexpr std::array<Named, 32> kNames{{
    {EaseType::linear, "linear"},
    {EaseType::spring, "spring"},
    {EaseType::easeInQuad, "easeInQuad"},
    {EaseType::easeOutQuad, "easeOutQuad"},
    {EaseType::easeInOutQuad, "easeInOutQuad"},
    {EaseType::easeInCubic, "easeInCubic"},
    {EaseType::easeOutCubic, "easeOutCubic"},
    {EaseType::easeInOutCubic, "easeInOutCubic"},
    {EaseType::easeInQuart, "easeInQuart"},
    {EaseType::easeOutQuart, "easeOutQuart"},
    {EaseType::easeInOutQuart, "easeInOutQuart"},
    {EaseType::easeInQuint, "easeInQuint"},
    {EaseType::easeOutQuint, "easeOutQuint"},
    {EaseType::easeInOutQuint, "easeInOutQuint"},
    {EaseType::easeInSine, "easeInSine"},
    {EaseType::easeOutSine, "easeOutSine"},
    {EaseType::easeInOutSine, "easeInOutSine"},
    {EaseType::easeInExpo, "easeInExpo"},
    {EaseType::easeOutExpo, "easeOutExpo"},
    {EaseType::easeInOutExpo, "easeInOutExpo"},
    {EaseType::easeInCirc, "easeInCirc"},
    {EaseType::easeOutCirc, "easeOutCirc"},
    {EaseType::easeInOutCirc, "easeInOutCirc"},
    {EaseType::easeInBack, "easeInBack"},
    {EaseType::easeOutBack, "easeOutBack"},
    {EaseType::easeInOutBack, "easeInOutBack"},
    {EaseType::easeInBounce, "easeInBounce"},
    {EaseType::easeOutBounce, "easeOutBounce"},
    {EaseType::easeInOutBounce, "easeInOutBounce"},
    {EaseType::easeInElastic, "easeInElastic"},
    {EaseType::easeOutElastic, "easeOutElastic"},
    {EaseType::easeInOutElastic, "easeInOutElastic"},
}};

// Lower-case letters only, so "easeOutSine", "easeoutsine" and "ping-pong" compare alike.
std::string Folded(std::string_view s) {
    // Digits are kept as well. The cast to unsigned char is required, as the character functions
    // are undefined for negative values.
    std::string out;
    for (char c : s)
        if (std::isalnum(static_cast<unsigned char>(c))) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// t is not clamped here: linear, for one, returns values outside 0 to 1 unchanged, while spring
// and the elastic curves hold their ends.
float Ease(EaseType type, float t) {
    switch (type) {
        case EaseType::linear: return t;
        case EaseType::spring: return Spring(t);
        case EaseType::easeInQuad: return InPow(t, 2);
        case EaseType::easeOutQuad: return OutPow(t, 2);
        case EaseType::easeInOutQuad: return InOutPow(t, 2);
        case EaseType::easeInCubic: return InPow(t, 3);
        case EaseType::easeOutCubic: return OutPow(t, 3);
        case EaseType::easeInOutCubic: return InOutPow(t, 3);
        case EaseType::easeInQuart: return InPow(t, 4);
        case EaseType::easeOutQuart: return OutPow(t, 4);
        case EaseType::easeInOutQuart: return InOutPow(t, 4);
        case EaseType::easeInQuint: return InPow(t, 5);
        case EaseType::easeOutQuint: return OutPow(t, 5);
        case EaseType::easeInOutQuint: return InOutPow(t, 5);
        case EaseType::easeInSine: return 1 - std::cos(t * kHalfPi);
        case EaseType::easeOutSine: return std::sin(t * kHalfPi);
        case EaseType::easeInOutSine: return 0.5f * (1 - std::cos(t * kPi));
        // The power alone would start at 2^-10, about 0.001, so zero is returned explicitly;
        // easeOutExpo does the same at its end.
        case EaseType::easeInExpo: return t <= 0 ? 0 : std::pow(2.f, 10 * (t - 1));
        case EaseType::easeOutExpo: return t >= 1 ? 1 : 1 - std::pow(2.f, -10 * t);
        case EaseType::easeInOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            if (t < 0.5f) return 0.5f * std::pow(2.f, 20 * t - 10);
            return 1 - 0.5f * std::pow(2.f, -20 * t + 10);
        // The max keeps the root's argument from going negative when t is beyond 1.
        case EaseType::easeInCirc: return 1 - std::sqrt(std::max(0.f, 1 - t * t));
        case EaseType::easeOutCirc: return std::sqrt(std::max(0.f, 1 - (t - 1) * (t - 1)));
        case EaseType::easeInOutCirc: {
            float u = 2 * t;
            if (u < 1) return 0.5f * (1 - std::sqrt(std::max(0.f, 1 - u * u)));
            // Moves the second half to -1..0, so that it ends at u = 0: t = 0.75 gives u = -0.5
            // and a result of about 0.933.
            u -= 2;
            return 0.5f * (std::sqrt(std::max(0.f, 1 - u * u)) + 1);
        }
        // Dips below 0 before rising: t = 0.5 gives about -0.088. easeOutBack mirrors this and
        // passes 1 by the same amount.
        case EaseType::easeInBack: return t * t * ((kBack + 1) * t - kBack);
        case EaseType::easeOutBack: {
            float u = t - 1;
            return u * u * ((kBack + 1) * u + kBack) + 1;
        }
        case EaseType::easeInOutBack: {
            // The larger constant makes up for each half being drawn at half height.
            constexpr float s = kBack * 1.525f;
            float u = 2 * t;
            if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
            u -= 2;
            return 0.5f * (u * u * ((s + 1) * u + s) + 2);
        }
        // The bounce played backwards and upside down: t = 0.5 gives 1 - 0.765625 = 0.234375.
        case EaseType::easeInBounce: return 1 - OutBounce(1 - t);
        case EaseType::easeOutBounce: return OutBounce(t);
        case EaseType::easeInOutBounce:
            if (t < 0.5f) return 0.5f * (1 - OutBounce(1 - 2 * t));
            return 0.5f * OutBounce(2 * t - 1) + 0.5f;
        case EaseType::easeInElastic: return InElastic(t);
        case EaseType::easeOutElastic: return OutElastic(t);
        case EaseType::easeInOutElastic: return InOutElastic(t);
    }
    // Reached only by a value that is no listed type, which then eases linearly.
    return t;
}

std::optional<EaseType> EaseTypeFromName(std::string_view name) {
    // Folding lets "Ease-Out-Sine" find easeOutSine. An empty name matches no entry and gives
    // nullopt.
    std::string key = Folded(name);
    for (const auto& n : kNames)
        if (Folded(n.name) == key) return n.type;
    return std::nullopt;
}

const char* EaseTypeName(EaseType type) {
    for (const auto& n : kNames)
        if (n.type == type) return n.name;
    // The fallback name agrees with Ease, which treats unlisted types as linear.
    return "linear";
}

std::optional<LoopType> LoopTypeFromName(std::string_view name) {
    std::string key = Folded(name);
    // The literals compared here must be in folded form, so "pingpong" without capitals;
    // "pingPong" from LoopTypeName folds to it and reads back.
    if (key == "none") return LoopType::none;
    if (key == "loop") return LoopType::loop;
    if (key == "pingpong") return LoopType::pingPong;
    return std::nullopt;
}

const char* LoopTypeName(LoopType type) {
    switch (type) {
        case LoopType::none: return "none";
        case LoopType::loop: return "loop";
        case LoopType::pingPong: return "pingPong";
    }
    return "none";
}

}  // namespace kg
