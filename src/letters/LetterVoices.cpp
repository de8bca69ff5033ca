/*
 * Builds the default voice names and plays a letter's sound; the text form parses its number and
 * hands it to the numeric one, which checks the range.
 */
#include "letters/LetterVoices.h"

#include <charconv>

#include "platform/audio/AudioSource.h"

namespace kg {

std::vector<std::string> LetterVoices::DefaultNames() {
    std::vector<std::string> names;
    for (char c = 'A'; c <= 'Z'; ++c) names.push_back(std::string("Voice ") + c);
    return names;
}

void LetterVoices::Say(const std::vector<Ref<AudioSource>>& voices, int letter) {
    if (letter < 1 || letter > static_cast<int>(voices.size())) return;
    if (const auto& voice = voices[letter - 1]) voice->Play();
}

void LetterVoices::Say(const std::vector<Ref<AudioSource>>& voices, const std::string& letter) {
    int n = 0;
    const char* end = letter.data() + letter.size();
    // "7x" parses as 7 but stops before the x, and an empty string reports an error, so neither
    // speaks.
    if (auto [at, error] = std::from_chars(letter.data(), end, n); error == std::errc() && at == end) Say(voices, n);
}

}  // namespace kg
