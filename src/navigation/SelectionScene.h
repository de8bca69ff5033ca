#pragma once
#include "celebration/SceneFinish.h"
#include "platform/core/Component.h"
#include "platform/core/RunStatic.h"

namespace kg {

class AudioSource;

// The activity selection: jumps the two big entries in and rocks them, starts the chosen
// activity one second after a tap, offers the watch-video pop-up for the locked entry. The back
// key closes that pop-up, or leaves for the main menu.
class SelectionScene : public Component, public CelebratesFinish {
public:
    static inline RunStatic<Ref<SelectionScene>> instance;
    static inline RunStatic<Ref<GameObject>> _refAdsPopObj;
    int SaveSceneNO = 1;
    Ref<GameObject> WatchAdsPop;
    Ref<GameObject> AdsObj;
    Ref<GameObject> fruit;      // the fruit world's entry, which hops in and sways
    Ref<GameObject> vegetable;  // the vegetable world's entry, the same
    Ref<AudioSource> click;     // the click of every entry and of back

    void Start() override;
    void Update() override;
    // Its Update only answers the back key.
    bool UpdateIsIdle() const override { return true; }
    void SelectionEffect();
    void BtnEffect();
    void LoadScene(int no);
    Routine SceneHandling(int no);
    void WatchAdsPopOpen();
    void WatchAdsPopClose();
    void home();

    // The scene of an activity number (1 to 5), "" for any other.
    static const char* ActivityScene(int no);
};

}  // namespace kg
