/*
 * Runs one blocking HTTP request on a thread of its own while another thread waits for it with a
 * deadline. Run stores the reply under the mutex and then signals; WaitUntil wakes on that or on
 * the abandon flag, which the request itself also polls.
 */
#include "platform/remoteconfig/ConfigDownload.h"

namespace kg {

ConfigDownload::ConfigDownload(ConfigUrl url, double timeoutSeconds, std::string caBundle)
    : url_(std::move(url)), timeoutSeconds_(timeoutSeconds), caBundle_(std::move(caBundle)) {}

ConfigDownload::~ConfigDownload() {
    Abandon();
    if (thread_.joinable()) thread_.join();
}

std::shared_ptr<ConfigDownload> ConfigDownload::Start(const ConfigUrl& url, double timeoutSeconds,
                                                      const std::string& caBundle) {
    auto download = std::make_shared<ConfigDownload>(url, timeoutSeconds, caBundle);
    // The thread holds no share: the last owner's destructor is what stops and joins it.
    download->thread_ = std::thread([raw = download.get()] { raw->Run(); });
    return download;
}

ConfigDownload::Outcome ConfigDownload::WaitUntil(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    const bool woken = changed_.wait_until(lock, deadline, [this] { return replied_ || abandoned_; });
    // Abandonment wins even when a reply has arrived as well.
    if (abandoned_) return Outcome::Abandoned;
    return woken ? Outcome::Replied : Outcome::TimedOut;
}

void ConfigDownload::Abandon() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex although it is atomic: otherwise it could change between a waiter's
        // predicate check and its sleep, and the wake-up would be lost.
        abandoned_ = true;
    }
    changed_.notify_all();
}

void ConfigDownload::Run() {
    HttpReply reply = HttpGet(url_, timeoutSeconds_, caBundle_, abandoned_).Run();
    {
        std::lock_guard lock(mutex_);
        reply_ = std::move(reply);
        replied_ = true;
    }
    changed_.notify_all();
}

}  // namespace kg
