#include "effects/BlinkEffect.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Tk2dSprite.h"

namespace kg {
namespace {

void SetColor(Component& c, Color color) {
    if (auto sprite = c.GetComponent<Tk2dSprite>()) sprite->SetColor(color);
}

}  // namespace

void BlinkEffect::Start() { StartCoroutine(Blink()); }

Routine BlinkEffect::Blink() {
    SetColor(*this, {1, 1, 1, 0});
    time = Random::Range(0.0f, 1.0f);
    co_await WaitForSeconds(time);
    SetColor(*this, {1, 1, 1, 1});
    time = Random::Range(0.0f, 1.0f);
    co_await WaitForSeconds(time);
    // A fresh routine for the next blink; this one ends here.
    StartCoroutine(Blink());
}

}  // namespace kg
