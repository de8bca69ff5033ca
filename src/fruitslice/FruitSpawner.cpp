#include "fruitslice/FruitSpawner.h"

#include <algorithm>
#include <cmath>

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
// Draws of a bomb's place before it waits for a clearer board.
constexpr int kPlaceDraws = 8;
// A bomb still waiting (for the one in play, or for a clear place) looks again this much later.
constexpr float kBombRetry = 0.5f;

// A thrown fruit not yet cut, caught or fallen away (a cut one is gone, its pieces are others).
bool InPlay(const Ref<GameObject>& fruit) { return fruit && !fruit->PendingDestroy() && fruit->activeInHierarchy(); }
}  // namespace

void FruitSpawner::Awake() {
    const float now = static_cast<float>(Time::time());
    fruitTimer = now + fruitSpawnDelay;
    bombTimer = now + bombSpawnDelay;
}

bool FruitSpawner::UpdateIsIdle() const {
    if (Time::timeScale() > 0) return false;
    const float now = static_cast<float>(Time::time());
    return !(fruitTimer < now && !fruit.empty()) && !(bombTimer < now && bombTemplate);
}

void FruitSpawner::Update() {
    const float now = static_cast<float>(Time::time());
    if (fruitTimer < now && !fruit.empty()) {
        const TemplateRef& one = fruit[Random::Range(0, static_cast<int>(fruit.size()))];
        if (auto thrown = Throw(one, FruitPlace(), velOffset)) {
            std::erase_if(inPlay_, [](const Ref<GameObject>& f) { return !f || f->PendingDestroy(); });
            inPlay_.push_back(thrown);
        }
        fruitTimer = now + fruitSpawnDelay + Random::Range(-0.6f, 0.2f);
    }
    if (bombTimer < now && bombTemplate) {
        if (oneBombAtATime && lastBomb_ && !lastBomb_->PendingDestroy()) {
            bombTimer = now + kBombRetry;
            return;
        }
        const std::optional<float> x = BombPlace();
        if (!x) {  // fruit everywhere: the bomb waits for a clear place
            bombTimer = now + kBombRetry;
            return;
        }
        lastBomb_ = Throw(bombTemplate, *x, kBombSpread);
        bombTimer = now + bombSpawnDelay + Random::Range(-1.0f, 2.0f);
    }
}

float FruitSpawner::FruitPlace() const {
    float x = Random::Range(-kSpawnHalfWidth, kSpawnHalfWidth);
    if (bombClearance <= 0 || !lastBomb_ || lastBomb_->PendingDestroy()) return x;
    // Not right under or over the bomb in play (a few draws; the last one stands).
    const float bombX = lastBomb_->transform().Position().x;
    for (int draw = 1; draw < kPlaceDraws && std::fabs(x - bombX) < bombClearance; ++draw)
        x = Random::Range(-kSpawnHalfWidth, kSpawnHalfWidth);
    return x;
}

std::optional<float> FruitSpawner::BombPlace() const {
    std::vector<float> fruitX;
    if (bombClearance > 0)
        for (const auto& go : inPlay_)
            if (InPlay(go)) fruitX.push_back(go->transform().Position().x);
    // Whether `x` is at least `bombClearance` sideways from every fruit in play.
    auto clear = [&](float x) {
        return std::all_of(fruitX.begin(), fruitX.end(), [&](float f) { return std::fabs(f - x) >= bombClearance; });
    };
    for (int draw = 0; draw < kPlaceDraws; ++draw) {
        const float x = Random::Range(-kSpawnHalfWidth, kSpawnHalfWidth);
        if (clear(x)) return x;
    }
    return std::nullopt;
}

Ref<GameObject> FruitSpawner::Throw(const TemplateRef& what, float x, float spread) {
    transform().SetPosition({x, kSpawnY, 0});
    auto thrown = Instantiate(what, transform().Position());
    if (!thrown) return {};
    const float u = Random::Range(-kSideways, kSideways);
    const float force = fruitSpeed + Random::Range(-spread, spread);
    if (auto body = thrown->GetComponent<Rigidbody2D>()) body->AddForce(Vector2{u, 1} * force);
    return thrown;
}


}  // namespace kg
