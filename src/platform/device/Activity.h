#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kg {

// How long a native toast stays up.
enum class ToastLength { Short, Long };

// What a toast shows and says besides its text, for a child who cannot read yet: a picture
// (path under assets/) and a sound played as it appears; and the words shown on screen in place
// of the message, when the message is the system's own wording and would mislead a reader (the
// message itself still goes to the log). Empty parts are left out.
struct ToastLook {
    std::string picture;
    std::string sound;
    std::string text;
};

// The running app's activity as the game reaches it: its UI thread, where work posted by the
// game runs on a later frame, and native toasts.
class Activity {
public:
    using ToastPresenter = std::function<void(const std::string& text, ToastLength length, const ToastLook& look)>;

    // Toasts go to `presenter`; by default to the toast display (drawn in the window, else logged).
    explicit Activity(ToastPresenter presenter = nullptr);

    // Queues work for the UI thread; it runs in the first UI-thread turn of a later frame.
    void RunOnUiThread(std::function<void()> task);
    // The UI thread's turn in frame `frame`: runs what was posted in earlier frames, in order.
    void RunUiThreadTasks(std::uint64_t frame);
    std::size_t PendingUiTasks() const { return tasks_.size(); }

    // Shows a native toast (on the UI thread, as a toast is made there), with its picture and sound.
    void ShowToast(const std::string& text, ToastLength length, const ToastLook& look = {});
    void SetToastPresenter(ToastPresenter presenter);

private:
    struct Task {
        std::uint64_t postedInFrame;
        std::function<void()> run;
    };
    ToastPresenter presenter_;
    std::vector<Task> tasks_;
};

}  // namespace kg
