/*
 * Numbers objects from one process-wide counter starting at 1, in construction order.
 */
#include "platform/core/Object.h"

namespace kg {
namespace {
std::uint64_t g_nextId = 1;
}
Object::Object() : id_(g_nextId++) {}
}  // namespace kg
