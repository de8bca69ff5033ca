// Reachability in the browser: the browser's own word (navigator.onLine) stands for the
// network interfaces; the real check (the connectivity address) is the device's web request.
#include "platform/device/Reachability.h"

#include <emscripten.h>

namespace kg {

Reachability::Reachability(bool forcedOff) : forcedOff_(forcedOff), probe_(&Reachability::AnyInterfaceUp) {}

NetworkReachability Reachability::Current() const {
    if (forcedOff_ || !probe_()) return NetworkReachability::NotReachable;
    // A browser tells no carrier from a local network: any connection counts as the local network.
    return NetworkReachability::ReachableViaLocalAreaNetwork;
}

void Reachability::SetProbe(Probe probe) { probe_ = probe ? std::move(probe) : Probe(&Reachability::AnyInterfaceUp); }

bool Reachability::AnyInterfaceUp() { return EM_ASM_INT(return navigator.onLine ? 1 : 0;) != 0; }

}  // namespace kg
