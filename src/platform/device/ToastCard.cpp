#include "platform/device/ToastCard.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/device/ToastDisplay.h"
#include "platform/render/OverlayPainter.h"

namespace kg {
namespace {

constexpr std::uint64_t kToastKey = 0xFFFF000000020000ull;

const Color kPlate{0.13f, 0.13f, 0.15f, 0.88f};

// The overshooting ease of the picture's pop-in (0 -> 1, a little past 1 on the way).
float PopIn(double t) {
    const double u = std::clamp(t, 0.0, 1.0) - 1, s = 1.9;
    return static_cast<float>(1 + u * u * ((s + 1) * u + s));
}

Color Faded(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// The message alone: a pill with the text near the bottom. Its box has room for two lines, so a
// message too long for one (in a narrow portrait view) wraps at its size instead of shrinking;
// one line sits where it always did, the box's middle.
void TextToast(OverlayPainter& p, const std::string& text, float alpha, float px, float vw, float vh) {
    p.Label({vw * 0.1f, vh * 0.84f - px * 2, vw * 0.8f, px * 4}, text, px, {1, 1, 1, alpha});
    DrawItem& it = p.Last();
    it.background = kPlate;
    it.padding = px * 0.6f;
    it.radius = -1;
}

// The message with its picture, for a child who cannot read it: a card at the bottom with the
// picture big on a round white badge at its left, popping in as the toast appears, and the
// text beside it.
void PictureToast(OverlayPainter& p, const ToastDisplay::Toast& toast, double shown, float alpha, float px, float vw,
                  float vh) {
    // A narrow (portrait) view gets a card as wide as it allows, a little lower.
    const float w = std::min(vw * 0.92f, vh * 0.88f), h = std::min(vh * 0.21f, w * 0.36f);
    const PixelRect card{(vw - w) / 2, vh * 0.96f - h, w, h};
    p.Rect(card, Faded(kPlate, alpha), h / 2);
    const float inset = h * 0.07f, badge = h - 2 * inset;
    const float cx = card.x + inset + badge / 2, cy = card.y + h / 2;
    const float d = badge * PopIn(shown / 0.3);
    p.Rect({cx - d / 2, cy - d / 2, d, d}, {1, 1, 1, alpha}, d / 2);
    const float pic = d * 0.84f;
    const std::size_t before = p.Count();
    p.Picture({cx - pic / 2, cy - pic / 2, pic, pic}, toast.picture);
    if (p.Count() > before) p.Last().color = {1, 1, 1, alpha};
    const float textX = card.x + inset + badge + inset;
    p.Label({textX, card.y, card.x + w - h * 0.3f - textX, h}, toast.text, px, {1, 1, 1, alpha});
}

void Toast(OverlayPainter& p, const ToastDisplay::Toast& toast, double now, float vw, float vh) {
    const double shown = now - toast.shownAt, left = toast.shownAt + toast.seconds - now;
    const float alpha = static_cast<float>(std::clamp(std::min(shown / 0.15, left / 0.3), 0.0, 1.0));
    const float px = vh / 26;
    if (toast.picture.empty()) TextToast(p, toast.text, alpha, px, vw, vh);
    else PictureToast(p, toast, shown, alpha, px, vw, vh);
}

}  // namespace

ToastCard::ToastCard() : item_(*this, RenderLayer::Overlay, nullptr, 1) { item_.SetTicks(true); }

void ToastCard::RenderTick(double) {
    const auto toast = ToastDisplay::Current();
    const bool showing = toast.has_value();
    if (showing != showing_ || (toast && (toast->text != shownText_ || toast->shownAt != shownAt_))) item_.MarkDirty();
    showing_ = showing;
    if (toast) {
        shownText_ = toast->text;
        shownAt_ = toast->shownAt;
    }
}

void ToastCard::FillRenderItem(RenderFill& fill) {
    fill.sortingOrder = 1;  // over the ads
    const auto toast = ToastDisplay::Current();
    if (!toast || !Engine::HasCurrent()) return;
    fill.animating = true;  // it fades, then goes
    OverlayPainter p(fill.ctx, fill.primitives, kToastKey);
    Toast(p, *toast, Engine::Current().realTime(), fill.ctx.view.w, fill.ctx.view.h);
}

}  // namespace kg
