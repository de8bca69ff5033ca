#pragma once
#include <string>

#include "platform/device/Activity.h"

namespace kg {

// The picture and the spoken line of each toast the game shows, so that a child who cannot
// read still understands it: no internet is an unplugged cloud, no video a sleepy television.
// A toast with no look of its own shows its text only.
class ToastLooks {
public:
    static ToastLook For(const std::string& message);
};

}  // namespace kg
