#pragma once
#include <deque>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Math.h"
#include "platform/render/VisualComponent.h"

namespace kg {

// A trail drawn behind a moving object, from the start width at the object to the end width
// at its tail. It records where its object was, once a frame; points older than `time` go.
// With a `sprite` (a stroke's profile across its width, v from one side to the other) it is one
// smooth strip through the points, curved between them, its sides as soft as the profile;
// without one, a plain band per step.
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

    // The strip's centre line: the recorded points with curved steps between them (Catmull-Rom,
    // `perStep` pieces a step), each with its age as a fraction of `time` (0 at the head).
    struct LinePoint {
        Vector2 position;
        float age;
    };
    std::vector<LinePoint> CentreLine(int perStep) const;

private:
    void FillBands(RenderFill& fill);
    void FillStrip(RenderFill& fill);

    friend void RegisterRenderModelTypes();
    float startWidth_ = 1;
    float endWidth_ = 0;
    float time_ = 0.5f;
    Color color_ = Color::White();
    Sprite sprite_;
    std::deque<Point> points_;
};

}  // namespace kg
