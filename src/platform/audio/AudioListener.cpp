/*
 * Clamps and keeps the app-wide volume, and hands it at once to an audio output that is already
 * open.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/AudioOutput.h"
#include "platform/core/Engine.h"
#include "platform/core/RunStatic.h"

namespace kg {
namespace {
RunStatic<float> g_volume{1.0f};
}

float AudioListener::volume() { return g_volume; }

void AudioListener::SetVolume(float v) {
    g_volume = std::clamp(v, 0.f, 1.f);
    // Without an engine only the stored value changes.
    if (!Engine::HasCurrent()) return;
    if (auto* out = Engine::Current().AudioIfOpen()) out->SetMasterVolume(g_volume);  // a new one takes it
}

}  // namespace kg
