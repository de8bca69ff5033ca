#include "platform/PlatformTypes.h"
#include "platform/core/Reflect.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Tk2dSprite.h"
#include "platform/render/TrailRenderer.h"

namespace kg {

void RegisterRenderModelTypes() {
    Reflect<SpriteRenderer>("SpriteRenderer")
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("size", &SpriteRenderer::size);
    Reflect<Tk2dSprite>("Tk2dSprite")
        .Field("sprite", &Tk2dSprite::sprite)
        .Field("color", &Tk2dSprite::color)
        .Field("sortingOrder", &Tk2dSprite::sortingOrder);
    Reflect<MeshRenderer>("MeshRenderer")
        .Field("material", &MeshRenderer::material)
        .Field("texture", &MeshRenderer::texture)
        .Field("sortingOrder", &MeshRenderer::sortingOrder);
    Reflect<TrailRenderer>("TrailRenderer")
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("time", &TrailRenderer::time)
        .Field("color", &TrailRenderer::color);
    Reflect<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("sortingOrder", &ParticleSystem::sortingOrder)
        .Field("color", &ParticleSystem::color)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop);
}

}  // namespace kg
