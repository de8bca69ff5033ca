/*
 * Derives the fill from the time since Start on every update, rather than adding up steps, so
 * uneven frames cause no drift.
 */
#include "progress/SplashProgressBar.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Image.h"

namespace kg {

void SplashProgressBar::Start() { startedAt_ = Time::time(); }

bool SplashProgressBar::UpdateIsIdle() const {
    auto image = GetComponent<Image>();
    // Both tests are needed: an image may start out full before the time is up.
    return !image || (image->GetFillAmount() >= 1.0f && (seconds <= 0 || Time::time() - startedAt_ >= seconds));
}

void SplashProgressBar::Update() {
    auto image = GetComponent<Image>();
    if (!image) return;
    // With seconds at 2, half a second gives 0.25; zero or less fills at once and avoids the
    // division.
    float fill = seconds <= 0 ? 1.0f : static_cast<float>((Time::time() - startedAt_) / seconds);
    fill = std::clamp(fill, 0.0f, 1.0f);
    if (fill != image->GetFillAmount()) image->SetFillAmount(fill);
}

}  // namespace kg
