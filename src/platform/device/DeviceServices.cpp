/*
 * Gives the game its device operations and puts the adult gate in front of addresses and scenes. A
 * request builds the gate from its template, stores its target in the gate's component and
 * returns; after a right answer the gate itself calls OpenUrlNow or has the engine load the scene.
 * gate_ remembers the open gate, so a second request meanwhile is only logged. Tick must run each
 * frame to move UI-thread work, openers and web requests along.
 */
#include "platform/device/DeviceServices.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/AdultGate.h"

namespace kg {

DeviceServices::DeviceServices(const Options& options)
    : reachability_(options.offline),
      opener_(options.headless, options.urlOpener),
      connectivityTestUrl_(options.connectivityTestUrl),
      packageId_(options.packageId),
      activity_(),
      platform_(options.platform),
      adultGate_(options.adultGate) {}

void DeviceServices::OpenURL(const std::string& url) {
    // With the gate switched off, a valid address also takes this branch and opens at once.
    if (!UrlOpener::CanOpen(url) || !adultGate_) {
        opener_.Open(url);  // refuses (and logs) what is neither a web address nor a page of the game
        return;
    }
    // Nothing in this class resets gate_, so this relies on the Ref testing false once the gate's
    // object is destroyed.
    if (gate_) {
        Log::Write("Adult gate already open; " + url + " not requested again");
        return;
    }
    auto gate = Engine::Current().Instantiate(std::string(AdultGate::kTemplate));
    auto component = gate ? gate->GetComponent<AdultGate>() : Ref<AdultGate>();
    if (!component) {
        // No gate, no address: a child must never leave the app by a tap.
        if (gate) Engine::Current().Destroy(gate.get());
        Log::Write("Open URL refused: the adult gate could not be shown");
        return;
    }
    // The component's scene stays empty, which makes AdultGate::Choose open the address.
    component->url = url;
    gate_ = gate;
    Log::Write("Adult gate shown for " + url);
}

void DeviceServices::OpenSceneBehindGate(const std::string& scene) {
    auto& engine = Engine::Current();
    if (!adultGate_) {
        // Loading can be refused, and the log is the only place the caller's mistake shows up.
        if (const Status s = engine.RequestLoad(scene); !s.ok()) Log::Write(s.error());
        return;
    }
    if (gate_) {
        Log::Write("Adult gate already open; " + scene + " not requested again");
        return;
    }
    auto gate = engine.Instantiate(std::string(AdultGate::kTemplate));
    auto component = gate ? gate->GetComponent<AdultGate>() : Ref<AdultGate>();
    if (!component) {
        if (gate) engine.Destroy(gate.get());
        Log::Write("Scene " + scene + " refused: the adult gate could not be shown");
        return;
    }
    // A non-empty scene takes precedence over url in AdultGate::Choose.
    component->scene = scene;
    gate_ = gate;
    Log::Write("Adult gate shown for scene " + scene);
}

bool DeviceServices::OpenUrlNow(const std::string& url) { return opener_.Open(url); }

void DeviceServices::PlayClip(const std::string& assetPath) {
    if (clipPlayer_) clipPlayer_(assetPath);
    else AudioSource::PlayOnce(assetPath, "Device");
}

std::shared_ptr<WebRequest> DeviceServices::SendWebRequest(const std::string& url) {
    if (url.empty()) {
        auto request = std::make_shared<WebRequest>(url);
        // The caller gets a finished request, so it needs no special case for an empty address,
        // and web_ isn't involved.
        request->Finish("no address", 0);
        return request;
    }
    // Reachability is read at the moment of the call.
    return web_.Get(url, reachability_.Current() != NetworkReachability::NotReachable);
}

void DeviceServices::Quit() {
    Log::Write("Quit requested");
    // Without a running engine the request is only logged.
    if (Engine::HasCurrent()) Engine::Current().RequestQuit(0);
}

void DeviceServices::Tick(std::uint64_t frame) {
    // The frame number lets the activity hold back tasks posted during this same frame.
    activity_.RunUiThreadTasks(frame);
    opener_.ReapChildren();
    web_.Tick();
}

}  // namespace kg
