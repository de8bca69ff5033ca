/*
 * Writes values other than the start-up ones into static state of progress, navigation, ads,
 * input, render, audio and device classes while one TestWorld is alive, then reads the same
 * statics under a second one. The first world has to be gone before the second is built, which the
 * inner block's closing brace brings about. State that is carried over shows up as the value
 * written in the first half.
 */
#include <gtest/gtest.h>

#include "ads/PrimaryAdManager.h"
#include "ads/AdsIds.h"
#include "navigation/SelectionScene.h"
#include "navigation/RateUsPrompt.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/ToastDisplay.h"
#include "platform/input/Input.h"
#include "platform/render/Material.h"
#include "platform/render/Screen.h"
#include "platform/render/Viewport.h"
#include "progress/ProgressStore.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

// A run that touches the class-level state of game and platform classes, then a second run in
// the same process: it must see the start-up values, with nothing reset by hand.
TEST(PerRunState, ASecondEngineStartsCleanAfterARunThatChangedEverything) {
    {
        TestWorld first;
        first.LoadDocument(R"({"objects": [
          {"name": "Store", "components": [{"type": "GlobalVariables"}]},
          {"name": "Beep", "components": [{"type": "AudioSource"}]}]})");
        ProgressStore::SceneToLoad = "Selection";
        ProgressStore::nextToPlay = 6;
        ProgressStore::unlockedLevels->push_back(9);
        // This object belongs to the first world and dies with the block, so a reference carried
        // over would point into a scene that is gone.
        SelectionScene::_refAdsPopObj = first.Find("Store");
        RateUsPrompt::counter = 4;
        PrimaryAdManager::EnableAds = true;
        AdsIds::admobBan = std::string("banner-id");
        Input::mousePosition = {10, 20, 0};
        Screen::SetOrientation(ScreenOrientation::Portrait);
        AudioListener::SetVolume(0);
        Material::Shared("Scroll")->SetTextureOffset("_MainTex", {0.5f, 0});
        Viewport::Current().SetOutputSize(640, 480);
        ToastDisplay::Show("Hello");
        // Asks the first engine for two services, so the null lookups at the end show that the
        // second engine did not inherit them.
        first.engine().Device();
        first.engine().Input();
        first.engine().Find("Beep")->GetComponent<AudioSource>()->Play();
    }
    TestWorld second;
    // Start-up values are not all zero: nextToPlay goes from 6 back to 1 and volume from 0 back to
    // 1, so merely zeroing the statics would fail here.
    EXPECT_EQ(ProgressStore::SceneToLoad.get(), "");
    EXPECT_EQ(ProgressStore::nextToPlay, 1);
    EXPECT_FALSE(ProgressStore::unlockedLevels.get().has_value());
    EXPECT_FALSE(SelectionScene::_refAdsPopObj);
    EXPECT_EQ(RateUsPrompt::counter, 1);
    EXPECT_FALSE(PrimaryAdManager::EnableAds);
    EXPECT_FALSE(AdsIds::admobBan.get().has_value());
    EXPECT_EQ(Input::mousePosition->x, 0);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(AudioListener::volume(), 1);
    EXPECT_EQ(Material::Shared("Scroll")->GetTextureOffset("_MainTex").x, 0);
    EXPECT_EQ(Viewport::Current().OutputWidth(), 1280);
    EXPECT_FALSE(ToastDisplay::Current().has_value());
    EXPECT_TRUE(AudioSource::PlayLog().empty());
    EXPECT_EQ(second.engine().FindInput(), nullptr) << "services are the engine's own";
    EXPECT_EQ(second.engine().FindPlatform(), nullptr);
}

}  // namespace
}  // namespace kg::test
