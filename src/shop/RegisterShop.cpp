#include "shop/RegisterShop.h"

#include "ads/UnlockScenes.h"
#include "celebration/SceneFinish.h"
#include "platform/core/Reflect.h"
#include "shop/StickerShop.h"

namespace kg {

void RegisterShop() {
    SceneFinish::AddTrio(Reflect<StickerShop>("ToyScene")
                             .Field("AllSticker", &StickerShop::AllSticker)
                             .Field("AllBtn", &StickerShop::AllBtn)
                             .Field("WatchAdsPop", &StickerShop::WatchAdsPop)
                             .Method("SelectStiker", &StickerShop::SelectSticker)
                             .Method("SelectStiker2", &StickerShop::SelectSticker2)
                             .Method("WatchAdsPopOpen", &StickerShop::WatchAdsPopOpen)
                             .Method("WatchAdsPopClose", &StickerShop::WatchAdsPopClose)
                             .Method("home", &StickerShop::home),
                         /*withCompletion*/ false);
    UnlockScenes::Add<StickerShop>("ToyStikerScene", &StickerShop::_refAdsPopObj);
}

}  // namespace kg
