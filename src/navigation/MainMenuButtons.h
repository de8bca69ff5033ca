#pragma once
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "progress/ProgressStore.h"

namespace kg {

// The main menu's panels and links: the back key opens the rate-us panel (until the player
// has rated) or the exit panel; the privacy consent panel shows until it is closed once; the
// sound toggle mutes and unmutes the app, remembers the choice under "sound" and always shows
// the volume in force; three buttons open the web addresses. More games and rate us are there
// only when their address is configured (no rate-us panel either without one).
class MainMenuButtons : public Component {
public:
    Ref<GameObject> ExitPanel;
    Ref<GameObject> RateUs;
    Ref<GameObject> GDPRPanel;
    Ref<GameObject> soundButton;  // shows whether sound is on, and asks for the other state
    // Shown only when their address is configured.
    Ref<GameObject> moreGamesButton;
    Ref<GameObject> rateButton;
    Sprite soundon;
    Sprite soundoff;
    bool ispanel = false;

    void Start() override;
    void Update() override;
    // Its Update only answers the back key.
    bool UpdateIsIdle() const override { return true; }
    void ClosePanel();
    void RateUsOpen();
    void SoundHandle(int no);
    // The sound button's picture and next number from the volume in force.
    void ShowSoundState();
    static constexpr const char* kSoundKey = ProgressStore::kSoundKey;
    void ExitApplication();
    void CloseGDPRPanel();
    void MoreGames();
    void RateUsLink();
    void PrivacyPolicyLink();
};

}  // namespace kg
