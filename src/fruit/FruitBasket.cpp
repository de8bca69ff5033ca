/*
 * Counts each trigger contact with an object tagged "fruit" and ignores the rest. One catch runs
 * in a fixed order: sound and sparkle, count, coins, the goal row, then the fruit is kept or
 * destroyed, and last the finish. The row copies the fruit's picture before the fruit can be
 * destroyed.
 */
#include "fruit/FruitBasket.h"

#include <string>

#include "fruit/DropSound.h"
#include "effects/Pictures.h"
#include "progress/CoinCounter.h"
#include "effects/TapFeedback.h"
#include "celebration/SceneFinish.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace kg {

void FruitBasket::Awake() { caught = 0; }

void FruitBasket::OnTriggerEnter(Collider* other) {
    if (!other || !other->Owner() || other->Owner()->tag != "fruit") return;
    GameObject& fruit = *other->Owner();
    Log::Write("Objcollect");
    DropSound::PlayRandom(dropSounds);
    if (star) star->Play();
    const int count = ++caught.get();
    if (CoinCounter::instance) CoinCounter::instance->AddScore(2);
    // Places count from 0: the first catch fills "0" and the tenth "9". A missing or inactive
    // place is skipped and the catch still counts.
    if (count <= kGoal)
        if (auto place = goal ? goal->FindChild(std::to_string(count - 1)) : Ref<GameObject>();
            place && place->activeInHierarchy()) {
            Pictures::Set(*place, Pictures::Of(fruit));
            if (auto sprite = place->GetComponent<SpriteRenderer>()) sprite->SetColor(Color::White());
            TapFeedback::Pop(*place);
        }
    // The tenth fruit fills the last goal place but is also the first to vanish, as 10 > 9.
    if (count > kBasketHolds) Destroy(&fruit);
    else Keep(fruit);
    // The goal reached: a word of praise and the celebration.
    if (count == kGoal) {
        // The count equals the goal once per visit, so an eleventh catch does not celebrate again.
        if (praise) praise->Play();
        SceneFinish::endscene(*this);
    }
}

void FruitBasket::Keep(GameObject& fruit) {
    // Without its body the fruit stops falling and stays where it is put.
    if (auto body = fruit.GetComponent<Rigidbody2D>()) Destroy(body.get());
    // A kept fruit no longer collides: fruit falling later must not bounce off the pile.
    for (auto& shape : fruit.GetComponents<Collider2D>()) shape->SetEnabled(false);
    // The parent comes first because the spot below is local to the basket; the fruit then moves
    // along with it.
    fruit.SetParent(Owner());
    fruit.transform().SetLocalPosition(
        {Random::Range(-0.409f, 0.305f), Random::Range(-0.03f, 0.4f), transform().Position().z});
}

}  // namespace kg
