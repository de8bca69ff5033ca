#pragma once
#include "platform/core/Math.h"
#include "platform/render/VisualComponent.h"

namespace kg {

// A particle burst on an object: once played it runs for `duration` seconds of game time and
// stops (or runs until Stop when it loops). Drawn at its sorting order while it runs.
class ParticleSystem : public VisualComponent {
public:
    float duration = 1;
    bool loop = false;
    bool playOnAwake = true;

    ParticleSystem() : VisualComponent(RenderLayer::World, 5) {}

    void Play();
    void Stop();
    bool isPlaying() const;
    // Seconds since the last Play (for drawing); 0 when not playing.
    double PlayTime() const;
    // Times Play was called on this system.
    int PlayCount() const { return plays_; }
    // Sorting order of its renderer.
    int GetSortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    Color GetColor() const { return color_; }
    void SetColor(const Color& c);

    void OnEnable() override;
    void OnDisable() override;
    void FillRenderItem(RenderFill& fill) override;

private:
    friend void RegisterRenderModelTypes();
    int sortingOrder_ = 0;
    Color color_ = Color::White();
    bool playing_ = false;
    double startedAt_ = 0;
    int plays_ = 0;
};

}  // namespace kg
