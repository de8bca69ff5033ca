/*
 * Translates between layer names and numbers by scanning one small table, from which masks are
 * built too.
 */
#include "platform/physics/LayerMask.h"

#include <array>
#include <initializer_list>

namespace kg {
namespace {

struct NamedLayer {
    int layer;
    const char* name;
};

// Layer 3 has no name, so an entry's index is not its layer number.
constexpr std::array<NamedLayer, 5> kNamed{{{0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"}, {5, "UI"}}};

}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
    for (auto& n : kNamed)
        if (name == n.name) return n.layer;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    for (auto& n : kNamed)
        if (layer == n.layer) return n.name;
    return "";
}

int LayerMask::GetMask(std::initializer_list<const char*> names) {
    int mask = 0;
    for (const char* n : names)
        if (int l = NameToLayer(n); l >= 0) mask |= 1 << l;
    return mask;
}

}  // namespace kg
