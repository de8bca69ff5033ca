#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace kg {

// A particle burst on an object: once played it runs for `duration` seconds of game time and
// stops (or runs until Stop when it loops). The renderer draws it at sortingOrder.
class ParticleSystem : public Component {
public:
    float duration = 1;
    bool loop = false;
    bool playOnAwake = true;
    int sortingOrder = 0;  // sorting order of its renderer
    Color color = Color::White();

    void Play();
    void Stop();
    bool isPlaying() const;
    // Seconds since the last Play (for drawing); 0 when not playing.
    double PlayTime() const;
    // Times Play was called on this system.
    int PlayCount() const { return plays_; }
    void SetSortingOrder(int order);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool playing_ = false;
    double startedAt_ = 0;
    int plays_ = 0;
};

}  // namespace kg
