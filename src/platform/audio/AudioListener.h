#pragma once

namespace kg {

// The app-wide volume (0 mutes every source), as the sound toggle sets it.
class AudioListener {
public:
    static float volume();
    static void SetVolume(float v);
};

}  // namespace kg
