#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/Affine2D.h"
#include "platform/render/DrawList.h"

namespace kg {

class GameObject;
class RenderServer;
struct DrawContext;

// Where an item draws: the world under the camera, the canvas over it, world pictures lifted
// over the canvas (the friend cheering beside a pop-up card, above its shade), then overlays
// (ads, toasts).
enum class RenderLayer { World, Canvas, Front, Overlay };

// Where an item takes taps: the rectangle `rectMin`..`rectMax` of the frame `toWorld` (world units).
struct TapArea {
    Affine2D toWorld;
    Vector2 rectMin, rectMax;
    // Whether a world point lies in the rectangle, grown to at least `minExtent` world units each way.
    bool Contains(Vector2 worldPoint, float minExtent = 0) const;
};

// What a visual component (or an overlay) writes into its item when the item is refreshed.
struct RenderFill {
    const DrawContext& ctx;
    DrawList& primitives;       // bottom first
    int sortingOrder = 0;       // higher on top, within the layer
    bool animating = false;     // it moves by itself: refresh it again next frame
    std::optional<TapArea> taps;  // it takes taps there: pointer hit tests may answer with it
};

// Something that fills a render item with what it shows.
class RenderItemSource {
public:
    virtual ~RenderItemSource() = default;
    virtual void FillRenderItem(RenderFill& fill) = 0;
    // Called every frame while registered, for sources that follow something over time (a
    // trail records where its object went). Only called when the item asks for it.
    virtual void RenderTick(double /*now*/) {}
};

// One visual thing in the render server: the primitives its source produced, its place in the
// drawing order and its rectangle on the output. A setter of the source marks it dirty; the
// server refreshes dirty items once per drawn frame and redraws only the area they covered
// before and cover now.
class RenderItem {
public:
    // `rank` orders the items of one object that share layer and sorting order.
    RenderItem(RenderItemSource& source, RenderLayer layer, GameObject* object = nullptr, int rank = 0)
        : source_(source), object_(object), layer_(layer), rank_(rank) {}
    ~RenderItem();
    RenderItem(const RenderItem&) = delete;
    RenderItem& operator=(const RenderItem&) = delete;

    // Something the item shows changed: refresh it at the next frame.
    void MarkDirty();
    // Its place among items of the same order may have changed (a new parent, say).
    void MarkOrderChanged();
    // Moves the item to another layer (a world picture lifted over the canvas, or back).
    void SetLayer(RenderLayer layer);
    // Leaves the server it is registered with (its area is redrawn without it).
    void Unregister();
    bool Dirty() const { return dirty_; }
    bool Registered() const { return server_ != nullptr; }
    RenderLayer Layer() const { return layer_; }
    GameObject* Object() const { return object_; }
    int SortingOrder() const { return order_; }
    // Whether it takes taps, and where (as of its last refresh).
    bool HitTarget() const { return taps_.has_value(); }
    const std::optional<TapArea>& Taps() const { return taps_; }
    bool Animating() const { return animating_; }
    const DrawList& Primitives() const { return primitives_; }
    // The output rectangle of everything the item drew at its last refresh (empty when nothing).
    const PixelRect& ScreenBounds() const { return bounds_; }
    // Asks for RenderTick every frame.
    void SetTicks(bool on) { ticks_ = on; }

private:
    friend class RenderServer;
    RenderItemSource& source_;
    GameObject* object_;
    RenderServer* server_ = nullptr;
    RenderLayer layer_;
    int rank_;
    DrawList primitives_;
    std::vector<PixelRect> primitiveBounds_;
    PixelRect bounds_;
    int order_ = 0;
    float z_ = 0;
    std::uint64_t hierarchy_ = 0;  // depth-first place of its object, then its registration
    std::size_t slot_ = 0;         // its place in the server's list of items
    std::size_t dirtySlot_ = kNoSlot;  // its place in the server's list of dirty items, if there
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
    bool dirty_ = true;
    bool animating_ = false;
    std::optional<TapArea> taps_;
    bool orderChanged_ = true;
    bool ticks_ = false;  // its source wants RenderTick every frame
    std::uint64_t changedAt_ = 0;  // the server's frame in which what it draws last changed
    bool inLayer_ = false;         // the server's still layer holds its pixels
    // The largest box it paints fully opaque, now and as it was when the server's damage was last
    // drawn (solidAt_: the damage round in which it last changed).
    PixelRect solid_, solidBefore_;
    std::uint64_t solidAt_ = 0;
};

}  // namespace kg
