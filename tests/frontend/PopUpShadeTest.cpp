// Everything under a pop-up is shaded: in every scene of the build, each pop-up's shade (a
// see-through picture or colour over the whole view) is drawn above everything that is not
// part of the pop-up itself, whatever the sorting orders of the scene's pictures (the pop-up is
// opened as its scene stands a hundred frames after it opened).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Image.h"
#include "platform/render/RectTransform.h"
#include "platform/render/RenderServer.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

void ForEachObject(GameObject& go, const std::function<void(GameObject&)>& f) {
    f(go);
    for (auto& child : go.Children()) ForEachObject(*child, f);
}

// A pop-up's shade: a see-through image stretched over the whole canvas.
bool IsShade(const GameObject& go) {
    auto image = go.GetComponent<Image>();
    auto rect = go.GetComponent<RectTransform>();
    if (!image || !rect || !image->GetSprite().path.empty()) return false;
    const float a = image->GetColor().a;
    return a > 0.15f && a < 1 && rect->GetAnchorMin() == Vector2{0, 0} && rect->GetAnchorMax() == Vector2{1, 1};
}

bool Within(const GameObject* go, const GameObject& ancestor) {
    for (; go; go = go->Parent())
        if (go == &ancestor) return true;
    return false;
}

TEST(PopUpShade, EveryPopUpShadesEverythingUnderItInEveryScene) {
    std::vector<std::string> faults;
    int shades = 0;
    const std::vector<std::string> scenes = TestWorld().engine().Build();
    for (const std::string& scene : scenes) {
        TestWorld w;
        w.engine().Prefs().SetInt("privacy", 1);
        w.Load(scene);
        for (int frame = 0; frame < 100; ++frame) w.Frame();  // frames: a tutorial may stop the clock
        std::vector<GameObject*> found;
        for (auto& root : w.engine().ActiveScene().Roots())
            ForEachObject(*root, [&](GameObject& go) {
                if (IsShade(go)) found.push_back(&go);
            });
        for (GameObject* shade : found) {
            ++shades;
            std::vector<GameObject*> opened;
            for (GameObject* p = shade; p; p = p->Parent())
                if (!p->activeSelf()) {
                    p->SetActive(true);
                    opened.push_back(p);
                }
            w.Frame();
            auto& render = RenderServer::Of(w.engine());
            bool above = false;
            for (RenderItem* item : render.Items()) {
                if (item->Object() == shade) above = true;
                // Front: lifted on purpose while a finish card shows (the friend and the burst beside it).
                else if (above && item->Layer() != RenderLayer::Overlay && item->Layer() != RenderLayer::Front &&
                         !item->Primitives().empty() &&
                         !Within(item->Object(), *shade))
                    faults.push_back(scene + ": " + (item->Object() ? item->Object()->Path() : "?") +
                                     " is drawn above the shade " + shade->Path());
            }
            for (GameObject* p : opened) p->SetActive(false);
        }
    }
    EXPECT_GT(shades, 5) << "the scenes' pop-ups were found";
    for (const auto& f : faults) ADD_FAILURE() << f;
}

}  // namespace
}  // namespace kg::test
