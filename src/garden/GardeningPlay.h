#pragma once
#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "garden/GardenEndCard.h"
#include "garden/TutorialScript.h"

namespace kg {

// A gardening level's play: a tap on an empty lot marks it and opens the seed panel, a tap on a seed plants
// it there; the sprout grows into the seed's flower over its grow time. When every open lot
// has flowered before the countdown runs out, the level is finished.
class GardeningPlay : public Component {
public:
    Ref<AudioSource> click, boing, pop, star;  // the scene's tap sounds (see TapFeedback)
    Ref<GameObject> lots;       // the lots; each has a child "Plant" with a picture
    Ref<GameObject> seedPanel;  // "SeedsFlowers" under the Tools bar
    Sprite sprout;
    Ref<TutorialScript> tutorial;  // the tutorial's hand
    Ref<GardenEndCard> endCard;    // the level-complete card, shown with the flowers grown

    // Lot and seed numbers count from 1 (the buttons' numbers).
    void TapLot(int lotNumber);
    void PlantSeed(int seedNumber);
    Routine Grow(int lot, int seed);
    int FlowersGrown() const;
    int OpenLots() const;
    // The flowers grown, lot by lot, as the end card shows them.
    std::vector<MadeThing> FlowersMade() const;
    void Finish();

private:
    enum class LotState { Empty, Growing, Grown };
    LotState StateOf(int lot) const;
    bool TimeIsUp() const;
    // The lot waiting for its seed glows ("Glow" child); the others do not.
    void MarkChosenLot();
    // Sets a trigger on the tutorial hand ("seed": point at the seeds, "none": hide).
    void Hand(const std::string& trigger);
    std::vector<LotState> states_;
    int chosenLot_ = -1;
    bool finishing_ = false;
};

}  // namespace kg
