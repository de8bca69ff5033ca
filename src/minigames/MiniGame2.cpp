/*
 * Shuffles the children of "Pieces" among their own places at the start, and leaves through the
 * scene history on the home control or the Escape key.
 */
#include "minigames/MiniGame2.h"

#include <utility>
#include <vector>

#include "navigation/SelectionScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneHistory.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"

namespace kg {

// Empty when no selection exists or its world number is neither 1 nor 2; home() then uses
// "Selection".
std::string MiniGame2::WorldHub() {
    const Ref<SelectionScene>& selection = SelectionScene::instance;
    if (!selection.get()) return "";
    switch (selection->SaveSceneNO) {
        case 1: return "FruitScene";
        case 2: return "VegitableScene";
        default: return "";
    }
}

void MiniGame2::home() {
    const std::string hub = WorldHub();
    SceneHistory::Back(hub.empty() ? "Selection" : hub);
}

void MiniGame2::Start() {
    auto pieces = FindObject("Pieces");
    if (!pieces) return;
    std::vector<Ref<GameObject>> row;
    std::vector<Vector3> places;
    for (auto& piece : pieces->Children()) {
        row.push_back(piece);
        places.push_back(piece->transform().Position());
    }
    const int n = static_cast<int>(places.size());
    // Fisher-Yates shuffle: place i is swapped with itself or a later one, so no place is lost or
    // used twice.
    for (int i = 0; i + 1 < n; ++i) std::swap(places[i], places[Random::Range(i, n)]);
    for (int i = 0; i < n; ++i) row[i]->transform().SetPosition(places[i]);
}

void MiniGame2::Update() {
    if (Input::GetKeyUp(KeyCode::Escape)) home();
}

}  // namespace kg
