#include "platform/remoteconfig/ConfigDownload.h"

#include <httplib.h>

#include <cmath>
#include <filesystem>
#include <thread>

namespace kg {
namespace {

constexpr const char* kSystemCaBundle = "/etc/ssl/certs/ca-certificates.crt";
// A configuration document is small; anything bigger is a wrong address or a hostile server.
constexpr std::size_t kMaxBodyBytes = 1 << 20;

void SetTimeouts(httplib::ClientImpl& client, double seconds) {
    const auto whole = static_cast<time_t>(seconds);
    const auto micros = static_cast<time_t>(std::lround((seconds - static_cast<double>(whole)) * 1e6));
    client.set_connection_timeout(whole, micros);
    client.set_read_timeout(whole, micros);
    client.set_write_timeout(whole, micros);
}

std::unique_ptr<httplib::ClientImpl> MakeClient(const ConfigUrl& url, const std::string& caBundle) {
    if (!url.IsHttps()) return std::make_unique<httplib::ClientImpl>(url.Host(), url.Port());
    auto client = std::make_unique<httplib::SSLClient>(url.Host(), url.Port());
    client->enable_server_certificate_verification(true);
    std::error_code ec;
    if (!caBundle.empty()) {
        client->set_ca_cert_path(caBundle.c_str());
    } else if (std::filesystem::exists(kSystemCaBundle, ec)) {
        client->set_ca_cert_path(kSystemCaBundle);
    }  // else OpenSSL's default verify paths
    return client;
}

}  // namespace

ConfigDownload::ConfigDownload(ConfigUrl url, double timeoutSeconds, std::string caBundle)
    : url_(std::move(url)), timeoutSeconds_(timeoutSeconds), caBundle_(std::move(caBundle)) {}

std::shared_ptr<ConfigDownload> ConfigDownload::Start(const ConfigUrl& url, double timeoutSeconds,
                                                      const std::string& caBundle) {
    auto download = std::make_shared<ConfigDownload>(url, timeoutSeconds, caBundle);
    // Detached: nobody may have to wait for a server that never answers.
    std::thread(&ConfigDownload::Run, download).detach();
    return download;
}

ConfigDownload::Outcome ConfigDownload::WaitUntil(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    const bool woken = changed_.wait_until(lock, deadline, [this] { return replied_ || abandoned_; });
    if (abandoned_) return Outcome::Abandoned;
    return woken ? Outcome::Replied : Outcome::TimedOut;
}

void ConfigDownload::Abandon() {
    {
        std::lock_guard lock(mutex_);
        abandoned_ = true;
    }
    changed_.notify_all();
}

void ConfigDownload::Run(std::shared_ptr<ConfigDownload> self) {
    HttpReply reply = self->Get();
    {
        std::lock_guard lock(self->mutex_);
        self->reply_ = std::move(reply);
        self->replied_ = true;
    }
    self->changed_.notify_all();
}

HttpReply ConfigDownload::Get() const {
    auto client = MakeClient(url_, caBundle_);
    SetTimeouts(*client, timeoutSeconds_);
    client->set_follow_location(false);
    client->set_keep_alive(false);

    HttpReply reply;
    int status = 0;
    bool tooLarge = false;
    const auto onResponse = [&](const httplib::Response& response) {
        status = response.status;
        return status == 200 && !abandoned_;  // an error page's body is of no use
    };
    const auto onBody = [&](const char* data, std::size_t length) {
        if (reply.body.size() + length > kMaxBodyBytes) tooLarge = true;
        if (tooLarge || abandoned_) return false;
        reply.body.append(data, length);
        return true;
    };
    const auto result = client->Get(url_.Target(), httplib::Headers{{"Accept", "application/json"}}, onResponse, onBody);

    if (status != 0 && status != 200) {
        reply.failure = "http " + std::to_string(status);
    } else if (tooLarge) {
        reply.failure = "body too large";
    } else if (!result) {
        reply.failure = "network error: " + httplib::to_string(result.error());
    }
    if (!reply.failure.empty()) reply.body.clear();
    return reply;
}

}  // namespace kg
