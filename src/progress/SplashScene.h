#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/render/Image.h"

namespace kg {

// The splash of the scene "SplashScene": counts the launch and moves on to "Home" after 5.05 s.
class SplashScene : public Component {
public:
    int appStartedNumber = 0;
    Ref<Image> progressBar;
    std::string sceneToLoad;

    void Start() override;
    Routine LoadNext();
};

}  // namespace kg
