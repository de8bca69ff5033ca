#include "platform/device/ToastCard.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/device/ToastDisplay.h"
#include "platform/render/OverlayPainter.h"

namespace kg {
namespace {

constexpr std::uint64_t kToastKey = 0xFFFF000000020000ull;

void Toast(OverlayPainter& p, const ToastDisplay::Toast& toast, double now, float vw, float vh) {
    const double shown = now - toast.shownAt, left = toast.shownAt + toast.seconds - now;
    const float alpha = static_cast<float>(std::clamp(std::min(shown / 0.15, left / 0.3), 0.0, 1.0));
    const float px = vh / 26;
    p.Label({vw * 0.1f, vh * 0.84f - px, vw * 0.8f, px * 2}, toast.text, px, {1, 1, 1, alpha});
    DrawItem& it = p.Last();
    it.background = {0.13f, 0.13f, 0.15f, 0.88f};
    it.padding = px * 0.6f;
    it.radius = -1;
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
