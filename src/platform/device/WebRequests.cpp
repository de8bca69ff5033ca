#include "platform/device/WebRequests.h"

#include <httplib.h>

#include <cmath>
#include <filesystem>
#include <thread>

#include "platform/remoteconfig/ConfigUrl.h"

namespace kg {
namespace {

constexpr const char* kSystemCaBundle = "/etc/ssl/certs/ca-certificates.crt";

std::unique_ptr<httplib::ClientImpl> MakeClient(const ConfigUrl& url) {
    if (!url.IsHttps()) return std::make_unique<httplib::ClientImpl>(url.Host(), url.Port());
    auto client = std::make_unique<httplib::SSLClient>(url.Host(), url.Port());
    client->enable_server_certificate_verification(true);
    std::error_code ec;
    if (std::filesystem::exists(kSystemCaBundle, ec)) client->set_ca_cert_path(kSystemCaBundle);
    return client;
}

// One GET; the body is not kept (callers only ask whether the address answered).
std::pair<std::string, int> Fetch(const ConfigUrl& url, double timeoutSeconds) {
    auto client = MakeClient(url);
    const auto whole = static_cast<time_t>(timeoutSeconds);
    const auto micros = static_cast<time_t>(std::lround((timeoutSeconds - static_cast<double>(whole)) * 1e6));
    client->set_connection_timeout(whole, micros);
    client->set_read_timeout(whole, micros);
    client->set_write_timeout(whole, micros);
    // A captive portal answers with a redirect: that is not the internet.
    client->set_follow_location(false);
    client->set_keep_alive(false);
    int status = 0;
    const auto result = client->Get(
        url.Target(), httplib::Headers{},
        [&](const httplib::Response& r) {
            status = r.status;
            return true;
        },
        [](const char*, std::size_t) { return true; });
    if (result) status = result->status;
    if (status != 0 && (status < 200 || status >= 300)) return {"http " + std::to_string(status), status};
    if (!result) return {"network error: " + httplib::to_string(result.error()), status};
    return {"", status};
}

}  // namespace

WebRequests::~WebRequests() = default;

std::shared_ptr<WebRequest> WebRequests::Get(const std::string& url, bool reachable) {
    auto request = std::make_shared<WebRequest>(url);
    if (!reachable) {
        request->Finish("offline", 0);
        return request;
    }
    const auto parsed = ConfigUrl::Parse(url);
    if (!parsed) {
        request->Finish("not an http(s) address", 0);
        return request;
    }
    const std::uint64_t id = nextId_++;
    waiting_.push_back({id, request});
    // Detached: a server that never answers must not hold anyone up, not even at exit.
    std::thread([inbox = inbox_, target = *parsed, timeout = timeoutSeconds_, id] {
        auto [error, status] = Fetch(target, timeout);
        std::lock_guard lock(inbox->mutex);
        inbox->answers.push_back({id, std::move(error), status});
    }).detach();
    return request;
}

void WebRequests::Tick() {
    if (waiting_.empty()) return;
    std::vector<Answer> answers;
    {
        std::lock_guard lock(inbox_->mutex);
        answers.swap(inbox_->answers);
    }
    for (auto& a : answers) {
        for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
            if (it->id != a.id) continue;
            if (auto request = it->request.lock()) request->Finish(std::move(a.error), a.status);
            waiting_.erase(it);
            break;
        }
    }
}

}  // namespace kg
