#pragma once
#include "platform/core/Component.h"

namespace kg {

// A rate-us prompt that opens by itself on the 3rd entry of a run into its scene and every
// second entry after, until the player has rated.
class more_game : public Component {
public:
    static int counter;
    Ref<GameObject> RateusObj;
    Ref<GameObject> TransLayer;

    void Start() override;
    void Rate();
    void Later();
    static void ResetStatics() { counter = 1; }
};

}  // namespace kg
