#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/core/Status.h"

namespace kg {

// Reads a whole file that comes from outside the game (settings, play scripts, scenes, caches).
// Only a regular file of at most `maxBytes` is read: a FIFO, a device such as /dev/zero or a
// folder is refused at once without waiting on it, and so is a file larger than the limit (also
// one that grows while it is read), so no file can hang the start or fill the memory. The
// refusal says why, without the file's name (the caller puts it in front).
class BoundedFile {
public:
    static constexpr std::size_t kSettingsBytes = 1 << 20;
    static constexpr std::size_t kScriptBytes = 4 << 20;
    static constexpr std::size_t kSceneBytes = 64 << 20;

    [[nodiscard]] static Status Read(const std::filesystem::path& file, std::size_t maxBytes, std::string& out);
};

}  // namespace kg
