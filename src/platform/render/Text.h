/*
 * Keeps a text's content and style; changes made through the setters mark it dirty, and
 * FillRenderItem reads the fields to produce the drawing.
 */
#pragma once
#include <string>

#include "platform/core/Math.h"
#include "platform/render/TextAlign.h"
#include "platform/render/VisualComponent.h"

namespace kg {

// A UI text on the canvas, in its object's rectangle.
class Text : public VisualComponent {
public:
    Text() : VisualComponent(RenderLayer::Canvas, 1) {}

    // The reference points at the live string, so it shows later SetText calls and must not
    // outlive the component.
    const std::string& GetText() const { return text_; }
    void SetText(const std::string& t);
    // Letter height in world units.
    float GetFontSize() const { return fontSize_; }
    void SetFontSize(float size);
    Color GetColor() const { return color_; }
    void SetColor(const Color& c);
    TextAlign GetAlignment() const { return alignment_; }
    void SetAlignment(TextAlign alignment);
    bool GetBold() const { return bold_; }
    void SetBold(bool on);

    void FillRenderItem(RenderFill& fill) override;

private:
    // Gives that function direct access to the private fields below, where writes bypass the
    // setters and their MarkDirty.
    friend void RegisterRenderTypes();
    std::string text_;
    float fontSize_ = 0.5f;
    Color color_{0.2f, 0.2f, 0.25f, 1};
    TextAlign alignment_ = TextAlign::Center;
    bool bold_ = true;
};

}  // namespace kg
