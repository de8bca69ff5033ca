/*
 * Rebuilds the scene's draw list when something may have changed, compares it with the list last
 * shown and redraws the areas that differ. OnFrame, hooked to the render phase, samples the trails
 * and in EveryChange mode calls DrawChanged, which decides whether to build at all. ChangedAreas
 * relies on shown_ being exactly what the backend shows, so shown_ and shownValid_ are updated
 * only after a draw on that backend.
 */
#include "platform/render/RenderService.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/VisualChanges.h"
#include "platform/render/NullBackend.h"
#include "platform/render/SdlBackend.h"
#include "platform/render/Viewport.h"

namespace kg {
namespace {

// Models that change a field without telling VisualChanges still show within this many frames.
constexpr int kRecheckFrames = 30;
// A changed area larger than this share of the output is drawn as a whole frame.
constexpr float kPartialLimit = 0.5f;

// Slack that makes nearly touching areas one: fewer passes over the list.
constexpr float kMergeSlack = 16;

// The key of the renderer's slot in the engine's run state.
constexpr char kRenderSlot = 0;

bool Overlap(const PixelRect& a, const PixelRect& b) {
    // Areas less than 16 pixels apart on both axes count as meeting.
    return a.x < b.x + b.w + kMergeSlack && b.x < a.x + a.w + kMergeSlack && a.y < b.y + b.h + kMergeSlack &&
           b.y < a.y + a.h + kMergeSlack;
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

RenderService& RenderService::Of(Engine& engine) {
    std::shared_ptr<RenderService>& slot = engine.State().Slot<std::shared_ptr<RenderService>>(&kRenderSlot, nullptr);
    if (slot) return *slot;
    // The engine's run state owns the renderer, so it lives exactly as long as the engine.
    slot = std::make_shared<RenderService>(engine);
    // Added only when the slot was empty, so OnFrame runs once a frame. The plain pointer leaves
    // the run state as the owner.
    engine.AddPhaseHook(FramePhase::Render, [r = slot.get()] { r->OnFrame(); });
    return *slot;
}

RenderService* RenderService::Find(const Engine& engine) {
    auto* slot = engine.State().Find<std::shared_ptr<RenderService>>(&kRenderSlot);
    return slot ? slot->get() : nullptr;
}

RenderService::RenderService(Engine& engine) : engine_(engine), backend_(std::make_unique<NullBackend>()) {}

void RenderService::SetBackend(std::unique_ptr<RenderBackend> backend, Mode mode) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullBackend>();
    mode_ = mode;
    // The new backend has not drawn shown_, so the next draw must be complete.
    shownValid_ = false;
}

SceneFrame RenderService::BuildFrame() const { return SceneDrawList::Build(engine_, trails_); }

void RenderService::OnFrame() {
    ++stats_.frames;
    presented_ = false;
    // Done in both modes and before any drawing, so trails keep their history on frames that are
    // not drawn.
    trails_.Sample(engine_);
    if (mode_ == Mode::EveryChange) DrawChanged();
}

void RenderService::DrawChanged() {
    const std::uint64_t changes = VisualChanges::Counter();
    // The count of quiet frames rises only when the other three tests fail. After a build, 29
    // quiet frames are skipped and the 30th builds again.
    const bool mustLook = !shownValid_ || changes != seenChanges_ || wasAnimating_ || ++framesSinceBuild_ >= kRecheckFrames;
    if (!mustLook) {
        ++stats_.skipped;
        return;
    }
    seenChanges_ = changes;
    framesSinceBuild_ = 0;
    SceneFrame frame = BuildFrame();
    ++stats_.built;
    wasAnimating_ = frame.animating;
    std::vector<PixelRect> areas;
    // Without a valid shown_ there is nothing to compare with, and the whole output is drawn.
    const bool partial = shownValid_ && ChangedAreas(frame.list, areas);
    if (partial && areas.empty()) {
        ++stats_.skipped;  // rebuilt, and nothing differs
        return;
    }
    if (partial)
        for (const auto& a : areas) backend_->Draw(frame.list, &a);
    else
        backend_->Draw(frame.list, nullptr);
    backend_->Present();
    ++(partial ? stats_.partial : stats_.full);
    presented_ = true;
    // Moved only now, because the draws above still read frame.list.
    shown_ = std::move(frame.list);
    shownValid_ = true;
}

bool RenderService::ChangedAreas(const DrawList& next, std::vector<PixelRect>& areas) {
    areas.clear();
    // False asks the caller for a complete draw. Lists of different length cannot be compared
    // position by position.
    if (next.size() != shown_.size()) return false;
    auto add = [&](PixelRect r) {
        if (r.w <= 0 || r.h <= 0) return;
        // Merge with every area it meets, until it meets none.
        for (bool merged = true; merged;) {
            merged = false;
            for (size_t i = 0; i < areas.size(); ++i)
                if (Overlap(areas[i], r)) {
                    // There is no limit on wasted space: two 100 x 100 areas touching at a corner
                    // become one box of 200 x 200.
                    r = Union(r, areas[i]);
                    areas.erase(areas.begin() + static_cast<long>(i));
                    merged = true;
                    break;
                }
        }
        areas.push_back(r);
    };
    for (size_t i = 0; i < next.size(); ++i) {
        if (next[i].key != shown_[i].key) return false;  // things appeared, went or changed places
        if (next[i] == shown_[i]) continue;
        // The old place must be repainted as well as the new one, or the item would remain visible
        // where it was.
        add(backend_->Bounds(shown_[i]));
        add(backend_->Bounds(next[i]));
    }
    float total = 0;
    // Areas that meet were merged, so no pixel is counted twice.
    for (const auto& a : areas) total += a.w * a.h;
    const float outArea = static_cast<float>(backend_->Width()) * static_cast<float>(backend_->Height());
    // Exactly half of the output is still drawn in parts.
    return total <= kPartialLimit * outArea;
}

bool RenderService::Screenshot(const std::filesystem::path& path, std::string& error) {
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
    // A temporary image leaves shown_ alone, since the real backend has not drawn this list.
    if (target == backend_.get()) {
        shown_ = frame.list;
        shownValid_ = true;
    }
    return target->SavePng(path, error);
}

}  // namespace kg
