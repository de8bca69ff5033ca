#include "platform/render/ParticleSystem.h"

#include "platform/core/Time.h"
#include "platform/core/VisualChanges.h"

namespace kg {

void ParticleSystem::Play() {
    playing_ = true;
    startedAt_ = Time::time();
    ++plays_;
    VisualChanges::Mark();
}

void ParticleSystem::Stop() {
    if (!playing_) return;
    playing_ = false;
    VisualChanges::Mark();
}

bool ParticleSystem::isPlaying() const {
    if (!playing_) return false;
    return loop || Time::time() < startedAt_ + duration - 1e-6;
}

double ParticleSystem::PlayTime() const { return isPlaying() ? Time::time() - startedAt_ : 0; }

void ParticleSystem::SetSortingOrder(int order) {
    sortingOrder = order;
    VisualChanges::Mark();
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() { Stop(); }

}  // namespace kg
