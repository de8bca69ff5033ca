#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace kg {

// A short-lived effect (juice splash, the bomb's puff): grows from `startScale` to its own
// scale over `growTime`, stays, fades out over `fadeTime` after `delay`, then destroys itself.
class FadeAway : public Component {
public:
    float startScale = 0.4f;
    float growTime = 0.15f;
    float delay = 0.8f;
    float fadeTime = 0.6f;

    void Start() override;
    void Update() override;

private:
    void SetAlpha(float a);
    Vector3 fullScale_{1, 1, 1};
    double born_ = 0;
};

}  // namespace kg
