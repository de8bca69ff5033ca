#include "ads/ToastMessage.h"

#include "ads/ToastLooks.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/device/DeviceServices.h"

namespace kg {


void ToastMessage::Start() { Instance = SelfRef<ToastMessage>(); }

void ToastMessage::ShowToastMessage(std::string Message) {
    // Children play on the desktop too: the toast shows on every platform, not only on Android.
    showToastOnUiThread(std::move(Message));
}

void ToastMessage::showToastOnUiThread(std::string text) {
    currentActivity = &Engine::Current().Device().CurrentActivity();
    toastString = std::move(text);
    // The run reads toastString when it comes: a second toast asked for before then replaces the text.
    Ref<ToastMessage> self = SelfRef<ToastMessage>();
    currentActivity->RunOnUiThread([self] { self->showToast(); });
}

void ToastMessage::showToast() {
    Log::Write("Running on UI thread");
    // The look follows the text shown: a later toast that replaced the text brings its own.
    if (currentActivity) currentActivity->ShowToast(toastString, ToastLength::Short, ToastLooks::For(toastString));
}

void ToastMessage::Show(const std::string& message) {
    // The instance of a scene that is gone still shows toasts: it only talks to the device.
    if (Instance.get()) Instance->ShowToastMessage(message);
    else Log::Write("No ToastMessage has started; toast not shown: " + message);
}


}  // namespace kg
