#pragma once
#include <string>
#include <vector>

namespace kg {

// The screens the child went through to reach the current one, kept by the scene layer so that
// back and home can return where the child came from.
//
// A scene file says what kind of screen it is with its top-level "history" key:
//   "root"     the stack starts again here (the main menu),
//   "passage"  a screen passed through on the way somewhere (boot, splash, loading, transition):
//              never returned to, so it is not kept,
//   absent     an ordinary screen.
// Entering an ordinary screen already on the stack goes back to it (everything above it is
// dropped); reloading the current screen changes nothing; any other screen is pushed.
class SceneHistory {
public:
    enum class Role { Screen, Passage, Root };

    // Called by the engine as a loaded scene becomes the active one.
    static void Enter(const std::string& name, Role role);
    // The screen the child came to the current one from; "" when there is none (the scene was
    // opened directly, or it is the root).
    static std::string CameFrom();
    // Loads CameFrom(), or `fallback` when there is none. False when nothing could be loaded.
    static bool Back(const std::string& fallback);
    // The kept screens, oldest first.
    static const std::vector<std::string>& Screens();

    // "root" / "passage" / "" for the scene file's key; false for any other text.
    static bool ParseRole(const std::string& text, Role& role);
};

}  // namespace kg
