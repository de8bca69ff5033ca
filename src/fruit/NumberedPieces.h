#pragma once
#include <string>

#include "celebration/SceneFinish.h"
#include "platform/core/Component.h"

namespace kg {

// The numbered pieces game ("MiniGame2"): home, back and the next arrow return to the screen the
// child came from (a hub, the surprise boxes, the selection). Opened directly, it returns to the
// hub of the world chosen in the activity selection (1 fruit, 2 vegetables), else the selection.
// The pieces lie in a new order at every visit.
class NumberedPieces : public Component, public CelebratesFinish {
public:
    Ref<GameObject> pieces;  // the numbered pieces, dealt to the places

    // Deals the numbered pieces (the children of "Pieces") to their places in a new order.
    void Start() override;
    void Update() override;

    // Its Update only answers the back key.

    bool UpdateIsIdle() const override { return true; }
    void home();

private:
    // The hub of the recorded world, "" when the selection has not run or ran with another number.
    static std::string WorldHub();
};

}  // namespace kg
