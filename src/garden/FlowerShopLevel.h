#pragma once

namespace kg {

// One flower-shop level: its time limit in seconds.
struct FlowerShopLevel {
    int time = 0;
};

}  // namespace kg
