#pragma once
// Helpers for the in-game frame tests: touches at world points, an offline device, and a
// component that counts the "StartGame" messages it receives.
#include <string>

#include "platform/core/Component.h"
#include "support/TestWorld.h"

namespace kg::test {

// Counts "StartGame" on its object.
class StartCounter : public Component {
public:
    int starts = 0;
    void StartGame() { ++starts; }
};
void RegisterFrameTestTypes();

// The device has no network: the reachability test and the ad networks fail at once.
void GoOffline(TestWorld& w);
// Pointer down (then up, in the next frame) at a world point, through the input queue.
void PressAt(TestWorld& w, Vector3 world);
void ReleaseAt(TestWorld& w, Vector3 world);
void TapAt(TestWorld& w, Vector3 world);
// The world position of an active object by path.
Vector3 WorldOf(TestWorld& w, const std::string& path);

}  // namespace kg::test
