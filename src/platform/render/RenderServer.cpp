#include "platform/render/RenderServer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/NullBackend.h"
#include "platform/render/SdlBackend.h"
#include "platform/render/Viewport.h"

namespace kg {
namespace {

// The key of the renderer's slot in the engine's run state.
constexpr char kRenderSlot = 0;
// What one more damaged rectangle costs beyond its pixels (walking the items, setting up each
// picture, one more area for the window to show), in pixels of drawing. Two areas become one
// only when the pixels their common box adds cost less than that.
constexpr float kRectCost = 8192;
// Past this many rectangles the damage becomes one box (a burst of many small changes).
constexpr std::size_t kMaxRects = 128;
// Damage whose rectangles cost this share of the output is drawn as one whole frame.
constexpr float kFullShare = 0.9f;
// Turns are drawn to the nearest half degree: how far that moves a corner, per pixel of the
// distance from the centre (a quarter degree, in radians, with some to spare).
constexpr float kTurnSlack = 0.0045f;
// An item that has not changed for this many frames goes to the still layer.
constexpr std::uint64_t kStillFrames = 30;
// Past this many waiting areas the damage is added at once (with the order as it stands).
constexpr std::size_t kMaxPending = 512;
// Past this many stale areas the layer is stale in the box around them all.
constexpr std::size_t kMaxStale = 64;

// The comparisons are strict: with slack 0, rectangles that only share an edge do not overlap.
// With slack 16, one ending at x = 10 and one starting at x = 20 do, since 20 < 26.
bool Overlap(const PixelRect& a, const PixelRect& b, float slack) {
    return a.x < b.x + b.w + slack && b.x < a.x + a.w + slack && a.y < b.y + b.h + slack && b.y < a.y + a.h + slack;
}

// Written as a negation so that a NaN width or height counts as empty too.
bool Empty(const PixelRect& r) { return !(r.w > 0 && r.h > 0); }

float Area(const PixelRect& r) { return Empty(r) ? 0 : r.w * r.h; }

bool Holds(const PixelRect& a, const PixelRect& b) {
    return a.x <= b.x && a.y <= b.y && a.x + a.w >= b.x + b.w && a.y + a.h >= b.y + b.h;
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (Empty(a)) return b;
    if (Empty(b)) return a;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

// The parts of `r` outside `d` (at most four: above, below, left, right), added to `out`.
void Subtract(const PixelRect& r, const PixelRect& d, std::vector<PixelRect>& out) {
    const PixelRect in = Intersection(r, d);
    if (Empty(in)) {
        out.push_back(r);
        return;
    }
    const float rx1 = r.x + r.w, ry1 = r.y + r.h, ix1 = in.x + in.w, iy1 = in.y + in.h;
    if (in.y > r.y) out.push_back({r.x, r.y, r.w, in.y - r.y});
    if (iy1 < ry1) out.push_back({r.x, iy1, r.w, ry1 - iy1});
    if (in.x > r.x) out.push_back({r.x, in.y, in.x - r.x, in.h});
    if (ix1 < rx1) out.push_back({ix1, in.y, rx1 - ix1, in.h});
}

// Whole pixels inside the output, so drawing, clipping and presenting agree on the area.
// Anything not finite (a thing sent to 1e308) covers nothing.
PixelRect OnOutput(const PixelRect& r, int outW, int outH) {
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.w) || !std::isfinite(r.h)) return {};
    // Rounds outward, so a partly covered pixel is included: x 10.4 with width 20.3 becomes 10 to
    // 31, width 21. The sums are made in double, where two large floats cannot overflow.
    const double x0 = std::max(0.0, std::floor(static_cast<double>(r.x)));
    const double y0 = std::max(0.0, std::floor(static_cast<double>(r.y)));
    const double x1 = std::min(static_cast<double>(outW), std::ceil(static_cast<double>(r.x) + r.w));
    const double y1 = std::min(static_cast<double>(outH), std::ceil(static_cast<double>(r.y) + r.h));
    if (x1 <= x0 || y1 <= y0) return {};
    return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0), static_cast<float>(y1 - y0)};
}

// A turned picture or rectangle of a size that is drawn at all: its damage follows its outline.
bool TurnedShape(const DrawItem& p) {
    const DrawQuad& q = p.quad;
    if (p.kind != DrawItem::Kind::Image && p.kind != DrawItem::Kind::Rect) return false;
    if (q.angle == 0 || !std::isfinite(q.angle) || !std::isfinite(q.cx) || !std::isfinite(q.cy)) return false;
    return std::isfinite(q.w) && std::isfinite(q.h) && q.w > 0 && q.h > 0 && q.w <= 8192 && q.h <= 8192;
}

// How far past its outline a turned shape may reach: its soft edge, its place kept to
// sixteenths of a pixel, and its turn kept to half degrees.
float TurnedMargin(const DrawQuad& q) { return 2 + kTurnSlack * std::hypot(q.w, q.h) / 2; }

// The corners of a turned quad on the output (clockwise turn, y downwards).
std::array<Vector2, 4> Corners(const DrawQuad& q) {
    const float r = q.angle * kDeg2Rad, c = std::cos(r), s = std::sin(r), hw = q.w / 2, hh = q.h / 2;
    std::array<Vector2, 4> p;
    const float xs[4] = {-hw, hw, hw, -hw}, ys[4] = {-hh, -hh, hh, hh};
    for (int k = 0; k < 4; ++k) p[k] = {q.cx + xs[k] * c - ys[k] * s, q.cy + xs[k] * s + ys[k] * c};
    return p;
}

// The leftmost and rightmost x of the convex outline between two heights; false when it has
// nothing there.
bool Span(const std::array<Vector2, 4>& p, float a, float b, float& lo, float& hi) {
    lo = std::numeric_limits<float>::infinity();
    hi = -lo;
    for (int k = 0; k < 4; ++k) {
        const Vector2 u = p[k], v = p[(k + 1) % 4];
        if (u.y >= a && u.y <= b) lo = std::min(lo, u.x), hi = std::max(hi, u.x);
        for (float y : {a, b})
            if ((u.y - y) * (v.y - y) < 0) {
                const float x = u.x + (y - u.y) * (v.x - u.x) / (v.y - u.y);
                lo = std::min(lo, x), hi = std::max(hi, x);
            }
    }
    return lo <= hi;
}

// Rows of rectangles that cover a turned quad grown by `margin`: as many bands as pay for
// themselves (one for a slight turn of a small picture, up to sixteen for a big one at 45
// degrees).
std::vector<PixelRect> Bands(const DrawQuad& q, float margin) {
    const std::array<Vector2, 4> p = Corners(q);
    float y0 = p[0].y, y1 = p[0].y;
    for (const Vector2& v : p) y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    y0 -= margin;
    y1 += margin;
    std::vector<PixelRect> best;
    float bestCost = std::numeric_limits<float>::infinity();
    for (int n : {1, 2, 3, 4, 6, 8, 12, 16}) {
        const float h = (y1 - y0) / n;
        if (n > 1 && h < 6) break;
        std::vector<PixelRect> bands;
        float cost = 0;
        for (int i = 0; i < n; ++i) {
            // Whole rows, so neighbouring bands meet without a gap or an overlap.
            const float a = std::floor(y0 + h * i), b = i + 1 == n ? std::ceil(y1) : std::floor(y0 + h * (i + 1));
            float lo, hi;
            if (b <= a || !Span(p, a - margin, b + margin, lo, hi)) continue;
            const PixelRect band{std::floor(lo - margin), a, std::ceil(hi + margin) - std::floor(lo - margin), b - a};
            cost += Area(band) + kRectCost;
            bands.push_back(band);
        }
        if (cost < bestCost) bestCost = cost, best = std::move(bands);
    }
    return best;
}

// Compares exactly, without a tolerance: the smallest camera movement counts as a new context and
// refreshes every item.
bool SameContext(const DrawContext& a, const DrawContext& b) {
    const Affine2D &m = a.worldToOutput, &n = b.worldToOutput;
    return a.view == b.view && m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d && m.tx == n.tx && m.ty == n.ty;
}

}  // namespace

// The camera's background colour over the game view: the bottom of the world.
class RenderServer::Background : public RenderItemSource {
public:
    Background() : item(*this, RenderLayer::World) {}
    void FillRenderItem(RenderFill& fill) override {
        const PixelRect& v = fill.ctx.view;
        DrawItem it;
        it.kind = DrawItem::Kind::Rect;
        it.key = 1;
        it.color = colour;
        it.color.a = 1;
        // The quad is given by its centre and size, while the view rectangle starts at its top
        // left corner.
        it.quad = {v.x + v.w / 2, v.y + v.h / 2, v.w, v.h};
        fill.primitives.push_back(it);
        // The lowest possible order keeps it under the rest of the World layer, where order is
        // compared before depth.
        fill.sortingOrder = std::numeric_limits<int>::min();
    }
    RenderItem item;
    Color colour{0, 0, 0, 1};
};

// Bars over the output outside the game view, so that world pictures wider than the view
// (a landscape background in a portrait scene) do not show beside it. Over the canvas, under
// the ads and toasts. Beside a portrait view (a portrait game in a landscape window) the bars
// are the scene's own sky, the camera's background, with a soft shadow along the play area, and
// a pop-up's shade over the view darkens them too; elsewhere they are black.
class RenderServer::Letterbox : public RenderItemSource {
public:
    Letterbox() : item(*this, RenderLayer::Overlay) {}
    void FillRenderItem(RenderFill& fill) override {
        fill.sortingOrder = std::numeric_limits<int>::min();
        const PixelRect& view = fill.ctx.view;
        const Viewport& output = Viewport::Current();
        const float w = static_cast<float>(output.OutputWidth()), h = static_cast<float>(output.OutputHeight());
        const PixelRect bars[] = {{0, 0, view.x, h}, {view.x + view.w, 0, w - view.x - view.w, h},
                                  {0, 0, w, view.y}, {0, view.y + view.h, w, h - view.y - view.h}};
        const bool pillars = view.w < view.h;
        std::uint64_t key = 2;
        auto rect = [&](const PixelRect& r, Color c) {
            DrawItem bar;
            bar.kind = DrawItem::Kind::Rect;
            bar.key = ++key;
            bar.color = c;
            bar.quad = {r.x + r.w / 2, r.y + r.h / 2, r.w, r.h};
            fill.primitives.push_back(bar);
        };
        for (int i = 0; i < 4; ++i) {
            const PixelRect& r = bars[i];
            if (r.w < 0.5f || r.h < 0.5f) continue;
            const bool side = pillars && i < 2;
            rect(r, side ? sky : Color{0, 0, 0, 1});
            if (!side) continue;
            // A shadow fading away from the play area, in steps of a few pixels.
            const float step = std::max(2.0f, std::round(view.h / 240));
            const float alphas[] = {0.22f, 0.15f, 0.09f, 0.04f};
            for (int k = 0; k < 4; ++k) {
                const float x = i == 0 ? view.x - step * (k + 1) : view.x + view.w + step * k;
                const float x0 = std::max(x, r.x), x1 = std::min(x + step, r.x + r.w);
                if (x1 > x0) rect({x0, r.y, x1 - x0, r.h}, Color{0, 0, 0, alphas[k]});
            }
            if (shade.a > 0) rect(r, shade);
        }
    }
    RenderItem item;
    Color sky{0, 0, 0, 1};
    Color shade{0, 0, 0, 0};  // the see-through colour over the whole view, if a pop-up shows one
};

RenderServer& RenderServer::Of(Engine& engine) {
    std::shared_ptr<RenderServer>& slot = engine.State().Slot<std::shared_ptr<RenderServer>>(&kRenderSlot, nullptr);
    if (slot) return *slot;
    // The engine's run state owns the renderer, so it lives exactly as long as the engine.
    slot = std::make_shared<RenderServer>(engine);
    // The hook holds a plain pointer, so the slot in the run state stays the owner. It is added
    // only when the slot was empty; a second hook would run OnFrame twice a frame.
    engine.AddPhaseHook(FramePhase::Render, [r = slot.get()] { r->OnFrame(); });
    return *slot;
}

// Unlike Of, this creates nothing: the result is null until Of has run for this engine.
RenderServer* RenderServer::Find(const Engine& engine) {
    auto* slot = engine.State().Find<std::shared_ptr<RenderServer>>(&kRenderSlot);
    return slot ? slot->get() : nullptr;
}

RenderServer::RenderServer(Engine& engine)
    : engine_(engine),
      backend_(std::make_unique<NullBackend>()),
      background_(std::make_unique<Background>()),
      letterbox_(std::make_unique<Letterbox>()) {
    Add(background_->item, nullptr);
    Add(letterbox_->item, nullptr);
}

RenderServer::~RenderServer() {
    Compact();
    for (RenderItem* item : items_) item->server_ = nullptr;
}

void RenderServer::SetBackend(std::unique_ptr<RenderBackend> backend, Mode mode) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullBackend>();
    mode_ = mode;
    DropLayer();
    layerRefused_ = false;
    fullRedraw_ = true;
    ctxValid_ = false;  // text bounds depend on the backend's fonts
}

// --- items ---

void RenderServer::Add(RenderItem& item, GameObject* object) {
    if (item.server_ == this) return;
    if (item.server_) item.server_->Remove(item);
    item.server_ = this;
    item.object_ = object;
    item.bounds_ = {};
    item.primitives_.clear();
    item.primitiveBounds_.clear();
    item.dirty_ = false;
    item.dirtySlot_ = RenderItem::kNoSlot;
    item.orderChanged_ = true;
    item.changedAt_ = stats_.frames;
    item.inLayer_ = false;
    item.solid_ = item.solidBefore_ = {};
    item.solidAt_ = damageRound_;
    item.slot_ = items_.size();
    items_.push_back(&item);
    needsSort_ = true;
    OnItemDirty(item);
}

void RenderServer::Remove(RenderItem& item) {
    if (item.server_ != this) return;
    otherChange_ = true;
    for (Pending& p : pending_)
        if (p.item == &item) p.item = nullptr;
    for (std::size_t i = 0; i < item.primitives_.size(); ++i) AddShape(item.primitives_[i], item.primitiveBounds_[i]);
    if (item.inLayer_) StaleLayer(item.bounds_);
    item.inLayer_ = false;
    items_[item.slot_] = nullptr;
    if (item.dirtySlot_ != RenderItem::kNoSlot) dirty_[item.dirtySlot_] = nullptr;
    item.dirtySlot_ = RenderItem::kNoSlot;
    ++removed_;
    item.server_ = nullptr;
    item.dirty_ = true;
}

void RenderServer::Compact() {
    if (removed_ == 0) return;
    removed_ = 0;
    std::erase(items_, nullptr);
    std::erase(dirty_, nullptr);
    for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->slot_ = i;
    for (std::size_t i = 0; i < dirty_.size(); ++i) dirty_[i]->dirtySlot_ = i;
}

void RenderServer::OnItemDirty(RenderItem& item) {
    if (engine_.RunningPhase() != FramePhase::Tweens) otherChange_ = true;
    if (item.dirty_) return;
    item.dirty_ = true;
    item.dirtySlot_ = dirty_.size();
    dirty_.push_back(&item);
}

const std::vector<RenderItem*>& RenderServer::Items() {
    Refresh(false);
    return items_;
}

long RenderServer::DrawRank(const GameObject& object) {
    const auto& items = Items();
    // Searches from the top down, so the first match is the object's topmost item.
    for (size_t i = items.size(); i-- > 0;)
        if (items[i]->object_ == &object) return static_cast<long>(i);
    return -1;
}

std::optional<int> RenderServer::SortingOrderOf(const GameObject& object) {
    const long rank = DrawRank(object);
    if (rank < 0) return std::nullopt;
    // The rank is still a valid index, because nothing refreshes or sorts between DrawRank and
    // this line.
    return items_[static_cast<size_t>(rank)]->order_;
}

std::vector<RenderItem*> RenderServer::TapTargets() {
    const auto& items = Items();
    std::vector<RenderItem*> out;
    for (size_t i = items.size(); i-- > 0;)
        if (items[i]->taps_) out.push_back(items[i]);
    return out;
}

RenderItem* RenderServer::HitTest(Vector2 world) {
    for (RenderItem* item : TapTargets())
        if (item->taps_->Contains(world)) return item;
    return nullptr;
}

// --- refreshing ---

bool RenderServer::ContextChanged() {
    const Camera& camera = *Camera::main();
    DrawContext now = DrawContext::For(engine_, camera, Viewport::Current().View());
    Color colour = camera.GetBackgroundColor();
    colour.a = 1;
    if (!(colour == background_->colour)) {
        background_->colour = colour;
        background_->item.MarkDirty();
    }
    if (!(colour == letterbox_->sky)) {
        letterbox_->sky = colour;
        letterbox_->item.MarkDirty();
    }
    const bool changed = !ctxValid_ || !SameContext(now, ctx_);
    ctx_ = std::move(now);
    ctxValid_ = true;
    return changed;
}

void RenderServer::Refresh(bool all) {
    if (ContextChanged()) {
        otherChange_ = true;
        all = true;
        fullRedraw_ = true;
    }
    Compact();
    std::vector<RenderItem*> todo;
    if (all) {
        todo = items_;
    } else {
        todo.swap(dirty_);
        for (RenderItem* item : items_)
            if (item->animating_ && !item->dirty_) todo.push_back(item);
    }
    dirty_.clear();
    for (RenderItem* item : todo) item->dirtySlot_ = RenderItem::kNoSlot;
    animating_ = false;
    bool sceneChanged = all;  // something under the bars changed: a pop-up's shade may have come or gone
    for (RenderItem* item : todo) {
        if (item->server_ != this) continue;
        sceneChanged = sceneChanged || item->layer_ != RenderLayer::Overlay;
        RefreshItem(*item);
    }
    Compact();  // a refresh may have removed items
    if (sceneChanged) FollowShade();
    for (RenderItem* item : items_) animating_ = animating_ || item->animating_;
    if (needsSort_) Sort();
}

// The bars beside a portrait view take the shade a pop-up lays over the view: the topmost
// see-through colour (a canvas rectangle, or a tinted picture in the world) that covers the whole
// view.
void RenderServer::FollowShade() {
    const PixelRect& view = ctx_.view;
    Color shade{0, 0, 0, 0};
    for (RenderItem* item : items_) {
        if (!item || item->layer_ == RenderLayer::Overlay) continue;
        for (const DrawItem& p : item->primitives_)
            if ((p.kind == DrawItem::Kind::Rect || p.kind == DrawItem::Kind::Image) && p.color.a > 0.02f &&
                p.color.a < 1 && p.quad.angle == 0 && p.quad.w >= view.w - 1 && p.quad.h >= view.h - 1 &&
                p.quad.cx - p.quad.w / 2 <= view.x + 1 && p.quad.cy - p.quad.h / 2 <= view.y + 1 &&
                p.quad.cx + p.quad.w / 2 >= view.x + view.w - 1 && p.quad.cy + p.quad.h / 2 >= view.y + view.h - 1)
                shade = p.color;
    }
    if (shade == letterbox_->shade) return;
    letterbox_->shade = shade;
    RefreshItem(letterbox_->item);
}

void RenderServer::RefreshItem(RenderItem& item) {
    ++stats_.refreshed;
    DrawList primitives;
    RenderFill fill{ctx_, primitives};
    item.source_.FillRenderItem(fill);
    float z = 0;
    if (item.object_) {
        z = item.object_->transform().Position().z;
        if (!std::isfinite(z)) z = 0;
    }
    const bool keyChanged = item.orderChanged_ || fill.sortingOrder != item.order_ || z != item.z_;
    item.order_ = fill.sortingOrder;
    item.z_ = z;
    item.animating_ = fill.animating;
    item.taps_ = fill.taps;
    item.dirty_ = false;
    item.orderChanged_ = false;
    if (keyChanged) needsSort_ = true;
    if (!keyChanged && primitives == item.primitives_) return;
    std::vector<PixelRect> primitiveBounds;
    primitiveBounds.reserve(primitives.size());
    PixelRect bounds;
    for (const DrawItem& p : primitives) {
        const PixelRect b = PrimitiveBounds(p);
        primitiveBounds.push_back(b);
        bounds = Union(bounds, b);
    }
    // Only what changed is damaged, where it was and where it is now: a primitive that stayed
    // the same in the same place is drawn the same again (unless the item moved in the order).
    const std::size_t n = std::max(primitives.size(), item.primitives_.size());
    bool changed = false;
    damaging_ = &item;
    for (std::size_t i = 0; i < n; ++i) {
        const DrawItem* was = i < item.primitives_.size() ? &item.primitives_[i] : nullptr;
        const DrawItem* now = i < primitives.size() ? &primitives[i] : nullptr;
        if (!keyChanged && was && now && backend_->DrawsAlike(*was, *now)) continue;
        changed = true;
        // A flat picture that slid along itself shows the same pixels where it lay and lies.
        std::vector<PixelRect> same;
        if (!keyChanged && was && now && backend_->SameIn(*was, *now, same)) {
            std::vector<PixelRect> parts{item.primitiveBounds_[i], primitiveBounds[i]}, next;
            for (const PixelRect& s : same) {
                next.clear();
                for (const PixelRect& part : parts) Subtract(part, s, next);
                parts.swap(next);
            }
            for (const PixelRect& part : parts) AddDamage(part);
            continue;
        }
        if (was) AddShape(*was, item.primitiveBounds_[i]);
        if (now) AddShape(*now, primitiveBounds[i]);
    }
    damaging_ = nullptr;
    PixelRect solid;
    for (const DrawItem& p : primitives) {
        PixelRect box;
        if (backend_->Solid(p, box) && Area(box) > Area(solid)) solid = box;
    }
    if (item.solidAt_ != damageRound_) item.solidBefore_ = item.solid_;
    item.solid_ = solid;
    item.solidAt_ = damageRound_;
    if (changed) {  // it is live now; the layer no longer shows it as it is
        item.changedAt_ = stats_.frames;
        if (item.inLayer_) StaleLayer(item.bounds_);
        item.inLayer_ = false;
    }
    item.primitives_ = std::move(primitives);
    item.primitiveBounds_ = std::move(primitiveBounds);
    item.bounds_ = bounds;
}

PixelRect RenderServer::PrimitiveBounds(const DrawItem& p) {
    PixelRect b = backend_->Bounds(p);
    if (p.kind == DrawItem::Kind::Image && TurnedShape(p)) {  // its turn kept to half degrees
        const float grow = TurnedMargin(p.quad) - 2;
        b = {b.x - grow, b.y - grow, b.w + 2 * grow, b.h + 2 * grow};
    }
    return OnOutput(b, backend_->Width(), backend_->Height());
}

void RenderServer::AddShape(const DrawItem& p, const PixelRect& bounds) {
    if (TurnedShape(p)) {
        // A picture with clear margins: only its pixels that show, turned with it (the margin
        // for the turn's rounding is the whole picture's, as the turn is about its centre).
        DrawQuad ink;
        if (p.kind == DrawItem::Kind::Image && backend_->TurnedInk(p, ink)) {
            if (ink.w <= 0 || ink.h <= 0) return;
            for (const PixelRect& band : Bands(ink, TurnedMargin(p.quad))) AddDamage(Intersection(band, bounds));
            return;
        }
        for (const PixelRect& band : Bands(p.quad, TurnedMargin(p.quad))) AddDamage(Intersection(band, bounds));
        return;
    }
    DrawQuad text;
    if (p.kind == DrawItem::Kind::Text && backend_->TurnedTextOutline(p, text) && std::isfinite(text.cx) &&
        std::isfinite(text.cy) && text.w > 0 && text.h > 0 && text.w <= 8192 && text.h <= 8192) {
        // Turned letters are smoothed a pixel or two past their box.
        for (const PixelRect& band : Bands(text, TurnedMargin(text) + 1)) AddDamage(Intersection(band, bounds));
        return;
    }
    AddDamage(bounds);
}

void RenderServer::Sort() {
    needsSort_ = false;
    std::unordered_map<const GameObject*, std::uint64_t> place;
    std::uint64_t index = 0;
    engine_.ForEachObject([&](GameObject& go) { place[&go] = ++index; });
    for (RenderItem* item : items_) {
        auto it = item->object_ ? place.find(item->object_) : place.end();
        item->hierarchy_ = it != place.end() ? it->second : 0;
    }
    std::stable_sort(items_.begin(), items_.end(), [](const RenderItem* a, const RenderItem* b) {
        if (a->layer_ != b->layer_) return a->layer_ < b->layer_;
        // The canvas is drawn in hierarchy order: later siblings on top.
        if (a->layer_ != RenderLayer::Canvas) {
            if (a->order_ != b->order_) return a->order_ < b->order_;
            if (a->z_ != b->z_) return a->z_ > b->z_;  // farther from the camera first
        }
        if (a->hierarchy_ != b->hierarchy_) return a->hierarchy_ < b->hierarchy_;
        return a->rank_ < b->rank_;
    });
    for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->slot_ = i;
}

void RenderServer::AddDamage(PixelRect r) {
    // Drawn only on request (headless), nothing waits: a screenshot draws everything anyway.
    if (damaging_ && mode_ == Mode::EveryChange) {
        pending_.push_back({r, damaging_});
        if (pending_.size() >= kMaxPending) AddPending();
        return;
    }
    AddDamageNow(r);
}

void RenderServer::AddPending() {
    // What each item above hides both where it was and where it is (so whatever it uncovered
    // is in its own damage), bottom first by its place in the order.
    std::vector<std::pair<std::size_t, PixelRect>> covers;
    if (!pending_.empty())
        for (const RenderItem* item : items_) {
            if (!item) continue;
            const PixelRect hides = item->solidAt_ == damageRound_ ? Intersection(item->solid_, item->solidBefore_) : item->solid_;
            if (!Empty(hides)) covers.emplace_back(item->slot_, hides);
        }
    std::vector<PixelRect> pieces, next;
    for (const Pending& p : pending_) {
        pieces.assign(1, p.area);
        for (const auto& [slot, hides] : covers) {
            if (!p.item || slot <= p.item->slot_ || p.item->server_ != this) continue;
            next.clear();
            for (const PixelRect& piece : pieces) Subtract(piece, hides, next);
            pieces.swap(next);
            if (pieces.empty()) break;
        }
        for (const PixelRect& piece : pieces) AddDamageNow(piece);
    }
    pending_.clear();
}

void RenderServer::AddDamageNow(PixelRect r) {
    r = OnOutput(r, backend_->Width(), backend_->Height());
    if (Empty(r)) return;
    // Joins the areas it meets or nearly meets where their common box costs less than drawing
    // them apart, until none is left: far apart changes stay apart, so two corners of the
    // screen are not a full redraw, and the old and new place of a small step are one area.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < damage_.size(); ++i) {
            const PixelRect& d = damage_[i];
            if (Holds(d, r)) return;
            const float apart = Area(d) + Area(r) - Area(Intersection(d, r));
            if (Holds(r, d) || Area(Union(d, r)) <= apart + kRectCost) {
                r = Union(r, d);
                damage_.erase(damage_.begin() + static_cast<long>(i));
                merged = true;
                break;
            }
        }
    }
    if (damage_.size() >= kMaxRects) {
        for (const PixelRect& d : damage_) r = Union(r, d);
        damage_.assign(1, r);
        return;
    }
    // The rectangles never overlap, so no pixel is drawn twice: what the others already hold
    // is cut out of the new one.
    std::vector<PixelRect> pieces{r}, next;
    for (const PixelRect& d : damage_) {
        next.clear();
        for (const PixelRect& piece : pieces) Subtract(piece, d, next);
        pieces.swap(next);
    }
    damage_.insert(damage_.end(), pieces.begin(), pieces.end());
}

// --- drawing ---

void RenderServer::OnFrame() {
    ++stats_.frames;
    presented_ = false;
    lastDamage_.clear();
    const double now = engine_.time();
    Compact();
    const std::vector<RenderItem*> ticking = items_;
    for (RenderItem* item : ticking)
        if (item->server_ == this && item->ticks_) item->source_.RenderTick(now);
    if (mode_ == Mode::EveryChange) Draw();
    onlyTweened_ = !otherChange_ && !animating_;
    otherChange_ = false;
}

bool RenderServer::Busy() const { return animating_ || !dirty_.empty() || fullRedraw_ || needsSort_; }

SceneFrame RenderServer::BuildFrame() {
    Refresh(false);
    SceneFrame frame;
    for (RenderItem* item : items_)
        frame.list.insert(frame.list.end(), item->primitives_.begin(), item->primitives_.end());
    frame.animating = animating_;
    return frame;
}

bool RenderServer::SceneChanged() {
    if (engine_.ActiveScene().serial() == shownScene_) return false;
    shownScene_ = engine_.ActiveScene().serial();
    return true;
}

void RenderServer::Draw() {
    if (SceneChanged()) fullRedraw_ = releaseAfterDraw_ = true;
    Refresh(false);
    AddPending();
    ++damageRound_;
    const int outW = backend_->Width(), outH = backend_->Height();
    const PixelRect output{0, 0, static_cast<float>(outW), static_cast<float>(outH)};
    if (!fullRedraw_ && damage_.empty()) {
        ++stats_.skipped;
        // Once everything has been still for a while, the layer serves nothing: its memory goes.
        if (layer_ && std::none_of(items_.begin(), items_.end(), [&](const RenderItem* item) {
                return item->animating_ || stats_.frames - item->changedAt_ < kStillFrames;
            }))
            DropLayer();
        return;
    }
    const bool layered = SortLayer();
    float cost = 0;
    for (const auto& d : damage_) cost += Area(d) + kRectCost;
    // A new layer (or one stale over most of it) is composed whole at once: in pieces, the
    // stale part would break up under the damaged areas and be composed again and again.
    float stale = 0;
    for (const PixelRect& r : layerStale_) stale += Area(r);
    const bool full = fullRedraw_ || cost > kFullShare * Area(output) || (layered && stale > Area(output) / 2);
    if (full) damage_.assign(1, output);
    const bool counting = countChanges_ && KeepBefore();
    if (full) {
        DrawList list, over;
        for (RenderItem* item : items_) {
            DrawList& to = layered && !item->inLayer_ ? over : list;
            to.insert(to.end(), item->primitives_.begin(), item->primitives_.end());
        }
        backend_->Draw(list, nullptr);
        if (layered) {  // the still items alone: the layer, then the live ones over them
            backend_->CopyPixels(output, layer_.get(), layerW_, true);
            layerStale_.clear();
            stats_.layerPixels += static_cast<std::uint64_t>(Area(output));
            if (!over.empty()) backend_->DrawOver(over, output);
        }
        if (counting) CountChanged();
        backend_->Present();
        if (releaseAfterDraw_) backend_->ReleaseUnused();
        releaseAfterDraw_ = false;
        ++stats_.full;
    } else {
        for (const PixelRect& area : damage_) {
            if (layered) {
                DrawFromLayer(area);
                continue;
            }
            DrawList list;
            for (RenderItem* item : items_)
                for (size_t i = 0; i < item->primitives_.size(); ++i)
                    if (Overlap(item->primitiveBounds_[i], area, 0)) list.push_back(item->primitives_[i]);
            backend_->Draw(list, &area);
        }
        if (counting) CountChanged();
        backend_->PresentAreas(damage_);
        ++stats_.partial;
    }
    for (const PixelRect& d : damage_) stats_.damagedPixels += static_cast<std::uint64_t>(Area(d));
    stats_.damagedRects += damage_.size();
    lastDamage_.swap(damage_);
    damage_.clear();
    fullRedraw_ = false;
    presented_ = true;
}

void RenderServer::DrawFromLayer(const PixelRect& area) {
    DrawList over;
    for (RenderItem* item : items_)
        if (!item->inLayer_)
            for (size_t i = 0; i < item->primitives_.size(); ++i)
                if (Overlap(item->primitiveBounds_[i], area, 0)) over.push_back(item->primitives_[i]);
    if (LayerStaleIn(area)) {
        DrawList still;
        for (RenderItem* item : items_)
            if (item->inLayer_)
                for (size_t i = 0; i < item->primitives_.size(); ++i)
                    if (Overlap(item->primitiveBounds_[i], area, 0)) still.push_back(item->primitives_[i]);
        backend_->Draw(still, &area);
        backend_->CopyPixels(area, layer_.get(), layerW_, true);
        FreshenLayer(area);
        stats_.layerPixels += static_cast<std::uint64_t>(Area(area));
    } else {
        // Under a live item's opaque box the layer would only be painted over: not copied there.
        std::vector<PixelRect> copy{area}, next;
        for (RenderItem* item : items_)
            if (!item->inLayer_ && !Empty(item->solid_) && Overlap(item->solid_, area, 0)) {
                next.clear();
                for (const PixelRect& piece : copy) Subtract(piece, item->solid_, next);
                copy.swap(next);
            }
        for (const PixelRect& piece : copy) backend_->CopyPixels(piece, layer_.get(), layerW_, false);
    }
    if (!over.empty()) backend_->DrawOver(over, area);
}

bool RenderServer::SortLayer() {
    if (layerRefused_) return false;
    // The places of the live items so far, bottom up, and of the still ones over them: an item
    // over any of them must be drawn after them, so it cannot lie in the layer beneath.
    std::vector<PixelRect> live;
    bool anyStill = false;
    for (RenderItem* item : items_) {
        bool isLive = item->animating_ || stats_.frames - item->changedAt_ < kStillFrames;
        for (std::size_t i = 0; !isLive && i < live.size(); ++i) isLive = Overlap(live[i], item->bounds_, 0);
        if (isLive && !Empty(item->bounds_)) live.push_back(item->bounds_);
        if (isLive == item->inLayer_) {  // it joins or leaves the layer: its place is composed again
            StaleLayer(item->bounds_);
            item->inLayer_ = !isLive;
        }
        anyStill = anyStill || (item->inLayer_ && !Empty(item->bounds_));
    }
    // With nothing still or nothing live there is nothing to keep apart: no layer, no memory.
    if (!anyStill || live.empty()) {
        DropLayer();
        for (RenderItem* item : items_) item->inLayer_ = false;
        return false;
    }
    const int w = backend_->Width(), h = backend_->Height();
    if (!layer_ || layerW_ != w || layerH_ != h) {
        // Not cleared: every part is composed before it is first used.
        layer_.reset(new std::uint32_t[static_cast<std::size_t>(w) * static_cast<std::size_t>(h)]);
        layerW_ = w;
        layerH_ = h;
        layerStale_.assign(1, PixelRect{0, 0, static_cast<float>(w), static_cast<float>(h)});
        if (!backend_->CopyPixels({0, 0, 1, 1}, layer_.get(), w, true)) {
            layerRefused_ = true;  // the backend keeps no pixels it can reach
            DropLayer();
            for (RenderItem* item : items_) item->inLayer_ = false;
            return false;
        }
    }
    return true;
}

void RenderServer::StaleLayer(const PixelRect& r) {
    if (!layer_) return;
    const PixelRect on = OnOutput(r, layerW_, layerH_);
    if (Empty(on)) return;
    layerStale_.push_back(on);
    if (layerStale_.size() > kMaxStale) {
        PixelRect all;
        for (const PixelRect& s : layerStale_) all = Union(all, s);
        layerStale_.assign(1, all);
    }
}

bool RenderServer::LayerStaleIn(const PixelRect& r) const {
    for (const PixelRect& s : layerStale_)
        if (Overlap(s, r, 0)) return true;
    return false;
}

void RenderServer::FreshenLayer(const PixelRect& r) {
    std::vector<PixelRect> left;
    for (const PixelRect& s : layerStale_) Subtract(s, r, left);
    layerStale_.swap(left);
    if (layerStale_.size() > kMaxStale) {
        PixelRect all;
        for (const PixelRect& s : layerStale_) all = Union(all, s);
        layerStale_.assign(1, all);
    }
}

void RenderServer::DropLayer() {
    layer_.reset();
    layerW_ = layerH_ = 0;
    layerStale_.clear();
}

bool RenderServer::KeepBefore() {
    const std::size_t size = static_cast<std::size_t>(backend_->Width()) * static_cast<std::size_t>(backend_->Height());
    before_.resize(size);
    for (const PixelRect& d : damage_)
        if (!backend_->CopyPixels(d, before_.data(), backend_->Width(), true)) {
            before_ = {};
            return false;
        }
    return true;
}

void RenderServer::CountChanged() {
    const int pitch = backend_->Width();
    after_.resize(before_.size());
    for (const PixelRect& d : damage_) {
        if (!backend_->CopyPixels(d, after_.data(), pitch, true)) continue;
        const int x0 = static_cast<int>(d.x), x1 = static_cast<int>(d.x + d.w);
        for (int y = static_cast<int>(d.y); y < static_cast<int>(d.y + d.h); ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * pitch;
            for (int x = x0; x < x1; ++x)  // alpha carries nothing on the screen
                stats_.changedPixels += ((before_[row + x] ^ after_[row + x]) & 0xFFFFFFu) != 0;
        }
    }
}

void RenderServer::SetCountChanges(bool on) {
    countChanges_ = on;
    if (!on) before_ = after_ = {};
}

void RenderServer::AddStats(StatsLine& line) const {
    line.Add("presented", static_cast<std::int64_t>(stats_.full + stats_.partial));
    line.Add("presented_full", static_cast<std::int64_t>(stats_.full));
    line.Add("damaged_px", static_cast<std::int64_t>(stats_.damagedPixels));
    line.Add("damaged_rects", static_cast<std::int64_t>(stats_.damagedRects));
    if (countChanges_) line.Add("changed_px", static_cast<std::int64_t>(stats_.changedPixels));
    line.Add("layer_px", static_cast<std::int64_t>(stats_.layerPixels));
    line.Add("layer_bytes", layer_ ? static_cast<std::int64_t>(layerW_) * layerH_ * 4 : 0);
}

bool RenderServer::Screenshot(const std::filesystem::path& path, std::string& error) {
    const SceneFrame frame = BuildFrame();
    std::unique_ptr<SdlBackend> image;
    RenderBackend* target = backend_.get();
    if (dynamic_cast<NullBackend*>(target)) {
        image = SdlBackend::CreateImage(Viewport::Current().OutputWidth(), Viewport::Current().OutputHeight(),
                                        engine_.ContentRoot() / "assets", error);
        if (!image) return false;
        target = image.get();
    }
    target->Draw(frame.list, nullptr);
    target->Present();
    if (target == backend_.get()) {
        damage_.clear();
        pending_.clear();
        ++damageRound_;
        fullRedraw_ = false;
        // Pictures drawn only on request (headless) are let go as in a window: what the scene
        // before this one showed goes once this one is drawn in full.
        if (SceneChanged() || releaseAfterDraw_) backend_->ReleaseUnused();
        releaseAfterDraw_ = false;
    }
    return target->SavePng(path, error);
}

}  // namespace kg
