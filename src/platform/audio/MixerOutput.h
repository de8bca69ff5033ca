#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/AudioOutput.h"

struct Mix_Chunk;

namespace kg {

// Sound through SDL2_mixer: each playing source holds one mixer channel (a looping source, such
// as the music object kept across scenes, holds it until stopped). Each clip is decoded once,
// when first preloaded or played, and kept while a live source needs it; sounds no source needs
// any more stay too, until the decoded sounds pass kSoundBudget bytes: then the least recently
// used of those go first (a sound on a channel never goes).
class MixerOutput : public AudioOutput {
public:
    // Opens the sound device; with none (ALSA refuses), the dummy driver, so the game still runs.
    // Null when even that fails; `note` says which device was opened or why none.
    static std::unique_ptr<MixerOutput> Open(std::string& note);
    ~MixerOutput() override;

    bool Preload(const std::filesystem::path& file) override;
    void Release(const std::filesystem::path& file) override;
    // The mixer's rate and channels: those the sounds are made at (mono, 22,050 Hz), so a decoded
    // second takes 44,100 bytes, a quarter of what 44,100 Hz stereo took. The block keeps the
    // latency of a tap's sound at 23 ms.
    static constexpr int kRate = 22050;
    static constexpr int kChannels = 1;
    static constexpr int kBlockFrames = 512;
    // About a minute and a half of sound.
    static constexpr std::size_t kSoundBudget = 4u << 20;
    // Playing time of the file as decoded for the device; 0 when it cannot be loaded.
    double DecodedSeconds(const std::filesystem::path& file);
    void Play(const AudioSource& source, const std::filesystem::path& file, bool loop, float volume) override;
    void Stop(const AudioSource& source) override;
    void PlayOnce(const std::filesystem::path& file, float volume) override;
    void SetVolume(const AudioSource& source, float volume) override;
    void SetMasterVolume(float volume) override;
    void SetPaused(bool paused) override;
    void AddStats(StatsLine& line) const override;

private:
    MixerOutput() = default;
    Mix_Chunk* Chunk(const std::filesystem::path& file);
    // Starts a chunk on a free channel; -1 when none is free or the file is bad.
    int Start(const std::filesystem::path& file, bool loop, float volume);

    struct Playing {
        int channel = -1;
        std::uint64_t ticket = 0;  // the channel still plays this source while its ticket matches
        float ownVolume = 1;       // the source's volume before the app-wide one
    };
    std::map<const AudioSource*, Playing> playing_;
    std::vector<std::uint64_t> channelTicket_;
    struct Decoded {
        Mix_Chunk* chunk = nullptr;
        int users = 0;  // live sources that preloaded it
        std::uint64_t lastUse = 0;
    };
    // Frees sounds no source needs (never `keep`), least recently used first, until the rest fit
    // the budget.
    void Trim(const Mix_Chunk* keep);
    bool OnAChannel(const Mix_Chunk* chunk) const;
    std::map<std::filesystem::path, Decoded> chunks_;
    std::size_t decodedBytes_ = 0;
    std::uint64_t useClock_ = 0;
    std::uint64_t nextTicket_ = 1;
    float master_ = 1;
};

}  // namespace kg
