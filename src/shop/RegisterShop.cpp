/*
 * Ties StickerShop's fields and methods to string names and adds the shop to two shared systems,
 * the scene finish and the unlock scenes. The strings stand apart from the C++ names: "ToyScene"
 * means StickerShop and "SelectStiker" means SelectSticker, so renaming a C++ member must leave
 * its string alone.
 */
#include "shop/RegisterShop.h"

#include "ads/UnlockScenes.h"
#include "celebration/SceneFinish.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Reflect.h"
#include "platform/render/ParticleSystem.h"
#include "shop/StickerShop.h"

namespace kg {

void RegisterShop() {
    // The shop opts out of the completion part, and StickerShop::Place itself calls the friend's
    // cheer for each sticker placed.
    SceneFinish::AddTrio(Reflect<StickerShop>("ToyScene")
                             .Field("AllSticker", &StickerShop::AllSticker)
                             .Field("AllBtn", &StickerShop::AllBtn)
                             .Field("WatchAdsPop", &StickerShop::WatchAdsPop)
                             .Reference("coinsHint", &StickerShop::coinsHint, "coinsHint")
                             .Reference("coinPlate", &StickerShop::coinPlate, "CoinPlate")
                             .Reference("coinBar", &StickerShop::coinBar, "CoinBar")
                             .Reference("coinText", &StickerShop::coinText, "CoinText")
                             .Reference("stickerSound", &StickerShop::stickerSound, "toysound")
                             .Reference("fire", &StickerShop::fire, "fire")
                             .Method("SelectStiker", &StickerShop::SelectSticker)
                             .Method("SelectStiker2", &StickerShop::SelectSticker2)
                             .Method("WatchAdsPopOpen", &StickerShop::WatchAdsPopOpen)
                             .Method("WatchAdsPopClose", &StickerShop::WatchAdsPopClose)
                             .Method("home", &StickerShop::home),
                         /*withCompletion*/ false);
    // Passes the address of the static holder, not its present value, so an object that
    // WatchAdsPopOpen stores there later can be read through it.
    UnlockScenes::Add<StickerShop>("ToyStikerScene", &StickerShop::_refAdsPopObj);
}

}  // namespace kg
