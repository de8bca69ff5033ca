#include "shop/StickerShop.h"

#include "celebration/Friend.h"
#include "progress/CoinCounter.h"
#include "navigation/SelectionScene.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneHistory.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/Button.h"
#include "platform/render/Image.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"

namespace kg {
namespace {

// A refused tap still answers: the button gives a gentle wobble.
void Wobble(GameObject& go) { Tween::PunchRotation(go, {0, 0, 12}, 0.5f, 6, 0.7f); }

}  // namespace

void StickerShop::AskForMoreCoins() {
    for (const Ref<GameObject>& part : {coinPlate, coinBar, coinText})
        if (part && part->activeInHierarchy()) Tween::PunchRotation(*part, {0, 0, 8}, 0.6f, 10, 0.5f);
    if (coinsHint && !coinsHint->isPlaying()) coinsHint->Play();
}

bool StickerShop::IsVideoSticker(int n) { return n >= 5 && n <= 32 && (n - 5) % 3 == 0; }

void StickerShop::Update() {
    if (!Input::GetKeyUp(KeyCode::Escape)) return;
    // Back closes the watch-video pop-up first, else leaves the shop.
    if (WatchAdsPop && WatchAdsPop->activeSelf()) WatchAdsPopClose();
    else home();
}

bool StickerShop::CanPlace(int n) const {
    if (n < 0 || n >= static_cast<int>(AllBtn.size()) || !AllBtn[n]) {
        Log::Write("no sticker button " + std::to_string(n));
        return false;
    }
    if (StickerCountr >= static_cast<int>(AllSticker.size())) {
        Log::Write("sticker board is full");
        Wobble(*AllBtn[n]);
        return false;
    }
    return true;
}

bool StickerShop::Place(int n) {
    if (!CanPlace(n)) return false;
    Ref<GameObject> slot = AllSticker[StickerCountr];
    StickerCountr += 1;
    if (slot) {
        slot->SetActive(true);
        auto picture = AllBtn[n]->GetComponent<Image>();
        if (auto image = slot->GetComponent<Image>(); image && picture) image->SetSprite(picture->GetSprite());
    }
    if (auto button = AllBtn[n]->GetComponent<Button>()) button->SetEnabled(false);
    // Its price goes and the tick shows that it is the child's now.
    if (auto price = AllBtn[n]->FindChild("Price")) price->SetActive(false);
    if (auto owned = AllBtn[n]->FindChild("Owned")) owned->SetActive(true);
    if (stickerSound) stickerSound->Play();
    if (fire) fire->Play();
    // A sticker on the board is a finish of its own: the friend cheers beside the shelf.
    Friend::CheerAtFinish();
    return true;
}

void StickerShop::SelectSticker(int n) {
    Ref<CoinCounter> coins = CoinCounter::instance;
    if (!coins || coins->MainScore() < kPrice) {
        Log::Write("not enough coin earn more");
        if (n >= 0 && n < static_cast<int>(AllBtn.size()) && AllBtn[n]) Wobble(*AllBtn[n]);
        AskForMoreCoins();
        return;
    }
    if (!Place(n)) return;  // a full board spends nothing
    coins->DeductScore(kPrice);
    Log::Write("StickerCountr" + std::to_string(StickerCountr));
}

void StickerShop::SelectSticker2(int n) {
    if (IsVideoSticker(n)) Place(n);
}

void StickerShop::WatchAdsPopOpen(Ref<GameObject> AdsObj) {
    _refAdsPopObj = AdsObj;
    if (WatchAdsPop) WatchAdsPop->SetActive(true);
}

void StickerShop::WatchAdsPopClose() {
    if (WatchAdsPop) WatchAdsPop->SetActive(false);
}

// Back where the child came from (the surprise boxes or a world's hub). Opened directly, the
// shop returns to the hub of the world chosen in the selection, else to the surprise boxes.
void StickerShop::home() {
    std::string hub = "Scene7";
    if (const Ref<SelectionScene>& selection = SelectionScene::instance; selection.get()) {
        if (selection->SaveSceneNO == 1) hub = "FruitScene";
        else if (selection->SaveSceneNO == 2) hub = "VegitableScene";
    }
    SceneHistory::Back(hub);
}

}  // namespace kg
