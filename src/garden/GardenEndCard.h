#pragma once
#include <vector>

#include "celebration/SceneFinish.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace kg {

// One thing the child made, as the end card shows it: a picture, and a second one drawn on top
// (a bouquet's flowers on its wrapping); `top` may be empty.
struct MadeThing {
    Sprite picture;
    Sprite top;
};

// The garden's level-complete card (GardenPaths::kLevelCompletePopUp), handed to the level's
// play, which puts what the child made on it before it opens (its children "Made/Thing0" ... each
// with a child "Top"); when it opens, the scene-finish celebration plays, once per scene, with the
// friend and the burst lifted above the card's shade while it shows.
class GardenEndCard : public Component, public CelebratesFinish {
public:
    void OnEnable() override;
    // The friend and the burst go back under the canvas with the card.
    void OnDisable() override;
    // Shows the first things, one a slot, centred in the row; slots left over are hidden.
    void ShowMade(const std::vector<MadeThing>& made);
    // How many things the card shows.
    int MadeShown() const;
    bool Celebrated() const { return celebrated_; }

private:
    bool celebrated_ = false;
};

}  // namespace kg
