/*
 * Reports the network as reachable when the probe says so and nothing forces it off; the forced
 * setting is tested first, so the probe is then not run.
 */
#include "platform/device/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace kg {

Reachability::Reachability(bool forcedOff) : forcedOff_(forcedOff), probe_(&Reachability::AnyInterfaceUp) {}

NetworkReachability Reachability::Current() const {
    if (forcedOff_ || !probe_()) return NetworkReachability::NotReachable;
    // A desktop has no carrier data; any usable interface counts as the local network.
    return NetworkReachability::ReachableViaLocalAreaNetwork;
}

// Keeps `probe_` from ever being empty, because Current calls it without a check.
void Reachability::SetProbe(Probe probe) { probe_ = probe ? std::move(probe) : Probe(&Reachability::AnyInterfaceUp); }

bool Reachability::AnyInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* i = list; i && !found; i = i->ifa_next) {
        // Entries without an address are skipped before the family is read.
        if (!i->ifa_addr || !(i->ifa_flags & IFF_UP) || (i->ifa_flags & IFF_LOOPBACK)) continue;
        const int family = i->ifa_addr->sa_family;
        found = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return found;
}

}  // namespace kg
