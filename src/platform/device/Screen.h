#pragma once

namespace kg {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The screen as the game sets it: full-screen mode, orientation, keep-awake. The window
// front end follows these values; headless they are only kept. Each run starts in landscape,
// windowed, not kept awake.
class Screen {
public:
    static bool fullScreen();
    static void SetFullScreen(bool on);
    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation o);
    static bool keepAwake();
    static void SetKeepAwake(bool on);
};

}  // namespace kg
