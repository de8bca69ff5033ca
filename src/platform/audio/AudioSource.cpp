/*
 * Plays sounds through the engine's audio output and keeps its own account of what was played,
 * which line was said last and which looping sources are alive. Whether a source is playing
 * follows from the real-time clock and the clip's length, not from the output, so one without a
 * file still runs its course. Starting a voice clip ducks the music among the looping sources, and
 * a coroutine on each brings it back after the last line.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <map>

#include "platform/audio/AudioListener.h"
#include "platform/audio/SoundHeader.h"
#include "platform/core/AudioOutput.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/RunStatic.h"
#include "platform/core/Time.h"

namespace kg {
namespace {

// Numbers survive trimming: kept[i] is play number dropped + i, counting from 0.
struct PlayRecord {
    std::vector<AudioPlayRecord> kept;
    std::uint64_t dropped = 0;
};

PlayRecord& Plays() {
    static RunStatic<PlayRecord> record;
    return record;
}

void Remember(AudioPlayRecord r) {
    auto& plays = Plays();
    // Trims half at a time, so the shift is paid once per kKeptPlays plays and the newest
    // kKeptPlays stay available. Were it 100, the 201st play would drop 100 and leave 101.
    if (plays.kept.size() >= 2 * AudioSource::kKeptPlays) {
        plays.kept.erase(plays.kept.begin(), plays.kept.begin() + AudioSource::kKeptPlays);
        plays.dropped += AudioSource::kKeptPlays;
    }
    plays.kept.push_back(std::move(r));
}

// Headers read from the files, by asset path (each file is read once per run: another run may
// have another content folder).
std::map<std::string, SoundHeader>& HeaderCache() {
    static RunStatic<std::map<std::string, SoundHeader>> cache;
    return cache;
}

const SoundHeader& HeaderOf(const std::string& clipPath) {
    auto& cache = HeaderCache();
    auto it = cache.find(clipPath);
    // A file that was not found is cached too. A cache miss needs a current engine, which callers
    // make sure of first.
    if (it == cache.end()) it = cache.emplace(clipPath, ReadSoundHeader(Engine::Current().AssetPath(clipPath))).first;
    return it->second;
}

// A non-null result implies a current engine, so callers that test it may use Engine::Current() as
// well.
AudioOutput* Output() { return Engine::HasCurrent() ? Engine::Current().Audio() : nullptr; }

// The looping sources alive now (music candidates) and when the last spoken line ends.
std::vector<AudioSource*>& Loopers() {
    static RunStatic<std::vector<AudioSource*>> loopers;
    return loopers;
}
RunStatic<double> g_voiceUntil{0.0};

// The line each library said last, by the library's first clip.
std::map<std::string, std::string>& LastSaid() {
    static RunStatic<std::map<std::string, std::string>> last;
    return last;
}

void Forget(AudioSource* source) {
    auto& all = Loopers();
    all.erase(std::remove(all.begin(), all.end(), source), all.end());
}

}  // namespace

double AudioSource::ClipLength() const {
    if (Said() && Engine::HasCurrent())
        if (const auto& seconds = HeaderOf(Said().path).seconds) return *seconds;
    return std::max(0.f, length);
}

bool AudioSource::ClipFileFound() const { return Said() && Engine::HasCurrent() && HeaderOf(Said().path).found; }

AudioClip AudioSource::Choose() const {
    if (alternatives.empty()) return clip;
    std::vector<AudioClip> lines{clip};
    lines.insert(lines.end(), alternatives.begin(), alternatives.end());
    const std::string& last = LastSaid()[clip.path];
    auto lastAt = std::find_if(lines.begin(), lines.end(), [&](const AudioClip& c) { return c.path == last; });
    if (lastAt == lines.end()) return clip;  // the first time in a run: the library's own line
    // uniform among the others: draw one place fewer and step over the last line's
    const int skip = static_cast<int>(lastAt - lines.begin());
    int pick = Random::Range(0, static_cast<int>(lines.size()) - 1);
    if (pick >= skip) ++pick;
    return lines[pick];
}

void AudioSource::Awake() {
    // Decoded now, as the object comes alive, so a tap's sound starts at once.
    if (auto* out = Output(); out && clip && HeaderOf(clip.path).found && out->Preload(Engine::Current().AssetPath(clip.path)))
        preloaded_ = clip.path;
}

void AudioSource::OnDestroy() {
    if (preloaded_.empty()) return;
    // Releases the path that Awake preloaded, not the present clip, which may have changed since.
    if (auto* out = Output()) out->Release(Engine::Current().AssetPath(preloaded_));
    preloaded_.clear();
}

bool AudioSource::IsVoiceClip(const std::string& clipPath) {
    for (const char* folder : {"sounds/phrases/", "sounds/letters/", "sounds/words/", "sounds/numbers/", "sounds/toasts/"})
        if (clipPath.rfind(folder, 0) == 0) return true;
    return false;
}

float AudioSource::OutputVolume() const { return volume * AudioListener::volume() * (ducked_ ? kDuckedShare : 1.f); }

void AudioSource::VoiceStarts(double seconds) {
    // A short line must not cut a longer one's time: with the end at 10, a 1 s line at 8 leaves it
    // at 10.
    g_voiceUntil = std::max<double>(g_voiceUntil, Time::realtimeSinceStartup() + seconds);
    for (AudioSource* music : Loopers()) {
        if (!music->IsMusic() || !music->Owner()) continue;
        music->SetDucked(true);
        // One coroutine per source is enough: it reads g_voiceUntil again after each wait, so
        // later lines only extend it.
        if (!music->comingBack_) {
            music->comingBack_ = true;
            music->StartCoroutine(music->ComeBackAfterVoice());
        }
    }
}

void AudioSource::SetDucked(bool ducked) {
    if (ducked_ == ducked) return;
    ducked_ = ducked;
    // A source that is not playing needs no call; its next Play takes the ducked state through
    // OutputVolume.
    if (auto* out = Output(); out && playing_) out->SetVolume(*this, OutputVolume());
}

Routine AudioSource::ComeBackAfterVoice() {
    // Several lines in a row keep it down: it waits for the end of the last one.
    while (Time::realtimeSinceStartup() < g_voiceUntil - 1e-6)
        co_await WaitForSecondsRealtime(g_voiceUntil - Time::realtimeSinceStartup());
    comingBack_ = false;
    SetDucked(false);
}

// Loopers holds plain pointers, so a source must leave it before it dies, or VoiceStarts would
// follow a dangling one.
AudioSource::~AudioSource() { Forget(this); }

void AudioSource::Play() {
    if (!Owner()) return;
    // The choice comes first: it must see the previous line before LastSaid is overwritten, and
    // the length and file checks below go by the chosen line.
    said_ = Choose();
    if (!alternatives.empty()) LastSaid()[clip.path] = said_.path;
    playing_ = true;
    startedAt_ = Time::realtimeSinceStartup();
    Remember({startedAt_, Owner()->name(), said_.path});
    // A missing file was logged once by name; the source still keeps its time, in silence.
    if (auto* out = Output(); out && ClipFileFound())
        out->Play(*this, Engine::Current().AssetPath(said_.path), loop, OutputVolume());
    if (!loop && IsVoiceClip(said_.path)) VoiceStarts(ClipLength());
}

void AudioSource::Stop() {
    // playing_ stays set after a one-shot has run out, so Stop still reaches the output then.
    if (!playing_) return;
    playing_ = false;
    if (auto* out = Output()) out->Stop(*this);
}

bool AudioSource::isPlaying() const {
    if (!playing_) return false;
    if (loop) return true;
    // A 2 s clip started at 10 counts as playing until 12.
    return Time::realtimeSinceStartup() < startedAt_ + ClipLength() - 1e-6;
}

void AudioSource::SetVolume(float v) {
    volume = std::clamp(v, 0.f, 1.f);
    if (auto* out = Output(); out && isPlaying()) out->SetVolume(*this, OutputVolume());
}

void AudioSource::OnEnable() {
    // A source that becomes looping later joins the list only at its next enable.
    if (loop) Loopers().push_back(this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Forget(this);
    Stop();
}

// No source is tied to the sound, so there is no `length` field to fall back on: a voice clip
// whose header gives no length leaves the music as it is.
void AudioSource::PlayOnce(const std::string& clipPath, const std::string& by) {
    if (clipPath.empty()) return;
    Remember({Time::realtimeSinceStartup(), by, clipPath});
    if (auto* out = Output(); out && HeaderOf(clipPath).found) out->PlayOnce(Engine::Current().AssetPath(clipPath), AudioListener::volume());
    if (IsVoiceClip(clipPath) && Engine::HasCurrent())
        if (const auto& seconds = HeaderOf(clipPath).seconds) VoiceStarts(*seconds);
}

// The next play may trim or move the entries, so copy what has to last.
const std::vector<AudioPlayRecord>& AudioSource::PlayLog() { return Plays().kept; }

std::uint64_t AudioSource::PlayLogDropped() { return Plays().dropped; }

std::vector<std::string> AudioSource::PlayedObjects() {
    std::vector<std::string> names;
    for (const auto& r : Plays().kept) names.push_back(r.object);
    return names;
}

}  // namespace kg
