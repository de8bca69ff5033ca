#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/TextAlign.h"

namespace kg {

// A text of the sprite toolkit, drawn in the world at its object's position (scaled and turned
// with it) and sorted with the sprites.
class Tk2dTextMesh : public Component {
public:
    std::string text;
    Color color = Color::White();
    float size = 0.5f;                 // letter height in world units
    TextAlign alignment = TextAlign::Center;  // about the object's position
    int sortingOrder = 0;

    // Sets the text and tells the renderer.
    void SetText(const std::string& t);
    const std::string& GetText() const { return text; }
    void SetColor(const Color& c);
    // Tells the renderer that fields were changed directly.
    void Commit();
};

}  // namespace kg
