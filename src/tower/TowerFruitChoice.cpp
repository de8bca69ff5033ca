/*
 * Stores the fruit picked on the start screen and marks its block. Choose saves the picture path
 * and then calls ShowChosen, which reads it back from the store, so the marking follows what was
 * saved. TowerGame reads the same value through Chosen.
 */
#include "tower/TowerFruitChoice.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace kg {
namespace {

// The fruit picture a block shows (its child "Fruit").
std::string FruitOf(const GameObject& block) {
    auto fruit = block.FindChild("Fruit");
    auto sprite = fruit ? fruit->GetComponent<SpriteRenderer>() : Ref<SpriteRenderer>();
    // A block without a fruit child or sprite gives "", which Choose refuses and ShowChosen
    // doesn't mark.
    return sprite ? sprite->GetSprite().path : "";
}

}  // namespace

std::string TowerFruitChoice::Chosen() { return PlayerPrefs::GetString(kKey); }

// Marks the earlier choice without the pop, which is kept for a fresh tap.
void TowerFruitChoice::Start() { ShowChosen(false); }

void TowerFruitChoice::Choose(int number) {
    // Numbers start at 1: with 8 blocks, 1 to 8 are valid and 8 reads blocks[7].
    if (number < 1 || number > static_cast<int>(blocks.size()) || !blocks[number - 1]) {
        Log::Write("TowerFruitChoice: no block " + std::to_string(number));
        return;
    }
    GameObject& block = *blocks[number - 1];
    const std::string fruit = FruitOf(block);
    if (fruit.empty()) return;
    PlayerPrefs::SetString(kKey, fruit);
    if (auto voice = block.GetComponent<AudioSource>()) voice->Play();  // the fruit's name
    ShowChosen(true);
}

void TowerFruitChoice::ShowChosen(bool pop) {
    const std::string chosen = Chosen();
    for (auto& block : blocks) {
        if (!block) continue;
        // Without the empty test, a block lacking a picture would match when nothing is chosen.
        const bool it = !chosen.empty() && FruitOf(*block) == chosen;
        block->transform().SetLocalScale(it ? Vector3{1.18f, 1.18f, 1} : Vector3{1, 1, 1});
        if (auto tick = block->FindChild("Chosen")) tick->SetActive(it);
        if (it && pop) {  // a pop, settling at its chosen size
            block->transform().SetLocalScale({1.4f, 1.4f, 1});
            Tween::ScaleTo(*block, TweenArgs().Scale({1.18f, 1.18f, 1}).Time(0.35f).Ease(EaseType::easeOutBack));
        }
    }
}

}  // namespace kg
