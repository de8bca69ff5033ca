#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace kg {

// Holds a colour for the scene; it does nothing by itself.
class ColorButton : public Component {
public:
    Color _Color;
};

}  // namespace kg
