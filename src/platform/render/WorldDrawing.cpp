/*
 * Turns the components of the engine's objects into a flat list of draw items. Add walks the
 * objects and hands their enabled sprites, meshes, trails, texts and particle systems to helpers,
 * which work out a frame from the object's transform and append items to an Entry. Entries left
 * empty are dropped; the rest are sorted as units, so the items of one component stay together,
 * and then moved to the caller's list. Nothing is kept here between calls: movement comes from
 * play time, engine time and the recorded trail points.
 */
#include "platform/render/WorldDrawing.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/ImageInfo.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Tk2dButton.h"
#include "platform/render/Tk2dSprite.h"
#include "platform/render/Tk2dTextMesh.h"
#include "platform/render/TrailRenderer.h"

namespace kg {
namespace {

// Toolkit sprites have no size of their own: their pictures are 100 pixels to the unit.
constexpr float kToolkitPixelsPerUnit = 100;
constexpr float kPressedScale = 0.92f;
constexpr int kParticles = 16;
// Wide enough that a text mesh never wraps.
constexpr float kUnwrappedTextWidth = 8192;

// What one component draws, together with the keys it is sorted by.
struct Entry {
    int order;
    float z;
    int index;
    DrawList items;
};

Color Faded(Color c, float alpha) {
    c.a *= alpha;
    return c;
}

// A held toolkit button shows a little smaller.
Affine2D PressedFrame(const GameObject& go) {
    // The scale stands on the right, so it acts in the object's own space and shrinks the picture
    // about the object's origin. One pressed button is enough; several do not multiply the scale.
    Affine2D frame = DrawContext::ObjectFrame(go);
    for (auto& b : go.GetComponents<Tk2dButton>())
        if (b->IsPressed()) return frame * Affine2D::Scale(kPressedScale, kPressedScale);
    return frame;
}

// The part number tells the items of one object apart: 1 for sprites, 2 for toolkit sprites, 3 for
// texts, 4 to 7 for mesh pieces, from 0x100 for particles and from 0x200 for trail bands. A new
// kind of drawing needs numbers outside these.
DrawItem Picture(const DrawContext& ctx, const GameObject& go, unsigned part, const std::string& image,
                 const Affine2D& frame, Vector2 size, Color color) {
    DrawItem it;
    it.kind = DrawItem::Kind::Image;
    it.key = DrawContext::Key(go, part);
    it.image = image;
    it.color = color;
    it.quad = ctx.Quad(frame, {-size.x / 2, -size.y / 2}, {size.x / 2, size.y / 2});
    return it;
}

void AddSprite(const DrawContext& ctx, const GameObject& go, const SpriteRenderer& s, Entry& e) {
    if (!s.sprite || s.color.a <= 0) return;
    DrawItem it = Picture(ctx, go, 1, s.sprite.path, PressedFrame(go), s.size, s.color);
    // Toggled rather than set, so a flip the quad already carries and the sprite's own cancel out.
    if (s.flipX) it.quad.flipX = !it.quad.flipX;
    e.items.push_back(std::move(it));
}

void AddToolkitSprite(const DrawContext& ctx, const GameObject& go, const Tk2dSprite& s, Entry& e) {
    if (!s.sprite || s.color.a <= 0) return;
    // The size in units comes from the picture file: 256 by 128 pixels give 2.56 by 1.28 units.
    // Without a known size nothing is drawn.
    auto px = ImageInfo::Size(ctx.assetRoot / s.sprite.path);
    if (!px) return;
    const Vector2 size{px->w / kToolkitPixelsPerUnit, px->h / kToolkitPixelsPerUnit};
    e.items.push_back(Picture(ctx, go, 2, s.sprite.path, PressedFrame(go), size, s.color));
}

void AddTextMesh(const DrawContext& ctx, const GameObject& go, const Tk2dTextMesh& t, Entry& e) {
    if (t.text.empty() || t.color.a <= 0) return;
    const Affine2D frame = PressedFrame(go);
    // Length of the frame's second axis, taken as the vertical scale of the text.
    const float scaleY = std::hypot(frame.c, frame.d);
    // Dividing by the output scale keeps the box about 8192 output pixels wide at any zoom: with
    // 50 pixels per unit and scale 2 it is 81.92 units. The lower limits prevent a division by
    // zero for an object scaled to nothing.
    const float w = kUnwrappedTextWidth / std::max(ctx.pixelsPerUnit * std::max(scaleY, 1e-3f), 1e-3f);
    const float h = t.size * 1.3f;
    // The box starts, centres or ends at the object, as the alignment says.
    float x0 = -w / 2;
    DrawItem it;
    it.align = t.alignment;
    if (t.alignment == TextAlign::Left) x0 = 0;
    else if (t.alignment == TextAlign::Right) x0 = -w;
    it.kind = DrawItem::Kind::Text;
    it.key = DrawContext::Key(go, 3);
    it.quad = ctx.Quad(frame, {x0, -h / 2}, {x0 + w, h / 2});
    it.text = t.text;
    it.color = t.color;
    // The font size is given in output pixels, so it needs the scale that the quad gets from its
    // frame: size 0.5 at 50 pixels per unit and scale 2 gives 50.
    it.fontPx = t.size * ctx.pixelsPerUnit * scaleY;
    e.items.push_back(std::move(it));
}

// A repeating texture on a unit quad, shifted by the material's offset: up to four pieces.
void AddMesh(const DrawContext& ctx, const GameObject& go, MeshRenderer& m, Entry& e) {
    if (!m.texture) return;
    const Vector2 off = m.sharedMaterial().GetTextureOffset("_MainTex");
    // Only the fraction of the offset matters for a repeating texture. Subtracting the floor also
    // brings negative offsets into range: -0.25 becomes 0.75.
    const float fx = off.x - std::floor(off.x), fy = off.y - std::floor(off.y);
    const Affine2D frame = DrawContext::ObjectFrame(go);
    unsigned part = 4;
    // Piece columns: texture [fx, 1] fills the quad's left, [0, fx] its right (rows likewise, upwards).
    const float us[2][2] = {{fx, 1}, {0, fx}};
    const float vs[2][2] = {{fy, 1}, {0, fy}};
    // With fx = 0.75 the first column is 0.25 wide, from -0.5 to -0.25, and the second covers the
    // remaining 0.75 up to 0.5.
    float x = -0.5f;
    for (auto& u : us) {
        const float w = u[1] - u[0];
        float y = -0.5f;
        for (auto& v : vs) {
            const float h = v[1] - v[0];
            // An offset of zero leaves one full piece and three of no width or height, which are
            // skipped here.
            if (w > 1e-4f && h > 1e-4f) {
                DrawItem it;
                it.kind = DrawItem::Kind::Image;
                it.key = DrawContext::Key(go, part);
                it.image = m.texture.path;
                it.quad = ctx.Quad(frame, {x, y}, {x + w, y + h});
                // Texture v runs downwards in the picture, world y upwards.
                it.u0 = u[0];
                it.u1 = u[1];
                // For fy = 0.25 the lower row holds v from 0.25 to 1, which becomes 0 to 0.75
                // counted from the top.
                it.v0 = 1 - v[1];
                it.v1 = 1 - v[0];
                e.items.push_back(std::move(it));
            }
            // Counted for skipped pieces too, so a piece keeps its key while the texture scrolls
            // and others come and go.
            ++part;
            y += h;
        }
        x += w;
    }
}

// Mixes two numbers into repeatable noise; the unsigned arithmetic is meant to wrap. Equal inputs
// give equal results, so each particle keeps its angle and reach from frame to frame without
// stored state.
std::uint32_t Hash(std::uint64_t a, std::uint32_t b) {
    std::uint64_t h = a * 0x9E3779B97F4A7C15ull + b * 0xBF58476D1CE4E5B9ull;
    h ^= h >> 31;
    h *= 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>(h >> 32);
}

// A burst: sparkles fly out from the object, fall a little, shrink and fade over the duration.
void AddParticles(const DrawContext& ctx, const GameObject& go, const ParticleSystem& ps, Entry& e, bool& animating) {
    if (!ps.isPlaying()) return;
    animating = true;
    // The lower limit keeps the divisions below away from zero.
    const double dur = std::max(0.1f, ps.duration);
    const double t = ps.PlayTime();
    // Progress from 0 to 1. After 2.5 seconds of a 1 second burst, a looping system is at 0.5,
    // while one that does not loop stays at 1.
    const float phase = static_cast<float>(ps.loop ? std::fmod(t, dur) / dur : std::min(1.0, t / dur));
    const Vector3 p = go.transform().Position();
    const Vector3 s = go.transform().LossyScale();
    const float scale = std::max(std::fabs(s.x), std::fabs(s.y));
    // Without the star picture, all particles are drawn as plain rectangles.
    const bool star = ImageInfo::Size(ctx.assetRoot / "sprites/particle_star_white.png").has_value();
    for (int i = 0; i < kParticles; ++i) {
        const std::uint32_t h = Hash(ps.InstanceId(), i);
        // Each particle has a sixteenth of the circle, 22.5 degrees, and is shifted by up to about
        // 0.6 of that. Particle 4 with a remainder of 50 flies at 4.3 * 22.5 = 96.75 degrees.
        const float angle = (i + (h % 100) / 100.0f * 0.6f) * 2 * kPi / kParticles;
        // Takes other bits of the hash than the angle does; the reach runs from 1.32 to about 3.06
        // times the scale.
        const float reach = (0.6f + ((h >> 8) % 100) / 100.0f * 0.8f) * 2.2f * scale;
        // Fast at first, then slowing: at phase 0.5 a particle has covered 0.75 of its reach.
        const float out = 1 - (1 - phase) * (1 - phase);
        const Vector2 at{p.x + std::cos(angle) * reach * out, p.y + std::sin(angle) * reach * out - 0.8f * phase * phase * scale};
        const float size = 0.4f * scale * (1 - 0.6f * phase);
        // One full turn over the phase, with odd and even particles turning opposite ways.
        const Affine2D frame = Affine2D::Translate(at.x, at.y) * Affine2D::Rotate(phase * 360 * (i % 2 ? 1 : -1));
        DrawItem it;
        it.kind = star ? DrawItem::Kind::Image : DrawItem::Kind::Rect;
        it.image = star ? (i % 3 == 0 ? "sprites/particle_circle.png" : "sprites/particle_star_white.png") : "";
        it.key = DrawContext::Key(go, 0x100 + i);
        it.color = Faded(ps.color, 1 - phase);
        it.quad = ctx.Quad(frame, {-size / 2, -size / 2}, {size / 2, size / 2});
        e.items.push_back(std::move(it));
    }
}

// A trail: one band per step between the recorded points, narrowing and fading to the tail.
void AddTrail(const DrawContext& ctx, const GameObject& go, const TrailRenderer& tr, const TrailHistory& trails,
              Entry& e) {
    const auto& pts = trails.Points(tr.InstanceId());
    // A band needs two points, and the time is a divisor below.
    if (pts.size() < 2 || tr.time <= 0) return;
    const double now = ctx.engine->time();
    for (size_t i = 1; i < pts.size(); ++i) {
        const Vector2 a = pts[i - 1].position, b = pts[i].position;
        const Vector2 d = b - a;
        const float len = d.Length();
        // Points that coincide give no direction to turn a band to.
        if (len < 1e-5f) continue;
        // Age of the band's later point as a share of the trail's time: 0.5 seconds old in a 2
        // second trail gives 0.25, so the band keeps 0.75 of its alpha.
        const float age = static_cast<float>(std::clamp((now - pts[i].time) / tr.time, 0.0, 1.0));
        const float width = Lerp(tr.startWidth, tr.endWidth, age);
        if (width <= 0) continue;
        const Affine2D frame = Affine2D::Translate((a.x + b.x) / 2, (a.y + b.y) / 2) *
                               Affine2D::Rotate(std::atan2(d.y, d.x) / kDeg2Rad);
        DrawItem it;
        it.kind = DrawItem::Kind::Rect;
        it.key = DrawContext::Key(go, 0x200 + static_cast<unsigned>(i));
        it.color = Faded(tr.color, 1 - age);
        // A little overlap hides the seams between bands.
        it.quad = ctx.Quad(frame, {-len / 2 - width * 0.1f, -width / 2}, {len / 2 + width * 0.1f, width / 2});
        e.items.push_back(std::move(it));
    }
}

}  // namespace

void WorldDrawing::Add(const DrawContext& ctx, const TrailHistory& trails, DrawList& out, bool& animating) {
    std::vector<Entry> entries;
    int index = 0;
    ctx.engine->ForEachObject([&](GameObject& go) {
        // Counts objects that draw nothing as well; only the relative order matters for sorting.
        ++index;
        const float z = go.transform().Position().z;
        auto add = [&](int order, auto fill) {
            Entry e{order, z, index, {}};
            fill(e);
            if (!e.items.empty()) entries.push_back(std::move(e));
        };
        // The order of these blocks matters: components of one object with equal sorting order tie
        // on all three keys, and the stable sort then leaves them as added here, with sprites
        // lowest and particles on top.
        for (auto& c : go.GetComponents<SpriteRenderer>())
            if (c->enabled()) add(c->sortingOrder, [&](Entry& e) { AddSprite(ctx, go, *c, e); });
        for (auto& c : go.GetComponents<Tk2dSprite>())
            if (c->enabled()) add(c->sortingOrder, [&](Entry& e) { AddToolkitSprite(ctx, go, *c, e); });
        for (auto& c : go.GetComponents<MeshRenderer>())
            if (c->enabled()) add(c->sortingOrder, [&](Entry& e) { AddMesh(ctx, go, *c, e); });
        for (auto& c : go.GetComponents<TrailRenderer>())
            if (c->enabled()) add(0, [&](Entry& e) { AddTrail(ctx, go, *c, trails, e); });
        for (auto& c : go.GetComponents<Tk2dTextMesh>())
            if (c->enabled()) add(c->sortingOrder, [&](Entry& e) { AddTextMesh(ctx, go, *c, e); });
        for (auto& c : go.GetComponents<ParticleSystem>())
            if (c->enabled()) add(c->sortingOrder, [&](Entry& e) { AddParticles(ctx, go, *c, e, animating); });
    });
    // Bottom first: lower sorting order, then farther from the camera, then earlier in the hierarchy.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.index < b.index;
    });
    for (auto& e : entries)
        for (auto& it : e.items) out.push_back(std::move(it));
}

}  // namespace kg
