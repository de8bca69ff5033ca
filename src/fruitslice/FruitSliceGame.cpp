#include "fruitslice/FruitSliceGame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "fruitslice/FruitSpawner.h"
#include "fruitslice/SliceStopwatch.h"
#include "navigation/MenuManager.h"
#include "celebration/SceneFinish.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Text.h"
#include "platform/render/TrailRenderer.h"
#include "platform/slicer/SpriteSlicer.h"

namespace kg {
namespace {

constexpr float kStrokeTolerance = 7;  // pixels per step that still count as "not moving that way"
constexpr float kTrailDepth = -9;

}  // namespace

void FruitSliceGame::Awake() {
    if (instance && !instance.get().Is(this)) {
        Destroy(Owner());
        return;
    }
    instance = SelfRef<FruitSliceGame>();
}

void FruitSliceGame::Start() {
    tutorialWatched = false;
    m_TrailRenderer = Owner()->GetComponentInChildren<TrailRenderer>();
    score = 0;
    UpdateScore(0);
    UpdateGoal();
    if (menus) menus->ShowPopUpMenu(tutorial);
    Time::SetTimeScale(0);
    SetEnabled(false);
}

int FruitSliceGame::StrokeClass(Vector3 d) {
    if (d.x == 0 && d.y == 0) return 3;
    if (std::fabs(d.y) <= kStrokeTolerance) return 2;
    if (std::fabs(d.x) <= kStrokeTolerance) return 3;
    return (d.x > 0) == (d.y > 0) ? 1 : 0;
}

bool FruitSliceGame::UpdateIsIdle() const {
    if (Input::GetMouseButton(0)) return false;
    if (m_TrailRenderer && m_TrailRenderer->Alive() && m_TrailRenderer->enabled()) return false;
    const Vector3 pointer = Input::mousePosition.get();
    return lastPos == pointer && currentPos == pointer;
}

void FruitSliceGame::FixedUpdate() {
    if (lastPos == Vector3{}) lastPos = Input::mousePosition.get();
    currentPos = Input::mousePosition.get();
    dif = currentPos - lastPos;
    lastPos = currentPos;
    vectorIndex = StrokeClass(dif);
}

void FruitSliceGame::Update() {
    // The trail shows only while the finger is down, so a new stroke does not start with a line
    // from where the last one ended.
    const bool held = Input::GetMouseButton(0);
    if (!held) {
        if (m_TrailRenderer) m_TrailRenderer->SetEnabled(false);
        return;
    }
    const Vector3 pointer = Input::mousePosition.get();
    const Vector3 world = Camera::main()->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    CutEverythingAt({world.x, world.y});
    if (m_TrailRenderer && m_TrailRenderer->Owner()) {
        m_TrailRenderer->transform().SetPosition({world.x, world.y, kTrailDepth});
        m_TrailRenderer->SetEnabled(true);
    }
}

// The blade cuts every fruit and bomb under the finger, not just the first collider the physics
// world lists there: a bomb showing under the finger must count even where an older fruit overlaps
// it. The fruit are cut first, so their points are in before a bomb ends the game. Anything else
// (a piece already cut) is touched one at a time, as before.
void FruitSliceGame::CutEverythingAt(Vector2 world) {
    // A collider reference keeps its object's memory, so an owner cut on the way never dangles.
    const auto touched = Physics2D::OverlapPointAll(world);
    std::vector<Ref<Collider>> targets;
    for (const auto& c : touched)
        if (c && c->Owner() && (c->Owner()->tag == "Fruits" || c->Owner()->tag == "Bomb")) targets.push_back(c);
    if (targets.empty()) {
        if (!touched.empty() && touched.front() && touched.front()->Owner()) ShatterTouched(*touched.front()->Owner());
        return;
    }
    std::stable_partition(targets.begin(), targets.end(), [](const Ref<Collider>& c) { return c->Owner()->tag != "Bomb"; });
    for (const auto& c : targets) {
        GameObject* go = c->Owner();
        if (go->PendingDestroy()) continue;
        const bool bomb = go->tag == "Bomb";
        ShatterTouched(*go);
        if (bomb) break;
    }
}

void FruitSliceGame::ShatterTouched(GameObject& go) {
    Log::Write("Destroyed: " + go.tag);
    const Vector3 at = go.transform().Position();
    if (go.tag == "Bomb") {
        if (bombSound) bombSound->Play();
        Boom(at);
        SliceStopwatch::stopTimer = true;
        if (spawner) spawner->SetEnabled(false);
        SetEnabled(false);
        EndGame();
    } else if (go.tag == "Fruits") {
        if (sliceSound) sliceSound->Play();
        UpdateScore(100);
        Splash(at);
    }
    SpriteSlicer::ShatterSprite(go, kExplosionForce, true, m_SlicedSpriteInfo, vectorIndex);
}

void FruitSliceGame::UpdateScore(int i) {
    score += i;
    if (scoreText) scoreText->SetText(std::to_string(*score));
}

void FruitSliceGame::UpdateGoal() {
    if (goalText) goalText->SetText("/ " + std::to_string(*pointsToScore));
}

void FruitSliceGame::Splash(Vector3 pos) {
    if (splashTemplates.empty()) return;
    Instantiate(splashTemplates[Random::Range(0, static_cast<int>(splashTemplates.size()))], pos);
}

void FruitSliceGame::Boom(Vector3 pos) {
    if (explosion) Instantiate(explosion, pos);
}

void FruitSliceGame::EndGame() {
    if (menus) menus->ShowPopUpMenu(menus->Owner()->FindChild("PopUps/PopUpTimeUp"));
}

void FruitSliceGame::UnlockLevelIfEnoughPoints() {
    if (*score < *pointsToScore) {
        EndGame();
        return;
    }
    if (menus) menus->ShowPopUpMessage("CONGRATULATIONS!", "Level successfull!");
    SceneFinish::endscene(*this);
    // The card's shade lies over the world: the friend and the burst stand above it.
    SceneFinish::RaiseOverCanvas(*this);
}

void FruitSliceGame::UnPause() {
    Time::SetTimeScale(1);
    tutorialWatched = true;
}

void FruitSliceGame::RestartLevel() {
    SceneManager::LoadScene(SceneManager::GetActiveScene().buildIndex());
    Time::SetTimeScale(1);
    tutorialWatched = true;
}

}  // namespace kg
