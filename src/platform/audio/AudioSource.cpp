#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <map>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/WavInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunStatic.h"
#include "platform/core/Time.h"

namespace kg {
namespace {

std::vector<AudioPlayRecord>& Record() {
    static RunStatic<std::vector<AudioPlayRecord>> record;
    return record;
}

// Lengths read from the files, by asset path (each file is read once per run: another run may
// have another content folder).
std::map<std::string, std::optional<double>>& LengthCache() {
    static RunStatic<std::map<std::string, std::optional<double>>> cache;
    return cache;
}

AudioOutput* Output() { return Engine::HasCurrent() ? Engine::Current().Audio() : nullptr; }

}  // namespace

double AudioSource::ClipLength() const {
    if (clip && Engine::HasCurrent()) {
        auto& cache = LengthCache();
        auto it = cache.find(clip.path);
        if (it == cache.end()) it = cache.emplace(clip.path, WavSeconds(Engine::Current().AssetPath(clip.path))).first;
        if (it->second) return *it->second;
    }
    return std::max(0.f, length);
}

void AudioSource::Play() {
    if (!Owner()) return;
    playing_ = true;
    startedAt_ = Time::realtimeSinceStartup();
    Record().push_back({startedAt_, Owner()->name(), clip.path});
    if (auto* out = Output(); out && clip)
        out->Play(*this, Engine::Current().AssetPath(clip.path), loop, volume * AudioListener::volume());
}

void AudioSource::Stop() {
    if (!playing_) return;
    playing_ = false;
    if (auto* out = Output()) out->Stop(*this);
}

bool AudioSource::isPlaying() const {
    if (!playing_) return false;
    if (loop) return true;
    return Time::realtimeSinceStartup() < startedAt_ + ClipLength() - 1e-6;
}

void AudioSource::SetVolume(float v) {
    volume = std::clamp(v, 0.f, 1.f);
    if (auto* out = Output(); out && isPlaying()) out->SetVolume(*this, volume * AudioListener::volume());
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::PlayOnce(const std::string& clipPath, const std::string& by) {
    if (clipPath.empty()) return;
    Record().push_back({Time::realtimeSinceStartup(), by, clipPath});
    if (auto* out = Output()) out->PlayOnce(Engine::Current().AssetPath(clipPath), AudioListener::volume());
}

const std::vector<AudioPlayRecord>& AudioSource::PlayLog() { return Record(); }

std::vector<std::string> AudioSource::PlayedObjects() {
    std::vector<std::string> names;
    for (const auto& r : Record()) names.push_back(r.object);
    return names;
}

}  // namespace kg
