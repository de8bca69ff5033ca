/*
 * Plays the voice on the button's own object, at the start if sayOnArrival is set and whenever
 * SayAgain is called; without an AudioSource it only logs.
 */
#include "navigation/EarButton.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace kg {

void EarButton::Start() {
    if (sayOnArrival) SayAgain();
}

void EarButton::SayAgain() {
    auto voice = GetComponent<AudioSource>();
    if (!voice) {
        Log::Write("EarButton on " + Owner()->name() + " has no AudioSource to say");
        return;
    }
    voice->Play();
}

}  // namespace kg
