/*
 * Works out scale and alpha afresh from the age each frame, so Start must first record the birth
 * time and full scale.
 */
#include "fruitslice/FadeAway.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"

namespace kg {

void FadeAway::Start() {
    born_ = Time::time();
    fullScale_ = transform().LocalScale();
    transform().SetLocalScale(fullScale_ * startScale);
}

void FadeAway::Update() {
    const float age = static_cast<float>(Time::time() - born_);
    const float grow = growTime > 0 ? std::min(1.0f, age / growTime) : 1.0f;
    transform().SetLocalScale(fullScale_ * Lerp(startScale, 1, grow));
    // With delay 0.8 and fadeTime 0.6, age 1.1 gives fade 0.5 and alpha 0.5. A fadeTime of zero
    // skips the division and ends the effect right after the delay.
    const float fade = age <= delay ? 0 : (fadeTime > 0 ? (age - delay) / fadeTime : 1);
    if (fade >= 1) {
        Destroy(Owner());
        return;
    }
    if (fade > 0) SetAlpha(1 - fade);
}

void FadeAway::SetAlpha(float a) {
    for (auto& s : Owner()->GetComponentsInChildren<SpriteRenderer>()) {
        Color c = s->GetColor();
        c.a = a;
        s->SetColor(c);
    }
}

}  // namespace kg
