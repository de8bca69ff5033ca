/*
 * Turns pointer hooks, called operations and polled input into strings that tests can compare.
 * Hooks and operations append to one static trace, and the sampler appends one entry per update to
 * another static list. Building a PointerWorld registers the components by name and empties both
 * lists, so a test starts without the records of the one before. Its press and release helpers
 * queue a move and a button event, then step one frame to deliver them.
 */
#include "FrontendProbe.h"

#include "platform/core/Reflect.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"

namespace kg::test {

std::vector<std::string> PointerProbe::trace;
std::vector<std::string> InputSampler::frames;

void PointerProbe::OnMouseDrag(const PointerEvent& e) {
    Note("drag");
    if (!follow) return;
    transform().SetPosition(e.world);
}

void PointerProbe::Remember(int n) {
    PlayerPrefs::SetInt("picked", n);
    Log::Write("picked " + std::to_string(n));
}

void PrefReader::Awake() { Log::Write("pref " + std::to_string(PlayerPrefs::GetInt("coins", -1))); }

void InputSampler::Update() {
    std::string f;
    // The letters add up: the first frame of a press reads "DH", since the button is both newly
    // down and held.
    if (Input::GetMouseButtonDown(0)) f += "D";
    if (Input::GetMouseButton(0)) f += "H";
    if (Input::GetMouseButtonUp(0)) f += "U";
    if (Input::GetKeyUp(KeyCode::Escape)) f += "B";
    frames.push_back(f.empty() ? "-" : f);
}

void RegisterFrontendProbes() {
    // Each test calls this; the classes are registered with the first.
    static const bool registered = [] {
        // Scenes name the component, its operations and its field by these strings, so both sides
        // must match.
        Reflect<PointerProbe>("PointerProbe")
            .Method("Pick", &PointerProbe::Pick)
            .Method("Say", &PointerProbe::Say)
            .Method("Ping", &PointerProbe::Ping)
            .Method("Remember", &PointerProbe::Remember)
            .Field("follow", &PointerProbe::follow);
        Reflect<PrefReader>("PrefReader");
        Reflect<InputSampler>("InputSampler");
        return true;
    }();
    (void)registered;
}

PointerWorld::PointerWorld() : TestWorld(1.0 / 60.0) {
    RegisterFrontendProbes();
    PointerProbe::trace.clear();
    InputSampler::frames.clear();
    engine().Input();
}

void PointerWorld::Press(float x, float y) {
    input().Push(InputEvent::Move(x, y));
    input().Push(InputEvent::Down(x, y));
    Frame();
}

void PointerWorld::Release(float x, float y) {
    input().Push(InputEvent::Move(x, y));
    input().Push(InputEvent::Up(x, y));
    Frame();
}

void PointerWorld::Tap(float x, float y) {
    Press(x, y);
    Release(x, y);
}

Vector2 PointerWorld::Screen(float worldX, float worldY) {
    const Vector3 s = Camera::main()->WorldToScreenPoint({worldX, worldY, 0});
    return {s.x, s.y};
}

}  // namespace kg::test
