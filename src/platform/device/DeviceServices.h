#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Object.h"
#include "platform/device/Activity.h"
#include "platform/device/Reachability.h"
#include "platform/device/RuntimePlatform.h"
#include "platform/device/UrlOpener.h"
#include "platform/device/WebRequests.h"

namespace kg {

class GameObject;

// What the device offers the game: reachability, the running platform, the activity with its
// UI thread and toasts, opening web addresses behind the adult gate, quitting.
class DeviceServices {
public:
    struct Options {
        bool headless = false;
        bool offline = false;  // reachability forced off
        bool adultGate = true;
        RuntimePlatform platform = BuildPlatform();
        std::string urlOpener = "xdg-open";
        // Address that the reachability test of the game asks; empty = the test fails at once.
        std::string connectivityTestUrl;
        std::string packageId;  // the app's identifier on its store
    };
    // Plays a sound asset once (path under assets/), outside any scene object.
    using ClipPlayer = std::function<void(const std::string& assetPath)>;

    explicit DeviceServices(const Options& options);

    NetworkReachability InternetReachability() const { return reachability_.Current(); }
    RuntimePlatform Platform() const { return platform_; }
    void SetPlatform(RuntimePlatform p) { platform_ = p; }
    Activity& CurrentActivity() { return activity_; }
    Reachability& Network() { return reachability_; }
    UrlOpener& Opener() { return opener_; }
    WebRequests& Web() { return web_; }

    // Starts a GET of `url` on a worker thread; offline it is finished at once with "offline".
    std::shared_ptr<WebRequest> SendWebRequest(const std::string& url);
    // The configured address that tells whether the internet answers.
    const std::string& ConnectivityTestUrl() const { return connectivityTestUrl_; }
    void SetConnectivityTestUrl(std::string url) { connectivityTestUrl_ = std::move(url); }
    // The app's identifier on its store (empty when the settings name none).
    const std::string& PackageId() const { return packageId_; }

    // Opens a web address for the game: behind the adult gate when it is on, else at once.
    // Anything but an http(s) address or a page shipped with the game is refused with a log
    // line before any gate appears.
    void OpenURL(const std::string& url);
    // Loads a scene of the build behind the adult gate (at once when the gate is off).
    void OpenSceneBehindGate(const std::string& scene);
    // Opens at once: what the adult gate does after a right answer.
    bool OpenUrlNow(const std::string& url);
    bool AdultGateOn() const { return adultGate_; }
    void SetAdultGate(bool on) { adultGate_ = on; }
    // The gate on screen, if one is open.
    Ref<GameObject> OpenGate() const { return gate_; }

    // Plays a sound asset once: through the installed player, else through the engine's sound
    // output (recorded like every sound, so headless runs and tests see it).
    void PlayClip(const std::string& assetPath);
    void SetClipPlayer(ClipPlayer player) { clipPlayer_ = std::move(player); }

    // Ends the run (the engine stops after this frame).
    void Quit();
    // The device's turn in frame `frame`: UI-thread work, exited openers.
    void Tick(std::uint64_t frame);

private:
    Reachability reachability_;
    UrlOpener opener_;
    WebRequests web_;
    std::string connectivityTestUrl_;
    std::string packageId_;
    Activity activity_;
    RuntimePlatform platform_;
    bool adultGate_;
    Ref<GameObject> gate_;
    ClipPlayer clipPlayer_;
};

}  // namespace kg
