/*
 * Keeps recent positions for each enabled trail, keyed by instance id; each Sample call moves the
 * surviving lists into a new map, which then replaces the old one.
 */
#include "platform/render/TrailHistory.h"

#include "platform/core/Engine.h"
#include "platform/render/TrailRenderer.h"

namespace kg {

void TrailHistory::Sample(const Engine& engine) {
    const double now = engine.time();
    std::map<std::uint64_t, std::deque<Point>> seen;
    fading_ = false;
    engine.ForEachObject([&](GameObject& go) {
        for (auto& trail : go.GetComponents<TrailRenderer>()) {
            if (!trail->enabled()) continue;
            auto it = trails_.find(trail->InstanceId());
            std::deque<Point> points = it != trails_.end() ? std::move(it->second) : std::deque<Point>{};
            const Vector3 p = go.transform().Position();
            const Vector2 here{p.x, p.y};
            if (points.empty() || (points.back().position - here).Length() > 1e-4f) points.push_back({here, now});
            else points.back().time = now;  // standing still: the head stays fresh
            while (points.size() > 1 && now - points.front().time > trail->time) points.pop_front();
            // The last point is kept even when expired, so a lone head does not count as fading.
            if (points.size() > 1) fading_ = true;
            seen[trail->InstanceId()] = std::move(points);
        }
    });
    // Trails not met in this pass, because disabled or gone, lose their history here.
    trails_ = std::move(seen);
}

// The reference can point into the map, so it must not be held across a Sample call.
const std::deque<TrailHistory::Point>& TrailHistory::Points(std::uint64_t trailId) const {
    static const std::deque<Point> none;
    auto it = trails_.find(trailId);
    return it == trails_.end() ? none : it->second;
}

}  // namespace kg
