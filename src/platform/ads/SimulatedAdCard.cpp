/*
 * Draws the simulated ads with overlay primitives: a strip for each banner and a full-screen card
 * with picture, text and close control. RenderTick reads the ad state and compares it with what it
 * saw last; a difference marks the render item dirty. FillRenderItem reads the state afresh and
 * passes it to the drawing helpers, so the remembered copy serves only that comparison.
 */
#include "platform/ads/SimulatedAdCard.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/Engine.h"
#include "platform/render/OverlayPainter.h"

namespace kg {
namespace {

// Overlay primitives have no scene object: their keys live in a range of their own.
constexpr std::uint64_t kAdKey = 0xFFFF000000000000ull;
const Color kAdAmber{0.98f, 0.66f, 0.15f, 1};
const Color kInk{0.13f, 0.14f, 0.18f, 1};
const Color kBlue{0.12f, 0.53f, 0.90f, 1};
// A white picture: the ring's triangles take their colour from its centre.
const char* kWhite = "sprites/particle_circle.png";
constexpr int kRingSegments = 72;

// The part of a ring from the top, clockwise, over `fraction` of the turn.
void Ring(OverlayPainter& p, const PixelRect& r, float width, float fraction, Color c) {
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    const float cx = r.x + r.w / 2, cy = r.y + r.h / 2, outer = r.w / 2, inner = outer - width;
    // Rounds up so that a part segment is drawn too: 0.51 gives 36.72, so 37 segments, the last
    // cut short at `end`. The small subtraction keeps a rounding error just above a whole number
    // from adding a sliver.
    const int segments = static_cast<int>(std::ceil(fraction * kRingSegments - 1e-4f));
    const float end = fraction * kTurn;
    // Angle 0 is the top and angles grow clockwise, since y runs down the screen: a quarter turn
    // gives (cx + radius, cy).
    auto at = [&](float angle, float radius) {
        return Vector2{cx + radius * std::sin(angle), cy - radius * std::cos(angle)};
    };
    for (int i = 0; i < segments; ++i) {
        const float a0 = kTurn * i / kRingSegments;
        const float a1 = std::min(end, kTurn * (i + 1) / kRingSegments);
        p.Triangle(at(a0, outer), at(a1, outer), at(a1, inner), c, kWhite);
        p.Triangle(at(a0, outer), at(a1, inner), at(a0, inner), c, kWhite);
    }
}

// The close control while it waits: a bright ring that empties as the countdown runs, round a
// faint cross that says what comes; no digits, which a child cannot read.
void CloseCountdown(OverlayPainter& p, const PixelRect& close, float left) {
    // Disc radius and cross size match the finished button in FullScreen, so the control keeps its
    // place and shape when the wait ends.
    p.Rect(close, {1, 1, 1, 0.18f}, close.w / 2);
    p.Label(close, "\xC3\x97", close.h * 0.7f, {1, 1, 1, 0.35f});  // U+00D7, the multiplication sign
    Ring(p, close, close.w * 0.12f, left, kAdAmber);
}

void AdBadge(OverlayPainter& p, float x, float y, float h) {
    p.Rect({x, y, h * 1.6f, h}, kAdAmber, h * 0.25f);
    p.Label({x, y, h * 1.6f, h}, "Ad", h * 0.62f, kInk);
}

// Sizes are multiples of the strip height; the text column takes the width that is left. At 320 by
// 50 the text starts at 80, the button at 190, and the text gets 320 - 80 - 120 - 20 = 100. Below
// 4.4 heights of width nothing is left, and the clamp stops at 0.
void Banner(OverlayPainter& p, const AdOverlay::Banner& b, float dp) {
    const PixelRect r = b.rect;
    const float h = r.h;
    p.Rect(r, {0.98f, 0.98f, 0.97f, 1});
    p.Rect({r.x, r.y, r.w, std::max(1.0f, dp)}, {0.85f, 0.85f, 0.85f, 1});
    AdBadge(p, r.x + h * 0.15f, r.y + h * 0.1f, h * 0.3f);
    p.Picture({r.x + h * 0.15f + h * 0.55f, r.y + h * 0.12f, h * 0.76f, h * 0.76f}, "sprites/gift_box.png");
    const float textX = r.x + h * 1.6f, buttonW = h * 2.4f;
    const float textW = std::max(0.0f, r.w - (textX - r.x) - buttonW - h * 0.4f);
    p.Label({textX, r.y + h * 0.08f, textW, h * 0.5f}, "Sunny Puzzle Park", h * 0.34f, kInk, TextAlign::Left);
    p.Label({textX, r.y + h * 0.52f, textW, h * 0.4f}, "Free fun for the whole family", h * 0.24f,
            {0.4f, 0.4f, 0.45f, 1}, TextAlign::Left);
    const PixelRect button{r.x + r.w - buttonW - h * 0.2f, r.y + h * 0.2f, buttonW, h * 0.6f};
    p.Rect(button, kBlue, h * 0.3f);
    p.Label(button, "OPEN", h * 0.3f, Color::White());
}

const char* Headline(FullScreenAdKind kind) {
    switch (kind) {
        case FullScreenAdKind::Interstitial: return "Sponsored";
        case FullScreenAdKind::RewardedVideo: return "Watch the video to earn your reward";
        case FullScreenAdKind::SecondaryVideo: return "Video ad";
    }
    return "";
}

void FullScreen(OverlayPainter& p, const AdOnScreen& ad, float vw, float vh) {
    const float dp = AdOverlay::Dp(vw, vh);
    p.Rect({0, 0, vw, vh}, {0.10f, 0.12f, 0.24f, 1});
    const PixelRect card{vw * 0.14f, vh * 0.12f, vw * 0.72f, vh * 0.76f};
    p.Rect(card, Color::White(), 24 * dp);
    p.Label({card.x, card.y + card.h * 0.05f, card.w, card.h * 0.14f}, Headline(ad.kind), card.h * 0.07f, kInk);
    const float pic = card.h * 0.46f;
    p.Picture({card.x + (card.w - pic) / 2, card.y + card.h * 0.21f, pic, pic}, "sprites/balloon.png");
    const bool video = ad.kind != FullScreenAdKind::Interstitial;
    if (video) {
        const PixelRect track{card.x + card.w * 0.08f, card.y + card.h * 0.74f, card.w * 0.84f, 10 * dp};
        p.Rect(track, {0.88f, 0.89f, 0.92f, 1}, 5 * dp);
        // A length of zero counts as fully played, which avoids the division. The bar below is
        // never narrower than it is high, so its rounded ends keep their shape.
        const float done = ad.lengthSeconds > 0 ? static_cast<float>(ad.secondsElapsed / ad.lengthSeconds) : 1;
        if (done > 0) p.Rect({track.x, track.y, std::max(track.h, track.w * std::min(done, 1.0f)), track.h}, kBlue, 5 * dp);
        // Rounds up so that the count reaches 0 only at the end: 4.2 shows 5 and 0.3 shows 1. The
        // tiny subtraction keeps 3.0000001 from showing 4.
        const int left = static_cast<int>(std::ceil(ad.secondsLeft - 1e-6));
        const std::string line = left > 0 ? "Reward in " + std::to_string(left) + " s" : "Reward earned!";
        p.Label({card.x, card.y + card.h * 0.80f, card.w, card.h * 0.1f}, line, card.h * 0.055f, kInk);
    } else {
        p.Label({card.x, card.y + card.h * 0.78f, card.w, card.h * 0.1f}, "Sunny Puzzle Park - free to play",
                card.h * 0.05f, kInk);
    }
    p.Label({card.x, card.y + card.h * 0.9f, card.w, card.h * 0.07f}, "Test ad " + ad.adUnitId, card.h * 0.035f,
            {0.55f, 0.55f, 0.6f, 1});
    AdBadge(p, 16 * dp, 16 * dp, 22 * dp);
    const PixelRect close = AdOverlay::CloseButtonRect(vw, vh);
    if (ad.closeAvailable) {
        p.Rect(close, Color::White(), close.w / 2);
        p.Label(close, "\xC3\x97", close.h * 0.7f, kInk);  // U+00D7, the multiplication sign
    } else {
        CloseCountdown(p, close, SimulatedAdCard::CloseRingLeft(ad));
    }
}

}  // namespace

float SimulatedAdCard::CloseRingLeft(const AdOnScreen& ad) {
    if (ad.closeAvailable) return 0;
    // Until the close button is up, the time shown so far is the ad's elapsed time.
    const double wait = ad.secondsElapsed + ad.secondsUntilClose;
    // With 2 s elapsed and 3 s to go the wait is 5 s, so 3 / 5 = 0.6 of the ring is left. A wait
    // of zero gives an empty ring.
    return wait > 0 ? static_cast<float>(std::clamp(ad.secondsUntilClose / wait, 0.0, 1.0)) : 0;
}

SimulatedAdCard::SimulatedAdCard(Engine& engine) : engine_(engine), item_(*this, RenderLayer::Overlay) {
    item_.SetTicks(true);
}

void SimulatedAdCard::RenderTick(double) {
    const PixelRect view = Viewport::Current().View();
    const AdOverlay::State ads = AdOverlay::Read(engine_, view.w, view.h);
    std::vector<PixelRect> banners;
    for (const auto& b : ads.banners) banners.push_back(b.rect);
    const bool fullScreen = ads.fullScreen.has_value();
    // Compares rectangles, so a banner that appears, goes or moves counts. The end of a
    // full-screen ad counts too: that redraw takes the card away.
    if (banners != shownBanners_ || fullScreen != shownFullScreen_) item_.MarkDirty();
    shownBanners_ = std::move(banners);
    shownFullScreen_ = fullScreen;
}

void SimulatedAdCard::FillRenderItem(RenderFill& fill) {
    const float vw = fill.ctx.view.w, vh = fill.ctx.view.h;
    const AdOverlay::State ads = AdOverlay::Read(engine_, vw, vh);
    const float dp = AdOverlay::Dp(vw, vh);
    // Strips start 0x100 keys apart and the card starts at 0x10000, so 256 strips fit below it as
    // long as each stays within its block.
    std::uint64_t base = kAdKey;
    for (const auto& b : ads.banners) {
        OverlayPainter p(fill.ctx, fill.primitives, base);
        Banner(p, b, dp);
        base += 0x100;
    }
    if (ads.fullScreen) {
        fill.animating = true;  // the countdown and progress bar run
        OverlayPainter p(fill.ctx, fill.primitives, kAdKey + 0x10000);
        FullScreen(p, *ads.fullScreen, vw, vh);
    }
}

}  // namespace kg
