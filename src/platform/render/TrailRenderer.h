#pragma once
#include <deque>

#include "platform/core/Math.h"
#include "platform/render/VisualComponent.h"

namespace kg {

// A trail drawn behind a moving object, from the start width at the object to the end width
// at its tail. It records where its object was, once a frame; points older than `time` go.
class TrailRenderer : public VisualComponent {
public:
    struct Point {
        Vector2 position;
        double time;
    };
    TrailRenderer();

    float GetStartWidth() const { return startWidth_; }
    void SetStartWidth(float w);
    float GetEndWidth() const { return endWidth_; }
    void SetEndWidth(float w);
    // Seconds a point of the trail lasts.
    float GetTime() const { return time_; }
    void SetTime(float seconds);
    Color GetColor() const { return color_; }
    void SetColor(const Color& c);
    // The recorded points, oldest first.
    const std::deque<Point>& Points() const { return points_; }

    void OnDisable() override;
    void RenderTick(double now) override;
    void FillRenderItem(RenderFill& fill) override;

private:
    friend void RegisterRenderModelTypes();
    float startWidth_ = 1;
    float endWidth_ = 0;
    float time_ = 0.5f;
    Color color_ = Color::White();
    std::deque<Point> points_;
};

}  // namespace kg
