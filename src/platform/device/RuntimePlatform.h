#pragma once

namespace kg {

// The platform the game believes it runs on. Some behaviour (native toasts) exists on Android
// only; a setting can make a desktop run act as Android to try it.
enum class RuntimePlatform { LinuxPlayer, Android };

// The platform this build was made for.
constexpr RuntimePlatform BuildPlatform() {
#ifdef __ANDROID__
    return RuntimePlatform::Android;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}

}  // namespace kg
