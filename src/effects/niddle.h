#pragma once
#include "platform/core/Component.h"

namespace kg {

// Swings a needle: -5 degrees at once, then between -5 and +5, 0.7 s a pass.
class niddle : public Component {
public:
    void Start() override;
};

}  // namespace kg
