/*
 * Queues tasks stamped with the frame they were posted in and hands toasts to a replaceable
 * presenter. RunUiThreadTasks must be called with the frame number for queued work to run.
 */
#include "platform/device/Activity.h"

#include "platform/core/Engine.h"
#include "platform/device/ToastDisplay.h"

namespace kg {
namespace {
// Android's short and long toast durations.
void ShowOnDisplay(const std::string& text, ToastLength length, const ToastLook& look) {
    ToastDisplay::Show(text, length == ToastLength::Long ? 3.5 : 2.0, look);
}
}  // namespace

// An empty presenter is replaced by the display, so ShowToast can call presenter_ without a check.
Activity::Activity(ToastPresenter presenter) : presenter_(presenter ? std::move(presenter) : ShowOnDisplay) {}

void Activity::RunOnUiThread(std::function<void()> task) {
    if (!task) return;
    // Without an engine the stamp is 0, so the task is due from frame 1.
    const std::uint64_t frame = Engine::HasCurrent() ? Engine::Current().frameCount() : 0;
    tasks_.push_back({frame, std::move(task)});
}

void Activity::RunUiThreadTasks(std::uint64_t frame) {
    std::vector<Task> due;
    std::vector<Task> later;
    // A task posted in frame 7 stays queued in turn 7 and runs in turn 8. The queue is replaced
    // before any task runs, so a task can post more without disturbing the loop.
    for (auto& t : tasks_) (t.postedInFrame < frame ? due : later).push_back(std::move(t));
    tasks_ = std::move(later);
    for (auto& t : due) t.run();  // what these post waits for a later frame
}

void Activity::ShowToast(const std::string& text, ToastLength length, const ToastLook& look) {
    presenter_(text, length, look);
}

void Activity::SetToastPresenter(ToastPresenter presenter) {
    presenter_ = presenter ? std::move(presenter) : ShowOnDisplay;
}

}  // namespace kg
