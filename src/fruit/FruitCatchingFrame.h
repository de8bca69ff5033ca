#pragma once
#include "celebration/SceneFinish.h"
#include "platform/core/Component.h"

namespace kg {

// The fruit catching game's frame: the sparrow flaps (two pictures, 0.4 s a beat) where the scene
// hands in both pictures, and home (or back) leads to the activity selection.
class FruitCatchingFrame : public Component, public CelebratesFinish {
public:
    Ref<GameObject> sp1;  // the sparrow's two pictures, shown in turn
    Ref<GameObject> sp2;

    void Start() override;
    void Update() override;
    // Its Update only answers the back key.
    bool UpdateIsIdle() const override { return true; }
    Routine Sparrow1();
    void Sparrow2();
    void home();
};

}  // namespace kg
