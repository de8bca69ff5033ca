#include "garden/TimeLeftPicture.h"

#include <algorithm>

#include "garden/GardenManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/Image.h"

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

bool TimeLeftPicture::UpdateIsIdle() const { return !fill || ShareLeft() == shown_; }

void TimeLeftPicture::Update() {
    if (!fill) return;
    const float share = ShareLeft();
    if (share == shown_) return;
    shown_ = share;
    if (auto image = fill->GetComponent<Image>()) image->SetFillAmount(share);
}

}  // namespace kg
