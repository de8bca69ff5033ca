#pragma once
#include <vector>

#include "celebration/SceneFinish.h"
#include "platform/core/Component.h"

namespace kg {

class GameObject;

// A looping loading indicator: its three marks show one by one (0, 0.2 and 0.6 s into each
// 1.2 s cycle) and hide together, from the first frame until the scene goes.
// It also carries the scene-finish operations.
class LoadingEffect : public Component, public CelebratesFinish {
public:
    std::vector<Ref<GameObject>> Obj;  // the marks; elements 0, 1 and 2 are used

    void Start() override;
    Routine Effect();
    // Hides the three marks and starts the next cycle.
    void Reset();

private:
    void Show(std::size_t index, bool on);
};

}  // namespace kg
