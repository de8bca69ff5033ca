#include "platform/audio/AudioListener.h"

#include <algorithm>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"

namespace kg {
namespace {
float g_volume = 1;
}

float AudioListener::volume() { return g_volume; }

void AudioListener::SetVolume(float v) {
    g_volume = std::clamp(v, 0.f, 1.f);
    if (!Engine::HasCurrent()) return;
    if (auto* out = Engine::Current().GetService<AudioOutput>()) out->SetMasterVolume(g_volume);
}

void AudioListener::ResetStatics() { g_volume = 1; }

}  // namespace kg
