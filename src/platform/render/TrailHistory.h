#pragma once
#include <cstdint>
#include <deque>
#include <map>

#include "platform/core/Math.h"

namespace kg {

class Engine;

// Where each trail's object has been lately: sampled once a frame (drawn or not), points older
// than the trail's time dropped.
class TrailHistory {
public:
    struct Point {
        Vector2 position;
        double time;
    };
    void Sample(const Engine& engine);
    // The points of a trail, oldest first (empty when unknown).
    const std::deque<Point>& Points(std::uint64_t trailId) const;
    // Whether any trail still shows points that will fade.
    bool Fading() const { return fading_; }

private:
    std::map<std::uint64_t, std::deque<Point>> trails_;
    bool fading_ = false;
};

}  // namespace kg
