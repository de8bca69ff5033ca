#pragma once
#include "platform/core/Component.h"
#include "platform/core/RunStatic.h"

namespace kg {

// A rate-us prompt that opens by itself on the 3rd entry of a run into its scene and every
// second entry after, until the player has rated.
class RateUsPrompt : public Component {
public:
    static inline RunStatic<int> counter{1};
    Ref<GameObject> RateusObj;
    Ref<GameObject> TransLayer;

    void Start() override;
    void Rate();
    void Later();
};

}  // namespace kg
