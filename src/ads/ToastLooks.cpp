#include "ads/ToastLooks.h"

namespace kg {

ToastLook ToastLooks::For(const std::string& message) {
    // Both connectivity toasts mean the same to a child: the internet is not there. The words on
    // screen are plain ones: "No, Network Available" reads to a parent as the opposite.
    if (message == "No, Network Available" || message == "Sorry,No Internet Connection")
        return {"sprites/toast_no_network.png", "sounds/toasts/no_network.ogg", "No internet right now"};
    if (message == "Sorry,No Video Available")
        return {"sprites/toast_no_video.png", "sounds/toasts/no_video.ogg", "No video now. Try later!"};
    if (message == "Rewarded Ad Showed Give Reward") return {"", "", "Unlocked!"};
    return {};
}

}  // namespace kg
