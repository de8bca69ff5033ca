#pragma once

namespace kg {

// Registers the engine's own component types (sprites, UI, audio, physics, ...). Idempotent.
void RegisterPlatformTypes();

// One registration function per platform subsystem.
void RegisterCoreTypes();
void RegisterRenderTypes();
void RegisterRenderModelTypes();  // sprites, particles, trails, materials (called by RegisterRenderTypes)
void RegisterAudioTypes();
void RegisterPhysicsTypes();
void RegisterInputTypes();
void RegisterDeviceTypes();
void RegisterSlicerTypes();

}  // namespace kg
