/*
 * Keeps two independent timers on the game clock, one for fruit and one for bombs, and throws an
 * object upwards whenever one comes due. Both go through Throw, which moves the spawner itself and
 * uses its new position as the starting place.
 */
#include "minigames/FruitSpawner.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"

namespace kg {
namespace {
constexpr float kSpawnHalfWidth = 6;
constexpr float kSpawnY = -6;
constexpr float kSideways = 0.1f;
constexpr float kBombSpread = 50;
}  // namespace

void FruitSpawner::Awake() {
    const float now = static_cast<float>(Time::time());
    fruitTimer = now + fruitSpawnDelay;
    bombTimer = now + bombSpawnDelay;
}

// While time runs, Update has to watch the timers; with time stopped, only a throw already due
// keeps it awake.
bool FruitSpawner::UpdateIsIdle() const {
    if (Time::timeScale() > 0) return false;
    const float now = static_cast<float>(Time::time());
    return !(fruitTimer < now && !fruit.empty()) && !(bombTimer < now && bombTemplate);
}

void FruitSpawner::Update() {
    const float now = static_cast<float>(Time::time());
    if (fruitTimer < now && !fruit.empty()) {
        Throw(fruit[Random::Range(0, static_cast<int>(fruit.size()))], velOffset);
        // With the default delay of 1, the next fruit follows after 0.4 to 1.2 seconds.
        fruitTimer = now + fruitSpawnDelay + Random::Range(-0.6f, 0.2f);
    }
    if (bombTimer < now && bombTemplate) {
        Throw(bombTemplate, kBombSpread);
        bombTimer = now + bombSpawnDelay + Random::Range(-1.0f, 2.0f);
    }
}

void FruitSpawner::Throw(const TemplateRef& what, float spread) {
    transform().SetPosition({Random::Range(-kSpawnHalfWidth, kSpawnHalfWidth), kSpawnY, 0});
    auto thrown = Instantiate(what, transform().Position());
    if (!thrown) return;
    const float u = Random::Range(-kSideways, kSideways);
    const float force = fruitSpeed + Random::Range(-spread, spread);
    // The sideways part is at most a tenth of the upward one. By default fruit gets an upward
    // force of 520 to 680.
    if (auto body = thrown->GetComponent<Rigidbody2D>()) body->AddForce(Vector2{u, 1} * force);
}

void FruitSpawner::SwitchOff() {
    if (auto go = FindObject("FruitSpawner"))
        if (auto s = go->GetComponent<FruitSpawner>()) s->SetEnabled(false);
}

}  // namespace kg
