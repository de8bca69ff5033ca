#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace kg {

// Scene data of the celebration's "next" arrow: where it lands when an activity is finished
// (world x and y, the height counted from the camera's centre; z is kept), so each scene can
// put it where it covers none of its doors and labels. Without this component the arrow lands
// at the default spot. It also remembers where the scene placed the arrow, so an activity that
// goes on in the same scene can send it back there (Leave).
class NextArrow : public Component {
public:
    static inline const Vector2 kDefaultLanding{8.91f, -1.14f};
    Vector2 landing = kDefaultLanding;

    void Awake() override;
    // Stops the arrow's moves and its looping bob and sends it back to where it started.
    void Leave();

private:
    Vector3 start_;
};

}  // namespace kg
