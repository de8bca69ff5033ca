#pragma once
#include <cstdint>
#include <span>

#include "platform/core/EnumNames.h"

namespace kg {

// The network an ad placement asks first.
enum class FirstAdNetwork : std::int32_t {
    none = 0,
    admob = 1,         // primary network first
    videonetwork = 2,  // secondary network first
    lovin = 3,         // no ad when the object is enabled
    iron = 4,          // no ad when the object is enabled
};
inline constexpr EnumName<FirstAdNetwork> kFirstAdNetworkNames[] = {{"none", FirstAdNetwork::none},
                                                      {"admob", FirstAdNetwork::admob},
                                                      {"videonetwork", FirstAdNetwork::videonetwork},
                                                      {"lovin", FirstAdNetwork::lovin},
                                                      {"iron", FirstAdNetwork::iron}};
constexpr std::span<const EnumName<FirstAdNetwork>> EnumNames(FirstAdNetwork) { return kFirstAdNetworkNames; }
constexpr bool EnumReadsNumbers(FirstAdNetwork) { return true; }

}  // namespace kg
