#pragma once
#include "platform/render/RenderBackend.h"

namespace kg {

// Draws nothing: unit tests run the whole renderer without pixels. It keeps the last list.
class NullBackend : public RenderBackend {
public:
    NullBackend(int width = 1280, int height = 720) : w_(width), h_(height) {}
    int Width() const override { return w_; }
    int Height() const override { return h_; }
    void Resize(int width, int height) override {
        w_ = width;
        h_ = height;
    }
    void Draw(const DrawList& list, const PixelRect*) override {
        last = list;
        ++draws;
    }
    void Present() override { ++presents; }
    bool SavePng(const std::filesystem::path&, std::string& error) override {
        error = "the null backend keeps no pixels";
        return false;
    }

    DrawList last;
    int draws = 0;
    int presents = 0;

private:
    int w_, h_;
};

}  // namespace kg
