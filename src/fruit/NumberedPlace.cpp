#include "fruit/NumberedPlace.h"

#include "fruit/DropSound.h"
#include "effects/Pictures.h"
#include "celebration/SceneFinish.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"

namespace kg {

void NumberedPlace::Awake() { placed = 0; }

void NumberedPlace::OnTriggerEnter(Collider* other) {
    if (other && other->Owner()) StartCoroutine(Entered(other->gameObject()));
}

Routine NumberedPlace::Entered(Ref<GameObject> other) {
    bool tenth = false;  // this entry made the tenth match
    if (other && other->name() == Owner()->name()) {
        tenth = ++placed.get() == kPieces;
        DropSound::PlayRandom(dropSounds);
        // The place says its number (its own audio, when it has one).
        if (auto voice = GetComponent<AudioSource>()) voice->Play();
        Pictures::Set(*Owner(), Pictures::Of(*other));
        Destroy(other, 0.1);
        co_await WaitForSeconds(0.5);
        const Vector3 at = transform().LocalPosition();
        Tween::Jump(*Owner(), {at.x, at.y, 0}, 0.2f, 2, 0.7f, /*local*/ true);
    }
    if (placed == kPieces) Complete(tenth);
}

void NumberedPlace::Complete(bool celebrate) {
    // The place that took the tenth piece says the finish, once; the other checks at ten (a
    // piece passing over a place, a routine of an earlier piece still waiting) say nothing.
    if (!celebrate) return;
    Log::Write("LevelComplete");
    if (burst) burst->Play();
    // The warm word for the finish, and the celebration of every finished activity.
    if (praise) praise->Play();
    SceneFinish::endscene(*this);
}

}  // namespace kg
