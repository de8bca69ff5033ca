#pragma once
#include <functional>

namespace kg {

// How the device reaches the internet, as the game asks it.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Internet reachability from the network interfaces: reachable when any interface other than
// loopback is up and has an address. No request is sent. A setting (or --offline) forces it off.
class Reachability {
public:
    using Probe = std::function<bool()>;

    explicit Reachability(bool forcedOff = false);

    // The current state: NotReachable when forced off or when no interface qualifies.
    NetworkReachability Current() const;
    // Forces the state off (true) or back to the interfaces (false).
    void SetForcedOff(bool off) { forcedOff_ = off; }
    bool ForcedOff() const { return forcedOff_; }
    // Replaces the interface check (tests); an empty probe restores it.
    void SetProbe(Probe probe);

    // Whether a non-loopback interface is up with an IPv4 or IPv6 address (getifaddrs).
    static bool AnyInterfaceUp();

private:
    bool forcedOff_;
    Probe probe_;
};

}  // namespace kg
