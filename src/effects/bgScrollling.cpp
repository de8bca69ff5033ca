/*
 * Moves a background by rewriting the main texture offset of its shared material every frame.
 * Start saves the offset found there, Update derives a new one from the clock instead of adding to
 * the last, and OnDisable writes the saved one back. The material belongs to the renderer, so it
 * is looked up at each use and may be absent.
 */
#include "effects/bgScrollling.h"

#include <cmath>
#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace kg {
namespace {

const char* const kMainTex = "_MainTex";

Material* SharedMaterialOf(Component& c) {
    auto renderer = c.GetComponent<MeshRenderer>();
    return renderer ? &renderer->sharedMaterial() : nullptr;
}

// The float as the log shows numbers: up to 7 significant digits, no trailing zeros.
std::string NumberText(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}

}  // namespace

void bgScrollling::Start() {
    if (auto* material = SharedMaterialOf(*this)) savedOffset = material->GetTextureOffset(kMainTex);
    else Log::Write("bgScrollling on " + Owner()->name() + " has no MeshRenderer to scroll");
    for (const char* name : {"collision", "partical1"}) {
        auto go = FindObject(name);
        auto particles = go ? go->GetComponent<ParticleSystem>() : Ref<ParticleSystem>();
        if (!particles) continue;
        particles->SetSortingOrder(50);
        particles->Play();
    }
}

void bgScrollling::Update() {
    // In float, as the designers' clock was: at 4 s and speed 0.5 the offset is exactly 0.
    float v = static_cast<float>(Time::time()) * speed;
    // Keeps the fraction, so x wraps within one texture width: v = 2.5 gives 0.5, and v = -0.25
    // gives 0.75 because floor rounds down.
    float x = v - std::floor(v);
    // A tiny negative v, such as -1e-9, rounds to exactly 1 in float after the subtraction; it
    // wraps to 0.
    if (x >= 1) x = 0;
    Log::Write("X1 :" + NumberText(x));
    if (auto* material = SharedMaterialOf(*this)) material->SetTextureOffset(kMainTex, {x, 0});
}

void bgScrollling::OnDisable() {
    if (auto* material = SharedMaterialOf(*this)) material->SetTextureOffset(kMainTex, savedOffset);
}

}  // namespace kg
