/*
 * Checks the easing curves from three sides: single values against a table, the two ends of each
 * listed curve, and the mirror relations inside each family. The last test covers the lookup of
 * ease and loop types by name. The tables are written by hand, so a new curve is tested only once
 * it has been added to them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/EaseType.h"

namespace kg {
namespace {

// One sample: the curve, the progress t from 0 to 1, and the value expected there, which may lie
// outside 0 to 1 for curves that overshoot.
struct Point {
    EaseType ease;
    float t;
    float value;
};

// Values worked out by hand from the public easing formulas (Penner's overshoot 1.70158,
// elastic period 0.3 / 0.45, bounce parabolas on 1/2.75 steps).
const Point kPoints[] = {
    {EaseType::linear, 0.3f, 0.3f},
    {EaseType::spring, 0.25f, 0.6633367f},
    {EaseType::spring, 0.5f, 1.0510158f},
    {EaseType::easeInQuad, 0.5f, 0.25f},
    {EaseType::easeOutQuad, 0.5f, 0.75f},
    {EaseType::easeInOutQuad, 0.25f, 0.125f},
    {EaseType::easeInOutQuad, 0.75f, 0.875f},
    {EaseType::easeInCubic, 0.5f, 0.125f},
    {EaseType::easeOutCubic, 0.5f, 0.875f},
    {EaseType::easeInOutCubic, 0.25f, 0.0625f},
    {EaseType::easeInQuart, 0.5f, 0.0625f},
    {EaseType::easeOutQuart, 0.5f, 0.9375f},
    {EaseType::easeInOutQuart, 0.25f, 0.03125f},
    {EaseType::easeInQuint, 0.5f, 0.03125f},
    {EaseType::easeOutQuint, 0.5f, 0.96875f},
    {EaseType::easeInOutQuint, 0.25f, 0.015625f},
    {EaseType::easeInSine, 0.5f, 0.2928932f},
    {EaseType::easeOutSine, 0.5f, 0.7071068f},
    {EaseType::easeInOutSine, 0.25f, 0.1464466f},
    {EaseType::easeInExpo, 0.5f, 0.03125f},
    {EaseType::easeOutExpo, 0.5f, 0.96875f},
    {EaseType::easeInOutExpo, 0.25f, 0.015625f},
    {EaseType::easeInCirc, 0.5f, 0.1339746f},
    {EaseType::easeOutCirc, 0.5f, 0.8660254f},
    {EaseType::easeInOutCirc, 0.25f, 0.0669873f},
    {EaseType::easeInBack, 0.5f, -0.0876975f},
    {EaseType::easeOutBack, 0.5f, 1.0876975f},
    {EaseType::easeInOutBack, 0.25f, -0.0996818f},
    {EaseType::easeInBounce, 0.5f, 0.234375f},
    {EaseType::easeOutBounce, 0.2f, 0.3025f},
    {EaseType::easeOutBounce, 0.5f, 0.765625f},
    {EaseType::easeOutBounce, 0.8f, 0.94f},
    {EaseType::easeOutBounce, 0.95f, 0.9845313f},
    {EaseType::easeInOutBounce, 0.25f, 0.1171875f},
    {EaseType::easeInElastic, 0.5f, -0.015625f},
    {EaseType::easeOutElastic, 0.5f, 1.015625f},
    {EaseType::easeInOutElastic, 0.25f, 0.0119694f},
};

// Worked samples: easeInBack at 0.5 is 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0876975, and
// easeOutBounce at 0.2 is 7.5625 * 0.04 = 0.3025. The four easeOutBounce samples fall on four
// different parabolas. The in-out value at 0.25 is half the in value at 0.5, except for back and
// elastic, which use other constants in that form.
TEST(Ease, InnerValuesMatchTheFormulas) {
    for (const auto& p : kPoints)
        EXPECT_NEAR(Ease(p.ease, p.t), p.value, 2e-6f) << EaseTypeName(p.ease) << " at " << p.t;
}

// The end and name tests loop over this list, so a curve left out here escapes both without any
// failure.
constexpr EaseType kAll[] = {
    EaseType::linear,         EaseType::spring,          EaseType::easeInQuad,     EaseType::easeOutQuad,
    EaseType::easeInOutQuad,  EaseType::easeInCubic,     EaseType::easeOutCubic,   EaseType::easeInOutCubic,
    EaseType::easeInQuart,    EaseType::easeOutQuart,    EaseType::easeInOutQuart, EaseType::easeInQuint,
    EaseType::easeOutQuint,   EaseType::easeInOutQuint,  EaseType::easeInSine,     EaseType::easeOutSine,
    EaseType::easeInOutSine,  EaseType::easeInExpo,      EaseType::easeOutExpo,    EaseType::easeInOutExpo,
    EaseType::easeInCirc,     EaseType::easeOutCirc,     EaseType::easeInOutCirc,  EaseType::easeInBack,
    EaseType::easeOutBack,    EaseType::easeInOutBack,   EaseType::easeInBounce,   EaseType::easeOutBounce,
    EaseType::easeInOutBounce, EaseType::easeInElastic,  EaseType::easeOutElastic, EaseType::easeInOutElastic,
};

TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (EaseType e : kAll) {
        // Near zero a comparison in float steps accepts almost nothing, hence the absolute
        // tolerance. It is still strict: a bare 2^(10(t - 1)) gives about 0.00098 at 0 and would
        // fail.
        EXPECT_NEAR(Ease(e, 0), 0, 1e-6f) << EaseTypeName(e);
        EXPECT_FLOAT_EQ(Ease(e, 1), 1) << EaseTypeName(e);
    }
}

// out(t) = 1 - in(1 - t), and in-out(t) = 1 - in-out(1 - t): a wrong sign or constant in one form shows.
TEST(Ease, OutIsTheMirrorOfInAndInOutIsSymmetric) {
    // The column order matters, as the loop below reads 0 as in, 1 as out and 2 as in-out. Linear
    // and spring have no such family and are absent.
    const EaseType families[][3] = {
        {EaseType::easeInQuad, EaseType::easeOutQuad, EaseType::easeInOutQuad},
        {EaseType::easeInCubic, EaseType::easeOutCubic, EaseType::easeInOutCubic},
        {EaseType::easeInQuart, EaseType::easeOutQuart, EaseType::easeInOutQuart},
        {EaseType::easeInQuint, EaseType::easeOutQuint, EaseType::easeInOutQuint},
        {EaseType::easeInSine, EaseType::easeOutSine, EaseType::easeInOutSine},
        {EaseType::easeInExpo, EaseType::easeOutExpo, EaseType::easeInOutExpo},
        {EaseType::easeInCirc, EaseType::easeOutCirc, EaseType::easeInOutCirc},
        {EaseType::easeInBack, EaseType::easeOutBack, EaseType::easeInOutBack},
        {EaseType::easeInBounce, EaseType::easeOutBounce, EaseType::easeInOutBounce},
        {EaseType::easeInElastic, EaseType::easeOutElastic, EaseType::easeInOutElastic},
    };
    // Samples run from 0.05 to 0.95; the ends have their own test.
    for (const auto& f : families)
        for (int i = 1; i < 20; ++i) {
            float t = i / 20.f;
            // For quad at 0.25: in(0.75) is 0.5625, so out(0.25) must be 0.4375. The tolerance is
            // wider than in the value test because two curve results and 1 - t each add rounding.
            EXPECT_NEAR(Ease(f[1], t), 1 - Ease(f[0], 1 - t), 2e-5f) << EaseTypeName(f[1]) << " at " << t;
            // At 0.5 both sides use the same point, which forces the curve through 0.5.
            EXPECT_NEAR(Ease(f[2], t), 1 - Ease(f[2], 1 - t), 2e-5f) << EaseTypeName(f[2]) << " at " << t;
        }
}

TEST(Ease, NamesRoundTripAndMatchWithoutCase) {
    // Going through the name and back also shows that no two listed curves share a name.
    for (EaseType e : kAll) EXPECT_EQ(EaseTypeFromName(EaseTypeName(e)), e);
    EXPECT_EQ(EaseTypeFromName("easeoutsine"), EaseType::easeOutSine);
    EXPECT_EQ(EaseTypeFromName("EaseOutBounce"), EaseType::easeOutBounce);
    // One letter short of easeOutSine: a prefix must not match.
    EXPECT_EQ(EaseTypeFromName("easeOutSin"), std::nullopt);
    EXPECT_EQ(EaseTypeFromName(""), std::nullopt);
    EXPECT_EQ(LoopTypeFromName("pingPong"), LoopType::pingPong);
    // The hyphenated spelling is accepted as well.
    EXPECT_EQ(LoopTypeFromName("ping-pong"), LoopType::pingPong);
    EXPECT_EQ(LoopTypeFromName("LOOP"), LoopType::loop);
    EXPECT_EQ(LoopTypeFromName("none"), LoopType::none);
    EXPECT_EQ(LoopTypeFromName("forever"), std::nullopt);
}

}  // namespace
}  // namespace kg
