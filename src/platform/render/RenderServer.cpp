#include "platform/render/RenderServer.h"

#include <algorithm>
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
// A changed area larger than this share of the output is drawn as a whole frame.
constexpr float kPartialLimit = 0.5f;
// Slack that makes nearly touching areas one: fewer passes over the items.
constexpr float kMergeSlack = 16;
// How much larger than the two areas their common box may be for them to become one.
constexpr float kMergeWaste = 1.3f;

bool Overlap(const PixelRect& a, const PixelRect& b, float slack) {
    return a.x < b.x + b.w + slack && b.x < a.x + a.w + slack && a.y < b.y + b.h + slack && b.y < a.y + a.h + slack;
}

bool Empty(const PixelRect& r) { return !(r.w > 0 && r.h > 0); }

float Area(const PixelRect& r) { return Empty(r) ? 0 : r.w * r.h; }

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (Empty(a)) return b;
    if (Empty(b)) return a;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Whole pixels inside the output, so drawing, clipping and presenting agree on the area.
// Anything not finite (a thing sent to 1e308) covers nothing.
PixelRect OnOutput(const PixelRect& r, int outW, int outH) {
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.w) || !std::isfinite(r.h)) return {};
    const double x0 = std::max(0.0, std::floor(static_cast<double>(r.x)));
    const double y0 = std::max(0.0, std::floor(static_cast<double>(r.y)));
    const double x1 = std::min(static_cast<double>(outW), std::ceil(static_cast<double>(r.x) + r.w));
    const double y1 = std::min(static_cast<double>(outH), std::ceil(static_cast<double>(r.y) + r.h));
    if (x1 <= x0 || y1 <= y0) return {};
    return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0), static_cast<float>(y1 - y0)};
}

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
        it.quad = {v.x + v.w / 2, v.y + v.h / 2, v.w, v.h};
        fill.primitives.push_back(it);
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
    engine.AddPhaseHook(FramePhase::Render, [r = slot.get()] { r->OnFrame(); });
    return *slot;
}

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
    item.slot_ = items_.size();
    items_.push_back(&item);
    needsSort_ = true;
    OnItemDirty(item);
}

void RenderServer::Remove(RenderItem& item) {
    if (item.server_ != this) return;
    otherChange_ = true;
    AddDamage(item.bounds_);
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
    for (size_t i = items.size(); i-- > 0;)
        if (items[i]->object_ == &object) return static_cast<long>(i);
    return -1;
}

std::optional<int> RenderServer::SortingOrderOf(const GameObject& object) {
    const long rank = DrawRank(object);
    if (rank < 0) return std::nullopt;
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
    const int outW = backend_->Width(), outH = backend_->Height();
    AddDamage(item.bounds_);
    item.primitiveBounds_.clear();
    PixelRect bounds;
    for (const DrawItem& p : primitives) {
        const PixelRect b = OnOutput(backend_->Bounds(p), outW, outH);
        item.primitiveBounds_.push_back(b);
        bounds = Union(bounds, b);
    }
    item.primitives_ = std::move(primitives);
    item.bounds_ = bounds;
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
    r = OnOutput(r, backend_->Width(), backend_->Height());
    if (Empty(r)) return;
    // Merge with the areas it meets where one box costs little more than two, until none is
    // left: far apart changes stay apart, so two corners of the screen are not a full redraw.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < damage_.size(); ++i)
            if (Overlap(damage_[i], r, kMergeSlack) && Area(Union(damage_[i], r)) <= kMergeWaste * (Area(damage_[i]) + Area(r))) {
                r = Union(r, damage_[i]);
                damage_.erase(damage_.begin() + static_cast<long>(i));
                merged = true;
                break;
            }
    }
    damage_.push_back(r);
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
    float total = 0;
    for (const auto& d : damage_) total += d.w * d.h;
    const float outArea = static_cast<float>(backend_->Width()) * static_cast<float>(backend_->Height());
    const bool full = fullRedraw_ || total > kPartialLimit * outArea;
    if (!full && damage_.empty()) {
        ++stats_.skipped;
        return;
    }
    if (full) {
        DrawList list;
        for (RenderItem* item : items_) list.insert(list.end(), item->primitives_.begin(), item->primitives_.end());
        backend_->Draw(list, nullptr);
        backend_->Present();
        if (releaseAfterDraw_) backend_->ReleaseUnused();
        releaseAfterDraw_ = false;
        lastDamage_ = {PixelRect{0, 0, static_cast<float>(backend_->Width()), static_cast<float>(backend_->Height())}};
        ++stats_.full;
    } else {
        for (const PixelRect& area : damage_) {
            DrawList list;
            for (RenderItem* item : items_)
                for (size_t i = 0; i < item->primitives_.size(); ++i)
                    if (Overlap(item->primitiveBounds_[i], area, 0)) list.push_back(item->primitives_[i]);
            backend_->Draw(list, &area);
        }
        backend_->PresentAreas(damage_);
        lastDamage_ = damage_;
        ++stats_.partial;
    }
    damage_.clear();
    fullRedraw_ = false;
    presented_ = true;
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
        fullRedraw_ = false;
        // Pictures drawn only on request (headless) are let go as in a window: what the scene
        // before this one showed goes once this one is drawn in full.
        if (SceneChanged() || releaseAfterDraw_) backend_->ReleaseUnused();
        releaseAfterDraw_ = false;
    }
    return target->SavePng(path, error);
}

}  // namespace kg
