#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/RunStatic.h"

namespace kg {

class Activity;

// Short native toasts: on Android, and drawn in the window on the desktop, where children play too.
// Each shows the picture and plays the spoken line of its message (ToastLooks).
class ToastMessage : public Component {
public:
    static inline RunStatic<Ref<ToastMessage>> Instance;  // set on the first frame
    std::string toastString;            // the text the next UI-thread run shows
    Activity* currentActivity = nullptr;

    void Start() override;
    // Shows `Message` as a short toast.
    void ShowToastMessage(std::string Message);
    // Hands the text to the activity's UI thread (no platform test).
    void showToastOnUiThread(std::string toastString);
    // Runs on the UI thread: makes and shows the toast.
    void showToast();

    // ShowToastMessage through Instance; a log line when no ToastMessage has started yet.
    static void Show(const std::string& message);
};

}  // namespace kg
