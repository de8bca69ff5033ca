#pragma once
#include <string>

namespace kg {

// Object layers by name, and masks of layers for queries. An object's layer is a number 0..31;
// the built-in names are "Default" (0), "TransparentFX" (1), "Ignore Raycast" (2), "Water" (4)
// and "UI" (5).
class LayerMask {
public:
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kAllLayers = ~0;
    // Every layer but "Ignore Raycast": what point queries, ray casts and the pointer see by default.
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycast);

    // The layer of that name, or -1 when there is none.
    static int NameToLayer(const std::string& name);
    // The name of the layer, "" for an unnamed one.
    static std::string LayerToName(int layer);
    // The mask holding the named layers (unknown names add nothing).
    static int GetMask(std::initializer_list<const char*> names);
    static bool Contains(int mask, int layer) { return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0; }
};

}  // namespace kg
