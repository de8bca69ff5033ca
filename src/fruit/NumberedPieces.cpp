/*
 * Shuffles the pieces once in Start by permuting their positions, and leaves the scene through
 * SceneHistory with a hub name or "Selection".
 */
#include "fruit/NumberedPieces.h"

#include <utility>
#include <vector>

#include "navigation/SelectionScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneHistory.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"

namespace kg {

std::string NumberedPieces::WorldHub() {
    const Ref<SelectionScene>& selection = SelectionScene::instance;
    if (!selection.get()) return "";
    switch (selection->SaveSceneNO) {
        case 1: return "FruitScene";
        case 2: return "VegitableScene";
        default: return "";
    }
}

void NumberedPieces::home() {
    const std::string hub = WorldHub();
    SceneHistory::Back(hub.empty() ? "Selection" : hub);
}

void NumberedPieces::Start() {
    if (!pieces) return;
    std::vector<Ref<GameObject>> row;
    std::vector<Vector3> places;
    for (auto& piece : pieces->Children()) {
        row.push_back(piece);
        // All positions are copied before any piece moves, so no place is lost or used twice.
        places.push_back(piece->transform().Position());
    }
    const int n = static_cast<int>(places.size());
    // Range must exclude n, as it picks an index. With three places, i = 0 draws from 0 to 2, i =
    // 1 from 1 to 2, then the loop ends.
    for (int i = 0; i + 1 < n; ++i) std::swap(places[i], places[Random::Range(i, n)]);
    for (int i = 0; i < n; ++i) row[i]->transform().SetPosition(places[i]);
}

void NumberedPieces::Update() {
    if (Input::GetKeyUp(KeyCode::Escape)) home();
}

}  // namespace kg
