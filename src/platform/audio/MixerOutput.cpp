/*
 * Plays sounds through SDL_mixer. Chunk decodes a file once and caches it, Trim keeps that cache
 * near its budget, and Start puts a chunk on a free channel and stamps the channel with a new
 * ticket. Play remembers the channel and ticket for a source; Stop and the volume setters touch a
 * channel only while the two tickets agree, since the mixer hands a finished sound's channel out
 * again.
 */
#include "platform/audio/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"

namespace kg {
namespace {

constexpr int kMixChannels = 32;

bool OpenDevice(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    // The mixer works at the sounds' own rate and channels, whatever the device takes (SDL
    // converts the mix once on its way out), so a decoded sound holds its samples as they are.
    if (Mix_OpenAudioDevice(MixerOutput::kRate, MIX_DEFAULT_FORMAT, MixerOutput::kChannels, MixerOutput::kBlockFrames,
                            nullptr, 0) != 0) {
        // Copy the message before shutting down. Undoing the init here lets a second OpenDevice
        // start the audio subsystem afresh, with another driver.
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// Clamps to 0..1 and rounds to the mixer's integer scale, where MIX_MAX_VOLUME is 128: 0.3 gives
// 38.4 + 0.5, cut to 38.
int MixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

std::unique_ptr<MixerOutput> MixerOutput::Open(std::string& note) {
    std::string error;
    if (!OpenDevice(error)) {
        // No sound card (a server, a container): the dummy driver plays into nothing, in time.
        const std::string first = error;
        // SDL picks its driver when the audio subsystem starts, so this must be set before the
        // second OpenDevice; the 1 replaces any value already there.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!OpenDevice(error)) {
            note = "no sound: " + first + "; dummy driver: " + error;
            return nullptr;
        }
        note = "no sound device (" + first + "): playing silently";
    } else {
        const char* driver = SDL_GetCurrentAudioDriver();
        note = std::string("sound through ") + (driver ? driver : "SDL");
    }
    std::unique_ptr<MixerOutput> out(new MixerOutput());
    Mix_AllocateChannels(kMixChannels);
    // Indexed by mixer channel number. Tickets are given out from 1, so 0 marks a channel on which
    // nothing has started.
    out->channelTicket_.assign(kMixChannels, 0);
    out->master_ = AudioListener::volume();
    return out;
}

MixerOutput::~MixerOutput() {
    // Order matters: silence the channels, free the chunks they were reading while the mixer is
    // still open, then close the device.
    Mix_HaltChannel(-1);
    for (auto& [_, d] : chunks_)
        if (d.chunk) Mix_FreeChunk(d.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A failed load is cached as a null chunk, so it is logged once and not tried again. The returned
// pointer stays valid across later loads only while the sound has a user or is on a channel;
// otherwise Trim may free it.
Mix_Chunk* MixerOutput::Chunk(const std::filesystem::path& file) {
    auto it = chunks_.find(file);
    if (it == chunks_.end()) {
        // Decoded whole into the mixer's format (an Ogg file too), once: every play after is a copy.
        Decoded d;
        d.chunk = Mix_LoadWAV(file.string().c_str());
        if (!d.chunk) Log::Write("Audio: cannot load " + file.string() + ": " + Mix_GetError());
        else decodedBytes_ += d.chunk->alen;
        it = chunks_.emplace(file, d).first;
        // The new sound has no user and no channel yet, so it is passed as the one to keep.
        Trim(d.chunk);
    }
    it->second.lastUse = ++useClock_;
    return it->second.chunk;
}

bool MixerOutput::OnAChannel(const Mix_Chunk* chunk) const {
    for (int ch = 0; ch < static_cast<int>(channelTicket_.size()); ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk) return true;
    return false;
}

void MixerOutput::Trim(const Mix_Chunk* keep) {
    while (decodedBytes_ > kSoundBudget) {
        auto oldest = chunks_.end();
        for (auto it = chunks_.begin(); it != chunks_.end(); ++it) {
            const Decoded& d = it->second;
            // Failed loads hold no bytes, so dropping them would gain nothing; the other skipped
            // sounds are still in use.
            if (!d.chunk || d.chunk == keep || d.users > 0 || OnAChannel(d.chunk)) continue;
            if (oldest == chunks_.end() || d.lastUse < oldest->second.lastUse) oldest = it;
        }
        if (oldest == chunks_.end()) return;  // everything left is needed
        // The min keeps the unsigned total from wrapping below zero.
        decodedBytes_ -= std::min<std::size_t>(decodedBytes_, oldest->second.chunk->alen);
        Mix_FreeChunk(oldest->second.chunk);
        chunks_.erase(oldest);
    }
}

int MixerOutput::Start(const std::filesystem::path& file, bool loop, float volume) {
    Mix_Chunk* chunk = Chunk(file);
    if (!chunk) return -1;
    // Channel -1 asks for any free one; the last argument counts repeats, so -1 loops without end
    // and 0 plays once.
    const int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0 || ch >= static_cast<int>(channelTicket_.size())) return -1;
    // A channel keeps the volume of its previous sound, so it is set on every start.
    Mix_Volume(ch, MixVolume(volume));
    // This ends any older claim on the channel. If source A held channel 3 with ticket 7 and its
    // clip ended, a new sound there gets ticket 8, and Stop(A) leaves it alone.
    channelTicket_[ch] = nextTicket_++;
    return ch;
}

void MixerOutput::Play(const AudioSource& source, const std::filesystem::path& file, bool loop, float volume) {
    // A source holds at most one channel, and if the start below fails it is left with no entry.
    Stop(source);
    const int ch = Start(file, loop, volume);
    if (ch < 0) return;
    playing_[&source] = {ch, channelTicket_[ch], source.volume};
}

void MixerOutput::AddStats(StatsLine& line) const {
    std::int64_t n = 0;
    for (auto& [_, d] : chunks_) n += d.chunk ? 1 : 0;
    line.Add("sounds", n);
    line.Add("sound_bytes", static_cast<std::int64_t>(decodedBytes_));
    line.Add("sounds_playing", static_cast<std::int64_t>(playing_.size()));
}

bool MixerOutput::Preload(const std::filesystem::path& file) {
    Mix_Chunk* chunk = Chunk(file);
    // Each successful Preload adds one user, which shields the sound from Trim until a matching
    // Release. Release itself frees nothing; that waits for a later load to exceed the budget.
    if (chunk) ++chunks_[file].users;
    return chunk != nullptr;
}

void MixerOutput::Release(const std::filesystem::path& file) {
    auto it = chunks_.find(file);
    if (it != chunks_.end() && it->second.users > 0) --it->second.users;
}

double MixerOutput::DecodedSeconds(const std::filesystem::path& file) {
    const Mix_Chunk* chunk = Chunk(file);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!chunk || !Mix_QuerySpec(&rate, &format, &channels)) return 0;
    // A frame is one sample for each channel: 16-bit mono takes 2 bytes, so 44,100 bytes at 22,050
    // Hz last 1 second.
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    return static_cast<double>(chunk->alen) / (static_cast<double>(rate) * bytesPerFrame);
}

void MixerOutput::PlayOnce(const std::filesystem::path& file, float volume) { Start(file, false, volume); }

void MixerOutput::Stop(const AudioSource& source) {
    auto it = playing_.find(&source);
    if (it == playing_.end()) return;
    // A finished clip's channel may already play another sound: halt it only while it is ours.
    if (channelTicket_[it->second.channel] == it->second.ticket) Mix_HaltChannel(it->second.channel);
    playing_.erase(it);
}

void MixerOutput::SetVolume(const AudioSource& source, float volume) {
    auto it = playing_.find(&source);
    if (it == playing_.end()) return;
    it->second.ownVolume = source.volume;
    if (channelTicket_[it->second.channel] == it->second.ticket) Mix_Volume(it->second.channel, MixVolume(volume));
}

void MixerOutput::SetMasterVolume(float volume) {
    master_ = volume;
    for (auto& [_, p] : playing_)
        if (channelTicket_[p.channel] == p.ticket) Mix_Volume(p.channel, MixVolume(p.ownVolume * master_));
}

void MixerOutput::SetPaused(bool paused) {
    // Channel -1 means all of them, so sounds started by PlayOnce are held too.
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
}

}  // namespace kg
