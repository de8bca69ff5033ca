/*
 * Registers AudioSource for reflection, so its clip, playback settings and volume, along with Play
 * and Stop, can be reached by the string names given here, which must match what callers use.
 */
#include "platform/PlatformTypes.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Reflect.h"

namespace kg {

void RegisterAudioTypes() {
    Reflect<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("alternatives", &AudioSource::alternatives)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("loop", &AudioSource::loop)
        .Field("volume", &AudioSource::volume)
        .Field("length", &AudioSource::length)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

}  // namespace kg
