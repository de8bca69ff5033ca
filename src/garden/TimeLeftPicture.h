#pragma once
#include "platform/core/Component.h"

namespace kg {

// The countdown as a picture for children who cannot read digits yet: a sun crossing the sky
// beside the time display, rising on the left when the level starts, highest at half time and
// setting on the right, reddening, as the time runs out. `sun` is a UI element inside the box
// of the sky's path (its parent); it is moved along the path's arc, given as fractions of that
// box: the centre (arcCenterX, arcHorizon) from the box's bottom left, the radii arcRadiusX and
// arcRadiusY.
class TimeLeftPicture : public Component {
public:
    Ref<GameObject> sun;
    float arcCenterX = 0.5f, arcHorizon = 0.215f, arcRadiusX = 0.417f, arcRadiusY = 0.68f;

    void Update() override;
    // Idle while the sun stands where the seconds the countdown holds put it.
    bool UpdateIsIdle() const override;
    // The share of the level's time left, 0 to 1.
    static float ShareLeft();

private:
    float shown_ = -1;
};

}  // namespace kg
