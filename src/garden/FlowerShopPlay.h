#pragma once
#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "garden/GardenEndCard.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace kg {

// The flower shop's play: the customer shows an order (a wrapping, a kind of flower and a
// ribbon); the child taps the matching parts, adds a card, and hands the creation over with
// the check button. A part that is not in the order wobbles. Three orders win the level.
class FlowerShopPlay : public Component {
public:
    Ref<AudioSource> boing, pop, star;  // the scene's tap sounds (see TapFeedback)
    std::vector<Sprite> wrapSprites;
    std::vector<Sprite> flowerSprites;
    std::vector<Sprite> ribbonSprites;
    Sprite cardSprite;
    Ref<GameObject> shop;        // the shop's body: the order, the parts bar, the creation, the hand
    Ref<GardenEndCard> endCard;  // the level-complete card, shown with the bouquets served

    void Start() override;
    void NewOrder();
    // Part numbers count from 1 (the buttons' numbers); the wanted ones below count from 0.
    void PickWrap(int number);
    void PickFlowers(int number);
    void PickRibbon(int number);
    void PickCard();
    void Serve();

    int wantedWrap = 0, wantedFlowers = 0, wantedRibbon = 0;
    const std::vector<MadeThing>& Served() const { return served_; }

private:
    // Puts a part on the creation when it is the wanted one; wobbles the tapped button otherwise.
    void Pick(const std::string& part, const std::vector<Sprite>& sprites, int index, int wanted,
              const std::string& button);
    void ShowOrderPart(const std::string& part, const Sprite& sprite);
    // Points the tutorial hand's targets at this order's parts on the bar.
    void AimHand();
    // An object under the shop's body ("Order/Type1", "Parts/Wrap2"); none when it is missing.
    Ref<GameObject> ShopPart(const std::string& path) const;
    // While the tutorial runs: the hand shows the next missing part (the card last).
    void Hint();
    bool CreationComplete() const;
    bool serving_ = false;
    std::vector<MadeThing> served_;  // each bouquet handed over: its wrapping and flowers
};

}  // namespace kg
