/*
 * Turns the current ad state and toast into draw items appended to the caller's list. Add reads
 * both afresh on each call, lays everything out from the view's size, and hands each banner, the
 * full-screen ad and the toast a Painter of its own. The Painters share the output list but number
 * their items from separate key ranges. Items are appended in a fixed order: banners, full-screen
 * ad, toast.
 */
#include "platform/render/OverlayDrawing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/device/ToastDisplay.h"
#include "platform/render/AdOverlay.h"
#include "platform/render/ImageInfo.h"

namespace kg {
namespace {

// Overlay items have no scene object: their keys live in a range of their own.
constexpr std::uint64_t kOverlayKey = 0xFFFF000000000000ull;
const Color kAdAmber{0.98f, 0.66f, 0.15f, 1};
const Color kInk{0.13f, 0.14f, 0.18f, 1};
const Color kBlue{0.12f, 0.53f, 0.90f, 1};

// Numbers its items upwards from `base` in call order, so an element keeps its key between frames
// as long as the same calls come before it. A picture without a readable size adds no item and
// uses up no key.
class Painter {
public:
    Painter(const DrawContext& ctx, DrawList& out, std::uint64_t base) : ctx_(ctx), out_(out), key_(base) {}

    // Rectangles are in view pixels (origin at the view's top left).
    void Rect(PixelRect r, Color c, float radius = 0) {
        DrawItem it;
        it.kind = radius > 0 ? DrawItem::Kind::RoundedRect : DrawItem::Kind::Rect;
        it.radius = radius;
        it.color = c;
        Put(it, r);
    }
    void Picture(PixelRect r, const std::string& image) {
        if (!ImageInfo::Size(ctx_.assetRoot / image)) return;
        DrawItem it;
        it.kind = DrawItem::Kind::Image;
        it.image = image;
        Put(it, r);
    }
    void Label(PixelRect r, const std::string& text, float px, Color c, TextAlign align = TextAlign::Center) {
        DrawItem it;
        it.kind = DrawItem::Kind::Text;
        it.text = text;
        it.fontPx = px;
        it.color = c;
        it.align = align;
        Put(it, r);
    }
    // The newest item of the whole list, whichever Painter added it, so the list must not be
    // empty.
    DrawItem& Last() { return out_.back(); }

private:
    // Quads are stored by centre and include the view's offset: with the view at (100, 0), a 40 x
    // 20 rectangle at (20, 10) gets its centre at (140, 20). The item is moved away, so callers
    // must not use it afterwards.
    void Put(DrawItem& it, PixelRect r) {
        it.key = key_++;
        it.quad = {ctx_.view.x + r.x + r.w / 2, ctx_.view.y + r.y + r.h / 2, r.w, r.h};
        out_.push_back(std::move(it));
    }
    const DrawContext& ctx_;
    DrawList& out_;
    std::uint64_t key_;
};

void AdBadge(Painter& p, float x, float y, float h) {
    p.Rect({x, y, h * 1.6f, h}, kAdAmber, h * 0.25f);
    p.Label({x, y, h * 1.6f, h}, "Ad", h * 0.62f, kInk);
}

void Banner(Painter& p, const AdOverlay::Banner& b, float dp) {
    const PixelRect r = b.rect;
    const float h = r.h;
    p.Rect(r, {0.98f, 0.98f, 0.97f, 1});
    p.Rect({r.x, r.y, r.w, std::max(1.0f, dp)}, {0.85f, 0.85f, 0.85f, 1});
    AdBadge(p, r.x + h * 0.15f, r.y + h * 0.1f, h * 0.3f);
    p.Picture({r.x + h * 0.15f + h * 0.55f, r.y + h * 0.12f, h * 0.76f, h * 0.76f}, "sprites/gift_box.png");
    const float textX = r.x + h * 1.6f, buttonW = h * 2.4f;
    // What remains between the icon and the button: a 320 x 50 banner leaves 320 - 80 - 120 - 20 =
    // 100. Below 4.4 heights of width nothing remains, and the clamp keeps the box from going
    // negative.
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
    // Reached only by a value outside the three kinds; the headline is then blank.
    return "";
}

void FullScreen(Painter& p, const AdOnScreen& ad, float vw, float vh) {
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
        // An ad without a length counts as fully played, which also avoids dividing by zero.
        const float done = ad.lengthSeconds > 0 ? static_cast<float>(ad.secondsElapsed / ad.lengthSeconds) : 1;
        // The bar is never narrower than it is high, so its rounded ends keep their shape: on an
        // 800 x 10 track, 0.1 of 30 s would be 2.7 wide and becomes 10. Past the end it stops at
        // the track's width.
        if (done > 0) p.Rect({track.x, track.y, std::max(track.h, track.w * std::min(done, 1.0f)), track.h}, kBlue, 5 * dp);
        // Rounds up so that the last fraction of a second still reads 1: 4.2 gives 5. The small
        // subtraction keeps 5.0000001 from showing as 6.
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
        p.Rect(close, {1, 1, 1, 0.25f}, close.w / 2);
        // Held at 1 or more, so the countdown never reads 0 while closing is still unavailable.
        const int wait = std::max(1, static_cast<int>(std::ceil(ad.secondsUntilClose - 1e-6)));
        p.Label(close, std::to_string(wait), close.h * 0.45f, Color::White());
    }
}

void Toast(Painter& p, const ToastDisplay::Toast& toast, double now, float vw, float vh) {
    const double shown = now - toast.shownAt, left = toast.shownAt + toast.seconds - now;
    // Fades in over the first 0.15 s and out over the last 0.3 s, the smaller ratio winning: a 2 s
    // toast is at 0.06 / 0.15 = 0.4 after 0.06 s and at 0.1 / 0.3 = 0.33 after 1.9 s.
    const float alpha = static_cast<float>(std::clamp(std::min(shown / 0.15, left / 0.3), 0.0, 1.0));
    const float px = vh / 26;
    p.Label({vw * 0.1f, vh * 0.84f - px, vw * 0.8f, px * 2}, toast.text, px, {1, 1, 1, alpha});
    // Label has no parameters for these fields, so they are set on the item it has just added;
    // nothing may be drawn in between.
    DrawItem& it = p.Last();
    it.background = {0.13f, 0.13f, 0.15f, 0.88f};
    it.padding = px * 0.6f;
    it.radius = -1;
}

}  // namespace

// `animating` is only ever raised here, so a true set by the caller survives. `ctx.engine` must
// not be null.
void OverlayDrawing::Add(const DrawContext& ctx, DrawList& out, bool& animating) {
    const float vw = ctx.view.w, vh = ctx.view.h;
    const AdOverlay::State ads = AdOverlay::Read(*ctx.engine, vw, vh);
    const float dp = AdOverlay::Dp(vw, vh);
    std::uint64_t base = kOverlayKey;
    for (const auto& b : ads.banners) {
        Painter p(ctx, out, base);
        Banner(p, b, dp);
        // A banner uses at most nine keys, so 0x100 leaves room to spare, and 256 banners fit
        // before the full-screen ad's range at 0x10000.
        base += 0x100;
    }
    if (ads.fullScreen) {
        animating = true;  // the countdown and progress bar run
        Painter p(ctx, out, kOverlayKey + 0x10000);
        FullScreen(p, *ads.fullScreen, vw, vh);
    }
    if (auto toast = ToastDisplay::Current()) {
        animating = true;  // it fades, then goes
        Painter p(ctx, out, kOverlayKey + 0x20000);
        Toast(p, *toast, ctx.engine->realTime(), vw, vh);
    }
}

}  // namespace kg
