#pragma once

namespace kg {

// Registers the engine's own component types (sprites, UI, audio, physics, ...). Idempotent.
void RegisterPlatformTypes();

// One registration function per platform subsystem.
void RegisterRenderTypes();
void RegisterAudioTypes();
void RegisterPhysicsTypes();
void RegisterInputTypes();

}  // namespace kg
