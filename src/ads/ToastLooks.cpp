#include "ads/ToastLooks.h"

namespace kg {

ToastLook ToastLooks::For(const std::string& message) {
    // Both connectivity toasts mean the same to a child: the internet is not there.
    if (message == "No, Network Available" || message == "Sorry,No Internet Connection")
        return {"sprites/toast_no_network.png", "sounds/toasts/no_network.ogg"};
    if (message == "Sorry,No Video Available") return {"sprites/toast_no_video.png", "sounds/toasts/no_video.ogg"};
    return {};
}

}  // namespace kg
