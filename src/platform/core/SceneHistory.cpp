/*
 * Keeps a stack of visited screen names plus the name of the active scene, and works out from the
 * two where back leads. Enter alone changes them; Back just asks for a scene load, so the stack
 * shrinks when that scene is entered.
 */
#include "platform/core/SceneHistory.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/RunStatic.h"
#include "platform/core/SceneManager.h"

namespace kg {
namespace {

struct History {
    std::vector<std::string> screens;
    std::string current;  // the active scene, a passage included
};

RunStatic<History> history;

}  // namespace

void SceneHistory::Enter(const std::string& name, Role role) {
    History& h = history;
    // Set for passages too, so CameFrom can tell that the top of the stack is not the active
    // scene.
    h.current = name;
    if (role == Role::Passage) return;
    if (role == Role::Root) {
        h.screens.assign(1, name);
        return;
    }
    auto it = std::find(h.screens.begin(), h.screens.end(), name);
    // With [Menu, Map, Game], entering Map leaves [Menu, Map].
    if (it != h.screens.end()) h.screens.erase(it + 1, h.screens.end());
    else h.screens.push_back(name);
}

std::string SceneHistory::CameFrom() {
    const History& h = history;
    if (h.screens.empty()) return "";
    // The current screen is on top unless it is a passage, which the stack does not keep.
    if (h.screens.back() != h.current) return h.screens.back();
    // With [Menu, Game], Game leads back to Menu, while a passage entered after Game leads to
    // Game.
    return h.screens.size() >= 2 ? h.screens[h.screens.size() - 2] : "";
}

bool SceneHistory::Back(const std::string& fallback) {
    const std::string from = CameFrom();
    if (!from.empty()) {
        const Status s = SceneManager::TryLoadScene(from);
        if (s.ok()) return true;
        Log::Write("Back to '" + from + "': " + s.error() + "; going to '" + fallback + "'");
    }
    if (fallback.empty()) return false;
    return SceneManager::LoadScene(fallback);
}

const std::vector<std::string>& SceneHistory::Screens() { return history.get().screens; }

bool SceneHistory::ParseRole(const std::string& text, Role& role) {
    if (text == "root") role = Role::Root;
    else if (text == "passage") role = Role::Passage;
    else if (text.empty()) role = Role::Screen;
    else return false;
    return true;
}

}  // namespace kg
