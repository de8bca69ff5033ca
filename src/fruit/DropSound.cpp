/*
 * Builds the list of default sound names and plays one randomly drawn entry of a list it is given.
 */
#include "fruit/DropSound.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"

namespace kg {

std::vector<std::string> DropSound::DefaultNames() {
    std::vector<std::string> names;
    for (int n = 1; n <= 5; ++n) names.push_back("particle " + std::to_string(n));
    return names;
}

void DropSound::PlayRandom(const std::vector<Ref<AudioSource>>& sounds) {
    // An empty list draws from 0 to 0; the size check then keeps sounds[0] from being read.
    const int pick = Random::Range(0, static_cast<int>(sounds.size()));
    if (pick < static_cast<int>(sounds.size()) && sounds[pick]) sounds[pick]->Play();
}

}  // namespace kg
