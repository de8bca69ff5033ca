#pragma once
#include <string>
#include <vector>

#include "celebration/SceneFinish.h"
#include "platform/core/Component.h"
#include "platform/core/RunStatic.h"

namespace kg {

class AudioSource;
class ParticleSystem;

// The sticker shop: a coin sticker costs 25 coins and fills the next free slot of the board;
// the video stickers (5, 8, ..., 32) are free once their unlock overlay is gone. Each used button
// stays off for the visit, its "Price" child hidden and its "Owned" tick shown; the board starts
// empty on every visit. Too few coins: the sticker wobbles, the coin counter shakes and
// "coinsHint" says how to earn more.
class StickerShop : public Component, public CelebratesFinish {
public:
    static constexpr int kPrice = 25;

    std::vector<Ref<GameObject>> AllSticker;
    std::vector<Ref<GameObject>> AllBtn;
    Ref<GameObject> WatchAdsPop;
    Ref<AudioSource> coinsHint;    // says how to earn more coins
    Ref<GameObject> coinPlate;     // the coin counter's parts, which shake when coins are short
    Ref<GameObject> coinBar;
    Ref<GameObject> coinText;
    Ref<AudioSource> stickerSound; // plays as a sticker goes onto the board
    Ref<ParticleSystem> fire;      // the burst that goes with it
    static inline RunStatic<Ref<GameObject>> _refAdsPopObj;

    void Update() override;

    // Its Update only answers the back key.

    bool UpdateIsIdle() const override { return true; }
    void SelectSticker(int stickerNo);
    void SelectSticker2(int stickerNo);
    void WatchAdsPopOpen(Ref<GameObject> AdsObj);
    void WatchAdsPopClose();
    void home();

    static bool IsVideoSticker(int stickerNo);
    int FilledSlots() const { return StickerCountr; }

private:
    // Fills the next slot with the button's picture; false (and a log line) when the board is full.
    bool Place(int stickerNo);
    bool CanPlace(int stickerNo) const;
    // Not enough coins: the coin counter shakes and a gentle voice says how to earn more (not
    // again over itself while it speaks).
    void AskForMoreCoins();
    int StickerCountr = 0;
};

}  // namespace kg
