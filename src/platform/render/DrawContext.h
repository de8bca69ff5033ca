#pragma once
#include <filesystem>
#include <string>

#include "platform/render/Affine2D.h"
#include "platform/render/DrawList.h"

namespace kg {

class Camera;
class Engine;
class GameObject;

// What every part of the scene drawing needs: where the game view is on the output, how world
// units map onto it, and where pictures live.
struct DrawContext {
    const Engine* engine = nullptr;
    PixelRect view;              // the game view in output pixels
    Affine2D worldToOutput;      // world units to output pixels (y turned downwards)
    float pixelsPerUnit = 72;    // output pixels per world unit
    std::filesystem::path assetRoot;

    // Sets the view and the camera mapping.
    static DrawContext For(const Engine& engine, const Camera& camera, const PixelRect& view);
    // The output rectangle of a rectangle given in a frame (frame units to world by `toWorld`).
    DrawQuad Quad(const Affine2D& toWorld, Vector2 rectMin, Vector2 rectMax) const;
    // The world frame of an object: position, turn about z, and scale.
    static Affine2D ObjectFrame(const GameObject& go);
    // The same, a little smaller while a toolkit button on the object is held down.
    static Affine2D PressedFrame(const GameObject& go);
    // Identity of an object's drawn part across frames.
    static std::uint64_t Key(const GameObject& go, unsigned part);
    // A picture of `size` world units centred on the frame's origin.
    DrawItem Picture(const GameObject& go, unsigned part, const std::string& image, const Affine2D& frame, Vector2 size,
                     Color color) const;
};

}  // namespace kg
