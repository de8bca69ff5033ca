#include "platform/Services.h"

namespace kg {

std::unique_ptr<PlatformServices> PlatformServices::Install(Engine&, const PlatformSettings&) {
    return std::make_unique<PlatformServices>();
}

}  // namespace kg
