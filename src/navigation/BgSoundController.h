#pragma once
#include "platform/core/Component.h"
#include "platform/core/RunStatic.h"

namespace kg {

// The background-music object: one for the whole run, kept across scene loads. A second one
// arriving with a later scene removes itself, so the music never restarts.
class BgSoundController : public Component {
public:
    static inline RunStatic<Ref<BgSoundController>> instance;
    static Ref<BgSoundController> Instance() { return instance; }
    void Awake() override;
};

}  // namespace kg
