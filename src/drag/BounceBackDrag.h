#pragma once
#include "drag/DragPiece.h"

namespace kg {

// "dg1" (the numbered pieces): follows in the plane z = 0 and bounces back to where it stood on
// its first frame; raises the release flag; pauses its tweens and draws at 50 while held.
class BounceBackDrag : public DragPiece {
public:
    BounceBackDrag() {
        follow = DragFollow::Plane;
        comesBack = DragReturn::BounceBack;
        homeAtStart = true;
        heldOrder = 50;
        pausesTweens = true;
    }
};

}  // namespace kg
