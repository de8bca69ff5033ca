#pragma once
#include <filesystem>

#include "platform/core/Stats.h"

namespace kg {

class AudioSource;

// Where the sound of audio sources goes: the front end hands a mixer to the engine
// (Engine::Options::audio or Engine::SetAudio). Without one the game runs silent.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // What it holds (decoded sounds), for a stats line.
    virtual void AddStats(StatsLine& /*line*/) const {}
    // Decodes `file` ahead of its first play, so that play starts at once; false when it cannot.
    virtual bool Preload(const std::filesystem::path& /*file*/) { return true; }
    // The source that preloaded `file` is gone: the decoded sound may go when memory is wanted.
    virtual void Release(const std::filesystem::path& /*file*/) {}
    // Starts `file` for `source` (stops what that source played before).
    virtual void Play(const AudioSource& source, const std::filesystem::path& file, bool loop, float volume) = 0;
    virtual void Stop(const AudioSource& source) = 0;
    // Plays `file` once, owned by no source (a toast's sound): it cannot be stopped, it just ends.
    virtual void PlayOnce(const std::filesystem::path& /*file*/, float /*volume*/) {}
    // The effective volume of a playing source changed (its own or the app-wide one).
    virtual void SetVolume(const AudioSource& source, float volume) = 0;
    // The app-wide volume changed.
    virtual void SetMasterVolume(float volume) = 0;
    // The app went to the background (true) or came back: every sound holds, then goes on.
    virtual void SetPaused(bool) {}
};

}  // namespace kg
