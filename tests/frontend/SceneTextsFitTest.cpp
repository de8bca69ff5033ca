// Every scene of the build drawn at three window sizes: no text comes out wider than its box,
// neither as the scene opens, nor once its entrance has played, nor in its hidden pop-ups.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderServer.h"
#include "platform/render/SdlBackend.h"
#include "platform/render/Viewport.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

struct WindowSize {
    int w, h;
};
// A desktop window, a 4:3 tablet and a 20:9 phone.
constexpr WindowSize kSizes[] = {{1280, 720}, {1024, 768}, {2400, 1080}};

// "scene at WxH: object: "text" drawn N px wide in a box of M px", for each text wider than its box.
void CollectTextsWiderThanTheirBox(RenderServer& render, const std::string& where, std::vector<std::string>& faults) {
    for (RenderItem* item : render.Items())
        for (const DrawItem& p : item->Primitives()) {
            if (p.kind != DrawItem::Kind::Text) continue;
            DrawItem upright = p;  // a text turning with its object is as wide as ever along itself
            upright.quad.angle = 0;
            upright.padding = 0;
            const PixelRect drawn = render.Backend().Bounds(upright);
            if (drawn.w <= p.quad.w) continue;
            std::ostringstream line;
            line << where << ": " << (item->Object() ? item->Object()->Path() : std::string("(overlay)")) << ": \""
                 << p.text << "\" drawn " << drawn.w << " px wide in a box of " << p.quad.w << " px";
            faults.push_back(line.str());
        }
}

void ForEachObject(const GameObject& go, const std::function<void(GameObject&)>& f) {
    f(const_cast<GameObject&>(go));
    for (auto& child : go.Children()) ForEachObject(*child, f);
}

// Shows every hidden object of the scene at once: the pop-ups and panels a child opens later.
void ShowEverything(Scene& scene) {
    for (auto& root : scene.Roots())
        ForEachObject(*root, [](GameObject& go) {
            if (!go.activeSelf()) go.SetActive(true);
        });
}

TEST(SceneTexts, EveryTextFitsItsBoxAtEveryWindowSize) {
    std::vector<std::string> faults;
    const std::vector<std::string> scenes = TestWorld().engine().Build();
    for (const WindowSize size : kSizes)
        for (const std::string& scene : scenes) {
            TestWorld w(0.05);
            Viewport::Current().SetOutputSize(size.w, size.h);
            std::string error;
            RenderServer& render = RenderServer::Of(w.engine());
            render.SetBackend(SdlBackend::CreateImage(size.w, size.h, w.engine().ContentRoot() / "assets", error),
                              RenderServer::Mode::OnRequest);
            ASSERT_TRUE(error.empty()) << error;
            const std::string where = scene + " at " + std::to_string(size.w) + "x" + std::to_string(size.h);
            w.Load(scene);
            CollectTextsWiderThanTheirBox(render, where + ", opening", faults);
            for (int i = 0; i < 50 && w.SceneName() == scene; ++i) w.Frame();  // frames: some scenes stop time
            if (w.SceneName() != scene) continue;
            CollectTextsWiderThanTheirBox(render, where, faults);
            ShowEverything(w.engine().ActiveScene());
            for (int i = 0; i < 20 && w.SceneName() == scene; ++i) w.Frame();
            if (w.SceneName() == scene) CollectTextsWiderThanTheirBox(render, where + ", everything shown", faults);
        }
    std::ostringstream all;
    for (auto& f : faults) all << "\n  " << f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " texts are wider than their boxes:" << all.str();
}

}  // namespace
}  // namespace kg::test
