#pragma once
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace kg {

class AudioSource;

// The spoken letters a letter game is handed: its scene's objects "Voice A" .. "Voice Z" unless
// the file names others; letter n (1 for A .. 26 for Z) is the list's element n - 1.
class LetterVoices {
public:
    static std::vector<std::string> DefaultNames();
    // Says letter `letter` (nothing for a letter the list has no voice for).
    static void Say(const std::vector<Ref<AudioSource>>& voices, int letter);
    // The same for a letter written as its number ("7"); anything else says nothing.
    static void Say(const std::vector<Ref<AudioSource>>& voices, const std::string& letter);
};

}  // namespace kg
