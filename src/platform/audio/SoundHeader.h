#pragma once
#include <filesystem>
#include <optional>

namespace kg {

// What a sound file's header says, read without decoding the sound.
struct SoundHeader {
    bool found = false;             // the file exists
    std::optional<double> seconds;  // its playing time, when the header gives one
};

// Reads the playing time of a WAV (data bytes / bytes per second) or an Ogg Vorbis file (the last
// page's sample position / the sample rate). Logs a line naming a missing or damaged file; a file
// of another format just has no length.
SoundHeader ReadSoundHeader(const std::filesystem::path& file);

}  // namespace kg
