/*
 * Takes each lot through Empty, Growing and Grown. A tap on an empty lot stores it in chosenLot_,
 * and the next seed tap uses up that choice and starts a Grow coroutine, so several lots can grow
 * side by side. The lot that fills the garden while time is left stops the countdown and schedules
 * Finish. Finish gives the flower pictures to the end card, marks the tutorial as passed and then
 * reports the win to GardenManager.
 */
#include "garden/GardeningPlay.h"

#include "garden/GardenManager.h"
#include "garden/GardenEndCard.h"
#include "effects/TapFeedback.h"
#include "garden/TutorialScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteRenderer.h"
#include "progress/ProgressStore.h"

namespace kg {

// states_ only grows when something is planted, so a lot beyond its end counts as Empty.
GardeningPlay::LotState GardeningPlay::StateOf(int lot) const {
    return lot >= 0 && lot < static_cast<int>(states_.size()) ? states_[lot] : LotState::Empty;
}

// Both parts must hold: a countdown paused with seconds left is not up, so taps still work then.
bool GardeningPlay::TimeIsUp() const {
    auto manager = GardenManager::Instance();
    return manager->timer <= 0 && !manager->TimerRunning();
}

// Lots that are switched off are left out, so they need no flower for the level to finish.
int GardeningPlay::OpenLots() const {
    int open = 0;
    if (lots)
        for (auto& lot : lots->Children()) open += lot->activeSelf();
    return open;
}

int GardeningPlay::FlowersGrown() const {
    int grown = 0;
    for (auto s : states_) grown += s == LotState::Grown;
    return grown;
}

void GardeningPlay::TapLot(int lotNumber) {
    const int lot = lotNumber - 1;
    if (!lots || lot < 0 || lot >= static_cast<int>(lots->Children().size()) || TimeIsUp()) return;
    auto& lotObject = *lots->Children()[lot];
    if (StateOf(lot) != LotState::Empty) {
        TapFeedback::Sound(boing);
        TapFeedback::Wobble(lotObject);
        return;
    }
    chosenLot_ = lot;
    MarkChosenLot();
    TapFeedback::Sound(click);
    TapFeedback::Pop(lotObject);
    if (seedPanel) seedPanel->SetActive(true);
    if (!ProgressStore::GFTutorialPassed) Hand("seed");
}

void GardeningPlay::MarkChosenLot() {
    if (!lots) return;
    const auto& children = lots->Children();
    for (int i = 0; i < static_cast<int>(children.size()); ++i)
        if (auto glow = children[i]->FindChild("Glow")) glow->SetActive(i == chosenLot_);
}

void GardeningPlay::Hand(const std::string& trigger) {
    if (tutorial) tutorial->PlayAnimation(trigger);
}

void GardeningPlay::PlantSeed(int seedNumber) {
    const int seed = seedNumber - 1;
    if (chosenLot_ < 0 || TimeIsUp()) return;
    const int lot = chosenLot_;
    // The choice is cleared before planting, so a second seed tap stops at the guard above; with
    // -1 no lot matches and each glow goes off.
    chosenLot_ = -1;
    MarkChosenLot();
    if (seedPanel) seedPanel->SetActive(false);
    // Planting lot 3 first (index 2) makes the list 3 long, with lots 1 and 2 Empty.
    if (static_cast<int>(states_.size()) <= lot) states_.resize(lot + 1, LotState::Empty);
    states_[lot] = LotState::Growing;
    TapFeedback::Sound(pop);
    if (seedPanel && seed >= 0 && seed < static_cast<int>(seedPanel->Children().size()))
        TapFeedback::Speak(*seedPanel->Children()[seed]);
    Hand("none");
    StartCoroutine(Grow(lot, seed));
}

Routine GardeningPlay::Grow(int lot, int seed) {
    // The index is used unchecked here; TapLot has already held it against the number of lots.
    auto plant = lots ? lots->Children()[lot]->FindChild("Plant") : Ref<GameObject>();
    if (plant) TapFeedback::SetPicture(*plant, sprout);
    if (plant) {
        plant->SetActive(true);
        TapFeedback::Pop(*plant);
    }
    const auto& level = GardenManager::Instance()->CurrentGFLevel();
    // A seed without a grow time of its own takes 2 seconds.
    const int growSeconds = seed >= 0 && seed < static_cast<int>(level.timesToGrowFlowers.size())
                                ? level.timesToGrowFlowers[seed]
                                : 2;
    co_await WaitForSeconds(growSeconds);
    if (plant && seed >= 0 && seed < static_cast<int>(level.flowersToGrow.size()))
        TapFeedback::SetPicture(*plant, level.flowersToGrow[seed]);
    if (plant) TapFeedback::Pop(*plant);
    TapFeedback::Sound(star);
    states_[lot] = LotState::Grown;
    // With 4 open lots, the third flower does nothing and the fourth ends the level. finishing_
    // keeps Finish from being scheduled twice, and a flower opening after time is up no longer
    // wins.
    if (!finishing_ && FlowersGrown() >= OpenLots() && !TimeIsUp()) {
        finishing_ = true;
        GardenManager::Instance()->StopTimerRoutine();  // the garden is full: the clock stops at once
        Invoke("Finish", 0.8);
    }
}

std::vector<MadeThing> GardeningPlay::FlowersMade() const {
    std::vector<MadeThing> made;
    if (!lots) return made;
    const auto& children = lots->Children();
    for (int lot = 0; lot < static_cast<int>(children.size()); ++lot) {
        if (StateOf(lot) != LotState::Grown) continue;
        if (auto plant = children[lot]->FindChild("Plant"))
            if (auto picture = plant->GetComponent<SpriteRenderer>()) made.push_back({picture->GetSprite(), {}});
    }
    return made;
}

void GardeningPlay::Finish() {
    if (endCard) endCard->ShowMade(FlowersMade());
    ProgressStore::GFTutorialPass();
    GardenManager::Instance()->FinishLevel(true);
}

}  // namespace kg
