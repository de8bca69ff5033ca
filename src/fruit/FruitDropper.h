#pragma once
#include <vector>

#include "celebration/SceneFinish.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace kg {

class BoxCollider;

// The fruit dropper across the top of "MiniGame1": from 1 s after the first frame, and then
// every 1 to 2 s of real time (it goes on while the game's time is stopped), a random fruit
// appears at a random x of the drop area (the width of the dropper's own box collider).
// A tap to the left or right of the basket slides the basket there.
class FruitDropper : public Component, public CelebratesFinish {
public:
    std::vector<TemplateRef> AllFruit;
    Ref<BoxCollider> coll;
    Ref<GameObject> basket;  // slides to a tap beside it
    float x1 = 0;
    float x2 = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    // Its Update only answers a press or release that just came.
    bool UpdateIsIdle() const override { return true; }
    Routine MiniGame(float delaySeconds);

private:
    void Drop();
    void SlideBasket(const PointerEvent& press);
};

}  // namespace kg
