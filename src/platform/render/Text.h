#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/TextAlign.h"

namespace kg {

// A UI text on the canvas.
class Text : public Component {
public:
    std::string text;
    float fontSize = 0.5f;  // letter height in world units
    Color color{0.2f, 0.2f, 0.25f, 1};
    TextAlign alignment = TextAlign::Center;
    bool bold = true;
    void SetText(const std::string& t);
    const std::string& GetText() const { return text; }
};

}  // namespace kg
