#pragma once
#include "platform/core/Component.h"

namespace kg {

// The garden map screen: makes sure the progress store and the level manager exist, shows
// every map level's state, and leads home (also with the back key).
class GardenMap : public Component {
public:
    static constexpr const char* kHomeScene = "MainMenu";

    void Awake() override;
    void Start() override;
    void Update() override;
    // Its Update only answers the back key.
    bool UpdateIsIdle() const override { return true; }
    void Home();
};

}  // namespace kg
