/*
 * Plays the flower shop as a loop of orders. NewOrder draws a wrapping, flowers and a ribbon and
 * shows them; the Pick methods accept just those parts and the card; Serve hands over the complete
 * creation and schedules the next order while the manager still counts one. The creation's
 * progress is not stored separately: it is read from which objects under "Made/Type1" are active.
 * The serving flag closes the shop to picks between handing over and the next order.
 */
#include "garden/FlowerShopPlay.h"

#include "garden/GardenManager.h"
#include "garden/GardenEndCard.h"
#include "effects/TapFeedback.h"
#include "garden/TutorialHandMotion.h"
#include "garden/TutorialScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Animator.h"
#include "progress/ProgressStore.h"

namespace kg {
namespace {

// An index outside the list gives an empty sprite, so an order drawn from an empty list can still
// be recorded.
Sprite Part(const std::vector<Sprite>& sprites, int index) {
    return index >= 0 && index < static_cast<int>(sprites.size()) ? sprites[index] : Sprite{};
}

// NewOrder uses the result as an index after testing only for an empty list, so the upper bound
// must stay excluded.
int Draw(const std::vector<Sprite>& sprites) { return Random::Range(0, static_cast<int>(sprites.size())); }

}  // namespace

void FlowerShopPlay::Start() { NewOrder(); }

Ref<GameObject> FlowerShopPlay::ShopPart(const std::string& path) const {
    return shop ? shop->FindChild(path) : Ref<GameObject>();
}

void FlowerShopPlay::ShowOrderPart(const std::string& part, const Sprite& sprite) {
    if (auto go = ShopPart("Order/Type1/" + part)) {
        TapFeedback::SetPicture(*go, sprite);
        go->SetActive(true);
    }
}

void FlowerShopPlay::NewOrder() {
    serving_ = false;
    auto manager = GardenManager::Instance();
    if (manager->numberOfFlowerShopOrders <= 0) return;
    wantedWrap = Draw(wrapSprites);
    wantedFlowers = Draw(flowerSprites);
    wantedRibbon = Draw(ribbonSprites);
    if (!wrapSprites.empty()) ShowOrderPart("Canvas", wrapSprites[wantedWrap]);
    if (!flowerSprites.empty()) ShowOrderPart("Flowers", flowerSprites[wantedFlowers]);
    if (!ribbonSprites.empty()) ShowOrderPart("Ribbon", ribbonSprites[wantedRibbon]);
    if (cardSprite) ShowOrderPart("Card", cardSprite);  // the card is wanted too: the cloud says so
    // The hand is aimed after the drawing, because its targets depend on the wanted numbers, and
    // before Hint, which may set it moving.
    AimHand();
    if (auto holder = ShopPart("Order/Type1")) {
        holder->SetActive(true);
        TapFeedback::Pop(*holder);
    }
    if (auto customer = ShopPart("CharacterHolder/AnimationHolder"))
        if (auto anim = customer->GetComponent<Animator>()) anim->Play("CharacterArriving");
    Hint();
}

void FlowerShopPlay::AimHand() {
    auto hand = ShopPart("Tutorial");
    auto motion = hand ? hand->GetComponent<TutorialHandMotion>() : Ref<TutorialHandMotion>();
    if (!motion) return;
    // The hand's triggers name the parts; each points at this order's own part on the bar.
    motion->targets.clear();
    // One target is added for every trigger, an empty one for an unknown name, so both lists keep
    // matching positions. Wanted numbers count from 0 and buttons from 1: a wanted wrap of 1 aims
    // at "Parts/Wrap2".
    for (const auto& trigger : motion->triggers) {
        std::string button;
        if (trigger == "canvas") button = "Wrap" + std::to_string(wantedWrap + 1);
        else if (trigger == "flowers") button = "Flowers" + std::to_string(wantedFlowers + 1);
        else if (trigger == "ribbon") button = "Ribbon" + std::to_string(wantedRibbon + 1);
        else if (trigger == "card") button = "Card";
        motion->targets.push_back(button.empty() ? Ref<GameObject>() : ShopPart("Parts/" + button));
    }
}

void FlowerShopPlay::Hint() {
    if (ProgressStore::FSTutorialPassed) return;
    auto hand = ShopPart("Tutorial");
    if (!hand) return;
    if (auto script = hand->GetComponent<TutorialScript>()) script->FSCheckMissing();
    // The three parts are there: the card is what is left.
    auto card = ShopPart("Made/Type1/Card");
    // Stays true only if all three parts exist and are active; a missing object counts as a
    // missing part.
    bool others = true;
    for (const char* part : {"Canvas", "Flowers", "Ribbon"})
        if (auto go = ShopPart(std::string("Made/Type1/") + part); !go || !go->activeSelf()) others = false;
    if (others && card && !card->activeSelf())
        if (auto anim = hand->GetComponent<Animator>()) anim->SetTrigger("card");
}

void FlowerShopPlay::Pick(const std::string& part, const std::vector<Sprite>& sprites, int index, int wanted,
                          const std::string& button) {
    // A number without a picture is ignored silently, while a wrong but existing part gets a sound
    // and a wobble.
    if (index < 0 || index >= static_cast<int>(sprites.size())) return;
    // A part that is not wanted, or any part while the next customer is still coming.
    if (serving_ || index != wanted) {
        TapFeedback::Sound(boing);
        if (auto go = ShopPart("Parts/" + button)) TapFeedback::Wobble(*go);
        return;
    }
    auto go = ShopPart("Made/Type1/" + part);
    if (!go) return;
    TapFeedback::SetPicture(*go, sprites[index]);
    // Read before the part is switched on. Tapping a right part again still pops, but does not
    // repeat the completion signals below.
    const bool wasShown = go->activeSelf();
    go->SetActive(true);
    TapFeedback::Pop(*go);
    TapFeedback::Sound(pop);
    Hint();
    if (!wasShown && CreationComplete()) {
        GardenManager::Instance()->CheckIfCreationDone();
        TapFeedback::Sound(star);
        if (auto check = ShopPart("CheckButton")) TapFeedback::Pulse(*check);  // "hand it over"
    }
}

// A missing object makes the creation incomplete, which also keeps Serve from going on.
bool FlowerShopPlay::CreationComplete() const {
    for (const char* part : {"Canvas", "Flowers", "Ribbon", "Card"}) {
        auto go = ShopPart(std::string("Made/Type1/") + part);
        if (!go || !go->activeSelf()) return false;
    }
    return true;
}

// Button 1 becomes index 0 for the list, while the button's name keeps the number as tapped.
void FlowerShopPlay::PickWrap(int number) { Pick("Canvas", wrapSprites, number - 1, wantedWrap, "Wrap" + std::to_string(number)); }
void FlowerShopPlay::PickFlowers(int number) {
    Pick("Flowers", flowerSprites, number - 1, wantedFlowers, "Flowers" + std::to_string(number));
}
void FlowerShopPlay::PickRibbon(int number) {
    Pick("Ribbon", ribbonSprites, number - 1, wantedRibbon, "Ribbon" + std::to_string(number));
}
// A list of one with index and wanted both 0 always matches, so the card is refused only while
// serving.
void FlowerShopPlay::PickCard() { Pick("Card", std::vector<Sprite>{cardSprite}, 0, 0, "Card"); }

void FlowerShopPlay::Serve() {
    if (serving_ || !CreationComplete()) return;
    // Set before anything else, so a second tap on the check button cannot serve the same order
    // twice. NewOrder clears it.
    serving_ = true;
    TapFeedback::Sound(star);
    auto manager = GardenManager::Instance();
    // The wanted numbers describe the creation exactly, since Pick accepts no other parts. Ribbon
    // and card are not kept for the end card.
    served_.push_back({Part(wrapSprites, wantedWrap), Part(flowerSprites, wantedFlowers)});
    // Tested before CheckButtonClick, so the order being served still counts and 1 means the last;
    // the test after the call looks at what remains.
    if (manager->numberOfFlowerShopOrders <= 1)  // the last order: the card opens as it is served
        if (endCard) endCard->ShowMade(served_);
    manager->CheckButtonClick();
    // During these 1.2 seconds picks only wobble. After the last order nothing is scheduled, so
    // the shop stays closed.
    if (manager->numberOfFlowerShopOrders > 0) Invoke("NewOrder", 1.2);
}

}  // namespace kg
