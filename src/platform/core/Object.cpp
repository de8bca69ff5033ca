#include "platform/core/Object.h"

#include <atomic>

namespace kg {
namespace {
std::uint64_t g_nextId = 1;
// Process-wide on purpose: a diagnostic of memory, which is the process's too.
std::atomic<std::int64_t> g_inMemory{0}, g_destroyed{0};
}  // namespace

Object::Object() : id_(g_nextId++) { ++g_inMemory; }

Object::~Object() {
    --g_inMemory;
    if (!alive_) --g_destroyed;
}

void Object::MarkDestroyed() {
    if (!alive_) return;
    alive_ = false;
    ++g_destroyed;
}

Object::Counts Object::Live() { return {g_inMemory.load(), g_destroyed.load()}; }

}  // namespace kg
