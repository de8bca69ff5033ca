#pragma once
#include <cstdint>
#include <span>

#include "platform/core/EnumNames.h"

namespace kg {

// The network an ad placement asks first.
enum class Adspref : std::int32_t {
    none = 0,
    admob = 1,         // primary network first
    videonetwork = 2,  // secondary network first
    lovin = 3,         // no ad when the object is enabled
    iron = 4,          // no ad when the object is enabled
};
inline constexpr EnumName<Adspref> kAdsprefNames[] = {{"none", Adspref::none},
                                                      {"admob", Adspref::admob},
                                                      {"videonetwork", Adspref::videonetwork},
                                                      {"lovin", Adspref::lovin},
                                                      {"iron", Adspref::iron}};
constexpr std::span<const EnumName<Adspref>> EnumNames(Adspref) { return kAdsprefNames; }
constexpr bool EnumReadsNumbers(Adspref) { return true; }

}  // namespace kg
