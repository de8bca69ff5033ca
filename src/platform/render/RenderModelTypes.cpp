/*
 * Registers drawing components for reflection, pairing a text name with each listed member
 * pointer. The names are plain strings, so renaming a C++ member does not change the name it is
 * registered under, and a new member stays out of the table until a line is added for it.
 */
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
        .Field("sprite", &SpriteRenderer::sprite_)
        .Field("color", &SpriteRenderer::color_)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder_)
        .Field("flipX", &SpriteRenderer::flipX_)
        .Field("size", &SpriteRenderer::size_);
    Reflect<Tk2dSprite>("Tk2dSprite")
        .Field("sprite", &Tk2dSprite::sprite_)
        .Field("color", &Tk2dSprite::color_)
        .Field("sortingOrder", &Tk2dSprite::sortingOrder_);
    Reflect<MeshRenderer>("MeshRenderer")
        .Field("material", &MeshRenderer::material_)
        .Field("texture", &MeshRenderer::texture_)
        .Field("sortingOrder", &MeshRenderer::sortingOrder_);
    // Unlike the other types here, the trail lists no sortingOrder, so this table offers no way to
    // reach one by name.
    Reflect<TrailRenderer>("TrailRenderer")
        .Field("startWidth", &TrailRenderer::startWidth_)
        .Field("endWidth", &TrailRenderer::endWidth_)
        .Field("time", &TrailRenderer::time_)
        .Field("sprite", &TrailRenderer::sprite_)
        .Field("color", &TrailRenderer::color_);
    // The only type here that lists methods beside its fields: Play and Stop are registered by
    // name through member function pointers.
    Reflect<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("sortingOrder", &ParticleSystem::sortingOrder_)
        .Field("color", &ParticleSystem::color_)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop);
}

}  // namespace kg
