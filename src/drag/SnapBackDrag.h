#pragma once
#include "drag/DragPiece.h"

namespace kg {

// "Drag" (the letter pieces): follows the finger everywhere, snaps back to where it was picked
// up, plays the drop sound and raises the release flag; sorting order 20 while held.
class SnapBackDrag : public DragPiece {
public:
    SnapBackDrag() { playsDropSound = true; }
};

}  // namespace kg
