/*
 * Binds the slicing game's components to their outside names. Only the game manager goes through
 * SceneFinish::AddTrio; the others are plain Reflect registrations.
 */
#include "fruitslice/RegisterFruitSlice.h"

#include "fruitslice/FadeAway.h"
#include "fruitslice/FruitDestroyer.h"
#include "fruitslice/FruitSliceBack.h"
#include "fruitslice/FruitSpawner.h"
#include "fruitslice/FruitSliceGame.h"
#include "fruitslice/SliceStopwatch.h"
#include "celebration/SceneFinish.h"
#include "navigation/MenuManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Reflect.h"
#include "platform/render/Text.h"
#include "platform/render/TrailRenderer.h"

namespace kg {

// FruitSliceGame::Start disables the manager and sets the time scale to 0. UnPause restores the
// time but does not enable the component, so SetEnabled is registered beside it.
void RegisterFruitSlice() {
    using Manager = FruitSliceGame;
    // A round won celebrates like every finished activity.
    SceneFinish::AddTrio(Reflect<Manager>("SpriteSlicer2DDemoManager")
        .Field("scoreText", &Manager::scoreText)
        .Reference("menus", &Manager::menus, "Canvas")
        .Reference("spawner", &Manager::spawner, "FruitSpawner")
        .Reference("sliceSound", &Manager::sliceSound, "FruitSlice")
        .Reference("bombSound", &Manager::bombSound, "Bomba")
        .Field("goalText", &Manager::goalText)
        .Field("splashTemplates", &Manager::splashTemplates)
        .Field("explosion", &Manager::explosion)
        .Field("tutorial", &Manager::tutorial)
        .Field("tapToStart", &Manager::tapToStart)
        .Method("UpdateScore", &Manager::UpdateScore)
        .Method("UpdateGoal", &Manager::UpdateGoal)
        .Method("EndGame", &Manager::EndGame)
        .Method("UnlockLevelIfEnoughPoints", &Manager::UnlockLevelIfEnoughPoints)
        .Method("UnPause", &Manager::UnPause)
        .Method("RestartLevel", &Manager::RestartLevel)
        // The tutorial's control switches the controller back on with this.
        .Method("SetEnabled", &Component::SetEnabled));
    // The two timers are not registered because Awake sets them from the spawn delays: a
    // fruitSpawnDelay of 1 makes the first fruit due once a second has passed.
    Reflect<FruitSpawner>("FruitSpawner")
        .Field("fruit", &FruitSpawner::fruit)
        .Field("bombTemplate", &FruitSpawner::bombTemplate)
        .Field("fruitSpeed", &FruitSpawner::fruitSpeed)
        .Field("velOffset", &FruitSpawner::velOffset)
        .Field("fruitSpawnDelay", &FruitSpawner::fruitSpawnDelay)
        .Field("bombSpawnDelay", &FruitSpawner::bombSpawnDelay)
        .Field("oneBombAtATime", &FruitSpawner::oneBombAtATime)
        .Field("bombClearance", &FruitSpawner::bombClearance);
    // This type and the next have nothing to bind; they work through their trigger and update
    // callbacks alone.
    Reflect<FruitDestroyer>("FruitDestroyer");
    Reflect<FruitSliceBack>("FruitSliceBack");
    // delay counts from Start, not from the end of the growth. With the defaults the effect lives
    // 0.8 + 0.6 = 1.4 seconds, and the 0.15 of growth falls inside the delay.
    Reflect<FadeAway>("FadeAway")
        .Field("startScale", &FadeAway::startScale)
        .Field("growTime", &FadeAway::growTime)
        .Field("delay", &FadeAway::delay)
        .Field("fadeTime", &FadeAway::fadeTime);
    // The stopwatch and the manager both name "FruitSpawner" for their spawner. The game is
    // referenced as "FruitSliceController", which is not the manager's registered type name.
    Reflect<SliceStopwatch>("StopwatchScript")
        .Field("timerText", &SliceStopwatch::timerText)
        .Field("startingTime", &SliceStopwatch::startingTime)
        .Reference("game", &SliceStopwatch::game, "FruitSliceController")
        .Reference("spawner", &SliceStopwatch::spawner, "FruitSpawner");
}

}  // namespace kg
