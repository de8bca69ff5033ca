#pragma once
#include "celebration/SceneFinish.h"
#include "platform/core/Component.h"
#include "platform/core/RunStatic.h"

namespace kg {

class AudioSource;

// The fruit hub ("FruitScene"): its pictures say their names and hop when tapped (scene data);
// big doors lead to fruit catching, the numbered pieces, the surprise boxes and the sticker
// shop; home (and back) leads to the activity selection. The numbered pieces' door carries
// the same video lock as the selection's entry, under the same stored key.
class FruitHub : public Component, public CelebratesFinish {
public:
    static inline RunStatic<Ref<GameObject>> _refAdsPopObj;
    Ref<GameObject> WatchAdsPop;
    Ref<GameObject> AdsObj;
    Ref<AudioSource> click;  // the click of every door

    void Update() override;

    // Its Update only answers the back key.

    bool UpdateIsIdle() const override { return true; }
    void LoadMiniGame1();
    void LoadMiniGame2();
    void LoadSurpriseBoxes();
    void LoadSticker();
    void WatchAdsPopOpen();
    void WatchAdsPopClose();
    void home();

private:
    void Click();
};

}  // namespace kg
