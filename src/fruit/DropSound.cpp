#include "fruit/DropSound.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"

namespace kg {

void DropSound::PlayRandom() {
    if (auto sound = FindObject("particle " + std::to_string(Random::Range(1, 6))))
        if (auto audio = sound->GetComponent<AudioSource>()) audio->Play();
}

}  // namespace kg
