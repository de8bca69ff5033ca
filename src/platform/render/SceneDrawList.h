#pragma once
#include "platform/render/DrawList.h"
#include "platform/render/TrailHistory.h"

namespace kg {

class Engine;

// Everything the output shows this frame, bottom to top: the camera's background over the game
// view, the world, the canvas, then ads and the toast.
struct SceneFrame {
    DrawList list;
    bool animating = false;  // something moves by itself: the next frame will differ
};

class SceneDrawList {
public:
    static SceneFrame Build(const Engine& engine, const TrailHistory& trails);
};

}  // namespace kg
