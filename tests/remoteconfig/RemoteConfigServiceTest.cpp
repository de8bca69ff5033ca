/*
 * Runs RemoteConfigService against a local server and checks where its answer came from, what
 * GetBool then gives and what is left in the cache file. The fixture supplies a private folder,
 * captured log lines, the main-thread queue and the server. Answers travel through the queue, so a
 * callback runs when the test drains it and not before. The failure groups share one pattern:
 * prepare the cache, fetch from a bad address or server, and expect the cached values or the
 * defaults.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <sstream>
#include <thread>

#include "LocalConfigServer.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/remoteconfig/RemoteConfigService.h"

namespace kg {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Holds true while the fallback tests ask with a default of false, so a result of true shows that
// the cache was really used.
constexpr const char* kCachedAdsOn = R"({"Ads_Enable": true})";

// Gives an empty string when the file cannot be opened, so a lost cache shows up as a mismatch.
// Binary mode keeps the bytes as they are for exact comparison.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the file is complete when
    // the function returns.
    std::ofstream(path, std::ios::binary) << text;
}

// A new object is made for each test, so folder, log, queue and server are not shared. The
// services are locals of the test bodies and are gone before the queue and server they use.
class RemoteConfigFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        // Names of parameterized tests contain slashes, which would make nested folders.
        // "Cache/ServerDownTest-AnswersFromCacheOrDefault/ValidCache" becomes
        // "Cache_ServerDownTest_AnswersFromCacheOrDefault_ValidCache". The cast is needed because
        // isalnum is undefined for negative values.
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        // The process id keeps test programs running at the same time apart, the name keeps the
        // tests of one program apart.
        dir_ = fs::temp_directory_path() / ("kg-remoteconfig-" + std::to_string(::getpid()) + "-" + name);
        // A run that crashed may have left a folder under the same process id.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The "data" folder is not made here. WriteFile creates it when a test wants a cache, so
        // the other tests start without even the folder.
        cacheFile_ = dir_ / "data" / "remote-config.json";
        Log::SetSink([this](const std::string& line) { log_.push_back(line); });
    }

    void TearDown() override {
        // The sink holds a pointer to this fixture, so it has to go before the fixture does.
        Log::SetSink({});
        fs::remove_all(dir_);
    }

    // Two seconds is ample for loopback. Tests about time pass their own limit: short where the
    // deadline should strike, long where it must not.
    RemoteConfigSettings Settings(const std::string& url, double timeoutSeconds = 2.0) const {
        RemoteConfigSettings settings;
        settings.url = url;
        settings.timeoutSeconds = timeoutSeconds;
        settings.cacheFile = cacheFile_;
        return settings;
    }

    // Fetches and drains the queue until the answer arrives (bounded); checks it came once, not inside Fetch.
    std::optional<ConfigAnswer> FetchAndWait(RemoteConfigService& service) {
        int calls = 0;
        std::optional<ConfigAnswer> answer;
        // The callback writes to locals of this function, which is why the wait below goes on
        // until it has run or the bound is reached.
        service.Fetch([&](const ConfigAnswer& a) {
            ++calls;
            answer = a;
        });
        // Checked before the first drain, so a callback that ran directly from Fetch is caught
        // here.
        EXPECT_EQ(calls, 0) << "the callback ran inside Fetch";
        // At least ten seconds in all, far beyond the timeouts used with this helper, so running
        // out means that no answer came.
        for (int i = 0; i < 10000 && calls == 0; ++i) {
            queue_.Drain();
            if (calls == 0) std::this_thread::sleep_for(1ms);
        }
        // Fails for no answer and for two answers in the same drain. Without an answer the result
        // is empty, so callers assert it before reading it.
        EXPECT_EQ(calls, 1);
        return answer;
    }

    bool Logged(const std::string& fragment) const {
        for (const auto& line : log_) {
            if (line.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

    std::string LogText() const {
        std::string text;
        for (const auto& line : log_) text += line + "\n";
        return text;
    }

    fs::path dir_;
    fs::path cacheFile_;
    std::vector<std::string> log_;
    // Passed to the services by the tests and drained on the test's own thread, which is where the
    // callbacks run.
    MainThreadQueue queue_;
    test::LocalConfigServer server_;
};

// --- Fresh answers ---------------------------------------------------------------------------

TEST_F(RemoteConfigFixture, FreshAnswerIsRemoteAndReplacesTheCacheAtomically) {
    // The old cache differs in both ways that matter: the opposite value for the shared key, and a
    // key the fresh answer lacks, which would show if the two were merged.
    WriteFile(cacheFile_, R"({"Ads_Enable": false, "Old": true})");
    RemoteConfigService service(Settings(server_.Url("/config/ads-on")), queue_);

    const auto answer = FetchAndWait(service);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->origin, ConfigOrigin::Remote);
    EXPECT_EQ(answer->status, "ok");
    EXPECT_EQ(answer->values, nlohmann::json::parse(kCachedAdsOn));
    EXPECT_TRUE(service.GetBool("Ads_Enable", false));
    EXPECT_FALSE(service.GetBool("Old", false)) << "values must come from the fresh answer, not the old cache";
    ASSERT_NE(service.LastAnswer(), nullptr);
    EXPECT_EQ(service.LastAnswer()->origin, ConfigOrigin::Remote);

    // Compared as parsed JSON, because spacing may differ between the server's text and the stored
    // file.
    EXPECT_EQ(nlohmann::json::parse(ReadFile(cacheFile_)), nlohmann::json::parse(kCachedAdsOn));
    // Lists the whole folder, so a leftover under whatever name would fail the comparison.
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(cacheFile_.parent_path())) files.push_back(entry.path().string());
    EXPECT_EQ(files, std::vector<std::string>{cacheFile_.string()}) << "no temp file may be left behind";
}

TEST_F(RemoteConfigFixture, FreshAnswerWithoutTheKeyGivesTheDefault) {
    RemoteConfigService service(Settings(server_.Url("/config/no-key")), queue_);

    const auto answer = FetchAndWait(service);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->origin, ConfigOrigin::Remote);
    // Asked with both defaults, because a fixed result would agree with one of them.
    EXPECT_FALSE(service.GetBool("Ads_Enable", false));
    EXPECT_TRUE(service.GetBool("Ads_Enable", true));
}

TEST_F(RemoteConfigFixture, GetBoolReadsOnlyRealBooleans) {
    RemoteConfigService service(Settings(server_.Url("/config/mixed")), queue_);
    // Before the first fetch there is no answer at all, which callers see as a null pointer.
    EXPECT_EQ(service.LastAnswer(), nullptr);
    EXPECT_TRUE(service.GetBool("on", true)) << "no answer yet gives the default";

    ASSERT_TRUE(FetchAndWait(service));
    // Here and in the next line the default is the opposite of the stored value, so handing back
    // the default would fail.
    EXPECT_TRUE(service.GetBool("on", false));
    EXPECT_FALSE(service.GetBool("off", true));
    // The string "true" and the number 1 are among these: neither is converted, and both count as
    // missing.
    for (const char* key : {"text", "number", "null", "missing"}) {
        EXPECT_TRUE(service.GetBool(key, true)) << key;
        EXPECT_FALSE(service.GetBool(key, false)) << key;
    }
}

// "yes" where the kept answer has true: ads are off this run, as with any value that is not a
// boolean, and the good answer stays kept for the runs without a network.
TEST_F(RemoteConfigFixture, AMistypedAnswerCountsButDoesNotReplaceTheKeptOne) {
    WriteFile(cacheFile_, kCachedAdsOn);
    RemoteConfigService service(Settings(server_.Url("/config/ads-yes")), queue_);
    const auto answer = FetchAndWait(service);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->origin, ConfigOrigin::Remote);
    EXPECT_FALSE(service.GetBool("Ads_Enable", false));
    // Compared byte for byte, so even the same values written in another layout would fail.
    EXPECT_EQ(ReadFile(cacheFile_), kCachedAdsOn);
    EXPECT_TRUE(Logged("Remote configuration answer holds \"Ads_Enable\" (string) where true or false belongs; it counts "
                       "as missing this run and the cached answer is kept"))
        << LogText();

    // With nothing kept there is nothing to protect: the answer is kept as it came.
    fs::remove(cacheFile_);
    // A second service, started with no cache file, receives the same answer. There is no kept
    // boolean to contradict it now, so the string is stored.
    RemoteConfigService first(Settings(server_.Url("/config/ads-yes")), queue_);
    ASSERT_TRUE(FetchAndWait(first));
    EXPECT_EQ(nlohmann::json::parse(ReadFile(cacheFile_))["Ads_Enable"], "yes");
}

TEST_F(RemoteConfigFixture, CacheThatCannotBeWrittenStillGivesTheFreshAnswer) {
    // An ordinary file stands where the cache's folder should be. Creating the folder then fails
    // whoever runs the test, while missing permissions would not stop root.
    WriteFile(dir_ / "not-a-folder", "x");
    auto settings = Settings(server_.Url("/config/ads-on"));
    settings.cacheFile = dir_ / "not-a-folder" / "remote-config.json";
    RemoteConfigService service(settings, queue_);

    const auto answer = FetchAndWait(service);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->origin, ConfigOrigin::Remote);
    EXPECT_TRUE(service.GetBool("Ads_Enable", false));
    EXPECT_TRUE(Logged("could not be written")) << LogText();
}

// --- Server down: the cache decides --------------------------------------------------------

enum class CacheState { NoCachePath, Missing, Valid, NotJson, NotObject };

// One state of the cache and what the service must make of it while no server answers.
struct ServerDownCase {
    const char* name;
    CacheState cache;
    ConfigOrigin origin;
    // What GetBool gives with a default of false, so it is true just where the cache is used.
    bool adsEnabled;
    // A missing file or path is a normal first run and must not be reported as damage; a file that
    // cannot be used must be.
    bool logsDamage;
};
void PrintTo(const ServerDownCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds the parameter alone. The fixture already derives from Test, and
// TestWithParam would bring in a second copy of it.
class ServerDownTest : public RemoteConfigFixture, public ::testing::WithParamInterface<ServerDownCase> {};

TEST_P(ServerDownTest, AnswersFromCacheOrDefault) {
    const auto& c = GetParam();
    // Nothing listens on this port, so the connection is refused at once and no timeout has to
    // pass.
    auto settings = Settings("http://127.0.0.1:" + std::to_string(test::ClosedLoopbackPort()) + "/config");
    // These lines set up the row's cache state. Missing has no line of its own, because the
    // fixture starts without a cache file.
    if (c.cache == CacheState::NoCachePath) settings.cacheFile.clear();
    if (c.cache == CacheState::Valid) WriteFile(cacheFile_, kCachedAdsOn);
    if (c.cache == CacheState::NotJson) WriteFile(cacheFile_, R"({"Ads_Enable": tr)");
    if (c.cache == CacheState::NotObject) WriteFile(cacheFile_, "[true]");
    RemoteConfigService service(settings, queue_);

    const auto answer = FetchAndWait(service);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->origin, c.origin);
    // Searching from position 0 and finding the text there means "starts with". The rest of the
    // status is not pinned down.
    EXPECT_EQ(answer->status.rfind("network error", 0), 0u) << answer->status;
    // Holds for the default answers too, so readers of the values can rely on an object in each of
    // these cases.
    EXPECT_TRUE(answer->values.is_object());
    EXPECT_EQ(service.GetBool("Ads_Enable", false), c.adsEnabled);
    EXPECT_EQ(Logged("is damaged"), c.logsDamage) << LogText();
    const char* using_ = c.origin == ConfigOrigin::Cached ? "using cached values" : "using default values";
    EXPECT_TRUE(Logged("Remote configuration unavailable (" + answer->status + "); " + using_)) << LogText();
}

INSTANTIATE_TEST_SUITE_P(
    Cache, ServerDownTest,
    ::testing::Values(ServerDownCase{"ValidCache", CacheState::Valid, ConfigOrigin::Cached, true, false},
                      ServerDownCase{"NoCacheFile", CacheState::Missing, ConfigOrigin::Default, false, false},
                      ServerDownCase{"NoCachePath", CacheState::NoCachePath, ConfigOrigin::Default, false, false},
                      ServerDownCase{"CacheNotJson", CacheState::NotJson, ConfigOrigin::Default, false, true},
                      ServerDownCase{"CacheNotObject", CacheState::NotObject, ConfigOrigin::Default, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Bad answers count as no answer and leave the cache alone --------------------------------

struct BadAnswerCase {
    const char* name;
    const char* path;
    const char* status;
};
// Makes gtest show the row's name where it would otherwise dump the struct's bytes.
void PrintTo(const BadAnswerCase& c, std::ostream* os) { *os << c.name; }

class BadAnswerTest : public RemoteConfigFixture, public ::testing::WithParamInterface<BadAnswerCase> {};

TEST_P(BadAnswerTest, FallsBackToTheCacheAndKeepsIt) {
    const auto& c = GetParam();
    // The cache says true, while the array and the 500 answer carry false. A service that used
    // such a body would turn the value around.
    WriteFile(cacheFile_, kCachedAdsOn);
    RemoteConfigService service(Settings(server_.Url(c.path)), queue_);

    const auto answer = FetchAndWait(service);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->origin, ConfigOrigin::Cached);
    EXPECT_EQ(answer->status, c.status);
    EXPECT_TRUE(service.GetBool("Ads_Enable", false));
    EXPECT_EQ(ReadFile(cacheFile_), kCachedAdsOn) << "a bad answer must not replace the cache";
    EXPECT_TRUE(Logged(std::string("Remote configuration unavailable (") + c.status + "); using cached values"))
        << LogText();
}

// Covers three stages of refusal: the status code, then parsing, then the shape of the parsed
// value. The 500 row has a perfectly good JSON object as its body and is still refused for its
// status.
INSTANTIATE_TEST_SUITE_P(
    Answers, BadAnswerTest,
    ::testing::Values(BadAnswerCase{"HtmlPage", "/bad/garbage", "not json"},
                      BadAnswerCase{"EmptyBody", "/bad/empty", "not json"},
                      BadAnswerCase{"TruncatedJson", "/bad/truncated", "not json"},
                      BadAnswerCase{"JsonArray", "/bad/array", "not a json object"},
                      BadAnswerCase{"Http500WithJsonBody", "/bad/error-500", "http 500"},
                      BadAnswerCase{"Http404", "/bad/not-found", "http 404"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Slow servers: the deadline answers -----------------------------------------------------

struct SlowServerCase {
    const char* name;
    const char* path;
    const char* status;  // empty: either the deadline or the client's read timeout may win
};
void PrintTo(const SlowServerCase& c, std::ostream* os) { *os << c.name; }

class SlowServerTest : public RemoteConfigFixture, public ::testing::WithParamInterface<SlowServerCase> {};

TEST_P(SlowServerTest, AnswersFromCacheWhenTheDeadlinePasses) {
    const auto& c = GetParam();
    WriteFile(cacheFile_, kCachedAdsOn);
    // With 0.3 seconds, the trickling server gets out about six bytes, 50 ms apart. Each read
    // succeeds in time, so the limit has to cover the fetch as a whole.
    RemoteConfigService service(Settings(server_.Url(c.path), 0.3), queue_);

    const auto answer = FetchAndWait(service);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->origin, ConfigOrigin::Cached);
    // True when the expected text is not empty. For the silent server two limits run out at nearly
    // the same time, so its status is left open.
    if (*c.status) {
        EXPECT_EQ(answer->status, c.status);
    }
    EXPECT_TRUE(service.GetBool("Ads_Enable", false));
}

INSTANTIATE_TEST_SUITE_P(Servers, SlowServerTest,
                         ::testing::Values(SlowServerCase{"NeverAnswers", "/slow/sleep", ""},
                                           SlowServerCase{"TricklesBytes", "/slow/trickle", "timeout"}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Lifetime -------------------------------------------------------------------------------

TEST_F(RemoteConfigFixture, DestroyedWhileTheServerIsSilentReturnsAndDropsTheLateReply) {
    // The 30 second limit lies well beyond the 10 seconds waited below, so a destructor that sat
    // out the request would be noticed.
    auto service = std::make_unique<RemoteConfigService>(Settings(server_.Url("/slow/sleep"), 30.0), queue_);
    bool called = false;
    service->Fetch([&](const ConfigAnswer&) { called = true; });
    // Makes sure the request is being held by the server; otherwise the service could be destroyed
    // before it had connected.
    ASSERT_TRUE(server_.WaitForSleeper(10s));

    // Runs on another thread so that a blocking destructor can be timed without hanging the test
    // here.
    auto destroyed = std::async(std::launch::async, [&] { service.reset(); });
    const bool returned = destroyed.wait_for(10s) == std::future_status::ready;
    // Read before Release. Together with the line above it shows that the destructor came back
    // while the server still owed its answer.
    const bool serverStillSilent = server_.SleeperHeld();
    server_.Release();  // the reply now lands in the orphaned download, which must still be alive
    // The other thread uses the local service pointer, so it must be finished before the test goes
    // on, even when the wait above ran out.
    destroyed.wait();
    EXPECT_TRUE(returned) << "the destructor waited for the server";
    EXPECT_TRUE(serverStillSilent);

    std::this_thread::sleep_for(200ms);  // give the late reply time to arrive (a sanitizer build checks it)
    // Runs whatever the late reply may have queued. The flag captured by the callback is still
    // alive, so a wrong call would be seen.
    queue_.Drain();
    EXPECT_FALSE(called);
}

TEST_F(RemoteConfigFixture, AnswerQueuedBeforeTheServiceDiedIsDropped) {
    // An empty address is refused without any network traffic, so the answer is in the queue when
    // Fetch returns and the test needs no waiting.
    auto service = std::make_unique<RemoteConfigService>(Settings(""), queue_);
    bool called = false;
    service->Fetch([&](const ConfigAnswer&) { called = true; });
    ASSERT_FALSE(queue_.Empty());
    // The queue outlives the service and still holds the entry. Draining it must neither reach
    // into the dead service nor run the callback.
    service.reset();
    queue_.Drain();
    EXPECT_FALSE(called);
}

// --- Addresses refused before any network traffic -------------------------------------------

struct RefusedCase {
    const char* name;
    // A std::string because one row holds a NUL in the middle.
    std::string url;
    // A part of the status, searched for anywhere in it, since the status may also name the
    // address.
    const char* reason;
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedAddressTest : public RemoteConfigFixture, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedAddressTest, AnswersAtOnceFromTheCache) {
    const auto& c = GetParam();
    WriteFile(cacheFile_, kCachedAdsOn);
    RemoteConfigService service(Settings(c.url), queue_);
    // FetchAndWait is not used here: its polling would also accept an answer that came later, and
    // this test wants it to be there at once.
    int calls = 0;
    std::optional<ConfigAnswer> answer;
    service.Fetch([&](const ConfigAnswer& a) {
        ++calls;
        answer = a;
    });
    EXPECT_EQ(calls, 0) << "the callback ran inside Fetch";
    // Already queued when Fetch returns: nothing was sent or resolved.
    ASSERT_FALSE(queue_.Empty());
    // A single drain must deliver the answer, exactly once.
    queue_.Drain();
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(answer->origin, ConfigOrigin::Cached);
    EXPECT_NE(answer->status.find(c.reason), std::string::npos) << answer->status;
    EXPECT_TRUE(service.GetBool("Ads_Enable", false));
    EXPECT_TRUE(Logged("Remote configuration unavailable (" + answer->status + "); using cached values"))
        << LogText();
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, RefusedAddressTest,
    ::testing::Values(RefusedCase{"PlainHttpToInternet", "http://example.com/config.json", "plain http refused"},
                      RefusedCase{"LoopbackLookingSubdomain", "http://127.0.0.1.example.com/", "plain http refused"},
                      RefusedCase{"UserInfoHidingTheHost", "http://127.0.0.1@example.com/", "bad address"},
                      RefusedCase{"OtherScheme", "ftp://127.0.0.1/config.json", "bad address"},
                      RefusedCase{"NotAnAddress", "config.json", "bad address"},
                      // Not [::1]: the whole bracketed host is checked, and the line shows the NUL.
                      RefusedCase{"NulInsideABracketedHost", std::string("http://[::1\0@evil.example]:9/x", 30),
                                  "bad address http://[::1\\x00@evil.example]:9/x"},
                      RefusedCase{"Empty", "", "no address configured"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kg
