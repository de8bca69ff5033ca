/*
 * Runs a timed burst without storing any particle: Play records the start time, and each fill
 * recomputes every particle from the elapsed game time and a hash. Enabling starts it if
 * `playOnAwake` is set, disabling stops it. A burst that does not loop ends by the clock alone,
 * with `playing_` staying set until Stop.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/DrawContext.h"
#include "platform/render/ImageInfo.h"

namespace kg {
namespace {

constexpr int kParticles = 16;

// Equal inputs give equal bits, so a particle keeps its angle and reach from frame to frame.
std::uint32_t Hash(std::uint64_t a, std::uint32_t b) {
    std::uint64_t h = a * 0x9E3779B97F4A7C15ull + b * 0xBF58476D1CE4E5B9ull;
    h ^= h >> 31;
    h *= 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>(h >> 32);
}

}  // namespace

// Calling this during a burst restarts it from the beginning.
void ParticleSystem::Play() {
    playing_ = true;
    startedAt_ = Time::time();
    ++plays_;
    MarkDirty();
}

void ParticleSystem::Stop() {
    if (!playing_) return;
    playing_ = false;
    MarkDirty();
}

bool ParticleSystem::isPlaying() const {
    if (!playing_) return false;
    return loop || Time::time() < startedAt_ + duration - 1e-6;
}

double ParticleSystem::PlayTime() const { return isPlaying() ? Time::time() - startedAt_ : 0; }

void ParticleSystem::SetSortingOrder(int order) {
    sortingOrder_ = order;
    MarkDirty();
}

void ParticleSystem::SetColor(const Color& c) {
    color_ = c;
    MarkDirty();
}

void ParticleSystem::OnEnable() {
    VisualComponent::OnEnable();
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    VisualComponent::OnDisable();
}

// A burst: sparkles fly out from the object, fall a little, shrink and fade over the duration.
void ParticleSystem::FillRenderItem(RenderFill& fill) {
    fill.sortingOrder = sortingOrder_;
    if (!isPlaying()) return;
    fill.animating = true;
    const DrawContext& ctx = fill.ctx;
    const GameObject& go = *Owner();
    // The floor keeps a looping system of zero duration from dividing by zero.
    const double dur = std::max(0.1f, duration);
    const double t = PlayTime();
    const float phase = static_cast<float>(loop ? std::fmod(t, dur) / dur : std::min(1.0, t / dur));
    const Vector3 p = go.transform().Position();
    const Vector3 s = go.transform().LossyScale();
    const float scale = std::max(std::fabs(s.x), std::fabs(s.y));
    const bool star = ImageInfo::Size(ctx.assetRoot / "sprites/particle_star_white.png").has_value();
    for (int i = 0; i < kParticles; ++i) {
        const std::uint32_t h = Hash(InstanceId(), i);
        // Particles sit 22.5 degrees apart, each pushed on by less than 0.6 of a step so that none
        // overtakes the next: i = 1 with a remainder of 50 gives 1.3 * 22.5 = 29.25 degrees.
        const float angle = (i + (h % 100) / 100.0f * 0.6f) * 2 * kPi / kParticles;
        const float reach = (0.6f + ((h >> 8) % 100) / 100.0f * 0.8f) * 2.2f * scale;
        // Fast at first, then slowing: half way through, a particle has covered 0.75 of its reach.
        const float out = 1 - (1 - phase) * (1 - phase);
        const Vector2 at{p.x + std::cos(angle) * reach * out, p.y + std::sin(angle) * reach * out - 0.8f * phase * phase * scale};
        const float size = 0.4f * scale * (1 - 0.6f * phase);
        const Affine2D frame = Affine2D::Translate(at.x, at.y) * Affine2D::Rotate(phase * 360 * (i % 2 ? 1 : -1));
        DrawItem it;
        it.kind = star ? DrawItem::Kind::Image : DrawItem::Kind::Rect;
        it.image = star ? (i % 3 == 0 ? "sprites/particle_circle.png" : "sprites/particle_star_white.png") : "";
        it.key = DrawContext::Key(go, 0x100 + i);
        it.color = color_;
        it.color.a *= 1 - phase;
        it.quad = ctx.Quad(frame, {-size / 2, -size / 2}, {size / 2, size / 2});
        fill.primitives.push_back(std::move(it));
    }
}

}  // namespace kg
