/*
 * Fetches a configuration over HTTPS from a local server, once without trusting its certificate
 * and once with that certificate as the CA bundle. SetUp makes the certificate with the openssl
 * tool and starts the server with it; FetchAndWait then runs a service and drains the queue until
 * the answer comes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "LocalConfigServer.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/remoteconfig/RemoteConfigService.h"

namespace kg {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// An HTTPS server on 127.0.0.1 with a fresh self-signed certificate for that address.
class HttpsConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("kg-remoteconfig-tls-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        cert_ = dir_ / "cert.pem";
        const auto key = dir_ / "key.pem";
        // The address is also written as an alternative name because the client connects by IP.
        // The key is left unencrypted so the server can load it without a passphrase.
        const std::string command = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2"
                                    " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
                                    key.string() + "' -out '" + cert_.string() + "' >/dev/null 2>&1";
        // A skip leaves server_ empty; TearDown still runs and copes, since resetting an empty
        // optional does nothing.
        if (std::system(command.c_str()) != 0) GTEST_SKIP() << "openssl could not make a test certificate";
        server_.emplace(std::make_unique<httplib::SSLServer>(cert_.c_str(), key.c_str()));
        Log::SetSink([](const std::string&) {});
    }

    void TearDown() override {
        Log::SetSink({});
        server_.reset();
        fs::remove_all(dir_);
    }

    std::optional<ConfigAnswer> FetchAndWait(const std::string& caBundle) {
        RemoteConfigSettings settings;
        settings.url = server_->Url("/config/ads-on");
        settings.caBundle = caBundle;
        RemoteConfigService service(settings, queue_);
        std::optional<ConfigAnswer> answer;
        service.Fetch([&](const ConfigAnswer& a) { answer = a; });
        // Gives up after 10000 rounds of about a millisecond, and the empty result then fails the
        // caller's ASSERT_TRUE.
        for (int i = 0; i < 10000 && !answer; ++i) {
            queue_.Drain();
            if (!answer) std::this_thread::sleep_for(1ms);
        }
        return answer;
    }

    fs::path dir_;
    fs::path cert_;
    MainThreadQueue queue_;
    std::optional<test::LocalConfigServer> server_;
};

TEST_F(HttpsConfigTest, UntrustedCertificateIsNoAnswer) {
    const auto answer = FetchAndWait("");  // the system's bundle does not know our certificate
    ASSERT_TRUE(answer);
    // No cache file is configured here, so the defaults are the only fallback.
    EXPECT_EQ(answer->origin, ConfigOrigin::Default);
    // Finding the prefix at position 0 means the status starts with it; the rest depends on the
    // TLS error.
    EXPECT_EQ(answer->status.rfind("network error", 0), 0u) << answer->status;
}

TEST_F(HttpsConfigTest, TrustedCertificateGivesAFreshAnswer) {
    const auto answer = FetchAndWait(cert_.string());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->origin, ConfigOrigin::Remote) << answer->status;
    // The fallback is false, so true can only come from the fetched body.
    EXPECT_EQ(answer->values.value("Ads_Enable", false), true);
}

}  // namespace
}  // namespace kg
