#pragma once
#include "platform/core/Component.h"

namespace kg {

// The animated title: the name slides in, then the play and rate buttons bounce in; play
// loads "Scene7". Keeps the screen in landscape and starts the background music.
class TitleScreen : public Component {
public:
    Ref<GameObject> title;       // the game's name, which flies in first
    Ref<GameObject> playButton;  // the play button
    Ref<GameObject> rateButton;  // the rate button (hidden when no rating page is configured)

    void Start() override;
    void Update() override;
    // Idle while the screen already stands landscape.
    bool UpdateIsIdle() const override;
    void play();
    void rateus();
    void StartMenuObjects();
    void NameEffect();
    void ButtonsEffect();
};

}  // namespace kg
