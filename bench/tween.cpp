// Time of one frame's tween work with 5,000 tweens running at once (moves, scales and turns,
// ping-pong and loop, several eases), over 600 frames at 60 frames a second.
// Prints the median and 99th percentile of the whole frame with the tweens, of the same frame
// without them, and of the tween phase alone (the difference).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenEngine.h"
#include "support/Timing.h"

namespace {

constexpr int kTweens = 5000;
constexpr int kFrames = 600;
constexpr double kStep = 1.0 / 60;

struct Figures {
    double median, p99;
};

Figures Summarise(const std::vector<double>& ms) {
    return {kg::bench::Percentile(ms, 0.5), kg::bench::Percentile(ms, 0.99)};
}

// Frame times in ms for an engine holding kTweens objects, with or without a tween on each.
std::vector<double> Run(bool withTweens) {
    kg::Engine::Options options;
    options.contentRoot = KG_SOURCE_DIR;
    kg::Engine engine(std::move(options));
    engine.Frame(0);
    const kg::EaseType eases[] = {kg::EaseType::linear, kg::EaseType::easeOutSine, kg::EaseType::easeOutElastic,
                                  kg::EaseType::easeOutBounce, kg::EaseType::spring};
    for (int i = 0; i < kTweens; ++i) {
        auto go = engine.CreateObject("o" + std::to_string(i));
        go->transform().SetPosition({static_cast<float>(i % 100) * 0.1f, static_cast<float>(i / 100) * 0.1f, 0});
        if (!withTweens) continue;
        auto args = kg::TweenArgs()
                        .Time(0.5f + static_cast<float>(i % 7) * 0.25f)
                        .Ease(eases[i % 5])
                        .Loop(i % 2 ? kg::LoopType::pingPong : kg::LoopType::loop);
        switch (i % 3) {
            case 0: kg::Tween::MoveTo(*go, args.X(5).Y(-2)); break;
            case 1: kg::Tween::ScaleTo(*go, args.X(1.2f).Y(0.8f)); break;
            default: kg::Tween::RotateTo(*go, args.Z(-360)); break;
        }
    }
    std::vector<double> ms;
    for (int f = 0; f < kFrames; ++f) {
        auto start = std::chrono::steady_clock::now();
        engine.Frame(kStep);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (withTweens && engine.Tweens().Count() != kTweens) std::printf("warning: tweens ended early\n");
    return ms;
}

}  // namespace

int main() {
    auto with = Run(true);
    auto without = Run(false);
    std::vector<double> tweens(with.size());
    const double base = kg::bench::Percentile(without, 0.5);
    for (std::size_t i = 0; i < with.size(); ++i) tweens[i] = std::max(0.0, with[i] - base);
    Figures w = Summarise(with), wo = Summarise(without), t = Summarise(tweens);
    std::printf("tween: %d concurrent tweens, %d frames of %.4f s\n", kTweens, kFrames, kStep);
    std::printf("tween: frame with tweens     median %.3f ms  p99 %.3f ms\n", w.median, w.p99);
    std::printf("tween: frame without tweens  median %.3f ms  p99 %.3f ms\n", wo.median, wo.p99);
    std::printf("tween: tween phase           median %.3f ms  p99 %.3f ms  (target < 0.5 ms)\n", t.median, t.p99);
    return 0;
}
