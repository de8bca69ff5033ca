#pragma once

namespace kg {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The screen as the game sets it: full-screen mode, orientation, keep-awake. The window
// front end follows these values; headless they are only kept. Each run starts in landscape,
// windowed.
class Screen {
public:
    static bool fullScreen();
    // The user's choice (F11, --fullscreen) or the platform's.
    static void SetFullScreen(bool on);
    // The game's own choice (the title turns full screen off): it applies only where the
    // platform leaves full screen to the game; where the user chooses (a desktop window) the
    // user's choice holds.
    static void SuggestFullScreen(bool on);
    // Whether the user chooses full screen here (set by the front end that gives the choice).
    static bool userChoosesFullScreen();
    static void SetUserChoosesFullScreen(bool chooses);
    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation o);
    // Whether the screen is kept from sleeping now. Each scene starts from its own default: play
    // keeps the screen awake, a menu lets it sleep. SetKeepAwake changes it for the current
    // scene only, so a game's "never sleep" does not outlast the game.
    static bool keepAwake();
    static void SetKeepAwake(bool on);
};

}  // namespace kg
