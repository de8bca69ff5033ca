#pragma once

namespace kg {

class Animator;

// How an animated panel looks now: an Animator whose "IsOpen" turns true grows and fades the
// panel in, false shrinks and fades it out, over kSeconds of real time.
struct PanelLook {
    float scale = 1;
    float alpha = 1;
    bool animating = false;  // still moving: the renderer keeps drawing
};

class PanelAnimation {
public:
    static constexpr double kSeconds = 0.3;
    // The look of the panel carrying `animator`; a panel that never had "IsOpen" set just shows.
    static PanelLook Evaluate(const Animator& animator);
};

}  // namespace kg
