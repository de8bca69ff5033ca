#pragma once
#include "drag/DragPiece.h"

namespace kg {

// "dg" (the catching game's basket): lifted while held (order 50, tweens paused), stays where
// it is let go and raises no release flag. It moves nothing unless the scene says how (the
// basket: follow "alongBottom").
class BasketDrag : public DragPiece {
public:
    BasketDrag() {
        follow = DragFollow::None;
        comesBack = DragReturn::Stay;
        homeAtStart = true;
        heldOrder = 50;
        pausesTweens = true;
        raisesReleaseFlag = false;
    }
};

}  // namespace kg
