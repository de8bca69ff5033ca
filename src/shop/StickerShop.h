#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/RunStatic.h"

namespace kg {

// The sticker shop: a coin sticker costs 25 coins and fills the next free slot of the board;
// the video stickers (5, 8, ..., 32) are free once their unlock overlay is gone. Each used button
// stays off for the visit, its "Price" child hidden and its "Owned" tick shown; the board starts
// empty on every visit. Too few coins: the sticker wobbles, the coin counter shakes and
// "coinsHint" says how to earn more.
class StickerShop : public Component {
public:
    static constexpr int kPrice = 25;

    std::vector<Ref<GameObject>> AllSticker;
    std::vector<Ref<GameObject>> AllBtn;
    Ref<GameObject> WatchAdsPop;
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
    int StickerCountr = 0;
};

}  // namespace kg
