#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/RenderBackend.h"
#include "platform/render/SceneDrawList.h"

namespace kg {

class Engine;

// The renderer of one engine. Every frame (FramePhase::Render) it follows the trails; in
// EveryChange mode it then draws only when something visible changed (VisualChanges, or a
// moving effect), redraws only the changed areas when they are small, and presents only then.
// In OnRequest mode (headless) it draws nothing until a screenshot asks for a picture.
class RenderService {
public:
    enum class Mode { EveryChange, OnRequest };
    struct Stats {
        std::uint64_t frames = 0;    // render phases seen
        std::uint64_t built = 0;     // draw lists built
        std::uint64_t full = 0;      // complete redraws
        std::uint64_t partial = 0;   // redraws of a changed area
        std::uint64_t skipped = 0;   // frames that needed no drawing
    };

    // The renderer of `engine`, created on first use with the null backend in OnRequest mode.
    static RenderService& Of(Engine& engine);
    static RenderService* Find(const Engine& engine);
    explicit RenderService(Engine& engine);

    void SetBackend(std::unique_ptr<RenderBackend> backend, Mode mode);
    RenderBackend& Backend() { return *backend_; }
    Mode GetMode() const { return mode_; }
    // Draws the present state completely and saves it as PNG (an image is made for the purpose
    // when the backend keeps no pixels). False with the reason in `error`.
    bool Screenshot(const std::filesystem::path& path, std::string& error);
    // The next frame draws everything (the window was resized or uncovered).
    void Invalidate() { shownValid_ = false; }
    // Whether the last render phase presented a new picture.
    bool PresentedLastFrame() const { return presented_; }
    const Stats& GetStats() const { return stats_; }
    // The present draw list (tests look at what would be drawn).
    SceneFrame BuildFrame() const;

private:
    void OnFrame();
    void DrawChanged();
    // The areas that differ between the shown list and `next` (none when nothing does); false
    // when everything must be drawn.
    bool ChangedAreas(const DrawList& next, std::vector<PixelRect>& areas);

    Engine& engine_;
    std::unique_ptr<RenderBackend> backend_;
    Mode mode_ = Mode::OnRequest;
    TrailHistory trails_;
    DrawList shown_;
    bool shownValid_ = false;
    std::uint64_t seenChanges_ = 0;
    bool wasAnimating_ = true;
    int framesSinceBuild_ = 0;
    bool presented_ = false;
    Stats stats_;
};

}  // namespace kg
