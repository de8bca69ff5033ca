/*
 * Registers one drag controller under four names: the general class lists the settings, and three
 * subclasses reuse that list, differing only in the defaults their constructors assign.
 */
#include "drag/RegisterDrag.h"

#include "drag/BasketDrag.h"
#include "drag/BounceBackDrag.h"
#include "drag/SnapBackDrag.h"
#include "platform/core/Reflect.h"

namespace kg {

void RegisterDrag() {
    // A new setting needs an entry here before scene files can set it. Run-time state such as
    // offset, homePosition and homeOrder is left out on purpose of being computed at press or
    // start.
    Reflect<DragPiece>("DragPiece")
        .Field("follow", &DragPiece::follow)
        .Field("bottomY", &DragPiece::bottomY)
        .Field("reach", &DragPiece::reach)
        .Field("comesBack", &DragPiece::comesBack)
        .Field("homeAtStart", &DragPiece::homeAtStart)
        .Field("heldOrder", &DragPiece::heldOrder)
        .Field("pausesTweens", &DragPiece::pausesTweens)
        .Field("raisesReleaseFlag", &DragPiece::raisesReleaseFlag)
        .Field("playsDropSound", &DragPiece::playsDropSound)
        .SceneReference("dropSound", &DragPiece::dropSound, "DropSound")
        .SceneReference("pickSound", &DragPiece::pickSound, "PickSound")
        .Field("punchesTwin", &DragPiece::punchesTwin)
        .Reference("twin", &DragPiece::twin)
        .Field("logsMoves", &DragPiece::logsMoves)
        .Field("hideOnRelease", &DragPiece::hideOnRelease)
        .Field("tapThenTap", &DragPiece::tapThenTap);
    // Changes only playsDropSound, so its home is taken anew at each press.
    Reflect<SnapBackDrag>("Drag").Inherit<DragPiece>();
    Reflect<BasketDrag>("dg").Inherit<DragPiece>();
    Reflect<BounceBackDrag>("dg1").Inherit<DragPiece>();
}

}  // namespace kg
