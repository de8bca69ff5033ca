/*
 * Works out where simulated ads sit and reads what the networks are showing, keeping only two
 * network pointers in an engine slot. Until Attach fills that slot, Read returns an empty state
 * and Close returns false. Both ask the primary network before the secondary, so a tap reaches the
 * same full-screen ad that was read for drawing.
 */
#include "platform/ads/AdOverlay.h"

#include <algorithm>

#include "platform/ads/SimulatedPrimaryNetwork.h"
#include "platform/ads/SimulatedSecondaryNetwork.h"
#include "platform/core/Engine.h"

namespace kg {
namespace {

// Borrowed pointers: the networks must stay alive until a later Attach replaces them.
struct Attached {
    SimulatedPrimaryNetwork* primary = nullptr;
    SimulatedSecondaryNetwork* secondary = nullptr;
};
// The key of the engine's per-run slot that holds the attached networks.
const char kAttachedKey = 0;

// The key's address identifies the slot, not its value.
const Attached* AttachedTo(const Engine& engine) { return engine.State().Find<Attached>(&kAttachedKey); }

}  // namespace

void AdOverlay::Attach(Engine& engine, SimulatedPrimaryNetwork& primary, SimulatedSecondaryNetwork& secondary) {
    engine.State().Slot<Attached>(&kAttachedKey, {}) = {&primary, &secondary};
}

float AdOverlay::Dp(float viewW, float viewH) { return std::min(viewW, viewH) / 360.0f; }

PixelRect AdOverlay::BannerRect(AdSize size, AdPosition position, float viewW, float viewH) {
    const float dp = Dp(viewW, viewH);
    PixelRect r;
    if (size == AdSize::SmartBanner) {
        r.w = viewW;
        // A 1920x1080 view has dp 3 and is 360 units high, so the strip is 32 * 3 = 96 pixels; at
        // 1080x1920 it is 640 units high and gets 150.
        r.h = (viewH / dp < 400 ? 32 : 50) * dp;  // the smart banner is lower on a short screen
    } else {
        r.w = std::min(320 * dp, viewW);
        r.h = 50 * dp;
    }
    const bool top = position == AdPosition::Top || position == AdPosition::TopLeft || position == AdPosition::TopRight;
    const bool left = position == AdPosition::TopLeft || position == AdPosition::BottomLeft;
    const bool right = position == AdPosition::TopRight || position == AdPosition::BottomRight;
    // Positions naming neither side are centred: a 960 pixel strip in a 1920 view starts at 480.
    r.x = left ? 0 : (right ? viewW - r.w : (viewW - r.w) / 2);
    r.y = position == AdPosition::Center ? (viewH - r.h) / 2 : (top ? 0 : viewH - r.h);
    return r;
}

PixelRect AdOverlay::CloseButtonRect(float viewW, float viewH) {
    // Well above the smallest touch target: children (and parents) must find it.
    const float size = std::max(viewH / 9.0f, 44 * Dp(viewW, viewH));
    // At 1920x1080 the size is max(120, 132) = 132, which gives a margin of 39.6.
    const float margin = size * 0.3f;
    return {viewW - size - margin, margin, size, size};
}

AdOverlay::State AdOverlay::Read(const Engine& engine, float viewW, float viewH) {
    State s;
    const Attached* networks = AttachedTo(engine);
    if (!networks) return s;
    auto* primary = networks->primary;
    auto* secondary = networks->secondary;
    {
        for (auto& b : primary->Banners())
            if (b && b->IsDrawn()) s.banners.push_back({BannerRect(b->Size(), b->Position(), viewW, viewH), b->AdUnitId()});
        if (auto on = primary->OnScreen(); on.showing) s.fullScreen = on;
    }
    // Asked only when the primary shows nothing, as the state holds a single card.
    if (!s.fullScreen && secondary)
        if (auto on = secondary->OnScreen(); on.showing) s.fullScreen = on;
    return s;
}

bool AdOverlay::Close(const Engine& engine) {
    const Attached* networks = AttachedTo(engine);
    if (!networks) return false;
    // A showing primary ad takes the tap even if its Close returns false; the secondary is not
    // tried then.
    if (networks->primary->OnScreen().showing) return networks->primary->Close();
    if (networks->secondary->OnScreen().showing) return networks->secondary->Close();
    return false;
}

}  // namespace kg
