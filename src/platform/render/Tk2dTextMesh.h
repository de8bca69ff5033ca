#pragma once
#include <string>
#include <utility>

#include "platform/core/Math.h"
#include "platform/render/Affine2D.h"
#include "platform/render/DrawContext.h"
#include "platform/render/TextAlign.h"
#include "platform/render/VisualComponent.h"

namespace kg {

// A text of the sprite toolkit, drawn in the world at its object's position (scaled and turned
// with it) and sorted with the sprites. It is one line, fitted (TextFit) to the picture it sits
// on: a picture of its own object, of its parent or of a sibling that holds its anchor (a
// plaque, a button); a text on no picture fits the game view.
class Tk2dTextMesh : public VisualComponent {
public:
    Tk2dTextMesh() : VisualComponent(RenderLayer::World, 4) {}

    const std::string& GetText() const { return text_; }
    // Sets the text and tells the renderer.
    void SetText(const std::string& t);
    Color GetColor() const { return color_; }
    void SetColor(const Color& c);
    // Letter height in world units.
    float GetSize() const { return size_; }
    void SetSize(float size);
    // About the object's position.
    TextAlign GetAlignment() const { return alignment_; }
    void SetAlignment(TextAlign alignment);
    int GetSortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    // Kept for callers that changed several things at once: every setter already tells the renderer.
    void Commit();

    void FillRenderItem(RenderFill& fill) override;

private:
    friend void RegisterRenderTypes();
    // The box its letters are fitted to, in its object's frame (min, max corners).
    std::pair<Vector2, Vector2> BoxInFrame(const DrawContext& ctx, const Affine2D& frame) const;
    std::string text_;
    Color color_ = Color::White();
    float size_ = 0.5f;
    TextAlign alignment_ = TextAlign::Center;
    int sortingOrder_ = 0;
};

}  // namespace kg
