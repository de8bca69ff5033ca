#pragma once
#include <memory>
#include <string>

#include "platform/device/Reachability.h"
#include "platform/device/RuntimePlatform.h"
#include "platform/device/WebRequest.h"

namespace kg {

// The device as game code reaches it, through the running engine's platform services
// (installed with their defaults on first use).
class Application {
public:
    // Whether and how the internet can be reached (interfaces only; nothing is sent).
    static NetworkReachability internetReachability();
    // The platform the game runs on (a setting can make it Android).
    static RuntimePlatform platform();
    // The app's package identifier.
    static std::string identifier();
    // Opens an http(s) address in the browser, behind the adult gate; anything else is refused.
    static void OpenURL(const std::string& url);
    // Loads a scene for grown-ups behind the adult gate.
    static void OpenSceneBehindGate(const std::string& scene);
    // Starts a GET of a web address; it finishes on a later frame (at once when offline).
    static std::shared_ptr<WebRequest> SendWebRequest(const std::string& url);
    // The address that answers when the internet can be reached (a setting).
    static std::string connectivityTestUrl();
    // Ends the run.
    static void Quit();
};

}  // namespace kg
