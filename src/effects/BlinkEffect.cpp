#include "effects/BlinkEffect.h"

#include <random>

#include "platform/core/GameObject.h"
#include "platform/render/Tk2dSprite.h"

namespace kg {
namespace {

// A draw from 0 to 1, both included.
float RandomUnit() {
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_real_distribution<float>(0.f, std::nextafter(1.f, 2.f))(engine);
}

void SetColor(Component& c, Color color) {
    if (auto sprite = c.GetComponent<Tk2dSprite>()) sprite->SetColor(color);
}

}  // namespace

void BlinkEffect::Start() { StartCoroutine(Blink()); }

Routine BlinkEffect::Blink() {
    SetColor(*this, {1, 1, 1, 0});
    time = RandomUnit();
    co_await WaitForSeconds(time);
    SetColor(*this, {1, 1, 1, 1});
    time = RandomUnit();
    co_await WaitForSeconds(time);
    // A fresh routine for the next blink; this one ends here.
    StartCoroutine(Blink());
}

}  // namespace kg
