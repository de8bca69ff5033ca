#pragma once
#include <cstdint>

namespace kg {

// The network an ad placement asks first.
enum class Adspref : std::int32_t {
    none = 0,
    admob = 1,         // primary network first
    videonetwork = 2,  // secondary network first
    lovin = 3,         // no ad when the object is enabled
    iron = 4,          // no ad when the object is enabled
};

}  // namespace kg
