#pragma once
#include <optional>
#include <string>

#include "platform/core/Component.h"

namespace kg {

// A designer-configured splash: waits TimeToLoadNext seconds, then loads NextSceneName, or
// build position 1 when no name is set. PrefsDeleteAll wipes the preference store (debug builds).
class splashScene : public Component {
public:
    float TimeToLoadNext = 0;
    std::optional<std::string> NextSceneName;
    bool PrefsDeleteAll = false;

    void Start() override;
    Routine LoadNext();
};

}  // namespace kg
