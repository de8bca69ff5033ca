/*
 * Gives game code static access to the running engine's platform services: the package identifier
 * comes from the settings, the rest from the device. The services are looked up on each call, so
 * nothing here outlives an engine.
 */
#include "platform/device/Application.h"

#include "platform/Services.h"
#include "platform/core/Engine.h"
#include "platform/device/DeviceServices.h"

namespace kg {
namespace {
PlatformServices& Services() { return Engine::Current().Platform(); }
}  // namespace

NetworkReachability Application::internetReachability() { return Services().Device().InternetReachability(); }

RuntimePlatform Application::platform() { return Services().Device().Platform(); }

std::string Application::identifier() { return Services().Settings().packageId; }

// With the gate in use this returns while the gate is still waiting for an answer, so returning
// does not mean that the address was opened.
void Application::OpenURL(const std::string& url) { Services().Device().OpenURL(url); }

void Application::OpenSceneBehindGate(const std::string& scene) { Services().Device().OpenSceneBehindGate(scene); }

std::shared_ptr<WebRequest> Application::SendWebRequest(const std::string& url) {
    return Services().Device().SendWebRequest(url);
}

std::string Application::connectivityTestUrl() { return Services().Device().ConnectivityTestUrl(); }

void Application::Quit() { Services().Device().Quit(); }

}  // namespace kg
