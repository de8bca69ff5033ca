/*
 * Forwards each call to the device services of the running engine and keeps no state of its own.
 */
#include "platform/device/Application.h"

#include "platform/core/Engine.h"
#include "platform/device/DeviceServices.h"

namespace kg {
namespace {
// Looked up on every call and not cached, so a call reaches the services of whichever engine is
// current at that moment.
DeviceServices& Device() { return Engine::Current().Device(); }
}  // namespace

NetworkReachability Application::internetReachability() { return Device().InternetReachability(); }

RuntimePlatform Application::platform() { return Device().Platform(); }

std::string Application::identifier() { return Device().PackageId(); }

void Application::OpenURL(const std::string& url) { Device().OpenURL(url); }

void Application::OpenSceneBehindGate(const std::string& scene) { Device().OpenSceneBehindGate(scene); }

// An empty address gives a request that is already finished, not null.
std::shared_ptr<WebRequest> Application::SendWebRequest(const std::string& url) {
    return Device().SendWebRequest(url);
}

std::string Application::connectivityTestUrl() { return Device().ConnectivityTestUrl(); }

void Application::Quit() { Device().Quit(); }

}  // namespace kg
