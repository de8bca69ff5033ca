#pragma once
#include <filesystem>
#include <optional>

namespace kg {

// Reads the playing time of a WAV file from its header: data bytes / bytes per second.
// nullopt (and a log line for a damaged file) when the file is missing or not a WAV.
std::optional<double> WavSeconds(const std::filesystem::path& file);

}  // namespace kg
