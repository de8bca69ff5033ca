#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdTypes.h"
#include "platform/render/Viewport.h"

namespace kg {

class Engine;
class SimulatedPrimaryNetwork;
class SimulatedSecondaryNetwork;

// What the simulated ad networks put on screen, and where: banner strips and one full-screen
// card (interstitial or video) with its close button. Rectangles are pixels of the game view
// with the origin at its top left, so the renderer and the pointer agree on them.
class AdOverlay {
public:
    struct Banner {
        PixelRect rect;
        std::string adUnitId;
    };
    struct State {
        std::vector<Banner> banners;
        std::optional<AdOnScreen> fullScreen;
        bool Empty() const { return banners.empty() && !fullScreen; }
    };

    // The networks whose ads this engine shows (the platform services attach theirs when they
    // are installed; a later attach replaces them).
    static void Attach(Engine& engine, SimulatedPrimaryNetwork& primary, SimulatedSecondaryNetwork& secondary);
    // Reads the networks attached to the engine (none attached: nothing on screen).
    static State Read(const Engine& engine, float viewW, float viewH);
    // Where a banner of this size and position sits.
    static PixelRect BannerRect(AdSize size, AdPosition position, float viewW, float viewH);
    // The close button of the full-screen card.
    static PixelRect CloseButtonRect(float viewW, float viewH);
    // The user's tap on the close button: closes the full-screen ad when its close button is up.
    static bool Close(const Engine& engine);
    // Density-independent pixel of the view (a 360-unit short side, as on a phone).
    static float Dp(float viewW, float viewH);
};

}  // namespace kg
