#include "garden/TimeLeftPicture.h"

#include <algorithm>
#include <cmath>

#include "garden/GardenManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/Image.h"
#include "platform/render/RectTransform.h"

namespace kg {

float TimeLeftPicture::ShareLeft() {
    auto manager = GardenManager::instance.get();
    if (!manager) return 1;
    int full = 0;
    if (manager->levelType == LevelType::FlowerShop) full = manager->CurrentFSLevel().time;
    const int n = manager->levelNumber;
    if (manager->levelType == LevelType::GardeningFlowers && n >= 1 &&
        n <= static_cast<int>(manager->gardeningFlowersTimes.size()))
        full = manager->gardeningFlowersTimes[n - 1];
    if (full <= 0) return 1;
    return std::clamp(static_cast<float>(manager->timer) / static_cast<float>(full), 0.0f, 1.0f);
}

bool TimeLeftPicture::UpdateIsIdle() const { return !sun || ShareLeft() == shown_; }

void TimeLeftPicture::Update() {
    if (!sun) return;
    const float share = ShareLeft();
    if (share == shown_) return;
    shown_ = share;
    auto rect = sun->GetComponent<RectTransform>();
    if (!rect) return;
    // From the left (all the time left) over the top to the right (none left).
    const float angle = kPi * share;
    const Vector2 at{arcCenterX + arcRadiusX * std::cos(angle), arcHorizon + arcRadiusY * std::sin(angle)};
    rect->SetAnchorMin(at);
    rect->SetAnchorMax(at);
    // Evening: in the last quarter the sun turns from yellow to a warm red.
    if (auto image = sun->GetComponent<Image>()) {
        const float evening = std::clamp((0.25f - share) / 0.25f, 0.0f, 1.0f);
        image->SetColor({1, 1 - 0.45f * evening, 1 - 0.65f * evening, 1});
    }
}

}  // namespace kg
