#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Stats.h"
#include "platform/render/DrawContext.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderItem.h"

namespace kg {

class Engine;
class Scene;

// Everything the output shows, bottom to top (tests look at it).
struct SceneFrame {
    DrawList list;
    bool animating = false;  // something moves by itself: the next frame will differ
};

// The renderer of one engine. It keeps the registered render items in drawing order (layer,
// sorting order, distance from the camera, hierarchy order) and, at the end of every frame,
// refreshes the items marked dirty and the animating ones, collects the area they covered
// before and cover now, and (EveryChange mode) redraws and presents only that area. A frame in
// which nothing is dirty draws and presents nothing. In OnRequest mode (headless) it draws only
// when a screenshot asks for a picture.
class RenderServer {
public:
    enum class Mode { EveryChange, OnRequest };
    struct Stats {
        std::uint64_t frames = 0;     // render phases seen
        std::uint64_t refreshed = 0;  // item refreshes
        std::uint64_t full = 0;       // complete redraws
        std::uint64_t partial = 0;    // redraws of a changed area
        std::uint64_t skipped = 0;    // frames that needed no drawing
        std::uint64_t damagedPixels = 0;  // pixels redrawn, over all presented frames
        std::uint64_t damagedRects = 0;   // the rectangles they were redrawn in
        std::uint64_t changedPixels = 0;  // of those, pixels that came out different (when counted)
        std::uint64_t layerPixels = 0;    // pixels of the still layer composed again
    };

    // The renderer of `engine`, created on first use with the null backend in OnRequest mode.
    static RenderServer& Of(Engine& engine);
    static RenderServer* Find(const Engine& engine);
    explicit RenderServer(Engine& engine);
    ~RenderServer();

    void SetBackend(std::unique_ptr<RenderBackend> backend, Mode mode);
    RenderBackend& Backend() { return *backend_; }
    Mode GetMode() const { return mode_; }

    // --- items ---
    void Add(RenderItem& item, GameObject* object);
    void Remove(RenderItem& item);
    void OnItemDirty(RenderItem& item);
    void OnOrderChanged() { needsSort_ = true; }
    // The registered items in drawing order (bottom first), refreshed.
    const std::vector<RenderItem*>& Items();
    // The place of the object's topmost item in the drawing order (shown or not: a sprite with
    // no picture still has its sorting order); -1 when it has no visual component.
    long DrawRank(const GameObject& object);
    // The sorting order of the object's topmost item; none when it has no visual component.
    std::optional<int> SortingOrderOf(const GameObject& object);
    // The items that take taps, topmost first (refreshed): what a pointer hit test asks.
    std::vector<RenderItem*> TapTargets();
    // The topmost item that takes taps at the world point; null when none.
    RenderItem* HitTest(Vector2 world);

    // --- frames ---
    // Draws the present state completely and saves it as PNG (an image is made for the purpose
    // when the backend keeps no pixels). False with the reason in `error`.
    bool Screenshot(const std::filesystem::path& path, std::string& error);
    // The next frame draws everything (the window was resized or uncovered).
    void Invalidate() {
        fullRedraw_ = true;
        otherChange_ = true;
    }
    // Whether something waits to be drawn or moves by itself: the frame loop must not rest.
    bool Busy() const;
    // Whether the last render phase presented a new picture, and the areas it redrew.
    bool PresentedLastFrame() const { return presented_; }
    // Whether every change the last frame showed came from tweens (nothing else moved, nothing
    // animates by itself, nothing joined or left): a window may pace such frames lower.
    bool LastFrameOnlyTweened() const { return onlyTweened_; }
    const std::vector<PixelRect>& LastDamage() const { return lastDamage_; }
    const Stats& GetStats() const { return stats_; }
    // Compares every redrawn area with what it showed before, counting the pixels that changed
    // (Stats::changedPixels): a copy and a comparison of each damaged pixel, so off unless asked.
    void SetCountChanges(bool on);
    // Its figures for a stats line: frames presented (and how many whole), pixels redrawn and,
    // when counted, pixels changed, all since the start of the run.
    void AddStats(StatsLine& line) const;
    // Everything that would be drawn now (refreshes what is dirty).
    SceneFrame BuildFrame();

private:
    class Background;
    class Letterbox;
    void OnFrame();
    // Refreshes dirty and animating items (all when `all`), adding the areas that changed.
    void Refresh(bool all);
    void RefreshItem(RenderItem& item);
    // Gives the bars beside a portrait view the shade of an open pop-up (checked when anything
    // under the bars was refreshed).
    void FollowShade();
    void Sort();
    // Drops the places of removed items from both lists (a removal only empties its place, so
    // a scene of many items leaves in linear time) and numbers the rest again.
    void Compact();
    // The output rectangle of a primitive, in whole pixels (a turned picture with room for its
    // turn kept to half degrees).
    PixelRect PrimitiveBounds(const DrawItem& p);
    // Damages what a primitive covers: its rectangle, or bands along a turned outline.
    void AddShape(const DrawItem& p, const PixelRect& bounds);
    // Adds an area to the damage, which stays a set of rectangles that do not overlap. While an
    // item is refreshed its damage waits (pending_) until the order is known: what lies wholly
    // under an opaque item above it shows no change.
    void AddDamage(PixelRect r);
    void AddDamageNow(PixelRect r);
    // Adds the waiting damage, less what opaque items over each one's item hide both before
    // and now.
    void AddPending();
    void Draw();
    // Sorts the items into the still layer and the live set: an item that changed in the last
    // kStillFrames frames is live, and so is every item over a live one where they meet; the
    // rest are still. Marks the layer stale where an item joined or left it. Returns whether the
    // layer holds anything (and can be kept at all).
    bool SortLayer();
    // The layer is stale in `r` (whole pixels): it is composed again there before it is used.
    void StaleLayer(const PixelRect& r);
    bool LayerStaleIn(const PixelRect& r) const;
    void FreshenLayer(const PixelRect& r);
    void DropLayer();
    // Redraws one damaged area from the layer (composing the layer there first if stale).
    void DrawFromLayer(const PixelRect& area);
    // Keeps what the damaged areas show before they are drawn; false when the backend keeps no pixels.
    bool KeepBefore();
    // Adds the pixels of the damaged areas that now differ from what was kept.
    void CountChanged();
    bool ContextChanged();

    Engine& engine_;
    std::unique_ptr<RenderBackend> backend_;
    Mode mode_ = Mode::OnRequest;
    std::unique_ptr<Background> background_;
    std::unique_ptr<Letterbox> letterbox_;
    std::vector<RenderItem*> items_;  // null: the place of an item removed since the last Compact
    std::vector<RenderItem*> dirty_;  // the same
    std::size_t removed_ = 0;         // items removed since the last Compact
    DrawContext ctx_;
    bool ctxValid_ = false;
    bool needsSort_ = false;
    bool fullRedraw_ = true;
    bool animating_ = false;
    std::uint64_t shownScene_ = 0;  // the serial of the scene the output showed last
    // True once for each new scene: the draw that shows it may let go of the pictures of the last.
    bool SceneChanged();
    bool releaseAfterDraw_ = false;      // a scene went: drop its pictures after the next complete draw
    std::vector<PixelRect> damage_;
    struct Pending {
        PixelRect area;
        const RenderItem* item;  // null: nothing hides it
    };
    std::vector<Pending> pending_;
    const RenderItem* damaging_ = nullptr;  // the item being refreshed, whose damage waits
    std::uint64_t damageRound_ = 1;         // counts the times the damage was drawn (or dropped)
    std::vector<PixelRect> lastDamage_;
    bool presented_ = false;
    bool otherChange_ = true;   // this frame, something other than a tween changed what shows
    bool onlyTweened_ = false;  // the last frame's verdict
    Stats stats_;
    // Everything still that lies under the live items, composed once: a damaged area is one
    // copy from it plus the live items over it. An image of the output's size, allocated only
    // while some items are still and others live, and only where the backend keeps pixels.
    std::unique_ptr<std::uint32_t[]> layer_;
    int layerW_ = 0, layerH_ = 0;
    std::vector<PixelRect> layerStale_;  // where the layer does not show its items (may overlap)
    bool layerRefused_ = false;          // the backend keeps no pixels: no layer
    bool countChanges_ = false;
    std::vector<std::uint32_t> before_, after_;  // the output's pixels, while changes are counted
};

}  // namespace kg
