#pragma once
#include "platform/core/Component.h"

namespace kg {

// The basket of the fruit catching game: every fruit that falls in pays 2 coins and sparkles;
// the first nine stay in the basket at random spots (the ninth brings praise), later ones vanish. The catch count starts
// at zero with each visit of the scene, so the basket fills up again every time.
class OnTrigger : public Component {
public:
    // How many fruit pile up in the basket before caught fruit vanishes.
    static constexpr int kBasketHolds = 9;

    void Awake() override;
    void OnTriggerEnter(Collider* other) override;

private:
    void Keep(GameObject& fruit);
};

}  // namespace kg
